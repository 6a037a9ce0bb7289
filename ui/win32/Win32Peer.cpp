#include "ui/win32/Win32Peer.h"

#include "runtime/Exception.h"
#include "ui/Form.h"
#include "ui/backend/FormEvents.h"
#include "ui/win32/Win32Accessible.h"

#include <commctrl.h>

namespace {

constexpr wchar_t kPeerProperty[] = L"VexaPeer";
constexpr UINT_PTR kSubclassId = 1;

} // namespace

void TWin32Peer::RegisterClasses() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The program's main icon, resource id 1; the small one is taken from the same icon at the
    // system's small size rather than scaled down from the large one.
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    const auto smallIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                         GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (!icon) {
        icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512)); // IDI_APPLICATION
    }
    for (const wchar_t* name : {kFormClass, kPanelClass, kDrawnClass}) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = name == kFormClass ? 0 : CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = OwnProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = name == kFormClass ? icon : nullptr;
        windowClass.hIconSm = name == kFormClass ? smallIcon : nullptr;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.lpszClassName = name;
        if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw EOSError("Cannot register the window classes",
                           static_cast<std::int32_t>(GetLastError()));
        }
    }
}

TWin32Peer::~TWin32Peer() {
    if (FTooltip) {
        DestroyWindow(FTooltip);
    }
    if (FWindow) {
        // Nothing the window says while it goes may reach a control that is going too.
        if (FOwnClass) {
            SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
        } else {
            RemoveWindowSubclass(FWindow, SubclassProc, kSubclassId);
        }
        RemovePropW(FWindow, kPeerProperty);
        DestroyWindow(FWindow);
    }
}

TWin32Peer* TWin32Peer::OfWindow(HWND window) {
    return window ? static_cast<TWin32Peer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

RECT TWin32Peer::ModelRect() const {
    TPoint offset;
    if (TWinControl* parent = FControl.Parent()) {
        offset = static_cast<TWin32Peer*>(parent->Peer())->ChildOffset();
    }
    const int left = FControl.Left() + offset.X;
    const int top = FControl.Top() + offset.Y;
    return {left, top, left + FControl.Width(), top + FControl.Height()};
}

void TWin32Peer::CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, HWND owner) {
    FOwnClass = true;
    HWND parent = owner;
    if (TWinControl* control = FControl.Parent()) {
        parent = static_cast<TWin32Peer*>(control->Peer())->Window();
        style |= WS_CHILD;
    }
    const RECT rect = ModelRect();
    // OwnProc attaches the window to this peer while it is being created.
    HWND window =
        CreateWindowExW(exStyle, className, L"", style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) {
        throw EOSError("Cannot create a window", static_cast<std::int32_t>(GetLastError()));
    }
}

void TWin32Peer::CreateSystem(const wchar_t* className, DWORD style, DWORD exStyle) {
    HWND parent = static_cast<TWin32Peer*>(FControl.Parent()->Peer())->Window();
    const RECT rect = ModelRect();
    HWND window = CreateWindowExW(exStyle, className, L"", style | WS_CHILD, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        throw EOSError("Cannot create a window", static_cast<std::int32_t>(GetLastError()));
    }
    Attach(window);
    SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void TWin32Peer::Attach(HWND window) {
    FWindow = window;
    SetPropW(window, kPeerProperty, this);
}

void TWin32Peer::Synchronise() {
    ApplyFont();
    ApplyBounds();
    ApplyEnabled();
    ApplyHint();
    ApplyText();
    ApplyContent();
    ApplyVisible();
}

void TWin32Peer::Changed(TPeerChange change) {
    switch (change) {
    case TPeerChange::Bounds:
        ApplyBounds();
        break;
    case TPeerChange::Visible:
        ApplyVisible();
        break;
    case TPeerChange::Enabled:
        ApplyEnabled();
        ApplyContent();
        break;
    case TPeerChange::Text:
        ApplyText();
        break;
    case TPeerChange::Font:
        ApplyFont();
        break;
    case TPeerChange::Color:
        InvalidateRect(FWindow, nullptr, TRUE);
        break;
    case TPeerChange::Hint:
        ApplyHint();
        break;
    case TPeerChange::Content:
        ApplyContent();
        break;
    case TPeerChange::AccessibleName:
        ApplyAccessibleName();
        break;
    case TPeerChange::ChildOrder:
        ApplyChildOrder();
        break;
    }
}

void TWin32Peer::ApplyAccessibleName() {
    NotifyAccessibleNameChange(FWindow);
}

void TWin32Peer::ApplyChildOrder() {
    auto* parent = dynamic_cast<TWinControl*>(&FControl);
    if (!parent) {
        return;
    }
    // The z-order is the order in which assistive technologies present the children, and the
    // one the dialog conventions follow: the first read lies on top.
    HWND previous = HWND_TOP;
    for (TControl* child : parent->ReadingOrder()) {
        if (auto* peer = static_cast<TWin32Peer*>(child->Peer())) {
            SetWindowPos(peer->Window(), previous, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
            previous = peer->Window();
        }
    }
}

void TWin32Peer::SetFocus() {
    ::SetFocus(FWindow);
}

void TWin32Peer::Repaint() {
    RedrawWindow(FWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void TWin32Peer::ApplyText() {
    SetWindowTextW(FWindow, ToWide(FControl.Caption()).c_str());
}

void TWin32Peer::ApplyBounds() {
    const RECT rect = ModelRect();
    SetWindowPos(FWindow, nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32Peer::ApplyVisible() {
    ShowWindow(FWindow, FControl.Visible() ? SW_SHOWNA : SW_HIDE);
}

void TWin32Peer::ApplyFont() {
    SendMessageW(FWindow, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(FControl.Font())), TRUE);
    InvalidateRect(FWindow, nullptr, TRUE);
}

void TWin32Peer::ApplyEnabled() {
    EnableWindow(FWindow, FControl.Enabled());
}

void TWin32Peer::ApplyHint() {
    const bool show = FControl.ShowHint() && !FControl.Hint().empty();
    if (!show) {
        if (FTooltip) {
            DestroyWindow(FTooltip);
            FTooltip = nullptr;
        }
        return;
    }
    std::wstring text = ToWide(FControl.Hint());
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(FWindow);
    tool.uId = reinterpret_cast<UINT_PTR>(FWindow);
    tool.lpszText = text.data();
    if (!FTooltip) {
        FTooltip = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
            GetAncestor(FWindow, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!FTooltip) {
            return; // a hint is no reason to fail
        }
        SendMessageW(FTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(FTooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

HBRUSH TWin32Peer::ControlColor(HDC dc) {
    SetTextColor(dc, ToColorRef(FControl.Font().Color));
    SetBkColor(dc, ToColorRef(FControl.Color()));
    return SolidBrush(FControl.Color());
}

void TWin32Peer::ReportFocus() {
    RunGuarded([this] {
        auto* control = dynamic_cast<TWinControl*>(&FControl);
        if (TForm* form = FControl.ParentForm(); form && control && form != control) {
            TFormEvents::FocusChanged(*form, control);
        }
    });
}

LRESULT TWin32Peer::ParentNotification(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = false;
    switch (message) {
    case WM_COMMAND:
        if (TWin32Peer* child = OfWindow(reinterpret_cast<HWND>(lParam))) {
            child->Command(HIWORD(wParam));
            handled = true;
        }
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (TWin32Peer* child = OfWindow(reinterpret_cast<HWND>(lParam))) {
            handled = true;
            return reinterpret_cast<LRESULT>(child->ControlColor(reinterpret_cast<HDC>(wParam)));
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT TWin32Peer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    bool handled = false;
    const LRESULT result = ParentNotification(message, wParam, lParam, handled);
    if (handled) {
        return result;
    }
    switch (message) {
    case WM_ERASEBKGND: {
        RECT area{};
        GetClientRect(FWindow, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, SolidBrush(FControl.Color()));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(FWindow, &paint);
        Paint(dc);
        EndPaint(FWindow, &paint);
        return 0;
    }
    case WM_SETFOCUS:
        ReportFocus();
        break;
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerAccessibleObject(FWindow, wParam, lParam)) {
            return answer;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(FWindow, message, wParam, lParam);
}

LRESULT CALLBACK TWin32Peer::OwnProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
    auto* peer = reinterpret_cast<TWin32Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        peer = static_cast<TWin32Peer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (peer) {
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
            peer->Attach(window);
        }
    }
    if (!peer) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool done = false;
    // A failure while answering is shown; the window system gets the default answer.
    RunGuarded([&] {
        result = peer->WindowProc(message, wParam, lParam);
        done = true;
    });
    return done ? result : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TWin32Peer::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR data) noexcept {
    auto* peer = reinterpret_cast<TWin32Peer*>(data);
    if (message == WM_SETFOCUS) {
        peer->ReportFocus();
    } else if (message == WM_GETOBJECT) {
        if (const LRESULT answer = AnswerAccessibleObject(window, wParam, lParam)) {
            return answer;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
