#include "stack_thread.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace test_support {

void RunWithStack(size_t stackBytes, std::function<void()> work) {
    HANDLE thread = CreateThread(
        nullptr, stackBytes,
        [](LPVOID parameter) -> DWORD {
            (*static_cast<std::function<void()>*>(parameter))();
            return 0;
        },
        &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

}  // namespace test_support
