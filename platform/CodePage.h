#pragma once

#include "runtime/Strings.h"

#include <cstddef>
#include <string_view>

// The one place where narrow strings meet wide ones: the ANSI code page of the platform
// (Windows: the system's, CP_ACP; Linux: UTF-8). Characters the code page lacks become "?".
WideString AnsiToWide(std::string_view ansi);
AnsiString WideToAnsi(std::u16string_view wide);

// The built-in texts are UTF-8 in the source; toolkits other than Win32 take UTF-8.
AnsiString Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);

// The number of the ANSI code page: 65001 for UTF-8, 1252 for Western European, 932 for
// Japanese and so on.
inline constexpr unsigned kCodePageUtf8 = 65001;
unsigned AnsiCodePage();

// A character of the ANSI code page may take several bytes (UTF-8, the East Asian code pages).
// The bytes of the character that starts at Position of Text in CodePage: 0 at the end, 1 for
// a byte that starts no complete character (a stray or cut-off part), so that every text can
// be walked. Linux knows UTF-8 and takes every other code page for a single-byte one.
std::size_t CodePageCharSize(unsigned codePage, std::string_view text, std::size_t position);
std::size_t AnsiCharSize(std::string_view text, std::size_t position);

// Text without the start of a character that its end cut off, as when a text was written into
// an area of fixed size by a writer that counted bytes.
std::string_view AnsiWithoutCutChar(std::string_view text);
std::string_view CodePageWithoutCutChar(unsigned codePage, std::string_view text);

// The longest start of Text that fits into MaxBytes bytes without splitting a character.
std::string_view AnsiPrefixBytes(std::string_view text, std::size_t maxBytes);
std::string_view CodePagePrefixBytes(unsigned codePage, std::string_view text,
                                     std::size_t maxBytes);
// Where the first or last one-byte character of Text that is one of Chars stands, or npos. In a
// double-byte code page the second byte of a character may equal "\\" or a letter; it is never
// found.
std::size_t AnsiFindFirstOf(std::string_view text, std::string_view chars, std::size_t from = 0);
std::size_t AnsiFindLastOf(std::string_view text, std::string_view chars);

// The first Count characters of Text (all of it when it has fewer), and the number of
// characters in it.
std::string_view AnsiLeftChars(std::string_view text, std::size_t count);
std::size_t AnsiCharCount(std::string_view text);
