#include "datadict/InformationList.h"
#include "langmodules/catalog/MoCatalog.h"
#include "platform/CodePage.h"
#include "platform/ProgramPath.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/HandleBabelFish.h"
#include "tools/ItemExport.h"
#include "tools/PoFile.h"
#include "tools/TextExport.h"
#include "tools/TranslationCheck.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

int Usage() {
    std::cerr << "usage: vexa-texts export [--po] | check FILE | items [CODE]\n"
                 "  export       the built-in tables as tab-separated text (id, de, en)\n"
                 "  export --po  a gettext PO template of the German texts\n"
                 "  check FILE   a translation checked against the German texts: a PO file, a\n"
                 "               compiled catalog (.mo) or a language module; fails when a\n"
                 "               placeholder differs\n"
                 "  items        the data dictionary's items, texts in German\n"
                 "  items CODE   the same with the texts of the language module for CODE,\n"
                 "               found in the tool's folder or below it\n";
    return 2;
}

// Now in UTC, as gettext writes it; SOURCE_DATE_EPOCH fixes it for a reproducible template.
std::string CreationDate() {
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        now = static_cast<std::time_t>(std::strtoll(epoch, nullptr, 10));
    }
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

int Export(int argc, char** argv) {
    if (argc > 3 || (argc == 3 && std::strcmp(argv[2], "--po") != 0)) {
        return Usage();
    }
    const auto blocks = BuiltinTextBlocks();
    if (argc == 3) {
        ExportPoTemplate(blocks, std::cout, CreationDate());
    } else {
        ExportTextTable(blocks, std::cout);
    }
    return 0;
}

bool IsThreeLetterCode(std::string_view code) {
    if (code.size() != 3) {
        return false;
    }
    for (const char c : code) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

TTranslation FromPoFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    const TPoFile po = ReadPoFile(in);
    TTranslation translation;
    translation.Locale = po.HeaderField("X-Vexa-Locale");
    translation.Description = po.HeaderField("X-Vexa-Description");
    if (translation.Description.empty()) {
        translation.Description = po.HeaderField("Language");
    }
    for (const TPoEntry& entry : po.Entries) {
        char* end = nullptr;
        const unsigned long id = std::strtoul(entry.Context.c_str(), &end, 10);
        if (!entry.HasContext || entry.Context.empty() || *end != '\0' ||
            entry.Translation.empty()) {
            continue;
        }
        if (entry.Fuzzy) {
            translation.Fuzzy.insert(static_cast<std::uint32_t>(id));
        } else {
            translation.Texts.emplace(static_cast<std::uint32_t>(id), entry.Translation);
        }
    }
    return translation;
}

TTranslation FromCatalog(const std::string& path) {
    TMoCatalog catalog;
    if (!catalog.ReadFile(path)) {
        throw std::runtime_error(path + " is a damaged or truncated compiled catalog");
    }
    TTranslation translation;
    translation.Locale = catalog.HeaderField("X-Vexa-Locale");
    translation.Description = catalog.HeaderField("X-Vexa-Description");
    if (translation.Description.empty()) {
        translation.Description = catalog.HeaderField("Language");
    }
    for (const auto& [id, text] : catalog.Texts()) {
        translation.Texts.emplace(id, text);
    }
    return translation;
}

TTranslation FromModule(const std::string& path) {
    const auto module = THandleBabelFish::TryLoad(Utf8ToAnsi(path));
    if (!module) {
        throw std::runtime_error(path + " is no PO file, compiled catalog or language module");
    }
    TTranslation translation;
    translation.Locale = WideToUtf8(module->GetLocale());
    translation.Description = WideToUtf8(module->GetDescription());
    for (const auto block : BuiltinTextBlocks()) {
        for (const BuiltinTextRow& row : block) {
            if (const WideString text = module->GetModuleText(row.Id); !text.empty()) {
                translation.Texts.emplace(row.Id, WideToUtf8(text));
            }
        }
    }
    return translation;
}

int Check(int argc, char** argv) {
    if (argc != 3) {
        return Usage();
    }
    const std::string path = argv[2];
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    if (!in.read(head, sizeof head) && in.gcount() == 0 && !in.eof()) {
        throw std::runtime_error("cannot read " + path);
    }
    const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
    in.close();
    TTranslation translation;
    if (start == "\xde\x12\x04\x95" || start == "\x95\x04\x12\xde") {
        translation = FromCatalog(path);
    } else if (start == "\x7f"
                        "ELF" ||
               start.starts_with("MZ")) {
        translation = FromModule(path);
    } else {
        translation = FromPoFile(path);
    }
    const TCheckResult result = CheckTranslation(BuiltinTextBlocks(), translation, std::cout);
    int status = 0;
    if (!IsThreeLetterCode(translation.Locale)) {
        std::cerr << "vexa-texts: " << path
                  << " names no three-letter language code (header field X-Vexa-Locale): the "
                     "program will not offer this language\n";
        status = 1;
    }
    if (result.PlaceholdersDiffer > 0) {
        std::cerr << "vexa-texts: " << result.PlaceholdersDiffer
                  << " translations have placeholders that differ from the German text\n";
        status = 1;
    }
    return status;
}

int Items(int argc, char** argv) {
    if (argc > 3) {
        return Usage();
    }
    FillDefStrings();
    CreateInformationList();
    int status = 0;
    if (argc == 3) {
        // The scan adds an entry for every language module it finds.
        ScanLanguageModules(ProgramFolder());
    }
    const TInformationList& list = *InformationList();
    const TInformationListEntry* entry =
        argc == 3 ? list.FindEntry(argv[2]) : &list.ReferenceEntry();
    if (entry) {
        const int index = list.Entries().IndexOfObject(entry);
        ExportItems(*entry->Information, list.Entries().Strings(index), std::cout);
    } else {
        std::cerr << "vexa-texts: no language module provides the code \"" << argv[2] << "\"\n";
        status = 1;
    }
    FreeBabelFishAdmin();
    FreeInformationList();
    ClearDefStrings();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    int status = 0;
    try {
        if (std::strcmp(argv[1], "export") == 0) {
            status = Export(argc, argv);
        } else if (std::strcmp(argv[1], "check") == 0) {
            status = Check(argc, argv);
        } else if (std::strcmp(argv[1], "items") == 0) {
            status = Items(argc, argv);
        } else {
            return Usage();
        }
    } catch (const std::exception& failure) {
        std::cerr << "vexa-texts: " << failure.what() << '\n';
        return 1;
    }
    std::cout.flush();
    return std::cout ? status : 1;
}
