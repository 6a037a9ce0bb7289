#include "platform/CodePage.h"
#include "tests/TempFolder.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/HandleBabelFish.h"
#include "textcatalog/uDefStrings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A text as the program receives it from a module: UTF-8 in the process's ANSI code page, with
// whatever that code page makes of characters it lacks.
WideString InCodePage(std::string_view utf8) {
    return AnsiToWide(Utf8ToAnsi(utf8));
}

WideString Text(IBabelFish& fish, TTextId id) {
    WideString text;
    EXPECT_EQ(fish.GetString(id, text), kStatusOk);
    return text;
}

WideString Locale(IBabelFish& fish) {
    WideString text;
    EXPECT_EQ(fish.GetLocale(text), kStatusOk);
    return text;
}

WideString Description(IBabelFish& fish) {
    WideString text;
    EXPECT_EQ(fish.GetDescription(text), kStatusOk);
    return text;
}

// The shipped catalog module copied into a temporary program folder under a language's name,
// with a catalog beside it, as a translator installs one.
class CatalogModule : public ::testing::Test {
protected:
    void SetUp() override { FillDefStrings(); }
    void TearDown() override { ClearDefStrings(); }

    AnsiString Install(const std::string& name, const std::string& catalog) {
        const fs::path module = FFolder / (name + ".lng");
        fs::copy_file(CATALOG_MODULE, module);
        if (!catalog.empty()) {
            fs::copy_file(fs::path(TEST_CATALOG_DIR) / (catalog + ".mo"), FFolder / (name + ".mo"));
        }
        return module.string();
    }

    TTempFolder FTemp;
    const fs::path FFolder = FTemp.Folder();
};

TEST_F(CatalogModule, ServesItsCatalogsTranslationsAndGermanForTheRest) {
    const auto fish = THandleBabelFish::TryLoad(Install("polski", "polski"));
    ASSERT_TRUE(fish);
    EXPECT_EQ(Locale(*fish), u"PLK");
    EXPECT_EQ(Description(*fish), InCodePage("Polski (Polska) – test"));
    const std::pair<TTextId, const char*> translated[] = {
        {1000, "Długość ze zderzakami"}, // "ł" is missing from some code pages
        {9009, "Wartość musi leżeć między %.*f a %.*f"},
        {10031, "Anuluj"},
        {10512, "&Nowy projekt"},
        {2350, "Wiersz 1\r\nWiersz 2\rWiersz 3"},
        {10032, "Pomoc €"},
    };
    for (const auto& [id, text] : translated) {
        EXPECT_EQ(Text(*fish, id), InCodePage(text)) << id;
    }
    // Fuzzy, untranslated, and not in the catalog at all: German.
    const std::pair<TTextId, const char*> german[] = {
        {10156, "Fehler"}, {10160, "Ja"}, {10030, "OK"}, {16000, ""}};
    for (const auto& [id, text] : german) {
        EXPECT_EQ(fish->GetModuleText(id), u"") << id;
        EXPECT_EQ(Text(*fish, id), Utf8ToWide(text)) << id;
    }
}

TEST_F(CatalogModule, CutsALongTextBetweenTwoCharactersOfTheCodePage) {
    const auto fish = THandleBabelFish::TryLoad(Install("polski", "polski"));
    ASSERT_TRUE(fish);
    std::string full;
    for (int i = 0; i < 700; ++i) {
        full += "é€";
    }
    const AnsiString whole = Utf8ToAnsi(full);
    ASSERT_GT(whole.size(), std::size_t{VEXA_LANG_TEXT_MAX_LEN});
    const AnsiString cut = WideToAnsi(fish->GetModuleText(10779));
    // As much as the buffer takes, ending where a character of the code page ends: the rest of
    // the text would start with a whole character.
    EXPECT_LE(cut.size(), std::size_t{VEXA_LANG_TEXT_MAX_LEN});
    EXPECT_GT(cut.size(), std::size_t{VEXA_LANG_TEXT_MAX_LEN} - 4);
    ASSERT_EQ(whole.substr(0, cut.size()), cut);
    EXPECT_EQ(InCodePage(full).substr(0, AnsiToWide(cut).size()), AnsiToWide(cut));
    EXPECT_EQ(AnsiToWide(cut) + AnsiToWide(whole.substr(cut.size())), AnsiToWide(whole));
}

TEST_F(CatalogModule, ReadsACatalogOfEitherByteOrderAndNamesItsLanguageAsAFallback) {
    const auto fish = THandleBabelFish::TryLoad(Install("svenska", "svenska"));
    ASSERT_TRUE(fish);
    EXPECT_EQ(Locale(*fish), u"SVE");
    EXPECT_EQ(Description(*fish), u"sv_SE"); // no description of its own
    EXPECT_EQ(Text(*fish, 10031), u"Avbryt");
}

TEST_F(CatalogModule, DeclinesWithoutAUsableCatalogAndTheScanLeavesItOut) {
    const std::string good = ReadBytes(fs::path(TEST_CATALOG_DIR) / "polski.mo");
    ASSERT_GT(good.size(), 100u);
    const std::pair<const char*, std::string> catalogs[] = {
        {"empty", ""},
        {"header", good.substr(0, 20)},
        {"half", good.substr(0, good.size() / 2)},
        {"text", "msgid \"\"\nmsgstr \"X-Vexa-Locale: PLK\\n\"\n"},
        {"other", std::string(good.size(), '\xde')},
    };
    for (const auto& [name, bytes] : catalogs) {
        const AnsiString module = Install(name, "");
        WriteBytes(FFolder / (std::string(name) + ".mo"), bytes);
        SCOPED_TRACE(name);
        const auto fish = THandleBabelFish::TryLoad(module);
        ASSERT_TRUE(fish); // a module still, one that serves nothing
        EXPECT_EQ(Locale(*fish), u"");
        EXPECT_EQ(Description(*fish), u"");
        EXPECT_EQ(fish->GetModuleText(10031), u"");
    }
    // Without any catalog beside it, and with one that names no code of the program's kind.
    Install("ohne", "");
    Install("cesky", "nolocale");
    TBabelFishAdmin admin;
    admin.ScanModules(FFolder.string());
    ASSERT_EQ(admin.Catalogs().Count(), 1);
    EXPECT_EQ(admin.Catalogs().GetKeyString(0), "DEU");
}

TEST_F(CatalogModule, CopiesUnderTwoNamesServeTwoLanguagesThroughTheAdministration) {
    Install("polski", "polski");
    fs::create_directories(FFolder / "sprachen");
    fs::copy_file(CATALOG_MODULE, FFolder / "sprachen" / "svenska.lng");
    fs::copy_file(fs::path(TEST_CATALOG_DIR) / "svenska.mo", FFolder / "sprachen" / "svenska.mo");
    TBabelFishAdmin admin;
    admin.ScanModules(FFolder.string());
    ASSERT_EQ(admin.Catalogs().Count(), 3);
    EXPECT_EQ(admin.Catalogs().GetKeyString(0), "DEU");
    EXPECT_EQ(admin.Catalogs().GetKeyString(1), "PLK");
    EXPECT_EQ(admin.Catalogs().GetKeyString(2), "SVE");
    admin.SelectLanguage("plk");
    EXPECT_EQ(admin.GetString(10031), u"Anuluj");
    EXPECT_EQ(admin.GetString(10030), u"OK");
    admin.SelectLanguage("SVE");
    EXPECT_EQ(admin.GetString(10031), u"Avbryt");
    EXPECT_EQ(admin.GetString(1000), Utf8ToWide("Länge über Puffer"));
}

} // namespace
