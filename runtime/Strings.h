#pragma once

#include <string>
#include <string_view>

// Narrow strings hold bytes in the ANSI code page; wide strings hold UTF-16.
using AnsiString = std::string;
using WideString = std::u16string;

// UTF-8 and UTF-16 convert into each other without loss; malformed input becomes U+FFFD.
WideString Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view wide);

// The bytes of the UTF-8 character that starts at Position: 0 at the end, 1 for a byte that
// starts no well-formed character.
std::size_t Utf8CharSize(std::string_view utf8, std::size_t position);
// UTF-8 without the start of a character that its end cut off.
std::string_view Utf8WithoutCutChar(std::string_view utf8);
// Characters of a wide string: a surrogate pair is one. The first Count characters, and how
// many there are.
std::u16string_view WideLeftChars(std::u16string_view text, std::size_t count);
std::size_t WideCharCount(std::u16string_view text);

// Letter case folded in ASCII only, as names and codes of this system are compared; every other
// byte or code unit stays as it is.
template <class Char>
constexpr Char UpperCaseAscii(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - ('a' - 'A')) : c;
}
template <class Char>
constexpr Char LowerCaseAscii(Char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c + ('a' - 'A')) : c;
}
// The narrow routines below walk the characters of the ANSI code page, so that the second byte
// of an East Asian character is never taken for a letter.
// Byte order, without CaseSensitive with ASCII letters folded to upper case, as the lists sort
// their names: so "_" sorts after the letters. Negative, 0 or positive.
int CompareOrdinal(std::string_view a, std::string_view b, bool caseSensitive);
bool SameText(std::string_view a, std::string_view b);
bool SameText(std::u16string_view a, std::u16string_view b);
AnsiString LowerCase(std::string_view text);
AnsiString UpperCase(std::string_view text);
WideString LowerCase(std::u16string_view text);
WideString UpperCase(std::u16string_view text);
AnsiString Trim(std::string_view text);
// A caption as it reads: each accelerator mark "&" removed, "&&" read as one "&". "&" is never
// part of a multi-byte character in the code pages this system runs on.
AnsiString WithoutAcceleratorMarks(std::string_view caption);
