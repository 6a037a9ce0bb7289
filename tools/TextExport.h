#pragma once

#include "textcatalog/texts/BuiltinTextRow.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

// Writes the built-in tables for translators and checks, texts in UTF-8.

// A text as one field of a tab-separated line: CR, LF, tab and backslash as \r, \n, \t and \\,
// a missing text (null) as \N.
std::string EscapeTableField(const char* text);

// Tab-separated: a header line "id de en", one line per id; CR, LF, tab and backslash written as
// \r, \n, \t and \\, a text that a table lacks as \N.
void ExportTextTable(std::span<const std::span<const BuiltinTextRow>> blocks, std::ostream& out);

// The gettext format flag of an entry with the German text German: "object-pascal-format" for a
// text that Format fills, "no-object-pascal-format" for one whose "%" is a plain character, null
// for a text without "%".
const char* PoFormatFlag(std::string_view german);

// A gettext PO template: msgctxt the id, msgid the German text, the English text as a note for
// translators, the format flag where the German text has a "%". Rows without a German text have
// nothing to translate and are left out. CreationDate as gettext writes it, "2026-12-11
// 17:30+0000".
void ExportPoTemplate(std::span<const std::span<const BuiltinTextRow>> blocks, std::ostream& out,
                      std::string_view creationDate);
