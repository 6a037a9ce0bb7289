#pragma once

#include <gtk/gtk.h>

// GTK's widgets as the peers use them, with what their accessible objects leave out.

// An entry and a text view whose accessible objects hold the state read-only while the text
// cannot be edited. GTK's own only leave "editable" out, and screen readers announce no absence.
GtkWidget* NewEntry();
GtkWidget* NewTextView();

// A button whose accessible action "click" clicks it once the request of the assistive technology
// is answered. Run within the request, a click that shows a modal window would leave the program
// deaf to every request while the window is open, its own reading included.
GtkWidget* NewButton();

// A label that its peer draws and the model sizes: assistive technologies find a label with its
// text, name and relations, while GTK neither draws it nor asks room for it.
GtkWidget* NewDrawnLabel();
