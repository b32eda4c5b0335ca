#include "sort_setup_dialog.h"

#include "array_size_text.h"
#include "setup_dialog.h"
#include "sort_records.h"
#include "sort_resources.h"

namespace {

// The edit box keeps at most this many characters for the parse.
constexpr int kArraySizeTextBuffer = 100;

SortEditStructure* SettingsOf(const SetupDialogRecord* record) {
    return static_cast<SortEditStructure*>(record->editStructure);
}

}  // namespace

INT_PTR CALLBACK SortSetupDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            KeepSetupRecord(dialog, lParam);
            if (SetupDialogRecord* record = SetupRecordOf(dialog)) {
                char text[16];
                FormatArraySize(ReadSortSettings(record->editStructure).ArraySize, text, sizeof text);
                SetDlgItemTextA(dialog, IDC_ARRAY_SIZE, text);
            }
            return TRUE;  // the dialog manager sets the focus
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                char text[kArraySizeTextBuffer] = {};
                GetDlgItemTextA(dialog, IDC_ARRAY_SIZE, text, sizeof text);
                // A record too short to hold the size keeps what it holds.
                SetupDialogRecord* record = SetupRecordOf(dialog);
                if (record && StoredRecordHolds(record->editStructure, kArraySizeEnd))
                    SettingsOf(record)->ArraySize = ParseArraySize(text);
                EndDialog(dialog, 0);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, -1);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}
