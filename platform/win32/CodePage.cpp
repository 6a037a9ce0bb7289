#include "platform/CodePage.h"

#include <windows.h>

WideString AnsiToWide(std::string_view ansi) {
    if (ansi.empty()) {
        return {};
    }
    const int size = static_cast<int>(ansi.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    WideString out(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, reinterpret_cast<wchar_t*>(out.data()),
                        length);
    return out;
}

AnsiString WideToAnsi(std::u16string_view wide) {
    if (wide.empty()) {
        return {};
    }
    const auto* source = reinterpret_cast<const wchar_t*>(wide.data());
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, source, size, nullptr, 0, nullptr, nullptr);
    AnsiString out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, source, size, out.data(), length, nullptr, nullptr);
    return out;
}

unsigned AnsiCodePage() {
    return GetACP();
}

std::size_t CodePageCharSize(unsigned codePage, std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return 0;
    }
    if (codePage == kCodePageUtf8) {
        return Utf8CharSize(text, position);
    }
    // The double-byte code pages (932, 936, 949, 950) mark the first of two bytes; its partner
    // may be any byte from 0x40 up, ASCII letters and the backslash among them.
    const auto lead = static_cast<BYTE>(text[position]);
    return lead >= 0x80 && position + 1 < text.size() && text[position + 1] != '\0' &&
                   IsDBCSLeadByteEx(codePage, lead)
               ? 2
               : 1;
}

std::string_view CodePageWithoutCutChar(unsigned codePage, std::string_view text) {
    if (codePage == kCodePageUtf8) {
        return Utf8WithoutCutChar(text);
    }
    // Only a walk from the start tells a first byte from a second one.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePageCharSize(codePage, text, at)) {
        last = at;
    }
    const bool cut = !text.empty() && last + 1 == text.size() &&
                     static_cast<BYTE>(text[last]) >= 0x80 &&
                     IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[last]));
    return cut ? text.substr(0, last) : text;
}
