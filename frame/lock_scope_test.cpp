// The mutex scope holds its mutex from start to end of the scope, and only a
// mutex it took is given back.
#include "lock_scope.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Whether another thread could take the mutex now (it gives it back at once).
bool FreeForAnotherThread(HANDLE mutex) {
    struct Try {
        static DWORD WINAPI Run(void* mutex) {
            const DWORD result = WaitForSingleObject(mutex, 0);
            if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) ReleaseMutex(mutex);
            return result;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Try::Run, mutex, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    DWORD result = 0;
    GetExitCodeThread(thread, &result);
    CloseHandle(thread);
    return result != WAIT_TIMEOUT;
}

TEST(MutexLock, HoldsTheMutexForTheScope) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    {
        MutexLock lock(mutex);
        EXPECT_TRUE(lock);
        EXPECT_FALSE(FreeForAnotherThread(mutex));
        const MutexLock moved = std::move(lock);  // handed on: held once, given back once
        EXPECT_FALSE(lock);
        EXPECT_FALSE(FreeForAnotherThread(mutex));
    }
    EXPECT_TRUE(FreeForAnotherThread(mutex));
    CloseHandle(mutex);

    const MutexLock none(nullptr);  // a mutex that was never made
    EXPECT_FALSE(none);
}

TEST(MutexLock, TakesAMutexItsOwnerLeftBehind) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    struct Leave {
        static DWORD WINAPI Run(void* mutex) { return WaitForSingleObject(mutex, INFINITE); }
    };
    HANDLE thread = CreateThread(nullptr, 0, Leave::Run, mutex, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);  // it ended owning the mutex
    CloseHandle(thread);
    {
        const MutexLock lock(mutex);
        EXPECT_TRUE(lock);
        EXPECT_FALSE(FreeForAnotherThread(mutex));
    }
    EXPECT_TRUE(FreeForAnotherThread(mutex));
    CloseHandle(mutex);
}

}  // namespace
