#pragma once

#include <gtk/gtk.h>
#include <vector>

// A layout whose children GTK visits in the order SetReadingOrder last gave, those added since
// after them in the order they came. GTK's container accessible lists children in that order,
// and screen readers present them so.
//
// The layout sorts in its "forall" rather than having its children removed and put back in
// order: a widget taken out is unrealised, takes the window's focus and default with it if it
// holds them, and is announced as gone; sorting leaves focus, visibility and positions alone.
GtkLayout* NewReadingOrderLayout();

// Children are the layout's own; the accessible object's listeners are told of each that moved.
void SetReadingOrder(GtkLayout* layout, const std::vector<GtkWidget*>& children);
