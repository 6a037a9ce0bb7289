// The message dialog as the window system's task dialog: what it shows, the keys and commands
// that close it, its Help button, its position, the windows it disables, and the built dialog
// that stands in when the task dialog cannot be shown. A second thread plays the user.
#include "textcatalog/LangTaskDialog.h"

#include "runtime/Exception.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/uDefStrings.h"
#include "textcatalog/uLangDialogs.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32TaskDialog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

const AnsiString kMailFailure = "E-Mail not sended (Status code -1).";

// The window's text as the window system keeps it: no message is sent, so a busy thread
// cannot hold the caller up.
std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    InternalGetWindowText(window, text, 1024);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

struct TFind {
    std::wstring Class;
    std::wstring Title;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
    auto* find = reinterpret_cast<TFind*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        ClassOf(window) == find->Class && TextOf(window) == find->Title) {
        find->Found = window;
        return FALSE;
    }
    return TRUE;
}

// Ends whatever dialog this process shows, so that a failed wait does not leave the test's
// thread blocked; names the windows it saw.
BOOL CALLBACK CancelOwnWindow(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
        const std::wstring text = TextOf(window) + L" / " + ClassOf(window);
        std::printf("window: %s\n", std::string(text.begin(), text.end()).c_str());
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

// A visible top-level window of this process of that class and title, waited for.
HWND WaitForWindow(const std::wstring& windowClass, const std::wstring& title,
                   DWORD milliseconds = 10000) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        TFind find{windowClass, title};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&find));
        if (find.Found) {
            Sleep(200); // placed and drawn
            return find.Found;
        }
        if (GetTickCount64() >= end) {
            ADD_FAILURE() << "no window \"" << std::string(title.begin(), title.end()) << "\"";
            EnumWindows(CancelOwnWindow, 0);
            return nullptr;
        }
        Sleep(50);
    }
}

bool WaitUntilGone(HWND window, DWORD milliseconds = 10000) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (GetTickCount64() >= end) {
            return false;
        }
        Sleep(50);
    }
    return true;
}

struct TDialogButton {
    std::wstring Text;
    int Id;
    int Left;
};

BOOL CALLBACK CollectButton(HWND window, LPARAM data) {
    auto* buttons = reinterpret_cast<std::vector<TDialogButton>*>(data);
    const auto style = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    if (ClassOf(window) == L"Button" && IsWindowVisible(window) &&
        (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON)) {
        RECT rect{};
        GetWindowRect(window, &rect);
        buttons->push_back({TextOf(window), static_cast<int>(GetDlgCtrlID(window)), rect.left});
    }
    return TRUE;
}

// The push buttons of a dialog, left to right.
std::vector<TDialogButton> ButtonsOf(HWND dialog) {
    std::vector<TDialogButton> buttons;
    EnumChildWindows(dialog, CollectButton, reinterpret_cast<LPARAM>(&buttons));
    std::sort(buttons.begin(), buttons.end(),
              [](const TDialogButton& a, const TDialogButton& b) { return a.Left < b.Left; });
    return buttons;
}

HWND ButtonWithId(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

BOOL CALLBACK CollectStaticText(HWND window, LPARAM data) {
    if (ClassOf(window) == L"Static") {
        *reinterpret_cast<std::wstring*>(data) += TextOf(window);
    }
    return TRUE;
}

std::wstring StaticTextOf(HWND window) {
    std::wstring text;
    EnumChildWindows(window, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

int DefaultIdOf(HWND dialog) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(dialog, DM_GETDEFID, 0, 0, SMTO_BLOCK, 2000, &answer);
    return HIWORD(answer) == DC_HASDEFID ? static_cast<short>(LOWORD(answer)) : 0;
}

// A key as the keyboard sends it: to the control of the dialog that has the focus (its first
// button when the window system reports none), where the dialog's own loop takes it. Fails the
// test, and cancels the dialog, when the key does not close it.
void PressKey(DWORD thread, HWND dialog, WORD key) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    HWND target = info.hwndFocus;
    if (!target || (target != dialog && !IsChild(dialog, target))) {
        target = FindWindowExW(dialog, nullptr, L"Button", nullptr);
    }
    // With the character the keyboard's translation gives Enter and Escape.
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_CHAR, key == VK_ESCAPE ? 0x1B : 0x0D, 1);
    PostMessageW(target, WM_KEYUP, key, 1 | (3u << 30));
}

// Waits for the dialog to close after the user's action; cancels it when it stays.
void ExpectClosed(HWND dialog, const char* action) {
    if (!WaitUntilGone(dialog, 5000)) {
        ADD_FAILURE() << action << " did not close the dialog";
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
}

// Asks the session's script for a picture of the window as the X display shows it (Wine's own
// copy of the screen lacks the text): writes NAME.request with the window's bounds and waits
// until the script has taken the picture and removed the request.
void SaveScreenshot(HWND window, const char* name) {
    const char* folder = std::getenv("VEXA_TEST_ARTIFACTS");
    if (!folder) {
        return;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    const std::string request = std::string(folder) + "/" + name + ".request";
    if (FILE* file = std::fopen(request.c_str(), "w")) {
        std::fprintf(file, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top,
                     rect.left, rect.top);
        std::fclose(file);
    }
    for (int i = 0; i < 100; ++i) {
        if (FILE* file = std::fopen(request.c_str(), "r")) {
            std::fclose(file);
            Sleep(50);
        } else {
            return;
        }
    }
    ADD_FAILURE() << "no picture was taken of " << name;
}

// Plays the user on a thread of its own while the test's thread shows a dialog.
class TUser {
public:
    explicit TUser(std::function<void(DWORD dialogThread)> act)
        : FThread([act = std::move(act), thread = GetCurrentThreadId()] { act(thread); }) {}
    TUser(const TUser&) = delete;
    TUser& operator=(const TUser&) = delete;
    ~TUser() { FThread.join(); }

private:
    std::thread FThread;
};

// Delivers what is queued, so that activation reaches the forms.
void Pump() {
    MSG message{};
    for (int round = 0; round < 5; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
}

HWND WindowOf(TForm& form) {
    return reinterpret_cast<HWND>(form.Handle());
}

class TaskDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The session may be ended by a time limit: what was written must be out by then.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        Application().Initialize();
        Application().Title = "Task dialog test";
        FillDefStrings();
        CreateBabelFishAdmin();
        BabelFishAdmin()->SelectLanguage("ENU");
        FSavedEntry = TaskDialogIndirectEntry();
        ASSERT_NE(FSavedEntry, nullptr) << "the common controls offer no task dialog";
        if (!Application().MainForm()) {
            TForm* main = Application().CreateForm<TForm>();
            main->SetCaption("Main window");
            main->SetBounds(40, 40, 400, 300);
        }
        Main = Application().MainForm();
        Main->Show();
        SetForegroundWindow(WindowOf(*Main));
        SetActiveWindow(WindowOf(*Main));
        Pump();
    }
    void TearDown() override {
        TaskDialogIndirectEntry() = FSavedEntry;
        Application().UseLatestCommonDialogs = true;
        Application().OnHelp = nullptr;
        FreeBabelFishAdmin();
        ClearDefStrings();
    }

    TForm* Main = nullptr;

private:
    TTaskDialogIndirectEntry FSavedEntry = nullptr;
};

TEST_F(TaskDialog, MailFailureShowsErrorWithOneOkButton) {
    // Enter presses the default button; the close command cancels. (Escape cancels it too on
    // Windows, but Wine's task dialog leaves Escape to a Cancel button, so it is not asked here.)
    struct TCase {
        const char* Action;
        TModalResult Expected;
    };
    for (const TCase& c : {TCase{"enter", 1}, TCase{"close", 2}}) {
        std::vector<TDialogButton> buttons;
        int defaultId = 0;
        std::wstring content;
        bool mainDisabled = false;
        std::optional<TModalResult> result;
        {
            const TUser user([&](DWORD thread) {
                HWND dialog = WaitForWindow(L"#32770", L"Error");
                if (!dialog) {
                    return;
                }
                buttons = ButtonsOf(dialog);
                defaultId = DefaultIdOf(dialog);
                content = TextOf(dialog) + L"|" + StaticTextOf(dialog);
                mainDisabled = !IsWindowEnabled(WindowOf(*Main));
                if (c.Action == std::string("enter")) {
                    SaveScreenshot(dialog, "task-dialog-mail-failure");
                    PressKey(thread, dialog, VK_RETURN);
                } else {
                    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                }
                ExpectClosed(dialog, c.Action);
            });
            result = ShowLangTaskMessage("", kMailFailure, dtError, LangDlgButtons({lbOK}), lbOK,
                                         "", -1, -1, 0);
        }
        SCOPED_TRACE(c.Action);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.Expected);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0].Text, L"OK");
        EXPECT_EQ(buttons[0].Id, 1);
        EXPECT_EQ(defaultId, 1);
        EXPECT_NE(content.find(L"E-Mail not sended (Status code -1)."), std::wstring::npos)
            << std::string(content.begin(), content.end());
        EXPECT_TRUE(mainDisabled);
        EXPECT_TRUE(IsWindowEnabled(WindowOf(*Main)));
        EXPECT_EQ(GetActiveWindow(), WindowOf(*Main));
    }
}

TEST_F(TaskDialog, YesNoInKindOrderWithHelpThatKeepsTheDialogOpen) {
    std::atomic<int> helpCalls = 0;
    std::atomic<int> helpContext = 0;
    std::atomic<bool> helpFails = false;
    Application().OnHelp = [&](int context) {
        ++helpCalls;
        helpContext = context;
        if (helpFails) {
            throw Exception("No help is installed");
        }
        return true;
    };
    std::vector<TDialogButton> buttons;
    int defaultId = 0;
    bool openAfterHelp = false;
    std::wstring errorText;
    bool openAfterError = false;
    std::optional<TModalResult> result;
    {
        const TUser user([&](DWORD) {
            HWND dialog = WaitForWindow(L"#32770", L"Confirmation");
            if (!dialog) {
                return;
            }
            buttons = ButtonsOf(dialog);
            defaultId = DefaultIdOf(dialog);
            HWND help = ButtonWithId(dialog, -1);
            PostMessageW(help, BM_CLICK, 0, 0);
            for (int i = 0; i < 100 && helpCalls == 0; ++i) {
                Sleep(50);
            }
            Sleep(200);
            openAfterHelp = IsWindowVisible(dialog) != FALSE;

            helpFails = true;
            PostMessageW(help, BM_CLICK, 0, 0);
            if (HWND box = WaitForWindow(L"#32770", L"Task dialog test")) {
                errorText = StaticTextOf(box);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                WaitUntilGone(box);
            }
            Sleep(200);
            openAfterError = IsWindowVisible(dialog) != FALSE;
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            ExpectClosed(dialog, "close");
        });
        result = ShowLangTaskMessage(
            "", "Replace the file?", dtConfirmation, LangDlgButtons({lbNo, lbYes, lbHelp}),
            DefaultLangDlgButton(LangDlgButtons({lbNo, lbYes, lbHelp})), "", -1, -1, 4711);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 2);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].Text, L"Yes");
    EXPECT_EQ(buttons[0].Id, 6);
    EXPECT_EQ(buttons[1].Text, L"No");
    EXPECT_EQ(buttons[1].Id, 7);
    EXPECT_EQ(buttons[2].Text, L"Help");
    EXPECT_EQ(defaultId, 6);
    EXPECT_EQ(helpCalls, 2);
    EXPECT_EQ(helpContext, 4711);
    EXPECT_TRUE(openAfterHelp);
    EXPECT_NE(errorText.find(L"No help is installed."), std::wstring::npos);
    EXPECT_TRUE(openAfterError);
}

TEST_F(TaskDialog, GivenCornerIsRelativeToTheMonitorAndAMissingOneIsCentred) {
    struct TCase {
        int X;
        int Y;
    };
    for (const TCase& c : {TCase{100, 80}, TCase{120, -1}, TCase{-1, 60}}) {
        RECT bounds{};
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        std::optional<TModalResult> result;
        {
            const TUser user([&](DWORD thread) {
                HWND dialog = WaitForWindow(L"#32770", L"Information");
                if (!dialog) {
                    return;
                }
                GetWindowRect(dialog, &bounds);
                GetMonitorInfoW(MonitorFromWindow(WindowOf(*Main), MONITOR_DEFAULTTONEAREST),
                                &monitor);
                PressKey(thread, dialog, VK_RETURN);
                ExpectClosed(dialog, "enter");
            });
            result = ShowLangTaskMessage("", "Placed", dtInformation, LangDlgButtons({lbOK}), lbOK,
                                         "", c.X, c.Y, 0);
        }
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, 1);
        const RECT& screen = monitor.rcMonitor;
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        const int left = c.X >= 0 ? c.X : (screen.right - screen.left - width) / 2;
        const int top = c.Y >= 0 ? c.Y : (screen.bottom - screen.top - height) / 2;
        EXPECT_EQ(bounds.left, screen.left + left);
        EXPECT_EQ(bounds.top, screen.top + top);
    }
}

// Stands in for a common controls library whose task dialog fails; records what it saw.
std::atomic<bool> gOtherWindowEnabledDuringCall = true;
HWND gOtherWindow = nullptr;
HRESULT WINAPI FailingTaskDialog(const TASKDIALOGCONFIG*, int*, int*, BOOL*) {
    gOtherWindowEnabledDuringCall = IsWindowEnabled(gOtherWindow) != FALSE;
    return E_OUTOFMEMORY;
}

TEST_F(TaskDialog, FailedCallEnablesExactlyTheDisabledWindowsAgain) {
    TComponent root(nullptr);
    auto* other = CreateForm<TForm>(&root);
    other->SetCaption("Other window");
    other->SetBounds(500, 40, 200, 150);
    other->Show();
    auto* hidden = CreateForm<TForm>(&root);
    hidden->SetCaption("Hidden window");
    hidden->HandleNeeded();
    auto* disabledBefore = CreateForm<TForm>(&root);
    disabledBefore->SetCaption("Disabled window");
    disabledBefore->Show();
    EnableWindow(WindowOf(*disabledBefore), FALSE);
    SetActiveWindow(WindowOf(*Main));
    Pump();
    HWND focusBefore = GetFocus();

    gOtherWindow = WindowOf(*other);
    TaskDialogIndirectEntry() = FailingTaskDialog;
    const auto result =
        ShowLangTaskMessage("", kMailFailure, dtError, LangDlgButtons({lbOK}), lbOK, "", -1, -1, 0);
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(gOtherWindowEnabledDuringCall);
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*other)));
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*Main)));
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*hidden)));
    EXPECT_FALSE(IsWindowEnabled(WindowOf(*disabledBefore)));
    EXPECT_EQ(GetActiveWindow(), WindowOf(*Main));
    EXPECT_EQ(GetFocus(), focusBefore);
}

TEST_F(TaskDialog, OtherOpenWindowIsDisabledWhileTheDialogIsOpen) {
    TComponent root(nullptr);
    auto* other = CreateForm<TForm>(&root);
    other->SetCaption("Other window");
    other->SetBounds(500, 40, 200, 150);
    other->Show();
    SetActiveWindow(WindowOf(*Main));
    Pump();
    bool otherDisabled = false;
    std::optional<TModalResult> result;
    {
        const TUser user([&](DWORD) {
            if (HWND dialog = WaitForWindow(L"#32770", L"Error")) {
                otherDisabled = !IsWindowEnabled(WindowOf(*other));
                PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
                ExpectClosed(dialog, "close");
            }
        });
        result = ShowLangTaskMessage("", kMailFailure, dtError, LangDlgButtons({lbOK}), lbOK, "",
                                     -1, -1, 0);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 2);
    EXPECT_TRUE(otherDisabled);
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*other)));
    EXPECT_EQ(GetActiveWindow(), WindowOf(*Main));
}

// The message through the dialog's one entry point: which presentation shows it, and that
// both give the same results.
TEST_F(TaskDialog, MessageFallsBackToTheBuiltDialog) {
    struct TCase {
        const char* Name;
        bool LatestDialogs;
        TTaskDialogIndirectEntry Entry; // null: the library lacks it
        bool KeepEntry;
        const wchar_t* ExpectedClass;
        TModalResult Expected; // Enter: OK in either presentation
    };
    const bool themed = UseTaskDialogPresentation();
    std::vector<TCase> cases = {
        {"switch off", false, nullptr, true, kFormClass, 1},
        {"missing", true, nullptr, false, kFormClass, 1},
        {"failing", true, FailingTaskDialog, false, kFormClass, 1},
    };
    if (themed) {
        cases.push_back({"task dialog", true, nullptr, true, L"#32770", 1});
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Application().UseLatestCommonDialogs = c.LatestDialogs;
        const TTaskDialogIndirectEntry saved = TaskDialogIndirectEntry();
        if (!c.KeepEntry) {
            TaskDialogIndirectEntry() = c.Entry;
        }
        bool seen = false;
        TModalResult result = mrNone;
        {
            const TUser user([&](DWORD thread) {
                if (HWND dialog = WaitForWindow(c.ExpectedClass, L"Error")) {
                    seen = true;
                    PressKey(thread, dialog, VK_RETURN);
                    ExpectClosed(dialog, "enter");
                }
            });
            result = ShowLangMessage(kMailFailure, dtError, LangDlgButtons({lbOK}), 0);
        }
        TaskDialogIndirectEntry() = saved;
        Application().UseLatestCommonDialogs = true;
        EXPECT_TRUE(seen);
        EXPECT_EQ(result, c.Expected);
    }
    if (!themed) {
        std::printf("visual themes are off here: the choice shows the built dialog\n");
    }
}

} // namespace
