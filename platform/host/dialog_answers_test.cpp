// The host's answers to the modal dialogs of its thread, on a message box
// (a dialog of the system's, as the common dialogs are): the function a test
// gives the next dialog, and what becomes of a dialog nothing answers or
// that its answer leaves open. None of them waits for a user.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "host.h"

namespace {

// A modal dialog of the thread; IDOK or IDCANCEL, as it was ended.
int AskOkOrCancel() { return MessageBoxA(nullptr, "Go on?", "Question", MB_OKCANCEL); }

std::vector<host::DialogReport::Kind> Kinds(const std::vector<host::DialogReport>& reports) {
    std::vector<host::DialogReport::Kind> kinds;
    for (const host::DialogReport& report : reports) kinds.push_back(report.what);
    return kinds;
}

using Kind = host::DialogReport::Kind;

struct DialogCase {
    const char* name;
    // What the test gives the host before the dialogs open.
    std::function<void(host::Host& host, int& driven)> prepare;
    int dialogs;               // how many open, one after the other
    std::vector<int> results;  // how each ended
    int driven;                // how many times a test's function ran
    std::vector<Kind> reported;
};

class DialogAnswers : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogAnswers, EveryDialogEnds) {
    const DialogCase& c = GetParam();
    host::Host host;
    host.stuckDialogMilliseconds = 200;
    int driven = 0;
    c.prepare(host, driven);
    std::vector<int> results;
    for (int i = 0; i < c.dialogs; ++i) results.push_back(AskOkOrCancel());
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(driven, c.driven);
    const std::vector<host::DialogReport> reports = host.TakeDialogReports();
    EXPECT_EQ(Kinds(reports), c.reported);
    for (const host::DialogReport& report : reports)
        EXPECT_NE(report.text.find("\"Question\""), std::string::npos) << report.text;
}

void PressOk(host::Host& host, int& driven) {
    host.OnNextDialog([&driven](HWND dialog) {
        ++driven;
        host::PressDialogButton(dialog, IDOK);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAnswers,
    ::testing::Values(DialogCase{"TheFunctionAnswersTheNextDialog", PressOk, 1, {IDOK}, 1, {}},
                      // Once a function answered, a later dialog with none is cancelled.
                      DialogCase{"OnlyTheNextDialog", PressOk, 2, {IDOK, IDCANCEL}, 1, {Kind::Unanswered}},
                      DialogCase{"ATakenBackFunctionAnswersNothing",
                                 [](host::Host& host, int& driven) {
                                     PressOk(host, driven);
                                     host.OnNextDialog(nullptr);
                                 },
                                 1,
                                 {IDCANCEL},
                                 0,
                                 {Kind::Unanswered}},
                      DialogCase{
                          "AnAnswerThatLeavesTheDialogOpen",
                          [](host::Host& host, int& driven) { host.OnNextDialog([&driven](HWND) { ++driven; }); },
                          1,
                          {IDCANCEL},
                          1,
                          {Kind::Stuck}},
                      DialogCase{"AQueueWithNothingLeft",
                                 [](host::Host& host, int&) {
                                     host.AnswerDialogsFromQueue();
                                     host.QueueDialogAnswer(host::DialogAnswer{});
                                 },
                                 2,
                                 {IDOK, IDCANCEL},
                                 0,
                                 {Kind::Unanswered}}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// What a host was given for its next dialog goes with it: a host that comes
// after it on the thread answers with its own.
TEST(DialogAnswers, AFunctionEndsWithItsHost) {
    int first = 0, second = 0;
    {
        host::Host host;
        host.OnNextDialog([&first](HWND dialog) {
            ++first;
            host::PressDialogButton(dialog, IDCANCEL);
        });
    }
    host::Host host;
    host.OnNextDialog([&second](HWND dialog) {
        ++second;
        host::PressDialogButton(dialog, IDOK);
    });
    EXPECT_EQ(AskOkOrCancel(), IDOK);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
