// A piece of test work run on a thread of its own with a stack of a chosen
// size, for tests that prove how deep an algorithm nests.
#pragma once

#include <stddef.h>

#include <functional>

namespace test_support {

// Runs `work` on a thread with this much stack reserved and waits for it; a
// stack overflow there ends the test program.
void RunWithStack(size_t stackBytes, std::function<void()> work);

}  // namespace test_support
