// Cutting, counting, comparing and folding texts in an ANSI code page whose characters may take
// several bytes: UTF-8 on Linux (and on a Windows set to it), the double-byte East Asian code
// pages, and the single-byte code pages of the rest of Windows.
#include "platform/CodePage.h"
#include "platform/FileAccess.h"
#include "runtime/Format.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

namespace {

// A text written in UTF-8 here, in the ANSI code page there.
AnsiString A(const char* utf8) {
    return Utf8ToAnsi(utf8);
}

class MultiByteText : public ::testing::Test {
protected:
    void SetUp() override {
        if (AnsiCodePage() != kCodePageUtf8) {
            GTEST_SKIP() << "the ANSI code page is " << AnsiCodePage();
        }
    }
};

TEST_F(MultiByteText, CharactersOfUtf8AreWalkedWhole) {
    const std::pair<const char*, std::size_t> sizes[] = {
        {"a", 1},        {"\xC5\x81", 2}, {"\xE2\x82\xAC", 3}, {"\xF0\x9F\x9A\x86", 4},
        {"\xC5", 1},     // cut off
        {"\x81", 1},     // a stray continuation byte
        {"\xC0\x80", 1}, // overlong
        {"\xE2\x82", 1},
    };
    for (const auto& [text, size] : sizes) {
        EXPECT_EQ(AnsiCharSize(text, 0), size) << text;
    }
    EXPECT_EQ(AnsiCharSize("ab", 2), 0u);
    EXPECT_EQ(AnsiCharCount("Łódź €\xF0\x9F\x9A\x86"), 7u);
    EXPECT_EQ(AnsiCharCount("a\xC5z"), 3u); // a byte that is no character still counts
}

TEST_F(MultiByteText, CuttingToABytesLengthNeverSplitsACharacter) {
    const std::string_view text = "Łódź"; // 2 + 2 + 1 + 2 bytes
    const char* prefixes[] = {"", "", "Ł", "Ł", "Łó", "Łód", "Łód", "Łódź", "Łódź"};
    for (std::size_t bytes = 0; bytes < std::size(prefixes); ++bytes) {
        EXPECT_EQ(AnsiPrefixBytes(text, bytes), prefixes[bytes]) << bytes;
    }
    EXPECT_EQ(AnsiLeftChars(text, 0), "");
    EXPECT_EQ(AnsiLeftChars(text, 3), "Łód");
    EXPECT_EQ(AnsiLeftChars(text, 9), text);
}

TEST_F(MultiByteText, CharacterCutOffAtTheEndIsDropped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"abc", "abc"},
        {"ab\xC5", "ab"},                   // two-byte character, first byte
        {"a\xE2\x82", "a"},                 // three bytes, two present
        {"a\xF0\x9F\x9A", "a"},             // four bytes, three present
        {"a\xE2\x82\xAC", "a\xE2\x82\xAC"}, // whole
        {"\xC5", ""},
        {"a\x82", "a\x82"}, // no first byte: nothing was cut
        {"a\xFF", "a\xFF"}, // no UTF-8 at all: left as it is
        {"", ""},
    };
    for (const auto& [text, whole] : cases) {
        EXPECT_EQ(AnsiWithoutCutChar(text), whole) << text;
    }
}

TEST_F(MultiByteText, CaseIsFoldedInAsciiOnlyAndLeavesOtherLettersWhole) {
    EXPECT_EQ(UpperCase("straße łódź"), "STRAßE łóDź");
    EXPECT_EQ(LowerCase("ŁÓDŹ ΩMEGA"), "ŁÓdŹ Ωmega");
    EXPECT_TRUE(SameText("Łdz-ω", "ŁDZ-ω"));
    EXPECT_FALSE(SameText("łdz", "Łdz"));
    EXPECT_EQ(CompareOrdinal("ŁA", "Ła", false), 0);
    EXPECT_EQ(CompareOrdinal("ŁA", "Ła", true), -1);
    // Bytes order as code points do: "z" < "ó" < "Ω".
    EXPECT_EQ(CompareOrdinal("z", "ó", false), -1);
    EXPECT_EQ(CompareOrdinal("Ω", "ó", false), 1);
}

TEST_F(MultiByteText, FormatWidthAndPrecisionCountCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"[%6s]", "[  Łódź]"}, {"[%-6s]", "[Łódź  ]"}, {"[%.2s]", "[Łó]"},
        {"[%3.1s]", "[  Ł]"},  {"[%.0s]", "[]"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(Format(format, {"Łódź"}), expected) << format;
        EXPECT_EQ(Format(Utf8ToWide(format), {"Łódź"}), Utf8ToWide(expected)) << format;
    }
    // A character outside the basic plane is one, not two halves.
    EXPECT_EQ(Format(u"[%.1s]", {u"\U0001F686x"}), u"[\U0001F686]");
    EXPECT_EQ(Format(u"[%3s]", {u"\U0001F686"}), u"[  \U0001F686]");
    EXPECT_EQ(Format("%m", {1234.5}), "1,234.50 €");
}

TEST(AnyCodePage, TextsRoundTripAndCutsStayWhole) {
    // Whatever the code page, what it can hold survives the round trip, and a cut text widens
    // without a replacement character.
    const WideString text = AnsiToWide(A("Länge über Puffer – Łódź"));
    const AnsiString ansi = WideToAnsi(text);
    EXPECT_EQ(AnsiToWide(ansi), text);
    for (std::size_t bytes = 0; bytes <= ansi.size(); ++bytes) {
        const std::string_view cut = AnsiPrefixBytes(ansi, bytes);
        EXPECT_LE(cut.size(), bytes);
        EXPECT_EQ(AnsiToWide(cut), text.substr(0, AnsiCharCount(cut))) << bytes;
    }
    EXPECT_EQ(AnsiCharCount(ansi), text.size());
    // Where the code page has the umlauts (a Japanese one writes them as plain letters), they
    // are no ASCII letters and keep their case.
    if (AnsiToWide(A("äü")) == u"\u00E4\u00FC") {
        EXPECT_EQ(UpperCase(A("Länge")), A("LäNGE"));
        EXPECT_FALSE(SameText(A("über"), A("ÜBER")));
    }
    EXPECT_TRUE(SameText(A("üBER"), A("übEr")));
}

TEST(AnyCodePage, WideCharactersCountSurrogatePairsAsOne) {
    EXPECT_EQ(WideCharCount(u"a\U0001F686b"), 3u);
    EXPECT_EQ(WideCharCount(u"a\xD800"), 2u); // a lone half is a character of its own
    EXPECT_EQ(WideLeftChars(u"a\U0001F686b", 2), u"a\U0001F686");
    EXPECT_EQ(WideLeftChars(u"\U0001F686", 0), u"");
}

#ifdef _WIN32
// The Japanese code page of Windows, asked of the system whatever code page it runs in: the
// second byte of a character may be an ASCII letter or the backslash.
TEST(DoubleByteCodePage, SecondBytesAreNeverTakenForCharactersOfTheirOwn) {
    constexpr unsigned kJapanese = 932;
    const std::string_view text = "a\x95\x5C\x83\x41z"; // "a", two characters, "z"
    const std::size_t sizes[] = {1, 2, 0, 2, 0, 1};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (sizes[at] != 0) {
            EXPECT_EQ(CodePageCharSize(kJapanese, text, at), sizes[at]) << at;
        }
    }
    const std::size_t prefixes[] = {0, 1, 1, 3, 3, 5, 6};
    for (std::size_t bytes = 0; bytes < std::size(prefixes); ++bytes) {
        EXPECT_EQ(CodePagePrefixBytes(kJapanese, text, bytes).size(), prefixes[bytes]) << bytes;
    }
    EXPECT_EQ(CodePageWithoutCutChar(kJapanese, "a\x95\x5C\x83"), "a\x95\x5C");
    EXPECT_EQ(CodePageWithoutCutChar(kJapanese, "a\x95\x5C"), "a\x95\x5C");
    EXPECT_EQ(CodePageWithoutCutChar(kJapanese, "\x83\x41"), "\x83\x41");
    // UTF-8 is known the same way on Windows.
    EXPECT_EQ(CodePagePrefixBytes(kCodePageUtf8, "\xC5\x81\xC5\x81", 3), "\xC5\x81");
    EXPECT_EQ(CodePageWithoutCutChar(kCodePageUtf8, "a\xE2\x82"), "a");
}

// A Windows whose code page is Japanese (run with a Japanese locale under wine64): the routines
// that fold, compare and search for delimiters keep to whole characters.
class DoubleByteAnsi : public ::testing::Test {
protected:
    void SetUp() override {
        if (AnsiCodePage() != 932) {
            GTEST_SKIP() << "the ANSI code page is " << AnsiCodePage();
        }
    }
};

TEST_F(DoubleByteAnsi, SecondBytesStayAsTheyAreWhenFoldingAndSearching) {
    // "表" is 95 5C and "ア" is 83 41: their second bytes are "\\" and "A".
    const AnsiString table = A("表");
    const AnsiString katakana = A("ア");
    ASSERT_EQ(table, "\x95\x5C");
    ASSERT_EQ(katakana, "\x83\x41");
    EXPECT_EQ(LowerCase(katakana + "A"), katakana + "a");
    EXPECT_EQ(UpperCase("\x83\x61"), "\x83\x61"); // "\x83a" is one character
    EXPECT_FALSE(SameText("\x83\x41", "\x83\x61"));
    EXPECT_TRUE(SameText(katakana + "x", katakana + "X"));
    EXPECT_EQ(AnsiFindLastOf("C:\\" + table, "\\/"), 2u);
    EXPECT_EQ(AnsiFindFirstOf(table + "\\x", "\\"), 2u);
    EXPECT_EQ(ExtractFileName("C:\\" + table), table);
    EXPECT_EQ(ExtractFileDir("C:\\" + table + "\\a.lng"), "C:\\" + table);
    EXPECT_EQ(AnsiPrefixBytes(table + table, 3), table);
    EXPECT_EQ(AnsiCharCount(table + "a" + katakana), 3u);
    EXPECT_EQ(Format("[%3.2s]", {table + katakana + "z"}), "[ " + table + katakana + "]");
}
#endif

} // namespace
