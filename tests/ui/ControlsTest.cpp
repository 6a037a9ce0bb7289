#include "ui/Bitmap.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupHeader.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TextMetrics.h"
#include "ui/ToolButton.h"

#include <gtest/gtest.h>

namespace {

class TPlainForm : public TForm {
public:
    using TForm::TForm;
};

TEST(Memo, SplitsTextAtEveryKindOfLineBreak) {
    const std::pair<const char*, std::vector<AnsiString>> cases[] = {
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}}, // LF then CR: two breaks
        {"a\r\n", {"a"}},
        {"", {}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SplitLines(text), lines) << testing::PrintToString(text);
    }
    TComponent root(nullptr);
    TMemo memo(&root);
    memo.SetText("one\rtwo");
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\n");
}

TEST(Memo, LinesOnAFormCreateTheFormsWindow) {
    TComponent root(nullptr);
    TForm* form = CreateForm<TPlainForm>(&root);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* memo = new TMemo(form);
    memo->SetParent(panel);
    EXPECT_FALSE(form->HandleAllocated());
    memo->SetLines({"x"});
    EXPECT_TRUE(form->HandleAllocated());
    EXPECT_TRUE(panel->HandleAllocated());
    TMemo loose(&root); // on no form: nothing to create
    loose.SetLines({"y"});
    EXPECT_FALSE(loose.HandleAllocated());
}

TEST(Memo, TakesEnterAsANewLineButLeavesTabToTheForm) {
    TComponent root(nullptr);
    TMemo memo(&root);
    EXPECT_TRUE(memo.WantsKey(kKeyReturn, 0));
    EXPECT_FALSE(memo.WantsKey(kKeyTab, 0));
    memo.SetWantReturns(false);
    EXPECT_FALSE(memo.WantsKey(kKeyReturn, 0));
    TEdit edit(&root);
    EXPECT_FALSE(edit.WantsKey(kKeyReturn, 0));
}

TBitmap Picture(std::initializer_list<std::string_view> rows) {
    TBitmap picture{static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), {}};
    for (std::string_view row : rows) {
        for (char c : row) {
            picture.Pixels.push_back(c == 'k'   ? TRgb{0, 0, 0}
                                     : c == 'w' ? TRgb{255, 255, 255}
                                     : c == 'r' ? TRgb{220, 0, 0}
                                                : TRgb{0, 0, 255});
        }
    }
    return picture;
}

TEST(ToolButton, BottomLeftColourIsTransparentAndDisabledPicturesAreEmbossed) {
    // Blue in the bottom-left corner: blue is transparent, black is not.
    const TBitmap picture = Picture({"kwr", "bkb", "bbb"});
    const TRgbaImage normal = RenderButtonPicture(picture, false);
    EXPECT_EQ(normal.Alpha(0, 0), 255);
    EXPECT_EQ(normal.Pixel(2, 0), (TRgb{220, 0, 0}));
    EXPECT_EQ(normal.Alpha(0, 1), 0);
    EXPECT_EQ(normal.Alpha(2, 2), 0);

    // Greyed: the dark pixels (black, red) in button shadow, their highlight one pixel down and
    // right; the white pixel vanishes.
    const TRgbaImage greyed = RenderButtonPicture(picture, true);
    const TRgb shadow = ColorToRgb(clBtnShadow);
    const TRgb highlight = ColorToRgb(clBtnHighlight);
    EXPECT_EQ(greyed.Pixel(0, 0), shadow);
    EXPECT_EQ(greyed.Pixel(2, 0), shadow);
    EXPECT_EQ(greyed.Alpha(1, 0), 0);
    EXPECT_EQ(greyed.Pixel(1, 1), shadow);    // the black centre
    EXPECT_EQ(greyed.Pixel(2, 2), highlight); // below and right of the centre
    EXPECT_EQ(greyed.Alpha(0, 2), 0);

    TComponent root(nullptr);
    TToolButton button(&root);
    button.SetPicture(picture);
    EXPECT_EQ(button.RenderedPicture().Rgba, normal.Rgba);
    button.SetEnabled(false);
    EXPECT_EQ(button.RenderedPicture().Rgba, greyed.Rgba);
}

TEST(GroupHeader, RuleRunsFromTwelveAfterTheCaptionToTheCaptionsWidthPlusTwelveFromTheEnd) {
    TComponent root(nullptr);
    TGroupHeader header(&root);
    header.SetBounds(0, 0, 554, 17);
    const TGroupHeader::TGeometry geometry = header.Geometry({50, 13});
    EXPECT_EQ(geometry.CaptionOrigin, (TPoint{4, 0}));
    EXPECT_EQ(geometry.RuleLeft, 66);
    EXPECT_EQ(geometry.RuleRight, 554 - 62 - 1); // the last column drawn
    EXPECT_EQ(geometry.RuleTop, 6);
    header.SetWidth(120); // too narrow for any rule
    EXPECT_FALSE(header.Geometry({50, 13}).HasRule());
}

TEST(Accessibility, AFieldIsNamedByItsHeaderAndAPictureButtonByItsHint) {
    TComponent root(nullptr);
    auto* form = CreateForm<TPlainForm>(&root);
    auto* header = new TGroupHeader(form);
    header->SetParent(form);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetCaption("someone@example.org");
    EXPECT_EQ(edit->AccessibleName(), "someone@example.org"); // no label: what it shows

    header->SetCaption("Recipient");
    header->SetFocusControl(edit);
    EXPECT_EQ(edit->LabelledBy(), header);
    EXPECT_EQ(edit->AccessibleName(), "Recipient");
    header->SetCaption("Subject & body"); // a later caption names it too, drawn as written
    EXPECT_EQ(edit->AccessibleName(), "Subject & body");

    auto* other = new TGroupHeader(form);
    other->SetParent(form);
    other->SetFocusControl(edit); // a field has one label: the other lets go
    EXPECT_EQ(header->FocusControl(), nullptr);
    delete other;
    EXPECT_EQ(edit->LabelledBy(), nullptr);
    EXPECT_EQ(edit->AccessibleName(), "someone@example.org");

    header->SetFocusControl(edit);
    delete edit; // the header no longer points at it
    EXPECT_EQ(header->FocusControl(), nullptr);

    TToolButton button(&root);
    button.SetHint("Send the message");
    EXPECT_EQ(button.AccessibleName(), "Send the message");
    button.SetCaption("Se&nd");
    EXPECT_EQ(button.AccessibleName(), "Send");
}

// A window's title, a field's text and a label's message show "&" as written, and are read so.
TEST(Accessibility, OnlyButtonsAndHeadersReadTheirCaptionsWithoutAcceleratorMarks) {
    TComponent root(nullptr);
    auto* form = CreateForm<TPlainForm>(&root);
    form->SetCaption("R&D results");
    auto* message = new TLabel(form);
    message->SetParent(form);
    message->SetCaption("File 'Tom & Jerry.txt' not found");
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetCaption("R&&D");
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetCaption("&Retry");
    EXPECT_EQ(form->AccessibleName(), "R&D results");
    EXPECT_EQ(message->AccessibleName(), "File 'Tom & Jerry.txt' not found");
    EXPECT_EQ(edit->AccessibleName(), "R&&D");
    EXPECT_EQ(button->AccessibleName(), "Retry");
    message->SetFocusControl(edit); // a field is named by its label as the label reads
    EXPECT_EQ(edit->AccessibleName(), "File 'Tom & Jerry.txt' not found");
}

TEST(Accessibility, ReadingOrderRunsTopToBottomThenFromTheStartOfTheLine) {
    TComponent root(nullptr);
    auto* form = CreateForm<TPlainForm>(&root);
    form->SetClientSize(300, 200);
    auto place = [form](TRect bounds, TAlign align) {
        auto* panel = new TPanel(form);
        panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->SetAlign(align);
        panel->SetParent(form);
        return panel;
    };
    // Declared in another order than they are shown, laid out once at the end.
    form->DisableAlign();
    TPanel* bottom = place(MakeBounds(0, 160, 300, 40), TAlign::Bottom);
    TPanel* second = place(MakeBounds(0, 20, 300, 20), TAlign::Top);
    TPanel* right = place(MakeBounds(200, 50, 50, 20), TAlign::None);
    TPanel* first = place(MakeBounds(0, 0, 300, 20), TAlign::Top);
    TPanel* left = place(MakeBounds(10, 50, 50, 20), TAlign::None);
    form->EnableAlign();
    EXPECT_EQ(form->ReadingOrder(), (std::vector<TControl*>{first, second, left, right, bottom}));
    form->SetBiDiMode(TBiDiMode::RightToLeft);
    EXPECT_EQ(form->ReadingOrder(), (std::vector<TControl*>{first, second, right, left, bottom}));
}

TEST(TextMetrics, HeadlessMetricsAreTheDocumentedOnes) {
    TFont font; // 8 points: 11 pixels, characters 6 wide, lines 13 high
    EXPECT_EQ(TextExtent(font, "OK"), (TSize{12, 13}));
    EXPECT_EQ(TextExtent(font, ""), (TSize{0, 13}));
    // 60 pixels hold ten characters: "aaa bbb" fits, "ccc" goes on.
    EXPECT_EQ(WrappedTextExtent(font, "aaa bbb ccc", 60), (TSize{42, 26}));
    EXPECT_EQ(WrappedTextExtent(font, "a\r\nb\rc", 600), (TSize{6, 39}));
    EXPECT_EQ(WrappedTextExtent(font, "a\tb", 600), (TSize{54, 13}));
    EXPECT_EQ(WrappedTextExtent(font, "verylongword x", 30), (TSize{72, 26}));
}

} // namespace
