#include "platform/CodePage.h"
#include "runtime/Exception.h"
#include "shell/PreparedMailForm.h"
#include "textcatalog/BabelFishAdmin.h"
#include "textcatalog/uDefStrings.h"
#include "ui/Application.h"
#include "ui/GroupHeader.h"
#include "ui/Panel.h"
#include "ui/Screen.h"
#include "ui/gtk/GtkControlPeer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

// The message window on the real window system, driven by real key events.
class MailWindowGtk : public ::testing::Test {
protected:
    void SetUp() override {
        FillDefStrings();
        CreateBabelFishAdmin();
        Application().Initialize();
        Form = Application().CreateForm<TPreparedMailForm>();
        Form->Show();
        gtk_test_widget_wait_for_draw(Widget(*Form));
        Settle();
    }
    void TearDown() override {
        Application().DestroyComponents();
        FreeBabelFishAdmin();
        ClearDefStrings();
    }

    static GtkWidget* Widget(const TControl& control) {
        return static_cast<TGtkPeer*>(control.Peer())->Outer();
    }
    static AtkObject* Accessible(const TControl& control) {
        return static_cast<TGtkPeer*>(control.Peer())->Accessible();
    }
    // Lets the window system deliver what is pending.
    static void Settle() {
        for (int round = 0; round < 20; ++round) {
            while (gtk_events_pending()) {
                gtk_main_iteration_do(FALSE);
            }
            g_usleep(5000);
        }
    }
    // Where the model puts a control, in the window's client coordinates.
    static TPoint ModelOrigin(const TControl& control) {
        const TWinControl* parent = control.Parent();
        if (!parent) {
            return {};
        }
        TPoint origin = ModelOrigin(*parent);
        if (parent->Parent()) { // a form's client area is its window
            origin.X += parent->BorderInsets().Left;
            origin.Y += parent->BorderInsets().Top;
        }
        return {origin.X + control.Left(), origin.Y + control.Top()};
    }
    void ExpectPlacedAsTheModelSays() {
        TControl* controls[] = {Form->grphRecipient, Form->pnRecepient, Form->edRecipient,
                                Form->grphSubject,   Form->pnSubject,   Form->edSubject,
                                Form->grphBody,      Form->pnBody,      Form->memoBody,
                                Form->pnButtons,     Form->btnOk,       Form->btnMapi};
        for (TControl* control : controls) {
            GtkWidget* widget = Widget(*control);
            GtkAllocation area{};
            gtk_widget_get_allocation(widget, &area);
            int x = 0;
            int y = 0;
            ASSERT_TRUE(gtk_widget_translate_coordinates(widget, Widget(*Form), 0, 0, &x, &y));
            const TPoint origin = ModelOrigin(*control);
            EXPECT_EQ((TRect{x, y, x + area.width, y + area.height}),
                      MakeBounds(origin.X, origin.Y, control->Width(), control->Height()))
                << control->Name();
            // The designed size holds: the widget needs no more than it is given.
            int minimumHeight = 0;
            gtk_widget_get_preferred_height(widget, &minimumHeight, nullptr);
            EXPECT_LE(minimumHeight, control->Height()) << control->Name();
        }
    }

    TPreparedMailForm* Form = nullptr;
};

TEST_F(MailWindowGtk, EveryControlLiesExactlyWhereTheDesignPutsIt) {
    int width = 0;
    int height = 0;
    gtk_window_get_size(GTK_WINDOW(Widget(*Form)), &width, &height);
    EXPECT_EQ(width, 554);
    EXPECT_EQ(height, 290);
    ExpectPlacedAsTheModelSays();
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(Widget(*Form))), "VEXA – Message to support");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(Widget(*Form->edRecipient))),
                 "support@brenik.example");
    EXPECT_FALSE(gtk_editable_get_editable(GTK_EDITABLE(Widget(*Form->edSubject))));
    EXPECT_FALSE(gtk_widget_get_can_focus(Widget(*Form->btnMapi)));
    gchar* tooltip = gtk_widget_get_tooltip_text(Widget(*Form->btnMapi));
    EXPECT_STREQ(tooltip, "Send the message with your own e-mail program");
    g_free(tooltip);
}

TEST_F(MailWindowGtk, WideningTheWindowStretchesTheFieldsAndCentresOk) {
    gtk_window_resize(GTK_WINDOW(Widget(*Form)), 1000, 400);
    Settle();
    EXPECT_EQ(Form->ClientWidth(), 1000);
    EXPECT_EQ(Form->btnOk->Left(), 455);
    EXPECT_EQ(Form->memoBody->Height(), 221);
    ExpectPlacedAsTheModelSays();
    // Far below the design: everything shrinks or is cut off, and GTK does not complain.
    gtk_window_resize(GTK_WINDOW(Widget(*Form)), 60, 40);
    Settle();
    EXPECT_EQ(Form->ClientWidth(), 60);
    EXPECT_EQ(Form->btnOk->Left(), -15);
    EXPECT_EQ(Form->memoBody->Width(), 43); // 8 and 7 from the panel's inner edges
}

TEST_F(MailWindowGtk, TabMovesTheFocusInTabOrderAndEnterInTheBodyDoesNothing) {
    // A key event as the window system delivers it to the active window.
    auto press = [this](guint key, GdkModifierType modifiers) {
        GdkWindow* window = gtk_widget_get_window(Widget(*Form));
        GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
        GdkKeymapKey* entries = nullptr;
        gint count = 0;
        gdk_keymap_get_entries_for_keyval(
            gdk_keymap_get_for_display(gdk_window_get_display(window)), key, &entries, &count);
        for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            GdkEvent* event = gdk_event_new(type);
            event->key.window = GDK_WINDOW(g_object_ref(window));
            event->key.time = GDK_CURRENT_TIME;
            event->key.state = modifiers;
            event->key.keyval = key;
            event->key.hardware_keycode = count > 0 ? entries[0].keycode : 0;
            gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
            gdk_event_put(event);
            gdk_event_free(event);
        }
        g_free(entries);
        Settle();
    };
    EXPECT_EQ(Form->ActiveControl(), Form->edRecipient);
    press(GDK_KEY_Tab, GdkModifierType(0));
    EXPECT_EQ(Form->ActiveControl(), Form->edSubject);
    EXPECT_TRUE(gtk_widget_has_focus(Widget(*Form->edSubject)));
    press(GDK_KEY_Tab, GdkModifierType(0));
    ASSERT_EQ(Form->ActiveControl(), Form->memoBody);
    const std::vector<AnsiString> lines = Form->memoBody->Lines();
    press(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_FALSE(Application().Terminated());
    EXPECT_EQ(Form->memoBody->Lines(), lines);
    press(GDK_KEY_Tab, GdkModifierType(0));
    EXPECT_EQ(Form->ActiveControl(), Form->btnOk);
    press(GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    press(GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    EXPECT_EQ(Form->ActiveControl(), Form->edSubject);
    press(GDK_KEY_Return, GdkModifierType(0));
    EXPECT_TRUE(Application().Terminated());
}

TEST_F(MailWindowGtk, FailureOfAHandlerIsShownInAnErrorBoxAndTheWindowStays) {
    struct Shown {
        bool Found = false;
        std::string Title;
        std::string Text;
        GtkMessageType Type = GTK_MESSAGE_OTHER;
        bool OverTheWindow = false;
        GtkWidget* MainWindow = nullptr;
    } shown;
    shown.MainWindow = Widget(*Form);
    // Reads the box once it is up and answers it, which ends its modal loop.
    const guint watch = g_timeout_add(
        20,
        [](gpointer data) -> gboolean {
            auto& seen = *static_cast<Shown*>(data);
            GList* windows = gtk_window_list_toplevels();
            for (GList* item = windows; item; item = item->next) {
                if (!GTK_IS_MESSAGE_DIALOG(item->data) ||
                    !gtk_widget_get_mapped(GTK_WIDGET(item->data))) {
                    continue;
                }
                GtkWindow* box = GTK_WINDOW(item->data);
                gchar* text = nullptr;
                g_object_get(box, "text", &text, "message-type", &seen.Type, nullptr);
                seen.Found = true;
                seen.Title = gtk_window_get_title(box);
                seen.Text = text ? text : "";
                seen.OverTheWindow =
                    GTK_WIDGET(gtk_window_get_transient_for(box)) == seen.MainWindow;
                g_free(text);
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
            }
            g_list_free(windows);
            return seen.Found ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
        },
        &shown);
    Application().Title = "VEXA Mail";
    Form->btnOk->OnClick = [](TComponent&) {
        throw Exception(Utf8ToAnsi("Datei für Bezugslinie nicht gefunden"));
    };
    gtk_button_clicked(GTK_BUTTON(Widget(*Form->btnOk)));
    if (!shown.Found) {
        g_source_remove(watch);
    }
    ASSERT_TRUE(shown.Found);
    EXPECT_EQ(shown.Title, "VEXA Mail");
    EXPECT_EQ(shown.Text, "Datei für Bezugslinie nicht gefunden.");
    EXPECT_EQ(shown.Type, GTK_MESSAGE_ERROR);
    EXPECT_TRUE(shown.OverTheWindow);
    Settle();
    EXPECT_TRUE(gtk_widget_get_visible(Widget(*Form)));
    EXPECT_EQ(Screen().FormCount(), 1);
}

// The targets of one relation of an accessible object.
std::vector<AtkObject*> Related(AtkObject* accessible, AtkRelationType type) {
    std::vector<AtkObject*> targets;
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
        GPtrArray* found = atk_relation_get_target(relation);
        for (guint i = 0; i < found->len; ++i) {
            targets.push_back(ATK_OBJECT(g_ptr_array_index(found, i)));
        }
    }
    g_object_unref(relations);
    return targets;
}

bool HasState(AtkObject* accessible, AtkStateType state) {
    AtkStateSet* states = atk_object_ref_state_set(accessible);
    const bool has = atk_state_set_contains_state(states, state);
    g_object_unref(states);
    return has;
}

std::string TextOf(AtkObject* accessible) {
    gchar* text = atk_text_get_text(ATK_TEXT(accessible), 0, -1);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

TEST_F(MailWindowGtk, FieldsAreNamedAndRelatedByTheirHeadersAndFollowChanges) {
    AtkObject* subject = Accessible(*Form->edSubject);
    AtkObject* header = Accessible(*Form->grphSubject);
    EXPECT_STREQ(atk_object_get_name(subject), "Subject");
    EXPECT_EQ(atk_object_get_role(header), ATK_ROLE_LABEL);
    EXPECT_EQ(TextOf(header), "Subject"); // the caption only: the rule is no text
    EXPECT_EQ(Related(subject, ATK_RELATION_LABELLED_BY), std::vector<AtkObject*>{header});
    EXPECT_EQ(Related(header, ATK_RELATION_LABEL_FOR), std::vector<AtkObject*>{subject});
    // The memo's name is on the text view, which takes the focus.
    AtkObject* body = Accessible(*Form->memoBody);
    EXPECT_TRUE(GTK_IS_TEXT_VIEW(gtk_accessible_get_widget(GTK_ACCESSIBLE(body))));
    EXPECT_STREQ(atk_object_get_name(body), "Message");
    EXPECT_STREQ(atk_object_get_name(Accessible(*Form->btnMapi)),
                 "Send the message with your own e-mail program");
    EXPECT_EQ(atk_object_get_role(Accessible(*Form->btnMapi)), ATK_ROLE_PUSH_BUTTON);
    EXPECT_STREQ(atk_object_get_name(Accessible(*Form->btnOk)), "OK");
    EXPECT_EQ(atk_object_get_role(Accessible(*Form)), ATK_ROLE_FRAME);
    EXPECT_STREQ(atk_object_get_name(Accessible(*Form)), "VEXA – Message to support");

    Form->grphSubject->SetCaption("Topic");
    EXPECT_STREQ(atk_object_get_name(subject), "Topic");
    EXPECT_EQ(TextOf(header), "Topic");
    Form->btnMapi->SetHint("Hand over");
    EXPECT_STREQ(atk_object_get_name(Accessible(*Form->btnMapi)), "Hand over");

    // Unlinked, the field is named by what it shows and neither points at the other.
    Form->grphSubject->SetFocusControl(nullptr);
    EXPECT_STREQ(atk_object_get_name(subject), "Request to VEXA support");
    EXPECT_TRUE(Related(subject, ATK_RELATION_LABELLED_BY).empty());
    EXPECT_TRUE(Related(header, ATK_RELATION_LABEL_FOR).empty());

    // A header linked before it has a window relates the two once it gets one, and the field's
    // former header lets go; when it goes, so does the link.
    auto* other = new TGroupHeader(Form);
    other->SetFocusControl(Form->edRecipient);
    other->SetBounds(300, 0, 100, 17);
    other->SetCaption("Addressee");
    other->SetParent(Form);
    AtkObject* recipient = Accessible(*Form->edRecipient);
    EXPECT_STREQ(atk_object_get_name(recipient), "Addressee");
    EXPECT_EQ(Related(recipient, ATK_RELATION_LABELLED_BY),
              std::vector<AtkObject*>{Accessible(*other)});
    EXPECT_EQ(Related(Accessible(*other), ATK_RELATION_LABEL_FOR),
              std::vector<AtkObject*>{recipient});
    EXPECT_TRUE(Related(Accessible(*Form->grphRecipient), ATK_RELATION_LABEL_FOR).empty());
    delete other;
    EXPECT_STREQ(atk_object_get_name(recipient), "support@brenik.example");
    EXPECT_TRUE(Related(recipient, ATK_RELATION_LABELLED_BY).empty());
}

TEST_F(MailWindowGtk, ReadOnlyFieldsSaySoAndTellWhenThatChanges) {
    for (TControl* field :
         {static_cast<TControl*>(Form->edRecipient), static_cast<TControl*>(Form->memoBody)}) {
        EXPECT_TRUE(HasState(Accessible(*field), ATK_STATE_READ_ONLY)) << field->Name();
        EXPECT_FALSE(HasState(Accessible(*field), ATK_STATE_EDITABLE)) << field->Name();
    }
    struct Told {
        int Count = 0;
        bool ReadOnly = true;
    } told;
    AtkObject* memo = Accessible(*Form->memoBody);
    const gulong handler = g_signal_connect(
        memo, "state-change::read-only", G_CALLBACK(+[](AtkObject*, gchar*, gboolean on, Told* t) {
            ++t->Count;
            t->ReadOnly = on;
        }),
        &told);
    Form->memoBody->SetReadOnly(false);
    EXPECT_FALSE(HasState(memo, ATK_STATE_READ_ONLY));
    EXPECT_TRUE(HasState(memo, ATK_STATE_EDITABLE));
    EXPECT_EQ(told.Count, 1);
    EXPECT_FALSE(told.ReadOnly);
    g_signal_handler_disconnect(memo, handler);
}

// What a listener of a container's accessible object knows of its children: the list it read
// once, kept up to date from the changes it is told of.
class TToldChildren {
public:
    explicit TToldChildren(AtkObject* parent) : FParent(parent) {
        for (int i = 0; i < atk_object_get_n_accessible_children(parent); ++i) {
            AtkObject* child = atk_object_ref_accessible_child(parent, i);
            FChildren.push_back(child);
            g_object_unref(child);
        }
        FAdded = g_signal_connect(parent, "children-changed::add", G_CALLBACK(Added), this);
        FRemoved = g_signal_connect(parent, "children-changed::remove", G_CALLBACK(Removed), this);
    }
    ~TToldChildren() {
        g_signal_handler_disconnect(FParent, FAdded);
        g_signal_handler_disconnect(FParent, FRemoved);
    }
    TToldChildren(const TToldChildren&) = delete;
    TToldChildren& operator=(const TToldChildren&) = delete;

    const std::vector<AtkObject*>& Children() const { return FChildren; }
    // Whether every removal named the child at the index it gave.
    bool Consistent() const { return FConsistent; }

private:
    static void Added(AtkObject*, guint index, gpointer child, TToldChildren* told) {
        if (index > told->FChildren.size()) {
            told->FConsistent = false;
            return;
        }
        told->FChildren.insert(told->FChildren.begin() + index, ATK_OBJECT(child));
    }
    static void Removed(AtkObject*, guint index, gpointer child, TToldChildren* told) {
        if (index >= told->FChildren.size() || told->FChildren[index] != child) {
            told->FConsistent = false;
            return;
        }
        told->FChildren.erase(told->FChildren.begin() + index);
    }

    AtkObject* FParent;
    std::vector<AtkObject*> FChildren;
    gulong FAdded = 0;
    gulong FRemoved = 0;
    bool FConsistent = true;
};

std::vector<AtkObject*> AccessibleChildren(AtkObject* parent) {
    return TToldChildren(parent).Children();
}

TEST_F(MailWindowGtk, ChildrenAreListedInReadingOrderAndListenersFollowEachMove) {
    auto container = [](const TControl& control) {
        return GTK_CONTAINER(static_cast<TGtkPeer*>(control.Peer())->Container());
    };
    // The children as GTK lists them, which is what its accessible objects present.
    auto listed = [&](const TWinControl& parent) {
        std::vector<TControl*> controls;
        GList* children = gtk_container_get_children(container(parent));
        for (GList* item = children; item; item = item->next) {
            controls.push_back(&TGtkPeer::OfWidget(GTK_WIDGET(item->data))->Control());
        }
        g_list_free(children);
        return controls;
    };
    auto accessibles = [](const std::vector<TControl*>& controls) {
        std::vector<AtkObject*> objects;
        for (const TControl* control : controls) {
            objects.push_back(gtk_widget_get_accessible(Widget(*control)));
        }
        return objects;
    };
    // The subject's header and panel were declared after the body's.
    EXPECT_EQ(listed(*Form), (std::vector<TControl*>{
                                 Form->grphRecipient, Form->pnRecepient, Form->grphSubject,
                                 Form->pnSubject, Form->grphBody, Form->pnBody, Form->pnButtons}));
    AtkObject* client = gtk_widget_get_accessible(GTK_WIDGET(container(*Form)));
    EXPECT_EQ(AccessibleChildren(client), accessibles(Form->ReadingOrder()));
    EXPECT_EQ(listed(*Form->pnButtons), (std::vector<TControl*>{Form->btnMapi, Form->btnOk}));

    GtkWindow* window = GTK_WINDOW(Widget(*Form));
    GtkWidget* focused = gtk_window_get_focus(window);
    ASSERT_NE(focused, nullptr);
    const TToldChildren told(client);
    const TToldChildren toldButtons(
        gtk_widget_get_accessible(GTK_WIDGET(container(*Form->pnButtons))));
    // OK moves above the send button; the recipient's header to the bottom; a panel comes in at
    // the top, beside that header's former place, and goes again.
    Form->btnOk->SetTop(0);
    Form->grphRecipient->SetAlign(TAlign::Bottom);
    auto* extra = new TPanel(Form);
    extra->SetBounds(300, 0, 100, 10);
    extra->SetParent(Form);
    Settle();
    EXPECT_EQ(listed(*Form), Form->ReadingOrder());
    EXPECT_EQ(listed(*Form->pnButtons), (std::vector<TControl*>{Form->btnOk, Form->btnMapi}));
    EXPECT_EQ(told.Children(), accessibles(Form->ReadingOrder()));
    EXPECT_EQ(toldButtons.Children(), accessibles(Form->pnButtons->ReadingOrder()));
    EXPECT_EQ(gtk_window_get_focus(window), focused);
    EXPECT_TRUE(gtk_widget_has_focus(focused));
    for (TControl* control : Form->ReadingOrder()) {
        EXPECT_TRUE(gtk_widget_get_mapped(Widget(*control))) << control->Name();
    }
    ExpectPlacedAsTheModelSays();
    delete extra;
    EXPECT_TRUE(told.Consistent());
    EXPECT_TRUE(toldButtons.Consistent());
    EXPECT_EQ(told.Children(), accessibles(Form->ReadingOrder()));
}

TEST_F(MailWindowGtk, AnAccessibleClickRunsOnceTheRequestIsAnsweredAndNeverWhenGreyed) {
    int clicks = 0;
    Form->btnMapi->OnClick = [&clicks](TComponent&) {
        ++clicks;
    };
    Form->btnMapi->SetEnabled(true);
    AtkAction* send = ATK_ACTION(Accessible(*Form->btnMapi));
    EXPECT_STREQ(atk_action_get_name(send, 0), "click");
    EXPECT_TRUE(atk_action_do_action(send, 0));
    EXPECT_EQ(clicks, 0); // a modal window it showed would hold the request
    Settle();
    EXPECT_EQ(clicks, 1);
    Form->btnMapi->SetEnabled(false);
    EXPECT_FALSE(HasState(ATK_OBJECT(send), ATK_STATE_SENSITIVE));
    EXPECT_FALSE(atk_action_do_action(send, 0));
    Settle();
    EXPECT_EQ(clicks, 1);
}

// On a screen that scales windows (GDK_SCALE=2 on a high-resolution screen), the window takes its
// designed size times the scale in the screen's pixels, every control its designed place, and
// the send button's picture stays sharp: each of its pixels a square of scale by scale pixels
// rather than a blur. The screenshot is kept to be looked at.
TEST_F(MailWindowGtk, AScaledScreenShowsTheDesignTimesTheScaleWithASharpPicture) {
    const char* requested = std::getenv("GDK_SCALE");
    const int scale = requested ? std::atoi(requested) : 1;
    GdkWindow* window = gtk_widget_get_window(Widget(*Form));
    ASSERT_EQ(gdk_window_get_scale_factor(window), scale);
    ExpectPlacedAsTheModelSays(); // in GTK's units, each scale by scale pixels
    Form->btnMapi->SetEnabled(true);
    gtk_test_widget_wait_for_draw(Widget(*Form));
    Settle();

    GdkPixbuf* shot = gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                                 gdk_window_get_height(window));
    ASSERT_NE(shot, nullptr);
    // This case may run before any other has made the folder.
    std::filesystem::create_directories(ARTIFACT_DIR);
    const std::string file =
        std::string(ARTIFACT_DIR) + "/mail-window-scale" + std::to_string(scale) + ".png";
    EXPECT_TRUE(gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr)) << file;
    EXPECT_EQ(gdk_pixbuf_get_width(shot), 554 * scale);
    EXPECT_EQ(gdk_pixbuf_get_height(shot), 290 * scale);
    auto shown = [shot](int x, int y) {
        const guchar* pixel = gdk_pixbuf_get_pixels(shot) + y * gdk_pixbuf_get_rowstride(shot) +
                              x * gdk_pixbuf_get_n_channels(shot);
        return TRgb{pixel[0], pixel[1], pixel[2]};
    };
    // The 32 by 32 picture lies centred in the 36 by 36 button.
    const TRgbaImage picture = Form->btnMapi->RenderedPicture();
    const TPoint origin = ModelOrigin(*Form->btnMapi);
    const int left = origin.X + (Form->btnMapi->Width() - picture.Width) / 2;
    const int top = origin.Y + (Form->btnMapi->Height() - picture.Height) / 2;
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.Alpha(x, y) != 255) {
                continue;
            }
            ++opaque;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    differing += shown((left + x) * scale + dx, (top + y) * scale + dy) !=
                                 picture.Pixel(x, y);
                }
            }
        }
    }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(differing, 0) << "of " << opaque * scale * scale << " pixels";
    g_object_unref(shot);
}

// A language whose letters Windows-1252 lacks: a module below the program that answers for
// English, the language the window asks for, gives the window its Polish texts, and GTK shows
// them as written. The screenshot is kept to be looked at.
TEST_F(MailWindowGtk, PolishModuleTextsAreShownInTheWindow) {
    Application().DestroyComponents();
    BabelFishAdmin()->SelectLanguage("DEU");
    const std::filesystem::path folder = std::filesystem::path(ARTIFACT_DIR) / "języki";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(TEST_MODULE_DIR) / "polish.so",
                               folder / "polski.so");
    BabelFishAdmin()->ScanModules(folder.string() + "/");
    Form = Application().CreateForm<TPreparedMailForm>();
    Form->Show();
    gtk_test_widget_wait_for_draw(Widget(*Form));
    Settle();
    ASSERT_EQ(BabelFishAdmin()->GetLocale(), u"ENU");

    GtkWidget* window = Widget(*Form);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window)),
                 "VEXA – Wiadomość do pomocy technicznej");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(Widget(*Form->edSubject))),
                 "Zapytanie do pomocy technicznej VEXA");
    gchar* tooltip = gtk_widget_get_tooltip_text(Widget(*Form->btnMapi));
    EXPECT_STREQ(tooltip, "Wyślij wiadomość własnym programem pocztowym");
    g_free(tooltip);
    EXPECT_EQ(Form->grphBody->Caption(), "Wiadomość");
    EXPECT_EQ(Form->grphSubject->Caption(), "Temat");
    GtkTextBuffer* body = gtk_text_view_get_buffer(
        GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(Widget(*Form->memoBody)))));
    GtkTextIter begin;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(body, &begin, &end);
    gchar* bodyText = gtk_text_buffer_get_text(body, &begin, &end, FALSE);
    EXPECT_NE(std::string(bodyText).find("mam pytanie dotyczące następującego programu:"),
              std::string::npos)
        << bodyText;
    g_free(bodyText);

    gtk_test_widget_wait_for_draw(window);
    Settle();
    GdkWindow* drawn = gtk_widget_get_window(window);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(drawn, 0, 0, gdk_window_get_width(drawn),
                                                 gdk_window_get_height(drawn));
    ASSERT_NE(shot, nullptr);
    const std::string file = std::string(ARTIFACT_DIR) + "/mail-window-polish.png";
    EXPECT_TRUE(gdk_pixbuf_save(shot, file.c_str(), "png", nullptr, nullptr)) << file;
    g_object_unref(shot);
}

} // namespace
