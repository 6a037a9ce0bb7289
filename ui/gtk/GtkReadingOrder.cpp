#include "ui/gtk/GtkReadingOrder.h"

#include "ui/gtk/GtkSubclass.h"

#include <algorithm>
#include <gtk/gtk-a11y.h>
#include <limits>

namespace {

GtkContainerClass* LayoutClass = nullptr;

GQuark PositionKey() {
    static const GQuark key = g_quark_from_static_string("vexa-reading-position");
    return key;
}

// Stored one above the position, so that none stored reads as "after every given one".
std::size_t PositionOf(GtkWidget* child) {
    const std::size_t stored = GPOINTER_TO_SIZE(g_object_get_qdata(G_OBJECT(child), PositionKey()));
    return stored == 0 ? std::numeric_limits<std::size_t>::max() : stored - 1;
}

std::vector<GtkWidget*> ChildrenInOrder(GtkContainer* container, gboolean internals) {
    std::vector<GtkWidget*> children;
    LayoutClass->forall(
        container, internals,
        [](GtkWidget* child, gpointer list) {
            static_cast<std::vector<GtkWidget*>*>(list)->push_back(child);
        },
        &children);
    std::stable_sort(children.begin(), children.end(),
                     [](GtkWidget* a, GtkWidget* b) { return PositionOf(a) < PositionOf(b); });
    return children;
}

void ForallInReadingOrder(GtkContainer* container, gboolean internals, GtkCallback callback,
                          gpointer data) {
    const std::vector<GtkWidget*> children = ChildrenInOrder(container, internals);
    for (GtkWidget* child : children) {
        g_object_ref(child);
    }
    for (GtkWidget* child : children) {
        // A callback may take other children out (destroying the layout does): those are skipped.
        if (gtk_widget_get_parent(child) == GTK_WIDGET(container)) {
            callback(child, data);
        }
    }
    for (GtkWidget* child : children) {
        g_object_unref(child);
    }
}

void ReadingOrderLayoutClassInit(gpointer klass, gpointer) {
    LayoutClass = GTK_CONTAINER_CLASS(g_type_class_peek_parent(klass));
    GTK_CONTAINER_CLASS(klass)->forall = ForallInReadingOrder;
}

// Listeners keep the list of children they were told of, and GTK keeps one from which it
// reports later removals by index. Each child that moved is reported removed from its place in
// the list as told and added at its new place, front to back, so that every step holds for
// both; GTK's own handler of an added child reports the addition and renews its list.
void TellMoves(GtkContainer* container, std::vector<GtkWidget*> told) {
    AtkObject* parent = gtk_widget_get_accessible(GTK_WIDGET(container));
    if (!GTK_IS_CONTAINER_ACCESSIBLE(parent)) {
        return;
    }
    const std::vector<GtkWidget*> now = ChildrenInOrder(container, FALSE);
    for (std::size_t i = 0; i < now.size() && i < told.size(); ++i) {
        if (told[i] == now[i]) {
            continue;
        }
        const auto from =
            std::find(told.begin() + static_cast<std::ptrdiff_t>(i), told.end(), now[i]);
        if (from == told.end()) {
            break;
        }
        g_signal_emit_by_name(parent, "children-changed::remove",
                              static_cast<gint>(from - told.begin()),
                              gtk_widget_get_accessible(now[i]));
        told.erase(from);
        told.insert(told.begin() + static_cast<std::ptrdiff_t>(i), now[i]);
        GTK_CONTAINER_ACCESSIBLE_GET_CLASS(parent)->add_gtk(container, now[i], parent);
    }
}

} // namespace

GtkLayout* NewReadingOrderLayout() {
    static const GType type =
        RegisterSubclass(GTK_TYPE_LAYOUT, "VexaReadingOrderLayout", ReadingOrderLayoutClassInit);
    return GTK_LAYOUT(g_object_new(type, "hadjustment", nullptr, "vadjustment", nullptr, nullptr));
}

void SetReadingOrder(GtkLayout* layout, const std::vector<GtkWidget*>& children) {
    GtkContainer* container = GTK_CONTAINER(layout);
    std::vector<GtkWidget*> told = ChildrenInOrder(container, FALSE);
    for (std::size_t i = 0; i < children.size(); ++i) {
        g_object_set_qdata(G_OBJECT(children[i]), PositionKey(), GSIZE_TO_POINTER(i + 1));
    }
    TellMoves(container, std::move(told));
}
