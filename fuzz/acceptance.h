// How the fuzzer tells inputs refused for what they are from inputs refused
// because the worker itself failed: acceptance over windows of inputs.
//
// A worker that has filled its memory refuses every input, and a fuzz run
// that goes on so tries nothing at all. So each window of kAcceptanceWindow
// inputs is held to the target's first window in a fresh worker: a later
// window that accepts less than a quarter of that has collapsed (the worker
// is replaced), and a fresh worker's first window that does so, or accepts
// less than kBlindFloor, means the target runs blind: its inputs no longer
// reach the objects, whatever worker tries them.
#pragma once

#include <stdint.h>

namespace fuzz {

constexpr uint64_t kAcceptanceWindow = 250;
constexpr double kBlindFloor = 0.02;

class AcceptanceWatch {
public:
    enum class Verdict { Going, Collapsed, Blind };

    // A fresh worker starts: its first window is held to the baseline alone.
    void NewWorker() {
        inputs_ = accepted_ = 0;
        firstWindow_ = true;
    }

    // Counts one input; says, when it closes a window, whether the window
    // collapsed or the target runs blind.
    Verdict Judge(bool accepted) {
        ++inputs_;
        if (accepted) ++accepted_;
        if (inputs_ < kAcceptanceWindow) return Verdict::Going;
        const double rate = double(accepted_) / double(inputs_);
        if (baseline_ < 0) baseline_ = rate;
        const bool low = rate < baseline_ / 4 || rate < kBlindFloor;
        const bool first = firstWindow_;
        inputs_ = accepted_ = 0;
        firstWindow_ = false;
        if (!low) return Verdict::Going;
        return first ? Verdict::Blind : Verdict::Collapsed;
    }

private:
    double baseline_ = -1;  // the target's first window, in its first fresh worker
    uint64_t inputs_ = 0, accepted_ = 0;
    bool firstWindow_ = true;
};

}  // namespace fuzz
