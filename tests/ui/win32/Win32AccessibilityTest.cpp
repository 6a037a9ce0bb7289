// What a screen reader finds on the real Win32 window system: child windows stacked in reading
// order.
#include "ui/Application.h"
#include "ui/Panel.h"
#include "ui/win32/Win32Backend.h"

#include <gtest/gtest.h>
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

} // namespace
