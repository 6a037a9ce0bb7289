#include "textcatalog/texts/BuiltinTextRow.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TGlossaryRow {
    std::vector<std::string> German; // its forms
    std::string English;
    std::vector<std::string> Not;
};

std::string Lower(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        std::string part = text.substr(start, end - start);
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::vector<TGlossaryRow> ReadGlossary() {
    std::ifstream in(GLOSSARY_FILE);
    EXPECT_TRUE(in) << GLOSSARY_FILE;
    std::vector<TGlossaryRow> rows;
    std::string line;
    bool heading = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (heading) {
            heading = false; // the column names
            continue;
        }
        const auto columns = Split(line, '\t');
        EXPECT_GE(columns.size(), 2u) << line;
        if (columns.size() >= 2) {
            rows.push_back(
                {Split(columns[0], ','), columns[1],
                 columns.size() > 2 ? Split(columns[2], ',') : std::vector<std::string>()});
        }
    }
    return rows;
}

// A variant as a whole word (or the start of a German compound): "bow" is not "elbow".
bool HasWord(const std::string& lowerText, const std::string& word) {
    const std::string lowerWord = Lower(word);
    for (auto at = lowerText.find(lowerWord); at != std::string::npos;
         at = lowerText.find(lowerWord, at + 1)) {
        if (at == 0 || lowerText[at - 1] < 'a' || lowerText[at - 1] > 'z') {
            return true;
        }
    }
    return false;
}

TEST(Glossary, EnglishTextsUseOneTermPerConceptOfTheGlossary) {
    const auto glossary = ReadGlossary();
    ASSERT_GE(glossary.size(), 6u);
    for (const auto block : BuiltinTextBlocks()) {
        for (const BuiltinTextRow& row : block) {
            const std::string german = Lower(row.German ? row.German : "");
            const std::string english = Lower(row.English ? row.English : "");
            for (const TGlossaryRow& term : glossary) {
                for (const std::string& form : term.German) {
                    if (german.find(Lower(form)) != std::string::npos) {
                        EXPECT_NE(english.find(Lower(term.English)), std::string::npos)
                            << row.Id << ": \"" << row.English << "\" for \"" << row.German
                            << "\" lacks \"" << term.English << "\"";
                    }
                }
                for (const std::string& variant : term.Not) {
                    EXPECT_FALSE(HasWord(german, variant) || HasWord(english, variant))
                        << row.Id << " uses \"" << variant << "\" where the glossary says \""
                        << term.English << "\"";
                }
            }
        }
    }
}

TEST(Glossary, GermanTextsQuoteWithGermanQuotationMarks) {
    for (const auto block : BuiltinTextBlocks()) {
        for (const BuiltinTextRow& row : block) {
            if (row.German) {
                EXPECT_EQ(std::string_view(row.German).find('"'), std::string_view::npos)
                    << row.Id << ": " << row.German;
            }
        }
    }
}

} // namespace
