#include "textcatalog/LangTaskDialog.h"

#include "platform/CodePage.h"
#include "textcatalog/uLangBasics.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Screen.h"
#include "ui/backend/TaskDialog.h"

#include <exception>
#include <memory>
#include <vector>

namespace {

TWindowHandle WindowOf(TForm* form) {
    return form && form->HandleAllocated() ? form->Handle() : 0;
}

// The window the dialog belongs to: the active form's, else the main form's, else the
// application's.
TWindowHandle TaskDialogParent() {
    if (const TWindowHandle active = WindowOf(Screen().ActiveForm())) {
        return active;
    }
    TForm* main = Application().MainForm();
    if (Application().MainFormOnTaskBar && main && main->HandleAllocated()) {
        return main->Handle();
    }
    return Application().Handle();
}

// A caption in a buffer of its own, as the dialog's button record points to it.
std::unique_ptr<char16_t[]> WideBuffer(const WideString& text) {
    auto buffer = std::make_unique<char16_t[]>(text.size() + 1);
    text.copy(buffer.get(), text.size());
    buffer[text.size()] = u'\0';
    return buffer;
}

// Every other window of the thread is disabled while the dialog is open; the same windows are
// enabled again, the active form activated and the focus put back however the call ends.
class TOtherWindowsDisabled {
public:
    TOtherWindowsDisabled(TTaskDialogPlatform& platform, TWindowHandle active)
        : FPlatform(platform), FActive(active), FFocus(platform.Focus()),
          FDisabled(platform.DisableThreadWindows(active)) {}
    TOtherWindowsDisabled(const TOtherWindowsDisabled&) = delete;
    TOtherWindowsDisabled& operator=(const TOtherWindowsDisabled&) = delete;
    ~TOtherWindowsDisabled() {
        FPlatform.EnableWindows(FDisabled);
        if (FActive) {
            FPlatform.Activate(FActive);
        }
        FPlatform.RestoreFocus(FFocus);
    }

private:
    TTaskDialogPlatform& FPlatform;
    TWindowHandle FActive;
    TWindowHandle FFocus;
    std::vector<TWindowHandle> FDisabled;
};

// The application's help file stands in for the dialog's while the help system is asked.
class THelpFileInUse {
public:
    explicit THelpFileInUse(const AnsiString& file) : FSaved(Application().HelpFile) {
        if (!file.empty()) {
            Application().HelpFile = file;
        }
    }
    THelpFileInUse(const THelpFileInUse&) = delete;
    THelpFileInUse& operator=(const THelpFileInUse&) = delete;
    ~THelpFileInUse() { Application().HelpFile = FSaved; }

private:
    AnsiString FSaved;
};

} // namespace

bool UseTaskDialogPresentation(int majorVersion, bool latestCommonDialogs, bool themesEnabled) {
    return majorVersion > 5 && latestCommonDialogs && themesEnabled;
}

bool UseTaskDialogPresentation() {
    TTaskDialogPlatform* platform = PlatformTaskDialog();
    return platform &&
           UseTaskDialogPresentation(platform->MajorVersion(), Application().UseLatestCommonDialogs,
                                     platform->ThemesEnabled());
}

std::optional<TModalResult>
ShowLangTaskMessage(const AnsiString& instruction, const AnsiString& text, TLangDlgType type,
                    TLangDlgButtons buttons, TLangDlgButton defaultButton,
                    const AnsiString& helpFileName, int x, int y, std::int32_t helpContext) {
    TTaskDialogPlatform* platform = PlatformTaskDialog();
    if (!platform) {
        return std::nullopt;
    }
    TTaskDialogConfig config;
    config.Parent = TaskDialogParent();
    config.Flags = kTdfAllowDialogCancellation;
    if (Application().UseRightToLeftReading()) {
        config.Flags |= kTdfRtlLayout;
    }
    const TLangDlgTypeInfo& info = LangDlgTypeInfo(type);
    config.MainIcon = type == dtCustom ? 0 : info.TaskIcon;

    std::vector<std::unique_ptr<char16_t[]>> captions;
    std::vector<TTaskDialogButton> taskButtons;
    for (int kind = 0; kind < kLangDlgButtonCount; ++kind) {
        const auto buttonKind = static_cast<TLangDlgButton>(kind);
        if (Contains(buttons, buttonKind)) {
            const TLangDlgButtonInfo& button = LangDlgButtonInfo(buttonKind);
            captions.push_back(WideBuffer(GetLangString(button.CaptionId)));
            taskButtons.push_back({button.TaskButtonId, captions.back().get()});
        }
    }
    config.Buttons = taskButtons.data();
    config.ButtonCount = static_cast<unsigned>(taskButtons.size());
    config.DefaultButton = LangDlgButtonInfo(defaultButton).Result;

    const WideString title =
        type == dtCustom ? AnsiToWide(Application().Title) : GetLangString(info.TitleId);
    const WideString mainInstruction = AnsiToWide(instruction);
    const WideString content = AnsiToWide(text);
    config.WindowTitle = title.c_str();
    config.MainInstruction = mainInstruction.c_str();
    config.Content = content.c_str();

    TTaskDialogData data{helpContext, helpFileName, config.Parent, x, y};
    if (x >= 0 || y >= 0 || helpContext != 0) {
        config.Callback = TaskDialogCallback;
        config.CallbackData = reinterpret_cast<std::intptr_t>(&data);
    }

    std::int32_t pressed = 0;
    bool shown = false;
    {
        const TOtherWindowsDisabled disabled(*platform, WindowOf(Screen().ActiveForm()));
        shown = platform->Show(config, pressed);
    }
    if (!shown) {
        return std::nullopt;
    }
    return pressed;
}

std::int32_t TaskDialogCallback(TWindowHandle dialog, unsigned notification, std::uintptr_t wParam,
                                std::intptr_t, std::intptr_t data) noexcept {
    const auto& call = *reinterpret_cast<const TTaskDialogData*>(data);
    TTaskDialogPlatform* platform = PlatformTaskDialog();
    if (!platform) {
        return kTaskResultOk;
    }
    switch (notification) {
    case kTdnCreated: {
        TRect monitor;
        if (!platform->MonitorRectNear(call.Parent, monitor)) {
            break;
        }
        const TRect bounds = platform->WindowRect(dialog);
        const int x = call.X < 0 ? (monitor.Width() - bounds.Width()) / 2 : call.X;
        const int y = call.Y < 0 ? (monitor.Height() - bounds.Height()) / 2 : call.Y;
        platform->MoveWindow(dialog, x + monitor.Left, y + monitor.Top);
        break;
    }
    case kTdnButtonClicked:
        if (static_cast<std::int32_t>(wParam) == LangDlgButtonInfo(lbHelp).TaskButtonId) {
            TaskDialogHelp(call);
            return kTaskResultKeepOpen;
        }
        break;
    case kTdnHelp:
        TaskDialogHelp(call);
        break;
    default:
        break;
    }
    return kTaskResultOk;
}

void TaskDialogHelp(const TTaskDialogData& data) {
    if (!Application().OnHelp) {
        return;
    }
    AnsiString failure;
    try {
        const THelpFileInUse file(data.HelpFileName);
        Application().HelpContext(data.HelpContext);
        return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "";
    }
    // Reported here: nothing may leave the dialog's callback.
    try {
        if (TTaskDialogPlatform* platform = PlatformTaskDialog()) {
            const WideString caption = AnsiToWide(Application().Title);
            const WideString text = AnsiToWide(FailureText(failure));
            platform->ShowErrorBox(data.Parent, caption.c_str(), text.c_str(),
                                   Application().UseRightToLeftReading());
        }
    } catch (...) {
    }
}
