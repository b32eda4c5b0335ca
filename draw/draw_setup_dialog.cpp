#include "draw_setup_dialog.h"

#include "draw_records.h"
#include "draw_resources.h"
#include "setup_dialog.h"

namespace {

// The editor's help on this object's settings.
constexpr intptr_t kHelpTopic = 136455;
// No paper choice checked: what a damaged record's mode comes back as.
constexpr int16_t kNoPaperChoice = 3;

// The index is the PaperMode value, so the order of the buttons must match the stored modes 0, 1
// and 2.
const int kPaperButtons[] = {IDC_PAPER_OPAQUE, IDC_PAPER_TRANSPARENT, IDC_PAPER_GRAB_BACKGROUND};

DrawEditStructure* Settings(void* editStructure) { return static_cast<DrawEditStructure*>(editStructure); }

void ShowSettings(HWND dialog, const DrawEditStructure& settings) {
    CheckDlgButton(dialog, IDC_BORDER, settings.Border ? BST_CHECKED : BST_UNCHECKED);
    // A mode outside the three choices (a damaged record) checks none.
    for (int16_t mode = 0; mode < 3; ++mode)
        CheckDlgButton(dialog, kPaperButtons[mode], settings.PaperMode == mode ? BST_CHECKED : BST_UNCHECKED);
}

// A record too short to hold a field (an older one holds only the size)
// keeps what it holds.
void TakeSettings(HWND dialog, DrawEditStructure& settings) {
    if (StoredRecordHolds(&settings, kBorderEnd))
        settings.Border = IsDlgButtonChecked(dialog, IDC_BORDER) == BST_CHECKED ? 1 : 0;
    if (!StoredRecordHolds(&settings, kPaperModeEnd)) return;
    settings.PaperMode = kNoPaperChoice;
    for (int16_t mode = 0; mode < 3; ++mode) {
        if (IsDlgButtonChecked(dialog, kPaperButtons[mode]) == BST_CHECKED) {
            settings.PaperMode = mode;
            break;
        }
    }
}

void AskForHelp(HWND dialog) {
    SetupDialogRecord* record = SetupRecordOf(dialog);
    if (record && record->context->ShowHelp) record->context->ShowHelp(0, 1, kHelpTopic);
}

}  // namespace

INT_PTR CALLBACK DrawSetupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            KeepSetupRecord(dialog, lParam);
            if (SetupDialogRecord* record = SetupRecordOf(dialog))
                ShowSettings(dialog, ReadDrawSettings(record->editStructure));
            return TRUE;  // the dialog manager sets the focus
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDOK:
                    if (SetupDialogRecord* record = SetupRecordOf(dialog))
                        TakeSettings(dialog, *Settings(record->editStructure));
                    EndDialog(dialog, 0);
                    return TRUE;
                case IDCANCEL: EndDialog(dialog, -1); return TRUE;
                case IDC_HELP_BUTTON:
                case IDHELP: AskForHelp(dialog); return TRUE;
                default: return FALSE;
            }
        case WM_HELP:  // F1
            AskForHelp(dialog);
            return TRUE;
        default: return FALSE;
    }
}
