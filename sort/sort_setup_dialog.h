// The Sort object's setup dialog (resource 20003): the array size, typed in
// its edit box.
#pragma once

#include <windows.h>

// The dialog procedure RunSetupDialog and AnswerSetupPopup show the dialog
// with: the box shows the record's ArraySize; OK writes back the number
// typed (0 for none or a negative one) and ends with 0, Cancel ends with -1
// and changes nothing.
INT_PTR CALLBACK SortSetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
