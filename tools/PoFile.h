#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// A gettext PO file as a translator's editor saves it, texts in UTF-8.
struct TPoEntry {
    std::string Context;
    bool HasContext = false;
    std::string Id;
    std::string Translation; // the first form of a plural entry
    bool Fuzzy = false;
    int Line = 0; // where the entry starts
};

struct TPoFile {
    std::vector<TPoEntry> Entries; // without the header and without obsolete entries
    std::string Header;

    // The value of a header field, name compared without regard to letter case; empty when
    // missing.
    std::string HeaderField(std::string_view name) const;
};

// Reads a PO file; raises std::runtime_error naming the line of anything it cannot read, and for
// a file in a character set other than UTF-8.
TPoFile ReadPoFile(std::istream& in);
