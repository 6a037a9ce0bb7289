#include "platform/CodePage.h"

// The ANSI code page is UTF-8 here, the encoding of file names, of GTK and of the desktop, so
// that a name reaches open, opendir and dlopen as the system spells it and every language can
// be shown. A byte sequence that is no UTF-8 reads as U+FFFD.

WideString AnsiToWide(std::string_view ansi) {
    return Utf8ToWide(ansi);
}

AnsiString WideToAnsi(std::u16string_view wide) {
    return WideToUtf8(wide);
}

unsigned AnsiCodePage() {
    return kCodePageUtf8;
}

std::size_t CodePageCharSize(unsigned codePage, std::string_view text, std::size_t position) {
    if (position >= text.size()) {
        return 0;
    }
    return codePage == kCodePageUtf8 ? Utf8CharSize(text, position) : 1;
}

std::string_view CodePageWithoutCutChar(unsigned codePage, std::string_view text) {
    return codePage == kCodePageUtf8 ? Utf8WithoutCutChar(text) : text;
}
