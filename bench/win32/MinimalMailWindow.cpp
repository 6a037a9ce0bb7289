// The least Win32 program that shows a window with the message window's controls: three headers,
// three panels with two edits and a memo, a button bar with a tool button and OK. The yardstick
// for the real program's start-up.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC) {
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_INFOBK));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
           int x, int y, int width, int height) {
    HWND child =
        CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                        height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return child;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"MinimalMailWindow";
    RegisterClassExW(&windowClass);
    RECT frame{0, 0, 554, 290};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, L"MinimalMailWindow", L"Minimal mail window",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, nullptr, instance, nullptr);
    const wchar_t* headers[] = {L"Recipient", L"Subject", L"Message"};
    const int tops[] = {0, 58, 116};
    for (int i = 0; i < 3; ++i) {
        Child(window, L"STATIC", headers[i], SS_LEFT, 0, 4, tops[i], 550, 17);
        const int height = i == 2 ? 116 : 41;
        Child(window, L"STATIC", L"", SS_GRAYFRAME, 0, 0, tops[i] + 17, 554, height);
        const DWORD style =
            i == 2 ? ES_MULTILINE | ES_READONLY | WS_VSCROLL : ES_AUTOHSCROLL | ES_READONLY;
        Child(window, L"EDIT", L"text", style | WS_TABSTOP, WS_EX_CLIENTEDGE, 9,
              tops[i] + 17 + (i == 2 ? 1 : 7), 537, i == 2 ? 111 : 21);
    }
    Child(window, L"BUTTON", L"", BS_OWNERDRAW, 0, 8, 250, 36, 36);
    Child(window, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 232, 255, 90, 25);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
