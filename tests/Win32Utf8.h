#pragma once

// UTF-8 and UTF-16 for the small Win32 programs of the tests, which talk to the test scripts in
// UTF-8 and to the window system in UTF-16.
#include <string>
#include <windows.h>

namespace win32_utf8 {

inline std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

inline std::string Utf8(const std::wstring& wide) {
    return Utf8(wide.data(), static_cast<int>(wide.size()));
}

inline std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
    return out;
}

} // namespace win32_utf8
