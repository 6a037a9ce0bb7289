#include "langmodules/catalog/MoCatalog.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A catalog laid out as msgfmt lays it out: the header words, the table of originals, the table
// of translations, then the strings, each followed by a zero.
class TMoBuilder {
public:
    explicit TMoBuilder(bool bigEndian = false) : FBigEndian(bigEndian) {}

    TMoBuilder& Add(std::string original, std::string translation) {
        FEntries.emplace_back(std::move(original), std::move(translation));
        return *this;
    }

    std::vector<char> Bytes() const {
        const auto count = static_cast<std::uint32_t>(FEntries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        std::uint32_t strings = translations + 8 * count;
        std::vector<char> out;
        for (const std::uint32_t word :
             {0x950412deu, 0u, count, originals, translations, 0u, strings}) {
            Put(out, word);
        }
        std::string data;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> tables[2];
        for (const auto& [original, translation] : FEntries) {
            tables[0].emplace_back(static_cast<std::uint32_t>(original.size()),
                                   strings + data.size());
            data += original + '\0';
        }
        for (const auto& [original, translation] : FEntries) {
            tables[1].emplace_back(static_cast<std::uint32_t>(translation.size()),
                                   strings + data.size());
            data += translation + '\0';
        }
        for (const auto& table : tables) {
            for (const auto& [length, offset] : table) {
                Put(out, length);
                Put(out, offset);
            }
        }
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }

    void Put(std::vector<char>& out, std::uint32_t word) const {
        for (int i = 0; i < 4; ++i) {
            const int shift = FBigEndian ? 24 - 8 * i : 8 * i;
            out.push_back(static_cast<char>((word >> shift) & 0xFF));
        }
    }

private:
    bool FBigEndian;
    std::vector<std::pair<std::string, std::string>> FEntries;
};

void SetWord(std::vector<char>& bytes, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((word >> (8 * i)) & 0xFF);
    }
}

TMoBuilder Sample(bool bigEndian = false) {
    TMoBuilder builder(bigEndian);
    builder.Add("", "Language: pl\nx-vexa-locale:  PLK \nX-Vexa-Description: Polski\n")
        .Add("10031\x04"
             "Abbrechen",
             "Anuluj")
        .Add("1000\x04"
             "Länge",
             "Długość")
        .Add("1000\x04"
             "Länge",
             "zweite") // the first entry of an id stays
        .Add("9\x04"
             "Plural",
             std::string("pierwsza\0druga", 14))
        .Add("0100\x04"
             "x",
             "leading zero")
        .Add("12a\x04"
             "x",
             "no number")
        .Add("4294967296\x04"
             "x",
             "too large")
        .Add("10032", "no context")
        .Add("10033\x04"
             "x",
             "");
    return builder;
}

TEST(MoCatalog, ReadsTextsByIdAndHeaderFieldsInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        TMoCatalog catalog;
        ASSERT_TRUE(catalog.Read(Sample(bigEndian).Bytes()));
        EXPECT_EQ(catalog.Text(10031), "Anuluj");
        EXPECT_EQ(catalog.Text(1000), "Długość");
        EXPECT_EQ(catalog.Text(9), "pierwsza");
        for (const std::uint32_t id : {100u, 10032u, 10033u, 0u, 4294967295u}) {
            EXPECT_EQ(catalog.Text(id), "") << id;
        }
        EXPECT_EQ(catalog.Texts().size(), 3u);
        EXPECT_EQ(catalog.HeaderField("X-Vexa-Locale"), "PLK");
        EXPECT_EQ(catalog.HeaderField("language"), "pl");
        EXPECT_EQ(catalog.HeaderField("Plural-Forms"), "");
    }
}

TEST(MoCatalog, RefusesEveryFileWhoseTablesOrStringsLeaveIt) {
    const std::vector<char> good = Sample().Bytes();
    const auto with = [&](std::size_t at, std::uint32_t word) {
        std::vector<char> bytes = good;
        SetWord(bytes, at, word);
        return bytes;
    };
    const std::size_t firstOriginal = 28;
    const std::size_t firstTranslation = 28 + 8 * 10;
    const std::pair<const char*, std::vector<char>> cases[] = {
        {"empty", {}},
        {"shorter than its header", std::vector<char>(good.begin(), good.begin() + 20)},
        {"cut inside the strings", std::vector<char>(good.begin(), good.end() - 8)},
        {"other magic", with(0, 0x12345678)},
        {"unknown major revision", with(4, 0x00020000)},
        {"more entries than the file holds", with(8, 0x20000000)},
        {"entry count that overflows 32 bits", with(8, 0xFFFFFFFF)},
        {"table of originals beyond the end", with(12, 0xFFFFFFF0)},
        {"table of translations beyond the end", with(16, static_cast<std::uint32_t>(good.size()))},
        {"string beyond the end", with(firstOriginal + 4, 0xFFFFFFF0)},
        {"length reaching beyond the end", with(firstTranslation + 8, 0xFFFFFFFF)},
        {"length and offset that overflow together",
         [&] {
             std::vector<char> bytes = with(firstTranslation + 8, 0x20);
             SetWord(bytes, firstTranslation + 12, 0xFFFFFFF0);
             return bytes;
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        TMoCatalog catalog;
        EXPECT_FALSE(catalog.Read(bytes)) << what;
        EXPECT_EQ(catalog.Text(10031), "") << what;
        EXPECT_EQ(catalog.HeaderField("X-Vexa-Locale"), "") << what;
    }
    TMoCatalog catalog;
    EXPECT_TRUE(catalog.Read(with(4, 0x00010001))); // a minor revision of the format
}

TEST(MoCatalog, ReadsWhatMsgfmtCompiledAndRefusesAFileThatIsMissing) {
    TMoCatalog catalog;
    ASSERT_TRUE(catalog.ReadFile(std::filesystem::path(TEST_CATALOG_DIR) / "polski.mo"));
    EXPECT_EQ(catalog.Text(10031), "Anuluj");
    EXPECT_EQ(catalog.Text(10156), ""); // fuzzy: msgfmt leaves it out
    EXPECT_EQ(catalog.Text(10160), ""); // untranslated
    EXPECT_EQ(catalog.HeaderField("X-Vexa-Locale"), "PLK");
    EXPECT_FALSE(catalog.ReadFile(std::filesystem::path(TEST_CATALOG_DIR) / "missing.mo"));
    EXPECT_EQ(catalog.Text(10031), "");
}

} // namespace
