// Answering the modal dialogs a plug-in opens from a queue of answers, as a
// user at the keyboard would: type into fields, click boxes, press a button.
//
// A thread timer looks for the dialog that has the user's attention (a
// visible, enabled "#32770" window of this thread: the common dialogs are
// of that class too, and a dialog that opened another one is disabled
// meanwhile) and gives it the next answer. The press is posted, so the
// dialog handles it before the timer comes round again.
#include <string.h>

#include "host.h"

namespace host {

namespace {

const UINT kPollMilliseconds = 20;
// The file name box of the system's file-open dialog.
const int kFileNameControl = 0x047C;

// The host whose queue answers this thread's dialogs (one at a time).
thread_local Host* g_answeringHost = nullptr;

BOOL CALLBACK FindActiveDialog(HWND window, LPARAM found) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof(name));
    if (strcmp(name, "#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

std::string DialogName(HWND dialog) {
    char caption[128] = {};
    GetWindowTextA(dialog, caption, sizeof(caption));
    return std::string("\"") + caption + "\"";
}

bool IsCheckable(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON ||
           style == BS_3STATE || style == BS_AUTO3STATE;
}

bool IsRadio(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON;
}

bool IsButton(HWND control) {
    char name[16] = {};
    GetClassNameA(control, name, sizeof(name));
    return _stricmp(name, "Button") == 0;
}

// Clicks a box or radio button into the wanted state, telling the dialog
// as the click would. Returns an error text, or "" when done.
std::string SetCheck(HWND dialog, HWND control, int id, bool on) {
    if (!IsWindowEnabled(control)) return "control " + std::to_string(id) + " is disabled";
    if (IsRadio(control) && !on) return "a radio button is turned off by choosing another";
    if ((SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) == on) return "";
    if (IsRadio(control)) {
        // The other buttons of its group go off, as with a click.
        for (HWND other = GetNextDlgGroupItem(dialog, control, FALSE); other && other != control;
             other = GetNextDlgGroupItem(dialog, other, FALSE))
            if (IsButton(other) && IsRadio(other)) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageA(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return "";
}

// Gives the answer to the dialog; an error text when it does not fit.
std::string Apply(HWND dialog, const DialogAnswer& answer) {
    if (answer.look) answer.look(dialog);
    for (const auto& [id, value] : answer.controls) {
        HWND control = GetDlgItem(dialog, id);
        if (!control) return "the dialog has no control " + std::to_string(id);
        if (IsButton(control) && IsCheckable(control)) {
            if (value != "on" && value != "off")
                return "control " + std::to_string(id) + " is a box or radio button: on or off";
            const std::string error = SetCheck(dialog, control, id, value == "on");
            if (!error.empty()) return error;
        } else {
            SetWindowTextA(control, value.c_str());
        }
    }
    if (answer.hasFile) {
        if (!GetDlgItem(dialog, kFileNameControl)) return "the dialog is not a file dialog";
        SetDlgItemTextA(dialog, kFileNameControl, answer.file.c_str());
    }
    if (answer.pressNothing) return "";
    if (!GetDlgItem(dialog, answer.press)) return "the dialog has no button " + std::to_string(answer.press);
    PressDialogButton(dialog, answer.press);
    return "";
}

}  // namespace

void CALLBACK Host::AnswerActiveDialog(HWND, UINT, UINT_PTR, DWORD) {
    Host* host = g_answeringHost;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindActiveDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!host || !dialog) return;
    if (host->dialogAnswers_.empty()) {
        host->dialogReports_.push_back({DialogReport::Kind::Unanswered,
                                        "dialog " + DialogName(dialog) + " opened with no answer queued: cancelled"});
        PressDialogButton(dialog, IDCANCEL);
        return;
    }
    const DialogAnswer answer = std::move(host->dialogAnswers_.front());
    host->dialogAnswers_.pop_front();
    const std::string error = Apply(dialog, answer);
    if (error.empty()) return;
    host->dialogReports_.push_back({DialogReport::Kind::BadAnswer, "dialog " + DialogName(dialog) + ": " + error});
    PressDialogButton(dialog, IDCANCEL);
}

void Host::AnswerDialogsFromQueue() {
    if (answerTimer_) return;
    g_answeringHost = this;
    answerTimer_ = SetTimer(nullptr, 0, kPollMilliseconds, AnswerActiveDialog);
}

void Host::StopAnsweringDialogs() {
    if (answerTimer_) KillTimer(nullptr, answerTimer_);
    answerTimer_ = 0;
    if (g_answeringHost == this) g_answeringHost = nullptr;
    dialogAnswers_.clear();
    dialogReports_.clear();
}

void Host::QueueDialogAnswer(DialogAnswer answer) { dialogAnswers_.push_back(std::move(answer)); }

std::vector<DialogReport> Host::TakeDialogReports() {
    std::vector<DialogReport> taken;
    taken.swap(dialogReports_);
    return taken;
}

}  // namespace host
