#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

using TTaskDialogIndirectEntry = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// The function the task dialog is shown through: looked up in the common controls library at
// its first use, null when the library lacks it. A test sets another one, or null, in its place.
TTaskDialogIndirectEntry& TaskDialogIndirectEntry();
