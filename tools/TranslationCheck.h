#pragma once

#include "textcatalog/texts/BuiltinTextRow.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>

// A translation as the check reads it: texts by id in UTF-8, from a PO file, a compiled catalog
// or a language module.
struct TTranslation {
    std::string Locale;      // the program's three-letter code; empty when the source names none
    std::string Description; // the name the language is listed under
    std::map<std::uint32_t, std::string> Texts; // translated entries only
    std::set<std::uint32_t> Fuzzy;              // entries an editor still marks as fuzzy
};

struct TCheckResult {
    std::size_t WithGerman = 0;
    std::size_t Translated = 0;
    std::size_t PlaceholdersDiffer = 0;
    std::size_t AcceleratorsDiffer = 0;
    std::size_t LineBreaksDiffer = 0;
};

// Writes the report: coverage by block with the ids still missing, placeholders that differ from
// the German text, accelerator marks lost or doubled, and line breaks that differ.
TCheckResult CheckTranslation(std::span<const std::span<const BuiltinTextRow>> blocks,
                              const TTranslation& translation, std::ostream& out);

// Accelerator marks of a text: each "&" that is not part of "&&".
std::size_t AcceleratorMarks(std::string_view text);
// The line breaks of a text in order, each as written: "\r\n", "\n\r", "\r" or "\n".
std::string LineBreaks(std::string_view text);
