#include "tools/TranslationCheck.h"

#include "runtime/FormatPlaceholders.h"
#include "tools/TextBlocks.h"

#include <string_view>
#include <vector>

namespace {

// A text as the report quotes it: escaped, and a long one cut (between UTF-8 characters).
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 100;
    bool cut = false;
    if (text.size() > kShown) {
        std::size_t end = kShown;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text = text.substr(0, end);
        cut = true;
    }
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out.push_back(c);
        }
    }
    return out + (cut ? "...\"" : "\"");
}

// Ids as ranges: "1003-1010, 1012".
std::string Ranges(const std::vector<std::uint32_t>& ids) {
    std::string out;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) {
            ++j;
        }
        if (!out.empty()) {
            out += ", ";
        }
        out += std::to_string(ids[i]);
        if (j > i) {
            out += "-" + std::to_string(ids[j]);
        }
        i = j + 1;
    }
    return out;
}

std::string BreakNames(std::string_view breaks) {
    if (breaks.empty()) {
        return "none";
    }
    std::string out;
    for (std::size_t i = 0; i < breaks.size();) {
        if (!out.empty()) {
            out += " ";
        }
        if (breaks.substr(i, 2) == "\r\n") {
            out += "CR-LF";
            i += 2;
        } else if (breaks.substr(i, 2) == "\n\r") {
            out += "LF-CR";
            i += 2;
        } else {
            out += breaks[i] == '\r' ? "CR" : "LF";
            ++i;
        }
        // Each break was written as one token; LineBreaks separates them with a zero.
        if (i < breaks.size() && breaks[i] == '\0') {
            ++i;
        }
    }
    return out;
}

// Why Translation's placeholders do not fit German's arguments; empty when they do.
std::string PlaceholderProblem(std::string_view german, std::string_view translation) {
    const auto germanScan = ScanFormatPlaceholders(german);
    const auto translationScan = ScanFormatPlaceholders(translation);
    if (!germanScan) {
        return {}; // German's "%" is a plain character: not a format
    }
    if (!translationScan) {
        return "has a \"%\" that starts no placeholder";
    }
    if (germanScan->Placeholders.empty() && translationScan->Placeholders.empty()) {
        return {};
    }
    if (!SameFormatArguments(*germanScan, *translationScan)) {
        return "takes other arguments than the German text";
    }
    return {};
}

} // namespace

std::size_t AcceleratorMarks(std::string_view text) {
    std::size_t marks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '&') {
            ++i; // "&&" shows one ampersand
            continue;
        }
        if (i + 1 < text.size()) {
            ++marks; // a mark at the very end marks nothing
        }
    }
    return marks;
}

std::string LineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        if (!out.empty()) {
            out.push_back('\0');
        }
        out.push_back(text[i]);
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') &&
            text[i + 1] != text[i]) {
            out.push_back(text[++i]);
        }
    }
    return out;
}

TCheckResult CheckTranslation(std::span<const std::span<const BuiltinTextRow>> blocks,
                              const TTranslation& translation, std::ostream& out) {
    TCheckResult result;
    struct TBlockCount {
        std::size_t Translated = 0;
        std::vector<std::uint32_t> Missing;
    };
    std::map<const TTextBlock*, TBlockCount> byBlock;
    std::vector<std::string> placeholders;
    std::vector<std::string> accelerators;
    std::vector<std::string> breaks;
    for (const auto block : blocks) {
        for (const BuiltinTextRow& row : block) {
            if (!row.German || !*row.German) {
                continue;
            }
            ++result.WithGerman;
            TBlockCount& count = byBlock[TextBlockOf(row.Id)];
            const auto found = translation.Texts.find(row.Id);
            if (found == translation.Texts.end()) {
                count.Missing.push_back(row.Id);
                continue;
            }
            ++result.Translated;
            ++count.Translated;
            const std::string_view german = row.German;
            const std::string& text = found->second;
            const std::string id = std::to_string(row.Id);
            if (const std::string problem = PlaceholderProblem(german, text); !problem.empty()) {
                placeholders.push_back("  " + id + ": " + Quoted(text) + " " + problem + " " +
                                       Quoted(german));
            }
            const std::size_t germanMarks = AcceleratorMarks(german);
            const std::size_t marks = AcceleratorMarks(text);
            if (marks != germanMarks) {
                const char* what = marks < germanMarks ? "lost" : "doubled";
                accelerators.push_back("  " + id + ": \"&\" " + what + " (German " +
                                       std::to_string(germanMarks) + ", translation " +
                                       std::to_string(marks) + "): " + Quoted(text));
            }
            const std::string germanBreaks = LineBreaks(german);
            const std::string textBreaks = LineBreaks(text);
            if (germanBreaks != textBreaks) {
                breaks.push_back("  " + id + ": German " + BreakNames(germanBreaks) +
                                 ", translation " + BreakNames(textBreaks));
            }
        }
    }
    result.PlaceholdersDiffer = placeholders.size();
    result.AcceleratorsDiffer = accelerators.size();
    result.LineBreaksDiffer = breaks.size();

    out << "Language: " << (translation.Locale.empty() ? "(no X-Vexa-Locale)" : translation.Locale);
    if (!translation.Description.empty()) {
        out << " (" << translation.Description << ")";
    }
    out << "\nTranslated: " << result.Translated << " of " << result.WithGerman
        << " texts with a German text\n";
    for (const auto& [block, count] : byBlock) {
        const std::size_t total = count.Translated + count.Missing.size();
        out << "  ";
        if (block) {
            out << block->First << "-" << block->Last << " " << block->Topic;
        } else {
            out << "other ids";
        }
        out << ": " << count.Translated << " of " << total;
        if (!count.Missing.empty() && count.Translated > 0) {
            out << ", missing " << Ranges(count.Missing);
        }
        out << "\n";
    }
    if (!translation.Fuzzy.empty()) {
        out << "Fuzzy, shown in German until confirmed: "
            << Ranges({translation.Fuzzy.begin(), translation.Fuzzy.end()}) << "\n";
    }
    const auto section = [&out](const char* title, const std::vector<std::string>& lines) {
        if (lines.empty()) {
            return;
        }
        out << title << " (" << lines.size() << "):\n";
        for (const std::string& line : lines) {
            out << line << "\n";
        }
    };
    section("Placeholders that differ from the German text", placeholders);
    section("Accelerator marks", accelerators);
    section("Line breaks that differ from the German text", breaks);
    return result;
}
