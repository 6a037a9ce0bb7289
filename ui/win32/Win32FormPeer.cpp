#include "ui/win32/Win32FormPeer.h"

#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/backend/FormEvents.h"

bool IsMainForm(const TForm& form) {
    // The first form the application creates becomes its main form once created; its window
    // may exist before (while the design fills it).
    TForm* main = Application().MainForm();
    return main ? main == &form : form.Owner() == &Application();
}

TFormStyle FormWindowStyle(const TForm& form) {
    TFormStyle result;
    const TBorderIcons icons = form.BorderIcons();
    bool boxes = false;
    switch (form.BorderStyle()) {
    case TFormBorderStyle::None:
        result.Style = WS_POPUP;
        break;
    case TFormBorderStyle::Single:
        result.Style = WS_CAPTION;
        boxes = true;
        break;
    case TFormBorderStyle::Sizeable:
        result.Style = WS_CAPTION | WS_THICKFRAME;
        boxes = true;
        break;
    case TFormBorderStyle::Dialog:
        result.Style = WS_POPUP | WS_CAPTION;
        result.ExStyle = WS_EX_DLGMODALFRAME | (icons.Help ? WS_EX_CONTEXTHELP : 0);
        break;
    case TFormBorderStyle::ToolWindow:
        result.Style = WS_CAPTION;
        result.ExStyle = WS_EX_TOOLWINDOW;
        break;
    case TFormBorderStyle::SizeToolWin:
        result.Style = WS_CAPTION | WS_THICKFRAME;
        result.ExStyle = WS_EX_TOOLWINDOW;
        break;
    }
    if (form.BorderStyle() != TFormBorderStyle::None && icons.SystemMenu) {
        result.Style |= WS_SYSMENU;
        if (boxes) {
            result.Style |=
                (icons.Minimize ? WS_MINIMIZEBOX : 0) | (icons.Maximize ? WS_MAXIMIZEBOX : 0);
        }
    }
    result.Style |= WS_CLIPCHILDREN;
    // The main window owns the taskbar button itself.
    if (IsMainForm(form)) {
        result.ExStyle |= WS_EX_APPWINDOW;
    }
    return result;
}

HWND OwnerWindowFor(const TForm* form) {
    auto usable = [form](const TForm* other) {
        return other && other != form && other->HandleAllocated();
    };
    if (TForm* active = Screen().ActiveForm(); usable(active)) {
        return reinterpret_cast<HWND>(active->Peer()->Handle());
    }
    if (TForm* main = Application().MainForm(); usable(main)) {
        return reinterpret_cast<HWND>(main->Peer()->Handle());
    }
    return nullptr;
}

namespace {

struct TCollect {
    HWND Own;
    std::vector<HWND>* Found;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    auto* collect = reinterpret_cast<TCollect*>(data);
    if (window != collect->Own && IsWindowVisible(window) && IsWindowEnabled(window)) {
        collect->Found->push_back(window);
    }
    return TRUE;
}

} // namespace

TWin32FormPeer::TWin32FormPeer(TForm& form) : TWin32Peer(form) {
    const TFormStyle style = FormWindowStyle(form);
    HWND owner = IsMainForm(form) ? nullptr : OwnerWindowFor(&form);
    CreateOwn(kFormClass, style.Style, style.ExStyle, owner);
    Synchronise();
}

TWin32FormPeer::~TWin32FormPeer() {
    EnableOtherWindows();
}

void TWin32FormPeer::SetFocus() {
    SetForegroundWindow(Window());
    SetActiveWindow(Window());
}

int TWin32FormPeer::ShowCommand() const {
    switch (Form().WindowState()) {
    case TWindowState::Maximized:
        return SW_SHOWMAXIMIZED;
    case TWindowState::Minimized:
        return SW_SHOWMINNOACTIVE;
    default:
        return SW_SHOWNORMAL;
    }
}

void TWin32FormPeer::ApplyText() {
    SetWindowTextW(Window(), ToWide(Form().Caption()).c_str());
}

void TWin32FormPeer::ApplyStyle() {
    const TFormStyle style = FormWindowStyle(Form());
    const auto current = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
    const auto currentEx = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_EXSTYLE));
    constexpr DWORD kFrameStyles = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU |
                                   WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    constexpr DWORD kFrameExStyles =
        WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP | WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
    const DWORD wanted = (current & ~kFrameStyles) | style.Style;
    const DWORD wantedEx = (currentEx & ~kFrameExStyles) | style.ExStyle;
    if (wanted == current && wantedEx == currentEx) {
        return;
    }
    SetWindowLongPtrW(Window(), GWL_STYLE, static_cast<LONG_PTR>(wanted));
    SetWindowLongPtrW(Window(), GWL_EXSTYLE, static_cast<LONG_PTR>(wantedEx));
    FApplying = true;
    SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    FApplying = false;
    ApplyBounds();
}

void TWin32FormPeer::ApplyContent() {
    ApplyStyle();
    if (Form().Visible() && IsWindowVisible(Window())) {
        const TWindowState state = Form().WindowState();
        if (state == TWindowState::Maximized && !IsZoomed(Window())) {
            ShowWindow(Window(), SW_MAXIMIZE);
        } else if (state == TWindowState::Minimized && !IsIconic(Window())) {
            ShowWindow(Window(), SW_MINIMIZE);
        } else if (state == TWindowState::Normal && (IsZoomed(Window()) || IsIconic(Window()))) {
            ShowWindow(Window(), SW_RESTORE);
        }
    }
    if (Form().Modal()) {
        DisableOtherWindows();
    } else {
        EnableOtherWindows();
    }
}

void TWin32FormPeer::ApplyBounds() {
    if (FReporting) {
        return; // the window is where the model now says
    }
    TForm& form = Form();
    FApplying = true;
    if (IsZoomed(Window()) || IsIconic(Window())) {
        // The bounds are those of the normal state, which the window returns to.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(Window(), &placement);
        placement.rcNormalPosition = {form.Left(), form.Top(), form.Left() + form.Width(),
                                      form.Top() + form.Height()};
        SetWindowPlacement(Window(), &placement);
    } else {
        SetWindowPos(Window(), nullptr, form.Left(), form.Top(), form.Width(), form.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    FApplying = false;
}

void TWin32FormPeer::ApplyVisible() {
    if (Form().Visible()) {
        if (!IsWindowVisible(Window())) {
            ShowWindow(Window(), ShowCommand());
            if (Form().WindowState() != TWindowState::Minimized) {
                SetForegroundWindow(Window());
            }
        }
        return;
    }
    if (!IsWindowVisible(Window())) {
        return; // not shown yet: the window is being created
    }
    // The windows a modal form disabled take the activation back.
    const bool wasModal = !FDisabled.empty() || FDisabling;
    HWND previous = FPreviousActive;
    EnableOtherWindows();
    ShowWindow(Window(), SW_HIDE);
    if (wasModal && previous && IsWindow(previous) && IsWindowVisible(previous)) {
        SetActiveWindow(previous);
    }
}

void TWin32FormPeer::DisableOtherWindows() {
    if (FDisabling) {
        return;
    }
    FDisabling = true;
    FPreviousActive = GetActiveWindow();
    TCollect collect{Window(), &FDisabled};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collect));
    for (HWND window : FDisabled) {
        EnableWindow(window, FALSE);
    }
}

void TWin32FormPeer::EnableOtherWindows() {
    if (!FDisabling) {
        return;
    }
    FDisabling = false;
    for (HWND window : FDisabled) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    FDisabled.clear();
}

LRESULT TWin32FormPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    TForm& form = Form();
    switch (message) {
    case WM_CLOSE:
        RunGuarded([&form] { TFormEvents::CloseCommand(form); });
        return 0; // the model decides what becomes of the window
    case WM_SIZE:
        if (!FApplying && wParam != SIZE_MINIMIZED) {
            FReporting = true;
            RunGuarded([&] { TFormEvents::Resized(form, LOWORD(lParam), HIWORD(lParam)); });
            FReporting = false;
        }
        return 0;
    case WM_MOVE:
        if (!FApplying && !IsIconic(Window()) && !IsZoomed(Window())) {
            RECT rect{};
            GetWindowRect(Window(), &rect);
            FReporting = true;
            RunGuarded([&] { TFormEvents::Moved(form, rect.left, rect.top); });
            FReporting = false;
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            RunGuarded([&form] { TFormEvents::Activated(form); });
        }
        break;
    case WM_SETFOCUS:
        // The form passes the focus on to its active control.
        if (TWinControl* active = form.ActiveControl(); active && active->Peer()) {
            ::SetFocus(reinterpret_cast<HWND>(active->Peer()->Handle()));
        }
        return 0;
    default:
        break;
    }
    return TWin32Peer::WindowProc(message, wParam, lParam);
}
