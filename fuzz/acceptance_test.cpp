// The fuzzer's watch on its workers: a worker whose acceptance collapses is
// replaced, a target whose fresh workers refuse nearly everything ran blind,
// and a worker's address space in use is seen to grow.
#include "acceptance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "process_figures.h"

namespace {

using Verdict = fuzz::AcceptanceWatch::Verdict;

// The verdict at the end of each window of `windows`, one acceptance rate a
// window (in percent); a fresh worker before each window marked `fresh`.
std::vector<Verdict> Watch(const std::vector<int>& percents, const std::vector<bool>& fresh = {}) {
    fuzz::AcceptanceWatch watch;
    std::vector<Verdict> verdicts;
    for (size_t w = 0; w < percents.size(); ++w) {
        if (w < fresh.size() && fresh[w]) watch.NewWorker();
        Verdict last = Verdict::Going;
        for (uint64_t k = 0; k < fuzz::kAcceptanceWindow; ++k) {
            const bool accepted = k * 100 < uint64_t(percents[w]) * fuzz::kAcceptanceWindow;
            const Verdict verdict = watch.Judge(accepted);
            if (k + 1 < fuzz::kAcceptanceWindow) { EXPECT_EQ(verdict, Verdict::Going); }
            last = verdict;
        }
        verdicts.push_back(last);
    }
    return verdicts;
}

TEST(AcceptanceWatch, CollapsedWorkersAndBlindTargets) {
    const struct {
        const char* name;
        std::vector<int> percents;
        std::vector<bool> fresh;
        std::vector<Verdict> verdicts;
    } cases[] = {
        {"steady", {60, 55, 70, 40}, {}, {Verdict::Going, Verdict::Going, Verdict::Going, Verdict::Going}},
        {"a worker whose memory filled",
         {64, 60, 3, 0},
         {},
         {Verdict::Going, Verdict::Going, Verdict::Collapsed, Verdict::Collapsed}},
        {"a quarter of the first window still goes",
         {40, 10, 9},
         {},
         {Verdict::Going, Verdict::Going, Verdict::Collapsed}},
        {"replaced, the new worker accepts again",
         {60, 0, 58},
         {false, false, true},
         {Verdict::Going, Verdict::Collapsed, Verdict::Going}},
        {"replaced, the new worker refuses too",
         {60, 0, 1},
         {false, false, true},
         {Verdict::Going, Verdict::Collapsed, Verdict::Blind}},
        {"nearly everything refused from the start", {1, 1}, {}, {Verdict::Blind, Verdict::Collapsed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Watch(c.percents, c.fresh), c.verdicts);
    }
}

TEST(AddressSpace, CountsReservedMemoryInUse) {
    const uint64_t before = host::MeasureAddressSpace().inUse;
    const SIZE_T reserved = SIZE_T(64) << 20;
    void* block = VirtualAlloc(nullptr, reserved, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(host::MeasureAddressSpace().inUse, before + reserved);
    VirtualFree(block, 0, MEM_RELEASE);
    EXPECT_LT(host::MeasureAddressSpace().inUse, before + reserved);
}

}  // namespace
