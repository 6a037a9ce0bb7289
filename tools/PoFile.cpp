#include "tools/PoFile.h"

#include <stdexcept>

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        return (c | 0x20) - 'a' + 10;
    }
    return -1;
}

// A C string literal as PO writes it, quotes included.
std::string Unquote(std::string_view text, int line) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        Fail(line, "a quoted string was expected");
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            Fail(line, "a quote inside a string must be written \\\"");
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i + 1 > text.size() - 1) {
            Fail(line, "the string ends in a lone backslash");
        }
        c = text[i];
        switch (c) {
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'a':
            out.push_back('\a');
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'v':
            out.push_back('\v');
            break;
        case '\\':
        case '"':
        case '\'':
        case '?':
            out.push_back(c);
            break;
        case 'x': {
            int value = 0;
            int digits = 0;
            while (i + 1 < text.size() - 1 && HexValue(text[i + 1]) >= 0 && digits < 2) {
                value = value * 16 + HexValue(text[++i]);
                ++digits;
            }
            if (digits == 0) {
                Fail(line, "\\x without hexadecimal digits");
            }
            out.push_back(static_cast<char>(value));
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                int value = c - '0';
                for (int digits = 1; digits < 3 && i + 1 < text.size() - 1 && text[i + 1] >= '0' &&
                                     text[i + 1] <= '7';
                     ++digits) {
                    value = value * 8 + (text[++i] - '0');
                }
                out.push_back(static_cast<char>(value));
            } else {
                Fail(line, std::string("unknown escape \\") + c);
            }
        }
    }
    return out;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

class TPoReader {
public:
    TPoFile Read(std::istream& in) {
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            if (line == 1 && text.starts_with("\xEF\xBB\xBF")) {
                text.erase(0, 3);
            }
            ReadLine(Trimmed(text), line);
        }
        Finish();
        const std::string type = FFile.HeaderField("Content-Type");
        const auto charset = type.find("charset=");
        if (charset != std::string::npos) {
            const std::string name = type.substr(charset + 8);
            if (!SameAscii(name, "UTF-8") && !SameAscii(name, "CHARSET")) {
                throw std::runtime_error("the file is in " + name + "; only UTF-8 is read");
            }
        }
        return std::move(FFile);
    }

private:
    enum class Field { None, Context, Id, Plural, Translation, OtherForm };

    void ReadLine(std::string_view text, int line) {
        if (text.empty()) {
            return;
        }
        if (text.starts_with("#~")) {
            return; // an obsolete entry, kept by the editor for later
        }
        if (text.starts_with("#,")) {
            StartIfComplete(line);
            std::string_view flags = text.substr(2);
            while (!flags.empty()) {
                const auto comma = flags.find(',');
                if (Trimmed(flags.substr(0, comma)) == "fuzzy") {
                    FEntry.Fuzzy = true;
                }
                flags =
                    comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
            }
            return;
        }
        if (text.front() == '#') {
            StartIfComplete(line);
            return;
        }
        if (text.front() == '"') {
            if (FField == Field::None) {
                Fail(line, "a string continues no keyword");
            }
            Current() += Unquote(text, line);
            return;
        }
        const auto blank = text.find_first_of(" \t");
        const std::string_view keyword = text.substr(0, blank);
        const std::string_view value =
            blank == std::string_view::npos ? std::string_view() : Trimmed(text.substr(blank));
        if (keyword == "msgctxt" || keyword == "msgid") {
            StartIfComplete(line);
            if (keyword == "msgctxt") {
                FEntry.HasContext = true;
                FField = Field::Context;
            } else {
                FField = Field::Id;
                FHasId = true;
            }
        } else if (keyword == "msgid_plural") {
            FField = Field::Plural;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            if (!FHasId) {
                Fail(line, "msgstr without msgid");
            }
            FField = Field::Translation;
            FHasTranslation = true;
        } else if (keyword.starts_with("msgstr[")) {
            FField = Field::OtherForm;
        } else {
            Fail(line, "unknown keyword " + std::string(keyword));
        }
        Current() += Unquote(value, line);
    }

    std::string& Current() {
        switch (FField) {
        case Field::Context:
            return FEntry.Context;
        case Field::Id:
            return FEntry.Id;
        case Field::Translation:
            return FEntry.Translation;
        default:
            return FIgnored;
        }
    }

    // A comment or keyword after a complete entry starts the next one.
    void StartIfComplete(int line) {
        if (FHasTranslation) {
            Finish();
        }
        if (FEntry.Line == 0) {
            FEntry.Line = line;
        }
    }

    void Finish() {
        if (FHasId && !FHasTranslation) {
            Fail(FEntry.Line, "entry without msgstr");
        }
        if (FHasTranslation) {
            if (FEntry.Id.empty() && !FEntry.HasContext) {
                FFile.Header = FEntry.Translation;
            } else {
                FFile.Entries.push_back(std::move(FEntry));
            }
        }
        FEntry = {};
        FField = Field::None;
        FHasId = false;
        FHasTranslation = false;
        FIgnored.clear();
    }

    TPoFile FFile;
    TPoEntry FEntry;
    Field FField = Field::None;
    bool FHasId = false;
    bool FHasTranslation = false;
    std::string FIgnored;
};

} // namespace

std::string TPoFile::HeaderField(std::string_view name) const {
    std::string_view rest = Header;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && SameAscii(Trimmed(line.substr(0, colon)), name)) {
            return std::string(Trimmed(line.substr(colon + 1)));
        }
    }
    return {};
}

TPoFile ReadPoFile(std::istream& in) {
    return TPoReader().Read(in);
}
