// Answering the modal dialogs a plug-in opens, as a user at the keyboard
// would: type into fields, click boxes, press a button. A test gives the
// next dialog a function of its own (OnNextDialog); the player queues
// answers, one per dialog in the order they open.
//
// While a host answers, a hook sees each top-level "#32770" window (the
// plug-ins' dialogs and the common dialogs alike) as the thread creates it
// and gives it a timer of its own. The timer comes round only in the message
// loop that serves the dialog, and ends with it: once the dialog is up and
// has the user's attention (visible, and enabled: a dialog that opened
// another one is disabled meanwhile), it gets its answer. A press is posted,
// so the dialog handles it before the timer comes round again. A dialog
// nothing answers is cancelled and reported rather than left waiting for a
// user who never comes.
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "host.h"

namespace host {

namespace {

const UINT kPollMilliseconds = 20;
const UINT_PTR kDialogTimer = 0x4441;
// The file name box of the system's file-open dialog.
const int kFileNameControl = 0x047C;

// The host that answers this thread's dialogs (one at a time), and the hook
// that lets it see them open.
thread_local Host* g_answeringHost = nullptr;
thread_local HHOOK g_dialogHook = nullptr;

bool IsDialogWindow(HWND window) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof(name));
    return strcmp(name, "#32770") == 0;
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

LRESULT CALLBACK Host::SeeDialogOpen(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        HWND window = reinterpret_cast<HWND>(wParam);
        const CBT_CREATEWNDA* creation = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        if (!(creation->lpcs->style & WS_CHILD) && IsDialogWindow(window))
            SetTimer(window, kDialogTimer, kPollMilliseconds, TendDialog);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK Host::TendDialog(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    Host* host = g_answeringHost;
    if (!host) {
        // Nobody answers any more: the dialog is left as it is.
        KillTimer(dialog, timer);
        return;
    }
    // Not up yet, or waiting on a dialog it opened.
    if (!IsWindowVisible(dialog) || !IsWindowEnabled(dialog)) return;
    host->AnswerDialog(dialog);
}

void Host::AnswerDialog(HWND dialog) {
    const DWORD now = GetTickCount();
    if (nextDialog_) {
        std::function<void(HWND)> drive = std::move(nextDialog_);
        nextDialog_ = nullptr;
        driven_.erase(std::remove_if(driven_.begin(), driven_.end(), [](const auto& d) { return !IsWindow(d.first); }),
                      driven_.end());
        driven_.push_back({dialog, now});
        drive(dialog);
        return;
    }
    if (answeringFromQueue_ && !dialogAnswers_.empty()) {
        const DialogAnswer answer = std::move(dialogAnswers_.front());
        dialogAnswers_.pop_front();
        const std::string error = Apply(dialog, answer);
        if (error.empty()) return;
        dialogReports_.push_back({DialogReport::Kind::BadAnswer, "dialog " + DialogName(dialog) + ": " + error});
        PressDialogButton(dialog, IDCANCEL);
        return;
    }
    const auto driven =
        std::find_if(driven_.begin(), driven_.end(), [dialog](const auto& d) { return d.first == dialog; });
    if (driven == driven_.end()) {
        dialogReports_.push_back({DialogReport::Kind::Unanswered,
                                  "dialog " + DialogName(dialog) + " opened with no answer queued: cancelled"});
        PressDialogButton(dialog, IDCANCEL);
        if (!answeringFromQueue_) driven_.push_back({dialog, now});
        return;
    }
    // A test's function answered it and it is still open: its press is on
    // its way, unless it never comes.
    if (now - driven->second < stuckDialogMilliseconds) return;
    const std::string text = "dialog " + DialogName(dialog) + " still open " + std::to_string(stuckDialogMilliseconds) +
                             " ms after its answer: cancelled";
    fprintf(stderr, "host: %s\n", text.c_str());
    dialogReports_.push_back({DialogReport::Kind::Stuck, text});
    PressDialogButton(dialog, IDCANCEL);
    driven->second = now;
}

void Host::WatchDialogs() {
    g_answeringHost = this;
    if (!g_dialogHook) g_dialogHook = SetWindowsHookExA(WH_CBT, SeeDialogOpen, nullptr, GetCurrentThreadId());
}

void Host::OnNextDialog(std::function<void(HWND dialog)> drive) {
    nextDialog_ = std::move(drive);
    if (nextDialog_) WatchDialogs();
}

void Host::AnswerDialogsFromQueue() {
    answeringFromQueue_ = true;
    WatchDialogs();
}

void Host::StopAnsweringDialogs() {
    if (g_answeringHost == this) {
        g_answeringHost = nullptr;
        if (g_dialogHook) UnhookWindowsHookEx(g_dialogHook);
        g_dialogHook = nullptr;
    }
    answeringFromQueue_ = false;
    nextDialog_ = nullptr;
    driven_.clear();
    dialogAnswers_.clear();
    dialogReports_.clear();
}

void Host::QueueDialogAnswer(DialogAnswer answer) { dialogAnswers_.push_back(std::move(answer)); }

std::vector<DialogReport> Host::TakeDialogReports() {
    std::vector<DialogReport> taken;
    taken.swap(dialogReports_);
    return taken;
}

void PressDialogButton(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    if (button) {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    } else {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0);
    }
}

}  // namespace host
