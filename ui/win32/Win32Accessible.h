#pragma once

#include <windows.h>

// Screen readers learn about a window through MSAA (and UI Automation's MSAA proxy): they ask it
// for its accessible object with WM_GETOBJECT, and build the system's standard object from its
// class when it gives none. The standard object names an edit by a label window just before it;
// ours stand alone in their panels, below a drawn header. So our windows answer with the
// standard object, taking from the control only its name (TControl::AccessibleName) and, where
// the window's class does not say it, its role; everything else stays the system's. Dynamic
// annotation (IAccPropServices) would say the same, but Wine does not implement it.
//
// Answers a WM_GETOBJECT for the client or window object of a window of ours; 0 for any other
// request, which the system then answers itself.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam);

// Tells assistive technologies that the name of the window's client object changed.
void NotifyAccessibleNameChange(HWND window);
