#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The placeholders of a Format text, read without arguments: what a translation must keep so
// that the program's arguments still fit it.
struct TFormatPlaceholder {
    // What the argument must be: 'i' an integer (d u x, and the "*" of a width or precision),
    // 'f' a floating-point number (e f g n m), 's' a text, 'p' a pointer.
    enum class Kind : char { Integer = 'i', Float = 'f', Text = 's', Pointer = 'p' };

    std::size_t Argument; // the argument's position, counted from 0
    Kind Needs;
    std::string_view Spelling; // the placeholder as written, "%" to its type letter
};

struct TFormatScan {
    std::vector<TFormatPlaceholder> Placeholders;
    bool HasPercentSign = false; // "%%" or a placeholder anywhere in the text
};

// Reads Text as Format reads it ("%" [index ":"] ["-"] [width] ["." precision] type, "%%");
// nothing when a "%" starts no placeholder Format accepts. Format raises for such a text.
std::optional<TFormatScan> ScanFormatPlaceholders(std::string_view text);

// Whether two texts take the same arguments: the same positions, each of the same kind, in
// whatever order the texts write them.
bool SameFormatArguments(const TFormatScan& a, const TFormatScan& b);
