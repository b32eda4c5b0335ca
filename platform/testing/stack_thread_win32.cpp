#include "stack_thread.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace test_support {

namespace {

// A thread's start routine has the system's calling convention, which a
// lambda's does not have in 32 bits.
DWORD WINAPI RunWork(LPVOID work) {
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}

}  // namespace

void RunWithStack(size_t stackBytes, std::function<void()> work) {
    HANDLE thread = CreateThread(nullptr, stackBytes, RunWork, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

}  // namespace test_support
