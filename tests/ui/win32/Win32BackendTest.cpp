// The window library on the real Win32 window system: keys reach forms as window messages,
// modal forms disable the other windows, and dialogs are measured in the message font.
#include "ui/win32/Win32Backend.h"

#include "runtime/Exception.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/LangDialogLayout.h"
#include "textcatalog/uDefStrings.h"
#include "textcatalog/uLangDialogs.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Clipboard.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/MessageFont.h"
#include "ui/TextMetrics.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

HWND WindowOf(TControlPeer* peer) {
    return peer ? reinterpret_cast<HWND>(peer->Handle()) : nullptr;
}
HWND WindowOf(TWinControl& control) {
    return reinterpret_cast<HWND>(control.Handle());
}

// Delivers what is queued, as the message loop does.
void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!PreTranslateKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// A key as the keyboard sends it: to the window with the focus.
void PostKey(WORD key) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 1 | (3u << 30));
}

class TDialogForm : public TForm {
public:
    explicit TDialogForm(const TFormCreation& creation) : TForm(creation) {
        SetBorderStyle(TFormBorderStyle::Dialog);
        SetClientSize(300, 200);
        Address = Add<TEdit>(0);
        Subject = Add<TEdit>(1);
        Body = Add<TMemo>(2);
        Body->SetReadOnly(true);
        Ok = Add<TButton>(3);
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Ok->OnClick = [this](TComponent&) {
            ++OkClicks;
        };
        Cancel = Add<TButton>(4);
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Tool = new TToolButton(this);
        Tool->SetParent(this);
        Tool->SetBounds(250, 150, 36, 36);
    }

    template <class T>
    T* Add(int order) {
        auto* control = new T(this);
        control->SetParent(this);
        control->SetBounds(8, 8 + order * 30, 120, 25);
        control->SetTabStop(true);
        control->SetTabOrder(order);
        return control;
    }

    TEdit* Address;
    TEdit* Subject;
    TMemo* Body;
    TButton* Ok;
    TButton* Cancel;
    TToolButton* Tool;
    int OkClicks = 0;
};

class Win32Forms : public ::testing::Test {
protected:
    void SetUp() override { Application().Initialize(); }
    TComponent Root{nullptr};
    TDialogForm* Form = CreateForm<TDialogForm>(&Root);
};

TEST_F(Win32Forms, ClientAreaIsExactForEachFrame) {
    for (TFormBorderStyle style :
         {TFormBorderStyle::Dialog, TFormBorderStyle::Sizeable, TFormBorderStyle::Single,
          TFormBorderStyle::ToolWindow, TFormBorderStyle::None}) {
        Form->SetBorderStyle(style);
        Form->SetClientSize(554, 290);
        Form->Show();
        RECT client{};
        GetClientRect(WindowOf(*Form), &client);
        EXPECT_EQ(client.right, 554) << static_cast<int>(style);
        EXPECT_EQ(client.bottom, 290) << static_cast<int>(style);
        RECT outer{};
        GetWindowRect(WindowOf(*Form), &outer);
        EXPECT_EQ(outer.right - outer.left, Form->Width());
        EXPECT_EQ(outer.bottom - outer.top, Form->Height());
        Form->Hide();
    }
}

TEST_F(Win32Forms, TabCyclesEnterTakesTheDefaultEscapeTheCancelButton) {
    Form->Show();
    Pump();
    EXPECT_EQ(GetFocus(), WindowOf(*Form->Address));
    std::vector<HWND> seen;
    for (int i = 0; i < 5; ++i) {
        PostKey(VK_TAB);
        Pump();
        seen.push_back(GetFocus());
    }
    // The tool button takes no focus.
    EXPECT_EQ(seen, (std::vector<HWND>{WindowOf(*Form->Subject), WindowOf(*Form->Body),
                                       WindowOf(*Form->Ok), WindowOf(*Form->Cancel),
                                       WindowOf(*Form->Address)}));
    EXPECT_EQ(Form->ActiveControl(), Form->Address);

    PostKey(VK_RETURN); // in a single-line field: the default button
    Pump();
    EXPECT_EQ(Form->OkClicks, 1);
    EXPECT_EQ(Form->ModalResult(), mrOk);

    Form->SetModalResult(mrNone);
    Form->Body->SetFocus();
    PostKey(VK_RETURN); // in the memo: nothing
    Pump();
    EXPECT_EQ(Form->OkClicks, 1);
    EXPECT_EQ(Form->ModalResult(), mrNone);

    PostKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Form->ModalResult(), mrCancel);
}

TEST_F(Win32Forms, ModalFormDisablesExactlyTheEnabledWindowsAndEnablesThemAgain) {
    TDialogForm* other = CreateForm<TDialogForm>(&Root);
    TDialogForm* disabled = CreateForm<TDialogForm>(&Root);
    other->Show();
    disabled->Show();
    EnableWindow(WindowOf(*disabled), FALSE);
    // Looked at from inside the modal loop, when a key reaches the form.
    bool otherWasDisabled = false;
    bool formWasEnabled = false;
    Form->SetKeyPreview(true);
    Form->OnKeyDown = [&](TComponent&, TKeyCode& key, TShiftState) {
        if (key == VK_F5) {
            otherWasDisabled = !IsWindowEnabled(WindowOf(*other));
            formWasEnabled = IsWindowEnabled(WindowOf(*Form)) != FALSE;
            Form->Cancel->Click();
            key = 0;
        }
    };
    Form->HandleNeeded();
    PostMessageW(WindowOf(*Form->Address), WM_KEYDOWN, VK_F5, 1);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_TRUE(otherWasDisabled);
    EXPECT_TRUE(formWasEnabled);
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*other)));
    EXPECT_FALSE(IsWindowEnabled(WindowOf(*disabled))); // disabled before: stays so
    EXPECT_FALSE(IsWindowVisible(WindowOf(*Form)));

    // Closed through its close command, the same.
    Form->OnKeyDown = nullptr;
    Form->HandleNeeded();
    PostMessageW(WindowOf(*Form), WM_CLOSE, 0, 0);
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_TRUE(IsWindowEnabled(WindowOf(*other)));
}

class Win32Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        Application().Initialize();
        FillDefStrings();
        CreateBabelFishAdmin();
        BabelFishAdmin()->SelectLanguage("ENU");
        ButtonWidthCache().fill(0);
    }
    void TearDown() override {
        FreeBabelFishAdmin();
        ClearDefStrings();
    }
};

// The message font as the window system describes it, measured in a device context of our own.
struct TReference {
    LOGFONTW Font{};
    SIZE Measure(const std::wstring& text) const {
        HDC dc = CreateCompatibleDC(nullptr);
        HFONT font = CreateFontIndirectW(&Font);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
        return size;
    }
};

TReference MessageFontReference() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return {metrics.lfMessageFont};
}

TEST_F(Win32Dialogs, BuiltDialogUsesTheMessageFontAndItsMeasurements) {
    const TReference reference = MessageFontReference();
    TFont font;
    ASSERT_TRUE(PlatformMessageFont(font));
    EXPECT_EQ(ToWide(font.Name), std::wstring(reference.Font.lfFaceName));
    EXPECT_EQ(font.PixelHeight(), std::abs(reference.Font.lfHeight));

    std::unique_ptr<TMessageForm> form(CreateLangMessageForm("E-Mail not sended (Status code 2).",
                                                             dtError, LangDlgButtons({lbOK})));
    EXPECT_EQ(form->Font().Name, font.Name);

    const SIZE letters = reference.Measure(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const TDialogUnits units = DialogUnitsOf(form->Font());
    EXPECT_EQ(units.W, letters.cx / 52);
    EXPECT_EQ(units.H, letters.cy);
    const SIZE message = reference.Measure(L"E-Mail not sended (Status code 2).");
    ASSERT_NE(form->Message, nullptr);
    EXPECT_EQ(form->Message->Width(), message.cx);
    EXPECT_EQ(form->Message->Height(), message.cy);

    // The window has exactly the client area the layout asks for.
    form->HandleNeeded();
    RECT client{};
    GetClientRect(WindowOf(*form), &client);
    EXPECT_EQ(client.right, form->ClientWidth());
    EXPECT_EQ(client.bottom, form->ClientHeight());
}

TEST_F(Win32Dialogs, WrappedMeasurementBreaksBetweenWordsAndExpandsTabs) {
    TFont font;
    ASSERT_TRUE(PlatformMessageFont(font));
    const TSize line = TextExtent(font, "word");
    const TSize wrapped = WrappedTextExtent(font, "word word word word word word", line.Width * 3);
    EXPECT_LE(wrapped.Width, line.Width * 3);
    EXPECT_GE(wrapped.Height, line.Height * 2);
    EXPECT_EQ(wrapped.Height % line.Height, 0);
    // A word wider than the width stays whole.
    EXPECT_EQ(WrappedTextExtent(font, "word", 1).Width, line.Width);
    EXPECT_GT(WrappedTextExtent(font, "a\tb", 1000).Width, TextExtent(font, "ab").Width + 8);
    EXPECT_EQ(WrappedTextExtent(font, "one\r\ntwo", 1000).Height, line.Height * 2);
}

TEST_F(Win32Dialogs, EscapeAndEnterEndTheMailFailureDialog) {
    for (WORD key : {VK_ESCAPE, VK_RETURN}) {
        std::unique_ptr<TMessageForm> form(
            CreateLangMessageForm("Failure.", dtError, LangDlgButtons({lbOK})));
        form->HandleNeeded();
        // Reaches the dialog's focused button once the modal loop runs.
        PostMessageW(WindowOf(form->ActiveControl()->Peer()), WM_KEYDOWN, key, 1);
        EXPECT_EQ(form->ShowModal(), mrOk) << key;
    }
    std::unique_ptr<TMessageForm> form(
        CreateLangMessageForm("Failure.", dtError, LangDlgButtons({lbOK})));
    form->HandleNeeded();
    PostMessageW(WindowOf(*form), WM_CLOSE, 0, 0);
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST(Win32Clipboard, TextGoesAsAnsiTextAndABusyClipboardCannotBeOpened) {
    TClipboard& clipboard = Clipboard();
    ASSERT_TRUE(clipboard.Open());
    clipboard.Clear();
    clipboard.SetAsText("line\r\nzwei");
    clipboard.Close();
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE memory = GetClipboardData(CF_TEXT);
    ASSERT_NE(memory, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(memory)), "line\r\nzwei");
    GlobalUnlock(memory);
    CloseClipboard();
    EXPECT_EQ(clipboard.AsText(), "line\r\nzwei");

    // Held open by another window: the dialog's copy fails with its message.
    HWND holder =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(holder));
    EXPECT_FALSE(clipboard.Open());
    try {
        TMessageForm::CopyTextToClipboard("x");
        ADD_FAILURE() << "copied onto a busy clipboard";
    } catch (const Exception& failure) {
        EXPECT_EQ(FromWide(L"Zwischenablage kann nicht ge\u00f6ffnet werden"), failure.Message());
    }
    CloseClipboard();
    DestroyWindow(holder);
}

} // namespace
