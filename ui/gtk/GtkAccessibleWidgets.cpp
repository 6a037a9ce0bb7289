#include "ui/gtk/GtkAccessibleWidgets.h"

#include "ui/gtk/GtkSubclass.h"

#include <gtk/gtk-a11y.h>

namespace {

bool Editable(GtkWidget* widget) {
    gboolean editable = FALSE;
    g_object_get(widget, "editable", &editable, nullptr);
    return editable;
}

// The accessible types below are only ever instantiated as themselves.
AtkObjectClass* ParentClassOf(AtkObject* accessible) {
    return ATK_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(accessible)));
}

AtkStateSet* RefStatesWithReadOnly(AtkObject* accessible) {
    AtkStateSet* states = ParentClassOf(accessible)->ref_state_set(accessible);
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    if (widget && !Editable(widget)) {
        atk_state_set_add_state(states, ATK_STATE_READ_ONLY);
    }
    return states;
}

void EditableChanged(GObject* widget, GParamSpec*, gpointer accessible) {
    atk_object_notify_state_change(ATK_OBJECT(accessible), ATK_STATE_READ_ONLY,
                                   !Editable(GTK_WIDGET(widget)));
}

void InitializeWithReadOnly(AtkObject* accessible, gpointer widget) {
    ParentClassOf(accessible)->initialize(accessible, widget);
    g_signal_connect_object(widget, "notify::editable", G_CALLBACK(EditableChanged), accessible,
                            GConnectFlags(0));
}

void ReadOnlyAccessibleClassInit(gpointer klass, gpointer) {
    AtkObjectClass* accessible = ATK_OBJECT_CLASS(klass);
    accessible->ref_state_set = RefStatesWithReadOnly;
    accessible->initialize = InitializeWithReadOnly;
}

void AccessibleTypeClassInit(gpointer klass, gpointer accessibleType) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), GPOINTER_TO_SIZE(accessibleType));
}

// A subclass of a widget with an "editable" property, whose accessible object, a subclass of
// Accessible, adds read-only.
GType ReadOnlyAwareType(GType widget, const char* name, GType accessible,
                        const char* accessibleName) {
    const GType accessibleType =
        RegisterSubclass(accessible, accessibleName, ReadOnlyAccessibleClassInit);
    return RegisterSubclass(widget, name, AccessibleTypeClassInit,
                            GSIZE_TO_POINTER(accessibleType));
}

// As GTK's own action: only while the button can be clicked.
bool Clickable(GtkWidget* button) {
    return gtk_widget_is_sensitive(button) && gtk_widget_get_visible(button);
}

gboolean ClickLater(gpointer button) {
    GtkWidget* widget = GTK_WIDGET(button);
    // Asked while it could be clicked; it may since have gone or been greyed.
    if (gtk_widget_get_parent(widget) && Clickable(widget)) {
        gtk_button_clicked(GTK_BUTTON(widget));
    }
    return G_SOURCE_REMOVE;
}

gboolean DoActionLater(AtkAction* action, gint index) {
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(action));
    if (!widget || index != 0 || !Clickable(widget)) {
        return FALSE;
    }
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, ClickLater, g_object_ref(widget), g_object_unref);
    return TRUE;
}

void DeferredActionInit(gpointer iface, gpointer) {
    // GLib filled in the rest from GTK's button accessible.
    static_cast<AtkActionIface*>(iface)->do_action = DoActionLater;
}

GType DeferredClickAccessibleType() {
    const GType type =
        RegisterSubclass(GTK_TYPE_BUTTON_ACCESSIBLE, "VexaButtonAccessible", nullptr);
    const GInterfaceInfo action{DeferredActionInit, nullptr, nullptr};
    g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    return type;
}

void NoSize(GtkWidget*, gint* minimum, gint* natural) {
    *minimum = 0;
    *natural = 0;
}

void NoSizeFor(GtkWidget*, gint, gint* minimum, gint* natural) {
    NoSize(nullptr, minimum, natural);
}

void NoHeightOrBaseline(GtkWidget*, gint, gint* minimum, gint* natural, gint* minimumBaseline,
                        gint* naturalBaseline) {
    NoSize(nullptr, minimum, natural);
    *minimumBaseline = -1;
    *naturalBaseline = -1;
}

GtkSizeRequestMode ConstantSize(GtkWidget*) {
    return GTK_SIZE_REQUEST_CONSTANT_SIZE;
}

gboolean DrawNothing(GtkWidget*, cairo_t*) {
    return FALSE;
}

void DrawnLabelClassInit(gpointer klass, gpointer) {
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(klass);
    widget->get_request_mode = ConstantSize;
    widget->get_preferred_width = NoSize;
    widget->get_preferred_height = NoSize;
    widget->get_preferred_width_for_height = NoSizeFor;
    widget->get_preferred_height_for_width = NoSizeFor;
    widget->get_preferred_height_and_baseline_for_width = NoHeightOrBaseline;
    widget->draw = DrawNothing;
}

} // namespace

GtkWidget* NewEntry() {
    static const GType type = ReadOnlyAwareType(GTK_TYPE_ENTRY, "VexaEntry",
                                                GTK_TYPE_ENTRY_ACCESSIBLE, "VexaEntryAccessible");
    return GTK_WIDGET(g_object_new(type, nullptr));
}

GtkWidget* NewTextView() {
    static const GType type =
        ReadOnlyAwareType(GTK_TYPE_TEXT_VIEW, "VexaTextView", GTK_TYPE_TEXT_VIEW_ACCESSIBLE,
                          "VexaTextViewAccessible");
    return GTK_WIDGET(g_object_new(type, nullptr));
}

GtkWidget* NewButton() {
    static const GType type =
        RegisterSubclass(GTK_TYPE_BUTTON, "VexaButton", AccessibleTypeClassInit,
                         GSIZE_TO_POINTER(DeferredClickAccessibleType()));
    return GTK_WIDGET(g_object_new(type, nullptr));
}

GtkWidget* NewDrawnLabel() {
    static const GType type =
        RegisterSubclass(GTK_TYPE_LABEL, "VexaDrawnLabel", DrawnLabelClassInit);
    return GTK_WIDGET(g_object_new(type, nullptr));
}
