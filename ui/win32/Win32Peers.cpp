#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/GroupHeader.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ToolButton.h"
#include "ui/backend/TextMetrics.h"
#include "ui/win32/Win32FormPeer.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

// A panel: a window of our own on its colour, with the flat border drawn inside its bounds.
class TWin32PanelPeer final : public TWin32Peer {
public:
    explicit TWin32PanelPeer(TPanel& panel) : TWin32Peer(panel) {
        CreateOwn(kPanelClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT);
        Synchronise();
    }
    TPoint ChildOffset() const override {
        const TRect insets = Control().BorderInsets();
        return {insets.Left, insets.Top};
    }

protected:
    void ApplyText() override {}
    void ApplyContent() override { InvalidateRect(Window(), nullptr, TRUE); }
    void Paint(HDC dc) override {
        if (static_cast<TPanel&>(Control()).Border() != TPanelBorder::Flat) {
            return;
        }
        RECT area{};
        GetClientRect(Window(), &area);
        FrameRect(dc, &area, SolidBrush(clBtnShadow));
    }
};

// Single-line and multi-line edits: the system's edit control with a sunken edge.
class TWin32EditPeer final : public TWin32Peer {
public:
    explicit TWin32EditPeer(TCustomEdit& edit) : TWin32Peer(edit) {
        DWORD style = WS_TABSTOP | WS_CLIPSIBLINGS;
        if (auto* memo = dynamic_cast<TMemo*>(&edit)) {
            style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
            const TScrollStyle bars = memo->ScrollBars();
            if (bars == TScrollStyle::Vertical || bars == TScrollStyle::Both) {
                style |= WS_VSCROLL;
            }
            if (bars == TScrollStyle::Horizontal || bars == TScrollStyle::Both) {
                style |= WS_HSCROLL;
            }
            if (!memo->WordWrap()) {
                style |= ES_AUTOHSCROLL;
            }
        } else {
            style |= ES_AUTOHSCROLL;
        }
        CreateSystem(L"EDIT", style, WS_EX_CLIENTEDGE);
        Synchronise();
    }

    void Command(WORD code) override {
        if (code != EN_CHANGE || FSetting) {
            return;
        }
        const int length = GetWindowTextLengthW(Window());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(Window(), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        const AnsiString ansi = FromWide(text);
        FSetting = true;
        RunGuarded([&] {
            if (auto* memo = dynamic_cast<TMemo*>(&Control())) {
                memo->SetText(ansi);
            } else {
                Control().SetCaption(ansi);
            }
        });
        FSetting = false;
    }

protected:
    void ApplyText() override {
        if (dynamic_cast<TMemo*>(&Control()) == nullptr) {
            SetText(Control().Caption());
        }
    }
    void ApplyContent() override {
        auto& edit = static_cast<TCustomEdit&>(Control());
        SendMessageW(Window(), EM_SETREADONLY, edit.ReadOnly(), 0);
        if (auto* memo = dynamic_cast<TMemo*>(&edit)) {
            AnsiString text;
            for (std::size_t i = 0; i < memo->Lines().size(); ++i) {
                text += (i ? "\r\n" : "") + memo->Lines()[i];
            }
            SetText(text);
        }
        InvalidateRect(Window(), nullptr, TRUE);
    }

private:
    void SetText(const AnsiString& text) {
        if (FSetting) {
            return; // the window itself told the model
        }
        const std::wstring wide = ToWide(text);
        const int length = GetWindowTextLengthW(Window());
        std::wstring current(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(Window(), current.data(), length + 1);
        current.resize(static_cast<std::size_t>(length));
        if (current != wide) {
            FSetting = true;
            SetWindowTextW(Window(), wide.c_str());
            FSetting = false;
        }
    }

    bool FSetting = false;
};

class TWin32ButtonPeer final : public TWin32Peer {
public:
    explicit TWin32ButtonPeer(TButton& button) : TWin32Peer(button) {
        CreateSystem(L"BUTTON", WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0);
        Synchronise();
    }

    void Command(WORD code) override {
        if (code == BN_CLICKED) {
            RunGuarded([this] { Control().Click(); });
        }
    }

protected:
    void ApplyContent() override {
        const bool isDefault = static_cast<TButton&>(Control()).Default();
        SendMessageW(Window(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
};

// A bitmap of the rendered picture on the given background: transparent pixels take it.
HBITMAP NewPictureBitmap(HDC dc, const TRgbaImage& image, COLORREF background) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width;
    info.bmiHeader.biHeight = -image.Height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        return nullptr;
    }
    auto* out = static_cast<std::uint8_t*>(bits);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const bool opaque = image.Alpha(x, y) != 0;
            const TRgb pixel = image.Pixel(x, y);
            std::uint8_t* at = out + (static_cast<std::size_t>(y) * image.Width + x) * 4;
            at[0] = opaque ? pixel.B : GetBValue(background);
            at[1] = opaque ? pixel.G : GetGValue(background);
            at[2] = opaque ? pixel.R : GetRValue(background);
            at[3] = 0;
        }
    }
    return bitmap;
}

// Controls that draw themselves on their own colour, in a window of our own class. The window's
// text, never drawn, is the control's name (a picture button's hint), where the window system
// and assistive technologies read it.
class TWin32DrawnPeer : public TWin32Peer {
public:
    explicit TWin32DrawnPeer(TControl& control) : TWin32Peer(control) {
        CreateOwn(kDrawnClass, WS_CLIPSIBLINGS, 0);
        ApplyWindowText();
    }

protected:
    void ApplyText() override { InvalidateRect(Window(), nullptr, TRUE); }
    void ApplyAccessibleName() override {
        ApplyWindowText();
        TWin32Peer::ApplyAccessibleName();
    }
    void ApplyContent() override { InvalidateRect(Window(), nullptr, TRUE); }
    void ApplyFont() override { InvalidateRect(Window(), nullptr, TRUE); }

private:
    void ApplyWindowText() { SetWindowTextW(Window(), ToWide(Control().AccessibleName()).c_str()); }
};

// The tool button never takes the focus: it tracks the mouse itself rather than being a
// system button.
class TWin32ToolButtonPeer final : public TWin32DrawnPeer {
public:
    explicit TWin32ToolButtonPeer(TToolButton& button) : TWin32DrawnPeer(button) { Synchronise(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetCapture(Window());
            FPressed = true;
            InvalidateRect(Window(), nullptr, TRUE);
            return 0;
        case WM_LBUTTONUP: {
            if (!FPressed) {
                return 0;
            }
            FPressed = false;
            ReleaseCapture();
            InvalidateRect(Window(), nullptr, TRUE);
            RECT area{};
            GetClientRect(Window(), &area);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (PtInRect(&area, at)) {
                RunGuarded([this] {
                    if (Control().CanClick()) {
                        Control().Click();
                    }
                });
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            if (FPressed) {
                FPressed = false;
                InvalidateRect(Window(), nullptr, TRUE);
            }
            return 0;
        default:
            return TWin32DrawnPeer::WindowProc(message, wParam, lParam);
        }
    }
    void Paint(HDC dc) override {
        RECT area{};
        GetClientRect(Window(), &area);
        const TRgbaImage image = static_cast<TToolButton&>(Control()).RenderedPicture();
        if (image.Width > 0 && image.Height > 0) {
            if (HBITMAP bitmap = NewPictureBitmap(dc, image, ToColorRef(Control().Color()))) {
                HDC memory = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(memory, bitmap);
                const int shift = FPressed ? 1 : 0;
                BitBlt(dc, (area.right - image.Width) / 2 + shift,
                       (area.bottom - image.Height) / 2 + shift, image.Width, image.Height, memory,
                       0, 0, SRCCOPY);
                SelectObject(memory, old);
                DeleteDC(memory);
                DeleteObject(bitmap);
            }
        }
        if (FPressed) {
            DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
        }
    }

private:
    bool FPressed = false;
};

class TWin32GroupHeaderPeer final : public TWin32DrawnPeer {
public:
    explicit TWin32GroupHeaderPeer(TGroupHeader& header) : TWin32DrawnPeer(header) {
        Synchronise();
    }

protected:
    void Paint(HDC dc) override {
        auto& header = static_cast<TGroupHeader&>(Control());
        const std::wstring caption = ToWide(header.Caption());
        HGDIOBJ old = SelectObject(dc, FontHandle(header.Font()));
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        const TGroupHeader::TGeometry geometry = header.Geometry({size.cx, size.cy});
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(header.Enabled() ? header.Font().Color : clGrayText));
        TextOutW(dc, geometry.CaptionOrigin.X, geometry.CaptionOrigin.Y, caption.c_str(),
                 static_cast<int>(caption.size()));
        SelectObject(dc, old);
        if (geometry.HasRule()) {
            RECT upper{geometry.RuleLeft, geometry.RuleTop, geometry.RuleRight + 1,
                       geometry.RuleTop + 1};
            FillRect(dc, &upper, SolidBrush(clBtnShadow));
            RECT lower{geometry.RuleLeft, geometry.RuleTop + 1, geometry.RuleRight + 1,
                       geometry.RuleTop + 2};
            FillRect(dc, &lower, SolidBrush(clBtnHighlight));
        }
    }
};

class TWin32LabelPeer final : public TWin32DrawnPeer {
public:
    explicit TWin32LabelPeer(TLabel& label) : TWin32DrawnPeer(label) { Synchronise(); }

protected:
    void Paint(HDC dc) override {
        auto& label = static_cast<TLabel&>(Control());
        std::wstring text = ToWide(label.Caption());
        RECT area{};
        GetClientRect(Window(), &area);
        HGDIOBJ old = SelectObject(dc, FontHandle(label.Font()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(label.Enabled() ? label.Font().Color : clGrayText));
        UINT format = DT_NOPREFIX | DT_EXPANDTABS;
        if (label.WordWrap()) {
            format |= DT_WORDBREAK;
        }
        if (label.UseRightToLeftAlignment()) {
            format |= DT_RIGHT | DT_RTLREADING;
        }
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
        SelectObject(dc, old);
    }
};

class TWin32ImagePeer final : public TWin32DrawnPeer {
public:
    explicit TWin32ImagePeer(TImage& image) : TWin32DrawnPeer(image) { Synchronise(); }

protected:
    void Paint(HDC dc) override {
        const TStockIcon icon = static_cast<TImage&>(Control()).StockIcon();
        if (icon == TStockIcon::None) {
            return;
        }
        if (HICON handle = LoadIconW(nullptr, MAKEINTRESOURCEW(static_cast<int>(icon)))) {
            DrawIconEx(dc, 0, 0, handle, 32, 32, 0, nullptr, DI_NORMAL);
        }
    }
};

} // namespace

std::unique_ptr<TControlPeer> CreatePeer(TControl& control) {
    EnsureWin32();
    switch (control.Kind()) {
    case TControlKind::Form:
        return std::make_unique<TWin32FormPeer>(static_cast<TForm&>(control));
    case TControlKind::Panel:
        return std::make_unique<TWin32PanelPeer>(static_cast<TPanel&>(control));
    case TControlKind::Edit:
    case TControlKind::Memo:
        return std::make_unique<TWin32EditPeer>(static_cast<TCustomEdit&>(control));
    case TControlKind::Button:
        return std::make_unique<TWin32ButtonPeer>(static_cast<TButton&>(control));
    case TControlKind::ToolButton:
        return std::make_unique<TWin32ToolButtonPeer>(static_cast<TToolButton&>(control));
    case TControlKind::GroupHeader:
        return std::make_unique<TWin32GroupHeaderPeer>(static_cast<TGroupHeader&>(control));
    case TControlKind::Label:
        return std::make_unique<TWin32LabelPeer>(static_cast<TLabel&>(control));
    case TControlKind::Image:
        return std::make_unique<TWin32ImagePeer>(static_cast<TImage&>(control));
    }
    return nullptr;
}
