#include "runtime/Exception.h"
#include "ui/backend/Clipboard.h"
#include "ui/win32/Win32Backend.h"

#include <cstring>

// Text goes to the clipboard as CF_TEXT, in the ANSI code page, in movable shareable memory
// that the clipboard owns once it has it.
bool TClipboard::Open() {
    return OpenClipboard(nullptr) != FALSE;
}

void TClipboard::Close() {
    CloseClipboard();
}

void TClipboard::Clear() {
    EmptyClipboard();
}

void TClipboard::SetAsText(const AnsiString& text) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (!memory) {
        throw EOutOfMemory();
    }
    void* bytes = GlobalLock(memory);
    if (!bytes) {
        GlobalFree(memory);
        throw EOutOfMemory();
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_TEXT, memory)) {
        const auto error = static_cast<std::int32_t>(GetLastError());
        GlobalFree(memory);
        throw EOSError("Cannot put the text on the clipboard", error);
    }
}

AnsiString TClipboard::AsText() {
    const bool opened = OpenClipboard(nullptr) != FALSE;
    AnsiString text;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(memory)));
            GlobalUnlock(memory);
        }
    }
    if (opened) {
        CloseClipboard();
    }
    return text;
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}
