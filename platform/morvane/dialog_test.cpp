// Modal dialogs run through the system's dialog manager.
#include "test_support.h"

namespace {

// Runs ShowModalDialog with two procedures that close the dialog by themselves, so no user is
// needed; the value given to EndDialog comes back as the result.
INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, lParam + 1);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK PressOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // Posted, not sent, so the command arrives through the dialog's own message loop after
        // initialisation.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 77);
        return TRUE;
    }
    return FALSE;
}

TEST(ModalDialog, ReturnsTheEndValueAndPassesTheParameter) {
    HMODULE module = GetModuleHandleA(nullptr);
    // The parameter 41 arrives as lParam and returns as 42.
    EXPECT_EQ(Morvane::ShowModalDialog(module, 300, nullptr, EndAtOnce, 0, 0, 3, 41), 42);
    EXPECT_EQ(Morvane::ShowModalDialog(module, 300, nullptr, PressOk, 0, 0, 3, 0), 77);
    EXPECT_EQ(Morvane::ShowModalDialog(module, 399, nullptr, EndAtOnce, 0, 0, 3, 0), -1);  // no such dialog
}

}  // namespace
