#include "glimmet_setup_dialog.h"

#include <string.h>

#include "edit_record_host.h"
#include "glimmet_resources.h"
#include "picture_file_dialog.h"
#include "setup_dialog.h"

namespace {

// The file dialog of "&Browse" works with buffers of this many characters.
const int32_t kBrowseBufferSize = 258;

GlimmetEditStructure* RecordOf(HWND dialog) {
    SetupDialogRecord* record = SetupRecordOf(dialog);
    return record ? static_cast<GlimmetEditStructure*>(record->editStructure) : nullptr;
}

bool IsChecked(HWND dialog, int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }

void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// The choices under a box are enabled only while it is ticked; they keep
// their selection while disabled.
void EnableChoicesUnder(HWND dialog, int box, int first, int second) {
    const BOOL on = IsChecked(dialog, box);
    EnableWindow(GetDlgItem(dialog, first), on);
    EnableWindow(GetDlgItem(dialog, second), on);
}

void ShowRecord(HWND dialog, const GlimmetEditStructure* stored) {
    const GlimmetEditStructure record = ReadGlimmetRecord(stored);
    const uint32_t flags = record.Flags;
    Check(dialog, IDC_PICTURE_RESIZE, flags & kFlagResize);
    Check(dialog, (flags & kFlagResample) ? IDC_RESAMPLE : IDC_FAST, true);
    Check(dialog, (flags & kFlagFirstPixelKey) ? IDC_FIRST_PIXEL_KEY : IDC_BLACK_KEY, true);
    Check(dialog, IDC_TRANSPARENT, flags & kFlagTransparent);
    EnableChoicesUnder(dialog, IDC_PICTURE_RESIZE, IDC_FAST, IDC_RESAMPLE);
    EnableChoicesUnder(dialog, IDC_TRANSPARENT, IDC_BLACK_KEY, IDC_FIRST_PIXEL_KEY);
    char name[kFileNameCapacity];
    ReadStoredName(&record, name);
    // What the field takes is what the record can hold.
    SendDlgItemMessageA(dialog, IDC_FILE_NAME, EM_LIMITTEXT, kMaxFileNameLength, 0);
    SetDlgItemTextA(dialog, IDC_FILE_NAME, name);
}

// The system's file-open dialog, owned by the setup dialog; a confirmed
// path replaces the field's text (the record waits for OK).
void Browse(HWND dialog) {
    PictureFileFilter filter;
    if (AskForPictureFile(dialog, kBrowseBufferSize, kBrowseBufferSize, kBrowseBufferSize, &filter))
        SetDlgItemTextA(dialog, IDC_FILE_NAME, filter.initialFile);
}

// OK: the field and the options into the record, the flag word rebuilt.
// The record is written whole up to its new Size, so the fields a short
// record lacked take their defaults first.
void WriteRecord(HWND dialog, GlimmetEditStructure* stored) {
    GlimmetEditStructure record = ReadGlimmetRecord(stored);
    // One character more than a name holds: a longer text is refused whole,
    // never cut into another file's name.
    char name[kFileNameCapacity + 1];
    memset(name, 0, sizeof name);
    GetDlgItemTextA(dialog, IDC_FILE_NAME, name, sizeof name);
    StoreRecordName(&record, name);
    uint32_t flags = 0;
    if (IsChecked(dialog, IDC_PICTURE_RESIZE))
        flags |= kFlagResize;
    else
        TakePictureSize(&record, record.FileName);  // shown at its own size
    if (IsChecked(dialog, IDC_RESAMPLE)) flags |= kFlagResample;
    if (IsChecked(dialog, IDC_TRANSPARENT)) flags |= kFlagTransparent;
    if (IsChecked(dialog, IDC_BLACK_KEY)) flags |= kFlagBlackKey;
    if (IsChecked(dialog, IDC_FIRST_PIXEL_KEY)) flags |= kFlagFirstPixelKey;
    record.Flags = flags;
    memcpy(stored, &record, record.Header.Size);
}

}  // namespace

INT_PTR CALLBACK GlimmetSetupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepSetupRecord(dialog, lParam);
        if (GlimmetEditStructure* record = RecordOf(dialog)) ShowRecord(dialog, record);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
        case IDC_PICTURE_RESIZE: EnableChoicesUnder(dialog, IDC_PICTURE_RESIZE, IDC_FAST, IDC_RESAMPLE); return TRUE;
        case IDC_TRANSPARENT:
            EnableChoicesUnder(dialog, IDC_TRANSPARENT, IDC_BLACK_KEY, IDC_FIRST_PIXEL_KEY);
            return TRUE;
        case IDC_BROWSE: Browse(dialog); return TRUE;
        case IDOK:
            if (GlimmetEditStructure* record = RecordOf(dialog)) WriteRecord(dialog, record);
            EndDialog(dialog, 0);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, -1); return TRUE;
        default:  // "&Help" among them: nothing
            return FALSE;
    }
}
