/*
 * Runs the setup dialog and passes its record through the window's user data: KeepSetupRecord
 * stores the pointer at WM_INITDIALOG and SetupRecordOf reads it back.
 */
#include "setup_dialog.h"

#include "catalogue.h"
#include "morvane.h"
#include "plugin_module.h"

intptr_t RunSetupDialog(EditorContext* context, void* editStructure, DLGPROC procedure) {
    // Lives on this stack frame, so the pointer the dialog keeps is good only until the call below
    // returns.
    SetupDialogRecord record{editStructure, context};
    return Morvane::ShowModalDialog(PluginModule(), kSetupDialogId, context->MainWindow, procedure, 0, 0, 3,
                                    LPARAM(&record));
}

void KeepSetupRecord(HWND dialog, LPARAM initParam) { SetWindowLongPtrA(dialog, GWLP_USERDATA, LONG_PTR(initParam)); }

// Null until KeepSetupRecord has run, because a window's user data starts at zero.
SetupDialogRecord* SetupRecordOf(HWND dialog) {
    return reinterpret_cast<SetupDialogRecord*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
}

intptr_t AnswerSetupPopup(EditorContext* context, intptr_t command, void* editStructure, DLGPROC procedure) {
    if (command != kSetupPopupCommand) return 0;
    return RunSetupDialog(context, editStructure, procedure) == 0 ? kSetupPopupAccepted : 0;
}
