#include "runtime/Strings.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(Strings, Utf8AndUtf16ConvertWithoutLoss) {
    const std::pair<const char*, std::u16string> cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"Länge über Puffer", u"L\u00E4nge \u00FCber Puffer"},
        {"€ …", u"\u20AC \u2026"},
        {"\xF0\x9F\x9A\x86", u"\U0001F686"},
    };
    for (const auto& [utf8, wide] : cases) {
        EXPECT_EQ(Utf8ToWide(utf8), wide) << utf8;
        EXPECT_EQ(WideToUtf8(wide), utf8) << utf8;
    }
}

TEST(Strings, MalformedUtf8BecomesReplacementCharacters) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"\xC3", u"\uFFFD"},
        {"a\xC3z", u"a\uFFFDz"},
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {"\xC0\x80", u"\uFFFD"},         // overlong
        {"\xED\xA0\x80", u"\uFFFD"},     // surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto& [utf8, wide] : cases) {
        EXPECT_EQ(Utf8ToWide(utf8), wide);
    }
}

TEST(Strings, CaseIsFoldedInAsciiOnly) {
    EXPECT_TRUE(SameText("enu", "ENU"));
    EXPECT_TRUE(SameText(u"Deu", u"dEU"));
    EXPECT_FALSE(SameText("\xE4", "\xC4"));
    EXPECT_FALSE(SameText("ab", "abc"));
    EXPECT_EQ(LowerCase("FormPlacementReset"), "formplacementreset");
    EXPECT_EQ(UpperCase(u"enu"), u"ENU");
    EXPECT_EQ(Trim(" \t key \r\n"), "key");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, AcceleratorMarksAreRemovedAndDoubledOnesReadAsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Yes", "Yes"},
        {"R&&D", "R&D"},
        {"&&&No", "&No"},
        {"Abort&", "Abort"},
        {"no mark", "no mark"},
        {"\xC3\xA4&b", "\xC3\xA4"
                       "b"},
    };
    for (const auto& [caption, text] : cases) {
        EXPECT_EQ(WithoutAcceleratorMarks(caption), text) << caption;
    }
}

TEST(Strings, OrdinalComparisonFoldsToUpperCaseAsTheListsSort) {
    struct Case {
        const char* A;
        const char* B;
        bool CaseSensitive;
        int Sign;
    };
    const Case cases[] = {
        {"abc", "ABC", false, 0},
        {"abc", "ABC", true, 1},
        // "_" lies between the upper and the lower case letters: after them once folded.
        {"_", "a", false, 1},
        {"_", "A", false, 1},
        {"_", "a", true, -1},
        {"a_b", "aBc", false, 1},
        {"ab", "abc", false, -1},
        {"", "", false, 0},
        {"\xE4", "\xC4", false, 1}, // no folding outside ASCII
    };
    for (const Case& c : cases) {
        const int result = CompareOrdinal(c.A, c.B, c.CaseSensitive);
        EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " " << c.B;
    }
    EXPECT_EQ(UpperCaseAscii('_'), '_');
    EXPECT_EQ(LowerCaseAscii(u'Z'), u'z');
    EXPECT_EQ(UpperCaseAscii(static_cast<char>(0xE4)), static_cast<char>(0xE4));
}

// The code page of a Western European Windows, as under wine64.
class CodePage1252 : public ::testing::Test {
protected:
    void SetUp() override {
        if (AnsiCodePage() != 1252) {
            GTEST_SKIP() << "the ANSI code page is " << AnsiCodePage();
        }
    }
};

TEST_F(CodePage1252, AnsiTextRoundTripsThroughWide) {
    std::string every;
    for (int byte = 1; byte < 256; ++byte) {
        every.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(WideToAnsi(AnsiToWide(every)), every);
    EXPECT_EQ(AnsiCharCount(every), every.size());
    EXPECT_EQ(AnsiPrefixBytes(every, 7), every.substr(0, 7));
}

TEST_F(CodePage1252, TextsOfTheTablesConvert) {
    EXPECT_EQ(Utf8ToAnsi("Länge über Puffer"), "L\xE4nge \xFC"
                                               "ber Puffer");
    EXPECT_EQ(AnsiToUtf8("Stra\xDF"
                         "e \x80 \x85"),
              "Straße € …");
    EXPECT_EQ(WideToAnsi(u"\u0416"), "?"); // Cyrillic: not in the code page
    // A character outside the basic plane is lost; Windows may write one "?" per code unit.
    const AnsiString lost = WideToAnsi(u"\U0001F686x");
    EXPECT_TRUE(lost == "?x" || lost == "??x") << lost;
    EXPECT_EQ(UpperCase("\xE4"
                        "a\xDF"),
              "\xE4"
              "A\xDF"); // only ASCII letters fold
}

// The code page of Linux, and of a Windows set to UTF-8.
class CodePageUtf8 : public ::testing::Test {
protected:
    void SetUp() override {
        if (AnsiCodePage() != kCodePageUtf8) {
            GTEST_SKIP() << "the ANSI code page is " << AnsiCodePage();
        }
    }
};

TEST_F(CodePageUtf8, EveryCharacterRoundTripsAndBytesThatAreNoUtf8ReadAsReplacement) {
    const char* texts[] = {"Länge über Puffer", "Straße € …", "Łódź Ωμέγα Жук",
                           "\xF0\x9F\x9A\x86x"};
    for (const char* text : texts) {
        EXPECT_EQ(Utf8ToAnsi(text), text);
        EXPECT_EQ(WideToAnsi(AnsiToWide(text)), text);
    }
    EXPECT_EQ(AnsiToWide("\xC4pfel"), u"\uFFFDpfel"); // a Windows-1252 byte is no UTF-8
    EXPECT_EQ(AnsiToUtf8("Stra\xDF"
                         "e"),
              "Stra\xEF\xBF\xBD"
              "e");
}

} // namespace
