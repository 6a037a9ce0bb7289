#include "runtime/FormatPlaceholders.h"

#include "runtime/Exception.h"
#include "runtime/Format.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Arguments that fit the placeholders as scanned: Format must accept the text with them.
std::vector<FormatArg> FittingArguments(const TFormatScan& scan) {
    std::vector<FormatArg> args;
    for (const TFormatPlaceholder& placeholder : scan.Placeholders) {
        if (args.size() <= placeholder.Argument) {
            args.resize(placeholder.Argument + 1, FormatArg(0));
        }
        switch (placeholder.Needs) {
        case TFormatPlaceholder::Kind::Integer:
            args[placeholder.Argument] = FormatArg(3);
            break;
        case TFormatPlaceholder::Kind::Float:
            args[placeholder.Argument] = FormatArg(1.5);
            break;
        case TFormatPlaceholder::Kind::Text:
            args[placeholder.Argument] = FormatArg("x");
            break;
        case TFormatPlaceholder::Kind::Pointer:
            args[placeholder.Argument] = FormatArg(nullptr);
            break;
        }
    }
    return args;
}

struct ScanCase {
    const char* Text;
    const char*
        Kinds; // the kinds of the arguments read, in the text's order; null for a refused text
};

TEST(FormatPlaceholders, ReadTextsAsFormatDoes) {
    const ScanCase cases[] = {
        {"Länge über Puffer", ""},
        {"%s: %d", "si"},
        {"R = %5.1f m (D = %5.4f m)", "ff"},
        {"zwischen %.*f und %.*f %s", "ififs"},
        {"%6.0n %-8s %x %u %p %e %g %m", "fsiipfff"},
        {"%1:s %0:d %s", "sis"},
        {"%*.*f", "iif"},
        {"%D %S %F", "isf"},
        {"50 %% von %d", "i"},
        {"%%", ""},
        {"%.f", "f"},
        // Refused by Format as well.
        {"100 %", nullptr},
        {"% d", nullptr},
        {"%APPL_NAME%", nullptr},
        {"%5", nullptr},
        {"%q", nullptr},
        {"%99999d", nullptr},
        {"%.99999f", nullptr},
        {"%99999:d", nullptr},
        {"ende %", nullptr},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto scan = ScanFormatPlaceholders(c.Text);
        if (!c.Kinds) {
            EXPECT_FALSE(scan);
            EXPECT_THROW(Format(c.Text, {FormatArg(1), FormatArg(1.0), FormatArg("s")}),
                         EConvertError);
            continue;
        }
        ASSERT_TRUE(scan);
        std::string kinds;
        for (const TFormatPlaceholder& placeholder : scan->Placeholders) {
            kinds.push_back(static_cast<char>(placeholder.Needs));
        }
        EXPECT_EQ(kinds, c.Kinds);
        EXPECT_EQ(scan->HasPercentSign, std::string_view(c.Text).find('%') != std::string::npos);
        const auto args = FittingArguments(*scan);
        EXPECT_NO_THROW(FormatSpan(c.Text, args));
    }
}

TEST(FormatPlaceholders, IndexedArgumentsMayMoveButMustKeepTheirKinds) {
    const auto same = [](const char* a, const char* b) {
        return SameFormatArguments(*ScanFormatPlaceholders(a), *ScanFormatPlaceholders(b));
    };
    EXPECT_TRUE(same("%s hat %d Fehler", "%0:s: %1:d Fehler"));
    EXPECT_TRUE(same("%s hat %d Fehler", "%1:d Fehler in %0:s"));
    EXPECT_FALSE(same("%.*f", "%*.*f"));
    EXPECT_FALSE(same("%s hat %d Fehler", "%d Fehler in %s"));
    EXPECT_FALSE(same("%d von %d", "%d"));
    EXPECT_FALSE(same("%5.1f", "%5d"));
    EXPECT_TRUE(same("%5.1f", "%.3f"));
    EXPECT_TRUE(same("50 %% von %d", "%d (50 %%)"));
}

} // namespace
