// The catalog language module: one module for every language that a translator made in a PO
// editor. It serves the compiled catalog that lies beside it under its own name with the
// extension ".mo" (polski.lng serves polski.mo), so a new language needs this module copied under
// the language's name and the catalog the editor saves, and no build tools.
//
// A module without a readable catalog, or whose catalog names no three-letter code in its
// X-Vexa-Locale header field, declines: no code, no description, no texts.
#include "langmodules/VexaLangModule.h"
#include "langmodules/catalog/MoCatalog.h"
#include "platform/CodePage.h"
#include "platform/ProgramPath.h"

#include <algorithm>
#include <cstring>

namespace {

class TModuleCatalog {
public:
    TModuleCatalog() {
        std::filesystem::path file = ModuleFileHolding(reinterpret_cast<const void*>(&GETSTRING));
        if (file.empty() || !FCatalog.ReadFile(file.replace_extension(".mo"))) {
            return;
        }
        const std::string_view locale = FCatalog.HeaderField("X-Vexa-Locale");
        if (locale.size() != 3 || !std::all_of(locale.begin(), locale.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            })) {
            return;
        }
        FLocale = locale;
        FDescription = FCatalog.HeaderField("X-Vexa-Description");
        if (FDescription.empty()) {
            FDescription = FCatalog.HeaderField("Language");
        }
    }

    bool Serves() const { return !FLocale.empty(); }
    std::string_view Locale() const { return FLocale; }
    std::string_view Description() const { return FDescription; }
    std::string_view Text(std::uint32_t id) const { return Serves() ? FCatalog.Text(id) : ""; }

private:
    TMoCatalog FCatalog;
    std::string_view FLocale;
    std::string_view FDescription;
};

// Read once, when the program first asks; it stays until the module is unloaded.
const TModuleCatalog& Catalog() {
    static const TModuleCatalog catalog;
    return catalog;
}

// UTF-8 in the process's ANSI code page, at most MaxBytes long and never cut inside a character,
// as a code page may take several bytes for one.
AnsiString ToAnsiWithin(std::string_view utf8, std::size_t maxBytes) {
    const WideString wide = Utf8ToWide(utf8);
    AnsiString ansi = WideToAnsi(wide);
    if (ansi.size() <= maxBytes) {
        return ansi;
    }
    ansi.clear();
    for (std::size_t i = 0; i < wide.size();) {
        const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
        const std::size_t units = pair ? 2 : 1;
        const AnsiString character = WideToAnsi(std::u16string_view(wide).substr(i, units));
        if (ansi.size() + character.size() > maxBytes) {
            break;
        }
        ansi += character;
        i += units;
    }
    return ansi;
}

void WriteShortString(unsigned char* buffer, std::string_view utf8) {
    const AnsiString ansi = ToAnsiWithin(utf8, VEXA_LANG_SHORT_STRING_SIZE - 1);
    buffer[0] = static_cast<unsigned char>(ansi.size());
    std::memcpy(buffer + 1, ansi.data(), ansi.size());
}

} // namespace

// Nothing may leave the module as an exception: the program calls it as C.
extern "C" {

VEXA_LANG_EXPORT void VEXA_LANG_CALL GETLOCALE(unsigned char* Buffer) {
    try {
        WriteShortString(Buffer, Catalog().Locale());
    } catch (...) {
        Buffer[0] = 0;
    }
}

VEXA_LANG_EXPORT void VEXA_LANG_CALL GETDESCRIPTION(unsigned char* Buffer) {
    try {
        WriteShortString(Buffer, Catalog().Description());
    } catch (...) {
        Buffer[0] = 0;
    }
}

VEXA_LANG_EXPORT const char* VEXA_LANG_CALL GETSTRING(uint32_t Id, char* Buffer, int32_t MaxLen) {
    try {
        const std::string_view text = Catalog().Text(Id);
        if (text.empty() || MaxLen <= 0) {
            return nullptr; // no text: the program shows its German one
        }
        const AnsiString ansi = ToAnsiWithin(text, static_cast<std::size_t>(MaxLen));
        std::memcpy(Buffer, ansi.data(), ansi.size());
        Buffer[ansi.size()] = '\0';
        return Buffer;
    } catch (...) {
        return nullptr;
    }
}
}
