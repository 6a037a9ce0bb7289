#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

// A compiled gettext catalog (".mo", as msgfmt and PO editors write it) of the program's texts:
// entries whose context is a text id in decimal, and the header. Every offset and length the file
// gives is checked against its size before anything is read, so any file, truncated or hostile,
// is read safely or refused.
class TMoCatalog {
public:
    // Larger files are refused unread: the program's texts compile to well under a megabyte.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

    // Reads a catalog from Bytes; false, and an empty catalog, when they are none.
    bool Read(std::vector<char> bytes);
    bool ReadFile(const std::filesystem::path& path);

    // The translation of Id, UTF-8 as the catalog holds it; empty when the catalog has none.
    // (msgfmt leaves out untranslated and fuzzy entries.)
    std::string_view Text(std::uint32_t id) const;
    // The translated entries, by ascending id.
    const std::vector<std::pair<std::uint32_t, std::string_view>>& Texts() const { return FTexts; }

    // The value of a field of the header ("Language", "X-Vexa-Locale"), name compared without
    // regard to letter case, blanks around the value removed; empty when it is missing.
    std::string_view HeaderField(std::string_view name) const;

private:
    std::vector<char> FBytes;
    std::string_view FHeader;
    std::vector<std::pair<std::uint32_t, std::string_view>> FTexts;
};
