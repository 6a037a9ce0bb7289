#include "tools/TextExport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const BuiltinTextRow kRows[] = {
    {1000, "Länge über Puffer", "Length over buffers"},
    {2350, "Zeile 1\rZeile 2\r\nTab\there \\ Ende", "Line 1\rLine 2\r\nTab\there \\ end"},
    {5600, "", ""},
    {9009, "Wert \"%s\"", "Value \"%s\""},
    {10385, "weicht um %.1f %% ab", "deviates by %.1f %%"},
    {10386, "Steigung 5 % bei %d", "Gradient 5 % at %d"},
    {10603, nullptr, ""},
};

std::span<const BuiltinTextRow> Rows() {
    return kRows;
}

TEST(TextExport, TableEscapesControlsAndMarksMissingTexts) {
    const std::span<const BuiltinTextRow> blocks[] = {Rows()};
    std::ostringstream out;
    ExportTextTable(blocks, out);
    EXPECT_EQ(out.str(), "id\tde\ten\n"
                         "1000\tLänge über Puffer\tLength over buffers\n"
                         "2350\tZeile 1\\rZeile 2\\r\\nTab\\there \\\\ Ende\t"
                         "Line 1\\rLine 2\\r\\nTab\\there \\\\ end\n"
                         "5600\t\t\n"
                         "9009\tWert \"%s\"\tValue \"%s\"\n"
                         "10385\tweicht um %.1f %% ab\tdeviates by %.1f %%\n"
                         "10386\tSteigung 5 % bei %d\tGradient 5 % at %d\n"
                         "10603\t\\N\t\n");
}

TEST(TextExport, PoTemplateCarriesIdGermanAndEnglish) {
    const std::span<const BuiltinTextRow> blocks[] = {Rows()};
    std::ostringstream out;
    ExportPoTemplate(blocks, out, "2026-12-11 17:30+0000");
    const std::string po = out.str();
    // The header as a PO editor expects it: the template's own fields filled, the translator's
    // left for the editor, and the program's two fields for the language.
    for (const char* field :
         {"\"Content-Type: text/plain; charset=UTF-8\\n\"",
          "\"POT-Creation-Date: 2026-12-11 17:30+0000\\n\"", "\"Language: \\n\"",
          "\"X-Vexa-Locale: \\n\"", "\"X-Vexa-Description: \\n\"",
          "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\""}) {
        EXPECT_NE(po.find(field), std::string::npos) << field;
    }
    EXPECT_LT(po.find("#, fuzzy\nmsgid \"\"\nmsgstr \"\"\n"), po.find("msgctxt"));
    EXPECT_EQ(po.find("X-Generator"), std::string::npos);
    EXPECT_NE(po.find("#. English: \"Length over buffers\"\n"
                      "msgctxt \"1000\"\n"
                      "msgid \"Länge über Puffer\"\n"
                      "msgstr \"\"\n"),
              std::string::npos);
    EXPECT_NE(po.find("#, object-pascal-format\nmsgctxt \"9009\"\nmsgid \"Wert \\\"%s\\\"\""),
              std::string::npos);
    EXPECT_NE(po.find("#, object-pascal-format\nmsgctxt \"10385\""), std::string::npos);
    EXPECT_NE(po.find("#, no-object-pascal-format\nmsgctxt \"10386\""), std::string::npos);
    EXPECT_NE(po.find("\"Length over buffers\"\nmsgctxt \"1000\""), std::string::npos);
    EXPECT_NE(po.find("msgid \"Zeile 1\\rZeile 2\\r\\nTab\\there \\\\ Ende\""), std::string::npos);
    // Nothing to translate: an empty German row and an id German lacks.
    EXPECT_EQ(po.find("msgctxt \"5600\""), std::string::npos);
    EXPECT_EQ(po.find("msgctxt \"10603\""), std::string::npos);
}

TEST(TextExport, FormatFlagFollowsWhatFormatAccepts) {
    const std::pair<const char*, const char*> cases[] = {
        {"Länge über Puffer", nullptr},
        {"%s: %d", "object-pascal-format"},
        {"%.*f und %0:s", "object-pascal-format"},
        {"50 %%", "object-pascal-format"},
        {"100 %", "no-object-pascal-format"},
        {"%APPL_NAME%", "no-object-pascal-format"},
        {"%d bei 5 % Steigung", "no-object-pascal-format"},
    };
    for (const auto& [german, flag] : cases) {
        const char* actual = PoFormatFlag(german);
        EXPECT_EQ(actual ? std::string(actual) : "", flag ? std::string(flag) : "") << german;
    }
}

} // namespace
