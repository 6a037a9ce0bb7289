// From the template to a language in the program, as a translator goes: export the template,
// translate entries in it, compile it with gettext's checks, put the catalog module and the
// catalog below a program, and select the language.
#include "platform/CodePage.h"
#include "runtime/FormatPlaceholders.h"
#include "tests/TempFolder.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/texts/BuiltinTextRow.h"
#include "textcatalog/uDefStrings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a command line through the shell, its output to Output; its exit status.
int RunShell(const std::string& command, const fs::path& output) {
    const int status = std::system((command + " >'" + output.string() + "' 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string PoString(std::string_view text) {
    std::string out = "\"";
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
            out += "\\\"";
            break;
        default:
            out.push_back(c);
        }
    }
    return out + "\"";
}

// A translator's work on the template: the header's language fields filled and its fuzzy mark
// removed, and a translation for each id of Texts.
std::string Translate(const std::string& templateText,
                      const std::map<std::uint32_t, std::string>& texts) {
    std::istringstream in(templateText);
    std::string out;
    std::string line;
    std::string context;
    bool header = true;
    while (std::getline(in, line)) {
        if (header && line == "#, fuzzy") {
            continue;
        }
        if (line == "\"Language: \\n\"") {
            line = "\"Language: pl\\n\"";
        } else if (line == "\"X-Vexa-Locale: \\n\"") {
            line = "\"X-Vexa-Locale: PLK\\n\"";
        } else if (line == "\"X-Vexa-Description: \\n\"") {
            line = "\"X-Vexa-Description: Polski (Polska)\\n\"";
        } else if (line.starts_with("msgctxt \"")) {
            header = false;
            context = line.substr(9, line.size() - 10);
        } else if (line == "msgstr \"\"" && !context.empty()) {
            const auto found = texts.find(static_cast<std::uint32_t>(std::stoul(context)));
            if (found != texts.end()) {
                line = "msgstr " + PoString(found->second);
            }
        }
        out += line + "\n";
    }
    return out;
}

class CatalogChain : public ::testing::Test {
protected:
    void SetUp() override {
        FillDefStrings();
        // Entries of every kind a translator meets: placeholders, accelerator marks, line
        // breaks, the mail window's texts; each translation keeps what the German text has and
        // adds characters that Windows-1252 lacks.
        int formats = 0;
        int accelerators = 0;
        int breaks = 0;
        for (const auto block : BuiltinTextBlocks()) {
            for (const BuiltinTextRow& row : block) {
                if (!row.German || !*row.German) {
                    continue;
                }
                const std::string_view german = row.German;
                const auto scan = ScanFormatPlaceholders(german);
                bool take = row.Id == 1000 || (row.Id >= 10770 && row.Id <= 10775);
                if (scan && !scan->Placeholders.empty() && formats < 15) {
                    take = true;
                    ++formats;
                } else if (german.find('&') != std::string_view::npos && accelerators < 8) {
                    take = true;
                    ++accelerators;
                } else if (german.find_first_of("\r\n") != std::string_view::npos && breaks < 5) {
                    take = true;
                    ++breaks;
                }
                if (take) {
                    FTexts[row.Id] = "Łódź ż " + std::string(german);
                }
            }
        }
        ASSERT_EQ(formats, 15);
        ASSERT_EQ(accelerators, 8);
        ASSERT_EQ(breaks, 5);
    }
    void TearDown() override { ClearDefStrings(); }

    fs::path Temp(const char* name) const { return FTemp.Folder() / name; }

    TTempFolder FTemp;
    std::map<std::uint32_t, std::string> FTexts;
};

TEST_F(CatalogChain, TemplateToTranslatedTextsInTheProgramsLanguageAdministration) {
    ASSERT_EQ(RunShell("'" VEXA_TEXTS "' export --po", Temp("vexa.pot")), 0);
    std::ofstream(Temp("polski.po"), std::ios::binary)
        << Translate(ReadText(Temp("vexa.pot")), FTexts);

    // Installed as a translator installs it: the catalog module copied under the language's
    // name below the program, the catalog that gettext compiled beside it.
    const fs::path program = Temp("bin");
    fs::create_directories(program / "languages");
    fs::copy_file(VEXA_TEXTS, program / "vexa-texts");
    fs::copy_file(CATALOG_MODULE, program / "languages" / "polski.lng");
    ASSERT_EQ(RunShell(MSGFMT " --check-format -o '" +
                           (program / "languages" / "polski.mo").string() + "' '" +
                           Temp("polski.po").string() + "'",
                       Temp("msgfmt.log")),
              0)
        << ReadText(Temp("msgfmt.log"));

    TBabelFishAdmin admin;
    admin.ScanModules((program.string() + "/"));
    admin.SelectLanguage("PLK");
    ASSERT_EQ(admin.GetLocale(), u"PLK");
    for (const auto& [id, text] : FTexts) {
        EXPECT_EQ(admin.GetString(id), AnsiToWide(Utf8ToAnsi(text))) << id;
    }
    // What the translation leaves out comes in German.
    for (const TTextId id : {1001u, 10030u, 10031u, 11303u}) {
        ASSERT_EQ(FTexts.count(id), 0u);
        EXPECT_EQ(admin.GetString(id), AnsiToWide(GetDefString(id))) << id;
    }

    // The program's own scan below its folder: the dictionary in the new language, and the
    // translator's check of the installed module.
    const std::string tool = "'" + (program / "vexa-texts").string() + "'";
    ASSERT_EQ(RunShell(tool + " items PLK", Temp("items.txt")), 0) << ReadText(Temp("items.txt"));
    const std::string lengthOverBuffers = WideToUtf8(AnsiToWide(Utf8ToAnsi(FTexts.at(1000))));
    EXPECT_NE(ReadText(Temp("items.txt")).find("\t" + lengthOverBuffers + "\t"), std::string::npos)
        << ReadText(Temp("items.txt")).substr(0, 2000);
    ASSERT_EQ(RunShell(tool + " check '" + (program / "languages" / "polski.lng").string() + "'",
                       Temp("check.txt")),
              0)
        << ReadText(Temp("check.txt"));
    const std::string report = ReadText(Temp("check.txt"));
    EXPECT_NE(report.find("Language: PLK (Polski (Polska))"), std::string::npos) << report;
    EXPECT_NE(report.find("Translated: " + std::to_string(FTexts.size()) + " of "),
              std::string::npos)
        << report;
}

TEST_F(CatalogChain, BrokenPlaceholderIsRefusedByGettextAndReportedByTheCheck) {
    ASSERT_EQ(RunShell("'" VEXA_TEXTS "' export --po", Temp("vexa.pot")), 0);
    // One translation takes a number where the German text takes a text, or the other way.
    std::uint32_t broken = 0;
    for (auto& [id, text] : FTexts) {
        if (const auto at = text.find("%s"); at != std::string::npos) {
            text.replace(at, 2, "%d");
            broken = id;
            break;
        }
    }
    ASSERT_NE(broken, 0u);
    std::ofstream(Temp("broken.po"), std::ios::binary)
        << Translate(ReadText(Temp("vexa.pot")), FTexts);
    EXPECT_NE(RunShell(MSGFMT " --check-format -o '" + Temp("broken.mo").string() + "' '" +
                           Temp("broken.po").string() + "'",
                       Temp("msgfmt.log")),
              0);
    EXPECT_NE(ReadText(Temp("msgfmt.log")).find("format specifications"), std::string::npos)
        << ReadText(Temp("msgfmt.log"));
    EXPECT_EQ(
        RunShell("'" VEXA_TEXTS "' check '" + Temp("broken.po").string() + "'", Temp("check.txt")),
        1);
    const std::string report = ReadText(Temp("check.txt"));
    EXPECT_NE(report.find("Placeholders that differ from the German text (1):\n  " +
                          std::to_string(broken) + ": "),
              std::string::npos)
        << report;
}

} // namespace
