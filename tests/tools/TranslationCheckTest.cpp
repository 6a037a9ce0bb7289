#include "tools/TranslationCheck.h"

#include "tools/PoFile.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace {

TPoFile Read(const std::string& text) {
    std::istringstream in(text);
    return ReadPoFile(in);
}

TEST(PoFile, ReadsEntriesAsEditorsWriteThem) {
    const TPoFile po = Read("\xEF\xBB\xBF# translator's comment\n"
                            "msgid \"\"\n"
                            "msgstr \"\"\n"
                            "\"Language: pl\\n\"\n"
                            "\"X-Vexa-Locale: PLK\\n\"\n"
                            "\"Content-Type: text/plain; charset=utf-8\\n\"\n"
                            "\n"
                            "#. English: \"Cancel\"\n"
                            "#, fuzzy, object-pascal-format\n"
                            "msgctxt \"10031\"\n"
                            "msgid \"Abbrechen\"\n"
                            "msgstr \"\"\n"
                            "\"Anu\"\n"
                            "  \"luj\"\n"
                            "msgctxt \"2350\"\n"
                            "msgid \"Zeile\"\n"
                            "msgstr \"W\\r\\n\\t\\\\ \\\"q\\\" \\101\\x42\"\n"
                            "\n"
                            "msgid \"one\"\n"
                            "msgid_plural \"more\"\n"
                            "msgstr[0] \"jeden\"\n"
                            "msgstr[1] \"wiele\"\n"
                            "\n"
                            "#~ msgctxt \"9\"\n"
                            "#~ msgid \"alt\"\n"
                            "#~ msgstr \"stary\"\n");
    EXPECT_EQ(po.HeaderField("language"), "pl");
    EXPECT_EQ(po.HeaderField("X-Vexa-Locale"), "PLK");
    ASSERT_EQ(po.Entries.size(), 3u);
    EXPECT_EQ(po.Entries[0].Context, "10031");
    EXPECT_EQ(po.Entries[0].Translation, "Anuluj");
    EXPECT_TRUE(po.Entries[0].Fuzzy);
    EXPECT_EQ(po.Entries[0].Line, 8);
    EXPECT_EQ(po.Entries[1].Translation, "W\r\n\t\\ \"q\" AB");
    EXPECT_FALSE(po.Entries[1].Fuzzy);
    EXPECT_FALSE(po.Entries[2].HasContext);
    EXPECT_EQ(po.Entries[2].Translation, "jeden");
}

TEST(PoFile, NamesTheLineOfWhatItCannotRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "line 2: "},
        {"msgid \"a\"\nmsgstr \"b\\q\"\n", "line 2: unknown escape"},
        {"\"stray\"\n", "line 1: "},
        {"msgid \"a\"\nmsgtext \"b\"\n", "line 2: unknown keyword"},
        {"msgid \"a\"\n\nmsgctxt \"1\"\n", "line 1: entry without msgstr"},
        {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n", "ISO-8859-2"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(TranslationCheck, MarksAndBreaksAreCountedAsTheProgramShowsThem) {
    EXPECT_EQ(AcceleratorMarks("&Neues Projekt"), 1u);
    EXPECT_EQ(AcceleratorMarks("Drag && Drop"), 0u);
    EXPECT_EQ(AcceleratorMarks("&A &&B &C"), 2u);
    EXPECT_EQ(AcceleratorMarks("Ende &"), 0u);
    EXPECT_EQ(LineBreaks("a\r\nb\n\rc\rd\ne"), std::string("\r\n\0\n\r\0\r\0\n", 9));
    EXPECT_EQ(LineBreaks("a\r\rb"), std::string("\r\0\r", 3));
    EXPECT_EQ(LineBreaks("kein Umbruch"), "");
}

const BuiltinTextRow kRows[] = {
    {1000, "Länge über Puffer", "Length over buffers"},
    {1001, "Länge des Wagenkastens", "Car body length"},
    {1002, "Drehzapfenabstand", "Bogie pivot distance"},
    {1003, "Abstand", "Distance"},
    {1005, "Unsymmetrie", "Asymmetry"},
    {5600, "", ""},
    {9009, "Wert zwischen %.*f und %.*f", "Value between %.*f and %.*f"},
    {9010, "%s hat %d Fehler", "%s has %d errors"},
    {9011, "Steigung 5 %", "Gradient 5 %"},
    {10512, "&Neues Projekt", "&New project"},
    {2350, "Zeile 1\r\nZeile 2", "Line 1\r\nLine 2"},
};

TEST(TranslationCheck, ReportsCoverageByBlockAndEveryDifferenceThatMatters) {
    const std::span<const BuiltinTextRow> blocks[] = {kRows};
    TTranslation translation;
    translation.Locale = "PLK";
    translation.Description = "Polski";
    translation.Texts = {
        {1000, "Długość"},
        {1003, "Odstęp"},
        {9009, "Wartość między %.*f a %s"}, // a text where a number goes
        {9010, "%1:d błędów w %0:s"},       // reordered: fine
        {9011, "Nachylenie 5 %"},           // no format in German: not compared
        {10512, "Nowy projekt"},            // mark lost
        {2350, "Wiersz 1\nWiersz 2"},       // other break
        {16000, "no German text: not counted"},
    };
    translation.Fuzzy = {1001};
    std::ostringstream out;
    const TCheckResult result = CheckTranslation(blocks, translation, out);
    const std::string report = out.str();
    EXPECT_EQ(result.WithGerman, 10u);
    EXPECT_EQ(result.Translated, 7u);
    EXPECT_EQ(result.PlaceholdersDiffer, 1u);
    EXPECT_EQ(result.AcceleratorsDiffer, 1u);
    EXPECT_EQ(result.LineBreaksDiffer, 1u);
    for (const char* line : {
             "Language: PLK (Polski)\n",
             "Translated: 7 of 10 texts with a German text\n",
             "  1000-1021 car body and pantograph parameters: 2 of 5, missing 1001-1002, 1005\n",
             "  9000-9187 messages of the calculations: 3 of 3\n",
             "Fuzzy, shown in German until confirmed: 1001\n",
             "Placeholders that differ from the German text (1):\n  9009: ",
             "Accelerator marks (1):\n  10512: \"&\" lost (German 1, translation 0)",
             "Line breaks that differ from the German text (1):\n  2350: German CR-LF, translation "
             "LF\n",
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n---\n" << report;
    }

    translation.Texts = {{10512, "&Nowy &projekt"}, {9010, "%s: %d %s"}, {9009, "100 % %.*f"}};
    std::ostringstream second;
    const TCheckResult again = CheckTranslation(blocks, translation, second);
    EXPECT_EQ(again.PlaceholdersDiffer, 2u) << second.str();
    EXPECT_NE(second.str().find("\"&\" doubled (German 1, translation 2)"), std::string::npos)
        << second.str();
    EXPECT_NE(second.str().find("  1000-1021 car body and pantograph parameters: 0 of 5\n"),
              std::string::npos);
}

} // namespace
