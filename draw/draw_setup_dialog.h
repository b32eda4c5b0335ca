// The Draw object's settings dialog: the border and the paper's mode.
#pragma once

#include <windows.h>

INT_PTR CALLBACK DrawSetupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
