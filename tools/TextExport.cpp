#include "tools/TextExport.h"

#include "runtime/FormatPlaceholders.h"

#include <string>
#include <string_view>

namespace {

// The C escapes of line breaks, tab and backslash that both formats share; a PO string also
// escapes its quote.
void AppendEscaped(std::string& out, std::string_view text, bool escapeQuote) {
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
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += escapeQuote ? "\\\"" : "\"";
            break;
        default:
            out.push_back(c);
        }
    }
}

std::string PoQuoted(std::string_view text) {
    std::string out = "\"";
    AppendEscaped(out, text, true);
    return out + "\"";
}

} // namespace

std::string EscapeTableField(const char* text) {
    if (!text) {
        return "\\N";
    }
    std::string out;
    AppendEscaped(out, text, false);
    return out;
}

void ExportTextTable(std::span<const std::span<const BuiltinTextRow>> blocks, std::ostream& out) {
    out << "id\tde\ten\n";
    for (const auto block : blocks) {
        for (const BuiltinTextRow& row : block) {
            out << row.Id << '\t' << EscapeTableField(row.German) << '\t'
                << EscapeTableField(row.English) << '\n';
        }
    }
}

const char* PoFormatFlag(std::string_view german) {
    if (german.find('%') == std::string_view::npos) {
        return nullptr;
    }
    // A text whose "%" signs all belong to placeholders or "%%" is filled by Format, so its
    // translation must keep them; any other "%" is a plain character.
    return ScanFormatPlaceholders(german) ? "object-pascal-format" : "no-object-pascal-format";
}

void ExportPoTemplate(std::span<const std::span<const BuiltinTextRow>> blocks, std::ostream& out,
                      std::string_view creationDate) {
    // The header a PO editor starts a translation from; the editor fills in the translator's
    // fields and its own name. X-Vexa-Locale and X-Vexa-Description name the language for the
    // program: its three-letter code ("PLK") and the name it is listed under.
    out << "# Texts of the VEXA product family: the German texts by text id, the English text as\n"
           "# a note.\n"
           "#, fuzzy\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: VEXA texts\\n\"\n"
           "\"Report-Msgid-Bugs-To: \\n\"\n"
           "\"POT-Creation-Date: "
        << creationDate
        << "\\n\"\n"
           "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
           "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
           "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
           "\"Language: \\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
           "\"X-Vexa-Locale: \\n\"\n"
           "\"X-Vexa-Description: \\n\"\n";
    for (const auto block : blocks) {
        for (const BuiltinTextRow& row : block) {
            if (!row.German || !*row.German) {
                continue;
            }
            out << '\n';
            if (row.English) {
                out << "#. English: " << PoQuoted(row.English) << '\n';
            }
            if (const char* flag = PoFormatFlag(row.German)) {
                out << "#, " << flag << '\n';
            }
            out << "msgctxt \"" << row.Id << "\"\n"
                << "msgid " << PoQuoted(row.German) << '\n'
                << "msgstr \"\"\n";
        }
    }
}
