#pragma once

#include "runtime/Strings.h"
#include "ui/Colors.h"
#include "ui/Font.h"

#include <functional>
#include <string>
#include <windows.h>

class TForm;

// What the Win32 backend's parts share.

// Registers the window classes and the common controls once.
void EnsureWin32();

// The window system takes UTF-16; the model holds the ANSI code page.
std::wstring ToWide(std::string_view ansi);
AnsiString FromWide(std::wstring_view wide);

// Runs a handler the way the message loop does; nothing raised leaves it, so nothing unwinds
// through a window procedure.
void RunGuarded(const std::function<void()>& handler) noexcept;

COLORREF ToColorRef(TColor color);
// A solid brush of the colour, kept for the life of the process.
HBRUSH SolidBrush(TColor color);
// The font's handle, kept for the life of the process; the same font gives the same handle.
HFONT FontHandle(const TFont& font);

// The class of our own windows: forms, panels and the controls we draw.
inline constexpr wchar_t kFormClass[] = L"VexaForm";
inline constexpr wchar_t kPanelClass[] = L"VexaPanel";
inline constexpr wchar_t kDrawnClass[] = L"VexaDrawn";

// The styles of a form's window, shared by the peer and the frame insets.
struct TFormStyle {
    DWORD Style = 0;
    DWORD ExStyle = 0;
};
TFormStyle FormWindowStyle(const TForm& form);
bool IsMainForm(const TForm& form);

// The window of the form that a new dialog belongs to: the active form's, else the main form's.
HWND OwnerWindowFor(const TForm* form);

// Takes a key-down message for the form it belongs to; true when the form used the key and the
// message must not reach the control.
bool PreTranslateKey(const MSG& message);
