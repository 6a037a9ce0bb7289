#include "ui/win32/Win32Backend.h"

#include "platform/CodePage.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/backend/FormEvents.h"
#include "ui/backend/MessageBox.h"
#include "ui/backend/MessageLoop.h"
#include "ui/backend/Services.h"
#include "ui/win32/Win32Peer.h"

#include <commctrl.h>
#include <map>
#include <tuple>

void EnsureWin32() {
    static bool ready = false;
    if (ready) {
        return;
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
    TWin32Peer::RegisterClasses();
    ready = true;
}

void InitializeBackend() {
    EnsureWin32();
}

std::wstring ToWide(std::string_view ansi) {
    const WideString wide = AnsiToWide(ansi);
    return {wide.begin(), wide.end()};
}

AnsiString FromWide(std::wstring_view wide) {
    return WideToAnsi(
        std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

void RunGuarded(const std::function<void()>& handler) noexcept {
    Application().Dispatch(handler);
}

COLORREF ToColorRef(TColor color) {
    const TRgb rgb = ColorToRgb(color);
    return RGB(rgb.R, rgb.G, rgb.B);
}

namespace {

// GDI objects the process keeps until it ends; few distinct ones are ever asked for.
template <class Key, class Handle>
class THandleCache {
public:
    THandleCache() = default;
    THandleCache(const THandleCache&) = delete;
    THandleCache& operator=(const THandleCache&) = delete;
    ~THandleCache() {
        for (auto& [key, handle] : FHandles) {
            DeleteObject(handle);
        }
    }
    template <class Create>
    Handle Get(const Key& key, Create create) {
        auto found = FHandles.find(key);
        if (found == FHandles.end()) {
            found = FHandles.emplace(key, create()).first;
        }
        return found->second;
    }

private:
    std::map<Key, Handle> FHandles;
};

} // namespace

HBRUSH SolidBrush(TColor color) {
    static THandleCache<COLORREF, HBRUSH> brushes;
    const COLORREF rgb = ToColorRef(color);
    return brushes.Get(rgb, [rgb] { return CreateSolidBrush(rgb); });
}

HFONT FontHandle(const TFont& font) {
    static THandleCache<std::tuple<AnsiString, int, int>, HFONT> fonts;
    return fonts.Get(std::tuple(font.Name, int(font.Charset), font.Size), [&font] {
        LOGFONTW description{};
        // A negative height names the character height: 8 points are 11 pixels at 96 dpi.
        description.lfHeight = -font.PixelHeight();
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = font.Charset;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        const std::wstring face = ToWide(font.Name);
        lstrcpynW(description.lfFaceName, face.c_str(), LF_FACESIZE);
        return CreateFontIndirectW(&description);
    });
}

bool PreTranslateKey(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
        return false;
    }
    auto* peer = TWin32Peer::OfWindow(GetAncestor(message.hwnd, GA_ROOT));
    auto* form = peer ? dynamic_cast<TForm*>(&peer->Control()) : nullptr;
    if (!form) {
        return false;
    }
    const auto key = static_cast<TKeyCode>(message.wParam);
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) {
        shift |= ssShift;
    }
    if (GetKeyState(VK_CONTROL) < 0) {
        shift |= ssCtrl;
    }
    if (GetKeyState(VK_MENU) < 0) {
        shift |= ssAlt;
    }
    // Alt with a key other than those the form knows stays the window system's (Alt+F4).
    if (message.message == WM_SYSKEYDOWN && key != VK_TAB) {
        return false;
    }
    bool used = false;
    RunGuarded([&] {
        // The window system knows best which control has the focus.
        if (TWin32Peer* focused = TWin32Peer::OfWindow(GetFocus())) {
            auto* control = dynamic_cast<TWinControl*>(&focused->Control());
            if (control && control != form && control->ParentForm() == form) {
                TFormEvents::FocusChanged(*form, control);
            }
        }
        used = TFormEvents::KeyDown(*form, key, shift);
    });
    return used;
}

namespace {

// Takes one message from the queue and delivers it; false when the queue says to quit.
bool PumpMessage() {
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        return false;
    }
    if (!PreTranslateKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace

void RunMessageLoop(TApplication& application) {
    while (!application.Terminated()) {
        if (!PumpMessage()) {
            application.Terminate();
        }
    }
}

void RunModalLoop(TForm& form) {
    while (form.ModalResult() == mrNone && !Application().Terminated()) {
        if (!PumpMessage()) {
            Application().Terminate();
            // The quit request belongs to the outer loop too.
            PostQuitMessage(0);
        }
    }
}

TRgb PlatformSystemColor(int index) {
    const COLORREF color = GetSysColor(index);
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

TSize PlatformScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TRect PlatformWorkArea() {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        const TSize screen = PlatformScreenSize();
        return {0, 0, screen.Width, screen.Height};
    }
    return {area.left, area.top, area.right, area.bottom};
}

TRect PlatformDesktopRect() {
    return MakeBounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect PlatformFrameInsets(const TForm& form) {
    const TFormStyle style = FormWindowStyle(form);
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style.Style, FALSE, style.ExStyle);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

void DefaultBeep() {
    MessageBeep(MB_OK);
}

void ShowPlatformMessageBox(const AnsiString& caption, const AnsiString& text,
                            TMessageBoxIcon icon) {
    UINT type = MB_OK;
    switch (icon) {
    case TMessageBoxIcon::Error:
        type |= MB_ICONERROR;
        break;
    case TMessageBoxIcon::Warning:
        type |= MB_ICONWARNING;
        break;
    case TMessageBoxIcon::Information:
        type |= MB_ICONINFORMATION;
        break;
    case TMessageBoxIcon::Question:
        type |= MB_ICONQUESTION;
        break;
    default:
        break;
    }
    if (Application().UseRightToLeftReading()) {
        type |= MB_RTLREADING;
    }
    // Over the active window; before any window exists (a failure during start-up), over none.
    HWND owner = OwnerWindowFor(nullptr);
    if (!owner) {
        type |= MB_TASKMODAL;
    }
    MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), type);
}
