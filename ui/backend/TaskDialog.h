#pragma once

#include "ui/Types.h"

#include <cstdint>
#include <vector>

// The platform's task dialog and the few window operations that showing it needs. A backend
// whose window system has no task dialog answers PlatformTaskDialog() with null.

inline constexpr std::uint32_t kTdfAllowDialogCancellation = 0x0008;
inline constexpr std::uint32_t kTdfRtlLayout = 0x2000;

inline constexpr unsigned kTdnCreated = 0;
inline constexpr unsigned kTdnButtonClicked = 2;
inline constexpr unsigned kTdnHelp = 9;

inline constexpr std::int32_t kTaskResultOk = 0;       // S_OK
inline constexpr std::int32_t kTaskResultKeepOpen = 1; // S_FALSE: the click does not close

struct TTaskDialogButton {
    std::int32_t Id = 0;
    const char16_t* Caption = nullptr;
};

// Called on the dialog's thread with the dialog's window, the notification, its two arguments
// and the data given with it. Nothing may be raised out of it.
using TTaskDialogCallback = std::int32_t (*)(TWindowHandle dialog, unsigned notification,
                                             std::uintptr_t wParam, std::intptr_t lParam,
                                             std::intptr_t data) noexcept;

struct TTaskDialogConfig {
    TWindowHandle Parent = 0;
    std::uint32_t Flags = 0;
    // A stock task icon (65533 to 65535), 0 for none.
    std::int32_t MainIcon = 0;
    const char16_t* WindowTitle = nullptr;
    const char16_t* MainInstruction = nullptr;
    const char16_t* Content = nullptr;
    const TTaskDialogButton* Buttons = nullptr;
    unsigned ButtonCount = 0;
    std::int32_t DefaultButton = 0;
    TTaskDialogCallback Callback = nullptr;
    std::intptr_t CallbackData = 0;
};

class TTaskDialogPlatform {
public:
    virtual ~TTaskDialogPlatform() = default;

    virtual int MajorVersion() const = 0;
    virtual bool ThemesEnabled() const = 0;

    // Shows the dialog modally and sets the pressed button's id; false when the window system
    // lacks the dialog or showing it failed.
    virtual bool Show(const TTaskDialogConfig& config, std::int32_t& pressed) = 0;

    // The rectangle of the monitor nearest the window; false when there is none.
    virtual bool MonitorRectNear(TWindowHandle window, TRect& monitor) = 0;
    virtual TRect WindowRect(TWindowHandle window) = 0;
    // Moves the window without resizing it, changing its z-order or activating it.
    virtual void MoveWindow(TWindowHandle window, int left, int top) = 0;

    // Disables every visible and enabled top-level window of the calling thread except the one
    // given and returns those it disabled.
    virtual std::vector<TWindowHandle> DisableThreadWindows(TWindowHandle except) = 0;
    virtual void EnableWindows(const std::vector<TWindowHandle>& windows) = 0;
    virtual TWindowHandle Focus() = 0;
    virtual void RestoreFocus(TWindowHandle focus) = 0;
    virtual void Activate(TWindowHandle window) = 0;

    // A message box with the error icon over the owner, reading right to left when asked.
    virtual void ShowErrorBox(TWindowHandle owner, const char16_t* caption, const char16_t* text,
                              bool rightToLeft) = 0;
};

// Implemented by each backend; null where the window system has no task dialog.
TTaskDialogPlatform* PlatformTaskDialog();
