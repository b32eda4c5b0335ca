// The setup dialog (resource 20003) every object runs from CreateObject and
// from the editor's popup command.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "records.h"

// The record the dialog procedure receives with WM_INITDIALOG.
struct SetupDialogRecord {
    void* editStructure;
    EditorContext* context;
};

// The editor's popup command that opens the setup dialog.
constexpr int kSetupPopupCommand = 2020;
// SelectPopup's answer when the dialog was closed with OK.
constexpr int kSetupPopupAccepted = 4;

// Shows dialog 20003 of the plug-in, owned by the editor's main window, with
// {editStructure, context} handed to `procedure`. Returns the value the
// dialog ended with: 0 after OK, -1 after Cancel by convention.
intptr_t RunSetupDialog(EditorContext* context, void* editStructure, DLGPROC procedure);

// SelectPopup's answer to `command`: the setup dialog for the popup's own
// command, kSetupPopupAccepted when it closed with OK, 0 otherwise.
intptr_t AnswerSetupPopup(EditorContext* context, intptr_t command, void* editStructure, DLGPROC procedure);

// For a dialog procedure: keep the record at WM_INITDIALOG, find it later.
void KeepSetupRecord(HWND dialog, LPARAM initParam);
SetupDialogRecord* SetupRecordOf(HWND dialog);
