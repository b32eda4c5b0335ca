// The Glimmet object's setup dialog (resource 20003): the picture file, how
// it is resized and which colour is transparent.
#pragma once

#include <windows.h>

INT_PTR CALLBACK GlimmetSetupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
