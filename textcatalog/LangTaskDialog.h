#pragma once

#include "textcatalog/uLangDialogs.h"
#include "ui/Types.h"

#include <cstdint>
#include <optional>

// The task-dialog presentation of the message dialog, on window systems that have one.

// Whether a message is shown as a task dialog: on a platform of major version 6 or later, with
// the newest common dialogs permitted and visual themes on.
bool UseTaskDialogPresentation(int majorVersion, bool latestCommonDialogs, bool themesEnabled);
// The same, asked of this system.
bool UseTaskDialogPresentation();

// Shows the message as a task dialog and returns the id of the pressed button (2 when it was
// cancelled); nothing when the window system lacks the dialog or could not show it.
std::optional<TModalResult>
ShowLangTaskMessage(const AnsiString& instruction, const AnsiString& text, TLangDlgType type,
                    TLangDlgButtons buttons, TLangDlgButton defaultButton,
                    const AnsiString& helpFileName, int x, int y, std::int32_t helpContext);

// What the dialog's callback knows of the call.
struct TTaskDialogData {
    std::int32_t HelpContext = 0;
    AnsiString HelpFileName;
    TWindowHandle Parent = 0;
    int X = -1;
    int Y = -1;
};

// Places the dialog once it exists and answers its Help button and help requests.
std::int32_t TaskDialogCallback(TWindowHandle dialog, unsigned notification, std::uintptr_t wParam,
                                std::intptr_t lParam, std::intptr_t data) noexcept;
// Asks the application's help system for the dialog's help context; shows what it raises.
void TaskDialogHelp(const TTaskDialogData& data);
