#include "langmodules/catalog/MoCatalog.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr char kContextEnd = '\x04';

class TMoFile {
public:
    explicit TMoFile(std::string_view bytes) : FBytes(bytes) {}

    bool ReadHeader() {
        const auto magic = Word(0, false);
        if (!magic) {
            return false;
        }
        if (*magic != kMagic) {
            FSwapped = true;
            if (Word(0, true) != kMagic) {
                return false;
            }
        }
        // Revisions 0 and 1 share the tables read here; 1 only adds what this reader ignores.
        const auto revision = Word(4);
        const auto count = Word(8);
        const auto originals = Word(12);
        const auto translations = Word(16);
        if (!revision || !count || !originals || !translations || (*revision >> 16) > 1) {
            return false;
        }
        FCount = *count;
        FOriginals = *originals;
        FTranslations = *translations;
        return Fits(FOriginals, std::uint64_t{FCount} * 8) &&
               Fits(FTranslations, std::uint64_t{FCount} * 8);
    }

    std::uint32_t Count() const { return FCount; }
    std::optional<std::string_view> Original(std::uint32_t index) const {
        return String(FOriginals + std::uint64_t{index} * 8);
    }
    std::optional<std::string_view> Translation(std::uint32_t index) const {
        return String(FTranslations + std::uint64_t{index} * 8);
    }

private:
    bool Fits(std::uint64_t offset, std::uint64_t length) const {
        return offset <= FBytes.size() && length <= FBytes.size() - offset;
    }

    std::optional<std::uint32_t> Word(std::uint64_t offset) const { return Word(offset, FSwapped); }
    std::optional<std::uint32_t> Word(std::uint64_t offset, bool swapped) const {
        if (!Fits(offset, 4)) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(FBytes[offset + (swapped ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

    // A table entry: the string's length, then its offset.
    std::optional<std::string_view> String(std::uint64_t entry) const {
        const auto length = Word(entry);
        const auto offset = Word(entry + 4);
        if (!length || !offset || !Fits(*offset, *length)) {
            return std::nullopt;
        }
        return FBytes.substr(*offset, *length);
    }

    std::string_view FBytes;
    bool FSwapped = false;
    std::uint32_t FCount = 0;
    std::uint32_t FOriginals = 0;
    std::uint32_t FTranslations = 0;
};

// The id a context names: its decimal digits as the program writes them, no sign, no leading zero.
std::optional<std::uint32_t> IdOfContext(std::string_view context) {
    if (context.empty() || context.size() > 10 || (context[0] == '0' && context.size() > 1)) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (const char c : context) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (id > 0xFFFFFFFFu) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(id);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool TMoCatalog::Read(std::vector<char> bytes) {
    FBytes = std::move(bytes);
    FHeader = {};
    FTexts.clear();
    TMoFile file(std::string_view(FBytes.data(), FBytes.size()));
    bool valid = file.ReadHeader();
    for (std::uint32_t i = 0; valid && i < file.Count(); ++i) {
        const auto original = file.Original(i);
        const auto translation = file.Translation(i);
        if (!original || !translation) {
            valid = false;
            break;
        }
        // Of a plural entry, the first form; the program's texts have no plurals.
        const std::string_view text = translation->substr(0, translation->find('\0'));
        if (original->empty()) {
            FHeader = text;
            continue;
        }
        const auto contextEnd = original->find(kContextEnd);
        if (contextEnd == std::string_view::npos || text.empty()) {
            continue;
        }
        if (const auto id = IdOfContext(original->substr(0, contextEnd))) {
            FTexts.emplace_back(*id, text);
        }
    }
    if (!valid) {
        FBytes.clear();
        FHeader = {};
        FTexts.clear();
        return false;
    }
    // The first entry of an id stays, whatever order the file has them in.
    std::stable_sort(FTexts.begin(), FTexts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FTexts.erase(std::unique(FTexts.begin(), FTexts.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 FTexts.end());
    return true;
}

bool TMoCatalog::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileSize) {
            return Read({});
        }
        in.seekg(0);
        bytes.resize(static_cast<std::size_t>(size));
        if (!in.read(bytes.data(), size)) {
            bytes.clear();
        }
    }
    return Read(std::move(bytes));
}

std::string_view TMoCatalog::Text(std::uint32_t id) const {
    const auto found =
        std::lower_bound(FTexts.begin(), FTexts.end(), id,
                         [](const auto& entry, std::uint32_t key) { return entry.first < key; });
    return found != FTexts.end() && found->first == id ? found->second : std::string_view();
}

std::string_view TMoCatalog::HeaderField(std::string_view name) const {
    std::string_view rest = FHeader;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view field = TrimBlanks(line.substr(0, colon));
        if (std::equal(field.begin(), field.end(), name.begin(), name.end(),
                       [](char a, char b) { return LowerAscii(a) == LowerAscii(b); })) {
            return TrimBlanks(line.substr(colon + 1));
        }
    }
    return {};
}
