// Looks at the windows of other programs in the same Wine session and acts on them as a user
// would, for the shell scripts that test the Windows program:
//   wait TEXT SECONDS        the first visible top-level window whose caption contains TEXT
//   gone TEXT SECONDS        succeeds once no such window is visible
//   client TEXT              its client size: "WIDTH HEIGHT"
//   window TEXT              its caption and styles: caption, sizeable, minimise, maximise, sysmenu
//   children TEXT            one line per descendant: class, text, bounds in the client area,
//                            enabled, visible (tab-separated)
//   tools TEXT               how many tools the tooltip windows owned by it hold
//   focus TEXT               class and text of the control with the keyboard focus
//   modules TEXT             the path of every module loaded into the window's process, one a line
//   keys TEXT KEY...         brings the window to the front and presses the keys (tab, return,
//                            escape, ctrl+c, shift+tab)
//   click TEXT X Y           a left click at a point of its client area
//   clipboard                the clipboard's CF_TEXT, byte for byte
//   syscolor INDEX           a system colour as "srgb(R,G,B)"
//   accessible TEXT          its accessible objects as a screen reader finds them through MSAA
//                            (tests/AccessibleListing.h)
// Texts are UTF-8. Exit status 0 on success, 1 when the window is not found, 2 on bad use.
#include "tests/AccessibleListing.h"
#include "tests/Win32Utf8.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string>
#include <tlhelp32.h>
#include <vector>

namespace {

using win32_utf8::Utf8;
using win32_utf8::Wide;

std::wstring TextOf(HWND window) {
    wchar_t text[4096] = {};
    // WM_GETTEXT rather than GetWindowText: the latter reads no text of another process's
    // controls.
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000,
                        nullptr);
    return text;
}

std::string ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return Utf8(name);
}

// Tabs and line breaks of a text, visible on one line.
std::string Escaped(const std::wstring& text) {
    std::string out;
    for (char c : Utf8(text)) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

struct TSearch {
    const std::wstring* Part;
    HWND Found;
};

// Callbacks of the window system: stdcall on 32-bit Windows, so no lambdas.
BOOL CALLBACK MatchCaption(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TSearch*>(data);
    if (IsWindowVisible(window) && TextOf(window).find(*search->Part) != std::wstring::npos) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindTopLevel(const std::wstring& part) {
    TSearch search{&part, nullptr};
    EnumWindows(MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND WaitFor(const std::wstring& part, double seconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        if (HWND window = FindTopLevel(part)) {
            return window;
        }
        if (GetTickCount64() >= end) {
            return nullptr;
        }
        Sleep(50);
    }
}

BOOL CALLBACK PrintChild(HWND window, LPARAM data) {
    HWND top = reinterpret_cast<HWND>(data);
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&rect), 2);
    std::printf("%s\t%s\t%ld,%ld,%ld,%ld\t%d\t%d\n", ClassOf(window).c_str(),
                Escaped(TextOf(window)).c_str(), rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, IsWindowEnabled(window) ? 1 : 0,
                IsWindowVisible(window) ? 1 : 0);
    return TRUE;
}

struct TTools {
    HWND Owner;
    LRESULT Count;
};

BOOL CALLBACK CountTools(HWND window, LPARAM data) {
    auto* tools = reinterpret_cast<TTools*>(data);
    if (GetWindow(window, GW_OWNER) == tools->Owner && ClassOf(window) == "tooltips_class32") {
        tools->Count += SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
    }
    return TRUE;
}

void PrintChildren(HWND top) {
    EnumChildWindows(top, PrintChild, reinterpret_cast<LPARAM>(top));
}

void PrintModules(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return;
    }
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more;
         more = Module32NextW(snapshot, &module)) {
        std::printf("%s\n", Utf8(module.szExePath).c_str());
    }
    CloseHandle(snapshot);
}

void Key(std::vector<INPUT>& inputs, WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
}

bool PressKeys(HWND window, int count, char** keys) {
    SetForegroundWindow(window);
    Sleep(100);
    for (int i = 0; i < count; ++i) {
        std::string name = keys[i];
        std::vector<WORD> modifiers;
        for (std::size_t plus; (plus = name.find('+')) != std::string::npos;) {
            const std::string modifier = name.substr(0, plus);
            name = name.substr(plus + 1);
            modifiers.push_back(modifier == "ctrl"    ? VK_CONTROL
                                : modifier == "shift" ? VK_SHIFT
                                                      : VK_MENU);
        }
        WORD key = 0;
        if (name == "tab") {
            key = VK_TAB;
        } else if (name == "return") {
            key = VK_RETURN;
        } else if (name == "escape") {
            key = VK_ESCAPE;
        } else if (name == "f4") {
            key = VK_F4;
        } else if (name.size() == 1) {
            key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
        } else {
            std::fprintf(stderr, "unknown key %s\n", keys[i]);
            return false;
        }
        std::vector<INPUT> inputs;
        for (WORD modifier : modifiers) {
            Key(inputs, modifier, false);
        }
        Key(inputs, key, false);
        Key(inputs, key, true);
        for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
            Key(inputs, *it, true);
        }
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        Sleep(150);
    }
    return true;
}

void Click(HWND window, int x, int y) {
    SetForegroundWindow(window);
    Sleep(100);
    POINT at{x, y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    Sleep(50);
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
    Sleep(150);
}

int Clipboard() {
    // Byte for byte: no line break translated.
    _setmode(_fileno(stdout), _O_BINARY);
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(nullptr)) {
            if (HANDLE memory = GetClipboardData(CF_TEXT)) {
                if (const auto* bytes = static_cast<const char*>(GlobalLock(memory))) {
                    std::fwrite(bytes, 1, strnlen(bytes, GlobalSize(memory)), stdout);
                    GlobalUnlock(memory);
                }
            }
            CloseClipboard();
            return 0;
        }
        Sleep(50);
    }
    return 1;
}

// COM for the accessible objects, on this thread while it lives.
class TApartment {
public:
    TApartment() : FJoined(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TApartment() {
        if (SUCCEEDED(FJoined)) {
            CoUninitialize();
        }
    }
    TApartment(const TApartment&) = delete;
    TApartment& operator=(const TApartment&) = delete;

private:
    HRESULT FJoined;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const std::string command = argv[1];
    if (command == "clipboard") {
        return Clipboard();
    }
    if (command == "syscolor" && argc == 3) {
        const COLORREF color = GetSysColor(std::atoi(argv[2]));
        std::printf("srgb(%d,%d,%d)\n", GetRValue(color), GetGValue(color), GetBValue(color));
        return 0;
    }
    if (argc < 3) {
        return 2;
    }
    const std::wstring part = Wide(argv[2]);
    if (command == "wait" || command == "gone") {
        const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
        if (command == "wait") {
            HWND window = WaitFor(part, seconds);
            return window ? 0 : 1;
        }
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
        while (FindTopLevel(part)) {
            if (GetTickCount64() >= end) {
                return 1;
            }
            Sleep(50);
        }
        return 0;
    }
    HWND window = WaitFor(part, 10);
    if (!window) {
        std::fprintf(stderr, "no window with %s\n", argv[2]);
        return 1;
    }
    if (command == "client") {
        RECT rect{};
        GetClientRect(window, &rect);
        std::printf("%ld %ld\n", rect.right, rect.bottom);
    } else if (command == "window") {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        RECT rect{};
        GetWindowRect(window, &rect);
        std::printf("caption=%s\nsizeable=%d\nminimize=%d\nmaximize=%d\nsysmenu=%d\n"
                    "dialogframe=%d\nappwindow=%d\nowner=%d\nenabled=%d\nbounds=%ld,%ld,%ld,%ld\n",
                    Utf8(TextOf(window)).c_str(), (style & WS_THICKFRAME) ? 1 : 0,
                    (style & WS_MINIMIZEBOX) ? 1 : 0, (style & WS_MAXIMIZEBOX) ? 1 : 0,
                    (style & WS_SYSMENU) ? 1 : 0, (exStyle & WS_EX_DLGMODALFRAME) ? 1 : 0,
                    (exStyle & WS_EX_APPWINDOW) ? 1 : 0, GetWindow(window, GW_OWNER) ? 1 : 0,
                    IsWindowEnabled(window) ? 1 : 0, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top);
    } else if (command == "tools") {
        TTools tools{window, 0};
        EnumWindows(CountTools, reinterpret_cast<LPARAM>(&tools));
        std::printf("%ld\n", static_cast<long>(tools.Count));
    } else if (command == "children") {
        PrintChildren(window);
    } else if (command == "focus") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ||
            !info.hwndFocus) {
            std::printf("none\n");
        } else {
            std::printf("%s\t%s\n", ClassOf(info.hwndFocus).c_str(),
                        Escaped(TextOf(info.hwndFocus)).c_str());
        }
    } else if (command == "modules") {
        PrintModules(window);
    } else if (command == "keys") {
        return PressKeys(window, argc - 3, argv + 3) ? 0 : 2;
    } else if (command == "accessible") {
        const TApartment apartment;
        const std::optional<std::string> listing = AccessibleListing(window);
        if (!listing) {
            std::fprintf(stderr, "no accessible object for a window of %s\n", argv[2]);
            return 1;
        }
        std::fputs(listing->c_str(), stdout);
    } else if (command == "click" && argc == 5) {
        Click(window, std::atoi(argv[3]), std::atoi(argv[4]));
    } else {
        return 2;
    }
    return 0;
}
