#include "ui/win32/Win32TaskDialog.h"

#include "ui/backend/TaskDialog.h"
#include "ui/win32/Win32Backend.h"

#include <uxtheme.h>

namespace {

HWND ToHwnd(TWindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

TWindowHandle FromHwnd(HWND window) {
    return reinterpret_cast<TWindowHandle>(window);
}

LPCWSTR ToWideText(const char16_t* text) {
    return reinterpret_cast<LPCWSTR>(text);
}

TTaskDialogIndirectEntry LookUpTaskDialogIndirect() {
    // Looked up rather than imported: a common controls library before version 6 lacks it, and
    // the program must still start there.
    HMODULE library = GetModuleHandleW(L"comctl32.dll");
    if (!library) {
        library = LoadLibraryW(L"comctl32.dll");
    }
    if (!library) {
        return nullptr;
    }
    return reinterpret_cast<TTaskDialogIndirectEntry>(
        reinterpret_cast<void*>(GetProcAddress(library, "TaskDialogIndirect")));
}

struct TCallbackRoute {
    TTaskDialogCallback Callback;
    std::intptr_t Data;
};

// The window system's calling convention, in front of the model's callback.
HRESULT CALLBACK RouteCallback(HWND dialog, UINT notification, WPARAM wParam, LPARAM lParam,
                               LONG_PTR data) {
    const auto* route = reinterpret_cast<const TCallbackRoute*>(data);
    return route->Callback(FromHwnd(dialog), notification, wParam, lParam, route->Data);
}

struct TCollect {
    HWND Except;
    std::vector<TWindowHandle>* Found;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    auto* collect = reinterpret_cast<TCollect*>(data);
    if (window != collect->Except && IsWindowVisible(window) && IsWindowEnabled(window)) {
        collect->Found->push_back(FromHwnd(window));
    }
    return TRUE;
}

class TWin32TaskDialog final : public TTaskDialogPlatform {
public:
    int MajorVersion() const override {
        OSVERSIONINFOW version{};
        version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        const BOOL known = GetVersionExW(&version);
#pragma GCC diagnostic pop
        return known ? static_cast<int>(version.dwMajorVersion) : 0;
    }

    bool ThemesEnabled() const override {
        return IsAppThemed() != FALSE;
    }

    bool Show(const TTaskDialogConfig& config, std::int32_t& pressed) override {
        const TTaskDialogIndirectEntry entry = TaskDialogIndirectEntry();
        if (!entry) {
            return false;
        }
        std::vector<TASKDIALOG_BUTTON> buttons;
        buttons.reserve(config.ButtonCount);
        for (unsigned i = 0; i < config.ButtonCount; ++i) {
            buttons.push_back({config.Buttons[i].Id, ToWideText(config.Buttons[i].Caption)});
        }
        TASKDIALOGCONFIG native{};
        native.cbSize = sizeof native;
        native.hwndParent = ToHwnd(config.Parent);
        native.dwFlags = config.Flags;
        native.pszWindowTitle = ToWideText(config.WindowTitle);
        native.pszMainIcon = MAKEINTRESOURCEW(config.MainIcon);
        native.pszMainInstruction = ToWideText(config.MainInstruction);
        native.pszContent = ToWideText(config.Content);
        native.cButtons = static_cast<UINT>(buttons.size());
        native.pButtons = buttons.empty() ? nullptr : buttons.data();
        native.nDefaultButton = config.DefaultButton;
        TCallbackRoute route{config.Callback, config.CallbackData};
        if (config.Callback) {
            native.pfCallback = RouteCallback;
            native.lpCallbackData = reinterpret_cast<LONG_PTR>(&route);
        }
        int button = 0;
        if (FAILED(entry(&native, &button, nullptr, nullptr))) {
            return false;
        }
        pressed = button;
        return true;
    }

    bool MonitorRectNear(TWindowHandle window, TRect& monitor) override {
        HMONITOR nearest = MonitorFromWindow(ToHwnd(window), MONITOR_DEFAULTTONEAREST);
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!nearest || !GetMonitorInfoW(nearest, &info)) {
            return false;
        }
        monitor = {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right,
                   info.rcMonitor.bottom};
        return true;
    }

    TRect WindowRect(TWindowHandle window) override {
        RECT rect{};
        GetWindowRect(ToHwnd(window), &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }

    void MoveWindow(TWindowHandle window, int left, int top) override {
        SetWindowPos(ToHwnd(window), nullptr, left, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    std::vector<TWindowHandle> DisableThreadWindows(TWindowHandle except) override {
        std::vector<TWindowHandle> found;
        TCollect collect{ToHwnd(except), &found};
        EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collect));
        for (const TWindowHandle window : found) {
            EnableWindow(ToHwnd(window), FALSE);
        }
        return found;
    }

    void EnableWindows(const std::vector<TWindowHandle>& windows) override {
        for (const TWindowHandle window : windows) {
            EnableWindow(ToHwnd(window), TRUE);
        }
    }

    TWindowHandle Focus() override {
        return FromHwnd(GetFocus());
    }

    void RestoreFocus(TWindowHandle focus) override {
        if (focus && IsWindow(ToHwnd(focus))) {
            SetFocus(ToHwnd(focus));
        }
    }

    void Activate(TWindowHandle window) override {
        if (window && IsWindow(ToHwnd(window))) {
            SetActiveWindow(ToHwnd(window));
        }
    }

    void ShowErrorBox(TWindowHandle owner, const char16_t* caption, const char16_t* text,
                      bool rightToLeft) override {
        MessageBoxW(ToHwnd(owner), ToWideText(text), ToWideText(caption),
                    MB_OK | MB_ICONERROR | (rightToLeft ? MB_RTLREADING : 0));
    }
};

} // namespace

TTaskDialogIndirectEntry& TaskDialogIndirectEntry() {
    static TTaskDialogIndirectEntry entry = LookUpTaskDialogIndirect();
    return entry;
}

TTaskDialogPlatform* PlatformTaskDialog() {
    EnsureWin32();
    static TWin32TaskDialog platform;
    return &platform;
}
