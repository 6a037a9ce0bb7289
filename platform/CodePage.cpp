#include "platform/CodePage.h"

AnsiString Utf8ToAnsi(std::string_view utf8) {
    return WideToAnsi(Utf8ToWide(utf8));
}

std::string AnsiToUtf8(std::string_view ansi) {
    return WideToUtf8(AnsiToWide(ansi));
}

std::size_t AnsiCharSize(std::string_view text, std::size_t position) {
    return CodePageCharSize(AnsiCodePage(), text, position);
}

std::string_view CodePagePrefixBytes(unsigned codePage, std::string_view text,
                                     std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CodePageCharSize(codePage, text, end);
        if (next > maxBytes) {
            break;
        }
        end = next;
    }
    return text.substr(0, end);
}

std::string_view AnsiWithoutCutChar(std::string_view text) {
    return CodePageWithoutCutChar(AnsiCodePage(), text);
}

std::string_view AnsiPrefixBytes(std::string_view text, std::size_t maxBytes) {
    return CodePagePrefixBytes(AnsiCodePage(), text, maxBytes);
}

std::size_t AnsiFindFirstOf(std::string_view text, std::string_view chars, std::size_t from) {
    const unsigned codePage = AnsiCodePage();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = CodePageCharSize(codePage, text, at);
        if (at >= from && size == 1 && chars.find(text[at]) != std::string_view::npos) {
            return at;
        }
        at += size;
    }
    return std::string_view::npos;
}

std::size_t AnsiFindLastOf(std::string_view text, std::string_view chars) {
    const unsigned codePage = AnsiCodePage();
    std::size_t found = std::string_view::npos;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = CodePageCharSize(codePage, text, at);
        if (size == 1 && chars.find(text[at]) != std::string_view::npos) {
            found = at;
        }
        at += size;
    }
    return found;
}

std::string_view AnsiLeftChars(std::string_view text, std::size_t count) {
    const unsigned codePage = AnsiCodePage();
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) {
        end += CodePageCharSize(codePage, text, end);
    }
    return text.substr(0, end);
}

std::size_t AnsiCharCount(std::string_view text) {
    const unsigned codePage = AnsiCodePage();
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePageCharSize(codePage, text, at)) {
        ++count;
    }
    return count;
}
