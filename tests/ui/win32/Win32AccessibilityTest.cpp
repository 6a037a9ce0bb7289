// What a screen reader finds on the real Win32 window system: child windows stacked in reading
// order, and through MSAA, asked from another thread as a screen reader asks from its process,
// each control named as the model names it, with the roles and states of the Windows
// conventions.
#include "tests/AccessibleListing.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/uDefStrings.h"
#include "textcatalog/uLangDialogs.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/GroupHeader.h"
#include "ui/Panel.h"
#include "ui/ToolButton.h"
#include "ui/win32/Win32Backend.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

class TPlainForm : public TForm {
public:
    using TForm::TForm;
};

HWND WindowOf(TControl& control) {
    return reinterpret_cast<HWND>(control.Peer()->Handle());
}

std::vector<HWND> StackedChildren(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

void DeliverMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A screen reader's thread: in an apartment of its own, so that every call reaches the windows'
// objects through COM as it does from another process; the test's thread answers meanwhile.
class TReader {
public:
    template <class Read>
    explicit TReader(Read read)
        : FAnswering(GetCurrentThreadId()), FThread([this, read] {
              CoInitializeEx(nullptr, COINIT_MULTITHREADED);
              read();
              CoUninitialize();
              FDone = true;
              PostThreadMessageW(FAnswering, WM_NULL, 0, 0);
          }) {}
    ~TReader() { FThread.join(); }
    TReader(const TReader&) = delete;
    TReader& operator=(const TReader&) = delete;

    // Delivers this thread's messages, which carry the reader's calls, until it is done.
    void Answer() {
        while (!FDone) {
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            DeliverMessages();
        }
    }

private:
    DWORD FAnswering;
    std::atomic<bool> FDone = false;
    std::thread FThread;
};

std::string ReadAsAScreenReader(HWND window) {
    std::optional<std::string> listing;
    TReader reader([&] { listing = AccessibleListing(window); });
    reader.Answer();
    return listing.value_or("no accessible object\n");
}

std::vector<std::pair<HWND, LONG>>& NameChanges() {
    static std::vector<std::pair<HWND, LONG>> changes;
    return changes;
}

void CALLBACK RecordNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                               DWORD) {
    if (child == CHILDID_SELF) {
        NameChanges().emplace_back(window, object);
    }
}

class Win32Accessibility : public ::testing::Test {
protected:
    void SetUp() override { Application().Initialize(); }
    TComponent Root{nullptr};
    TPlainForm* Form = CreateForm<TPlainForm>(&Root);

    template <class T>
    T* Place(TWinControl* parent, TRect bounds) {
        auto* control = new T(Form);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        control->SetParent(parent);
        return control;
    }
};

TEST_F(Win32Accessibility, ChildWindowsLieInReadingOrderAndFollowAMove) {
    Form->SetClientSize(300, 200);
    Form->HandleNeeded();
    // Added after the window exists, bottom first: each window is created below the others.
    auto* bottom = Place<TPanel>(Form, MakeBounds(0, 100, 300, 20));
    auto* right = Place<TPanel>(Form, MakeBounds(150, 50, 100, 20));
    auto* left = Place<TPanel>(Form, MakeBounds(0, 50, 100, 20));
    auto* top = Place<TPanel>(Form, MakeBounds(0, 0, 300, 20));
    EXPECT_EQ(
        StackedChildren(WindowOf(*Form)),
        (std::vector<HWND>{WindowOf(*top), WindowOf(*left), WindowOf(*right), WindowOf(*bottom)}));
    top->SetTop(150);
    EXPECT_EQ(
        StackedChildren(WindowOf(*Form)),
        (std::vector<HWND>{WindowOf(*left), WindowOf(*right), WindowOf(*bottom), WindowOf(*top)}));
}

TEST_F(Win32Accessibility, FieldIsNamedByItsHeaderAndEachControlReadsAsShown) {
    Form->SetCaption("Costs of R&D");
    Form->SetClientSize(300, 200);
    Form->Show();
    // As in the message window: the field alone in its panel, its header declared after it.
    auto* panel = Place<TPanel>(Form, MakeBounds(0, 17, 300, 41));
    auto* field = Place<TEdit>(panel, MakeBounds(9, 7, 200, 21));
    field->SetCaption("someone@example.org");
    field->SetReadOnly(true);
    auto* header = Place<TGroupHeader>(Form, MakeBounds(0, 0, 300, 17));
    header->SetCaption("Recipient");
    header->SetFocusControl(field);
    auto* send = Place<TToolButton>(Form, MakeBounds(8, 100, 36, 36));
    send->SetHint("Send the message");
    send->SetEnabled(false);
    auto* ok = Place<TButton>(Form, MakeBounds(100, 105, 90, 25));
    ok->SetCaption("Se&nd && go");

    EXPECT_EQ(ReadAsAScreenReader(WindowOf(*Form)), "client\tCosts of R&D\t\n"
                                                    "  statictext\tRecipient\t\n"
                                                    "  client\t\t\n"
                                                    "    text\tRecipient\treadonly\n"
                                                    "  pushbutton\tSend the message\tunavailable\n"
                                                    "  pushbutton\tSend & go\t\n");
    // The picture button's window carries its name; the header's its caption as it reads.
    wchar_t text[64] = {};
    GetWindowTextW(WindowOf(*send), text, 64);
    EXPECT_STREQ(text, L"Send the message");

    // A new caption renames the field, and screen readers are told.
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, RecordNameChange,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    NameChanges().clear();
    field->SetCaption("other@example.org"); // named by its header: its text is no new name
    DeliverMessages();
    EXPECT_EQ(std::find(NameChanges().begin(), NameChanges().end(),
                        std::pair<HWND, LONG>(WindowOf(*field), OBJID_CLIENT)),
              NameChanges().end());
    header->SetCaption("Addressee");
    send->SetHint("Hand the message over");
    DeliverMessages();
    UnhookWinEvent(hook);
    const std::vector<std::pair<HWND, LONG>> changes = NameChanges();
    for (TControl* renamed : std::initializer_list<TControl*>{field, send}) {
        EXPECT_NE(std::find(changes.begin(), changes.end(),
                            std::pair<HWND, LONG>(WindowOf(*renamed), OBJID_CLIENT)),
                  changes.end());
    }
    EXPECT_EQ(ReadAsAScreenReader(WindowOf(*panel)), "client\t\t\n"
                                                     "  text\tAddressee\treadonly\n");
    EXPECT_EQ(ReadAsAScreenReader(WindowOf(*send)),
              "pushbutton\tHand the message over\tunavailable\n");
}

// The built message dialog, shown through the dialog's entry point with the newest dialogs
// switched off, read while it waits for the user, then closed.
TEST(Win32MessageDialogAccessibility, ReadsAsADialogWithItsMessageAndNamedButtons) {
    Application().Initialize();
    FillDefStrings();
    CreateBabelFishAdmin();
    BabelFishAdmin()->SelectLanguage("ENU");
    Application().UseLatestCommonDialogs = false;

    std::optional<std::string> listing;
    std::thread reader([&] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Whichever dialog shows: another than the built one reads otherwise and still closes.
        HWND dialog = nullptr;
        for (int attempt = 0; attempt < 500 && !dialog; ++attempt) {
            dialog = FindWindowW(nullptr, L"Error");
            if (!dialog || !IsWindowVisible(dialog)) {
                dialog = nullptr;
                Sleep(20);
            }
        }
        if (dialog) {
            listing = AccessibleListing(dialog);
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        }
        CoUninitialize();
    });
    const TModalResult result = ShowLangMessage("Cannot open C:\\R&D\\Vexa.ini.", dtError,
                                                LangDlgButtons({lbOK, lbCancel}), 0);
    reader.join();
    Application().UseLatestCommonDialogs = true;
    FreeBabelFishAdmin();
    ClearDefStrings();

    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(listing.value_or("no dialog\n"), "dialog\tError\t\n"
                                               "  graphic\t\t\n"
                                               "  statictext\tCannot open C:\\R&D\\Vexa.ini.\t\n"
                                               "  pushbutton\tOK\t\n"
                                               "  pushbutton\tCancel\t\n");
}

} // namespace
