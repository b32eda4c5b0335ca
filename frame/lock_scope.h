// Scopes over the locks that guard module state: the lock is held from the
// scope's start to its end, whatever path leaves the block. They are Scopes
// (scope.h): a lock is given back exactly once.
#pragma once

#include <windows.h>

#include "scope.h"

struct MutexReleaser {
    void operator()(HANDLE mutex) const { ReleaseMutex(mutex); }
};

// The calling thread owns `mutex` for the life of the scope. No mutex (one
// that could not be made) is no lock, and a wait that fails takes nothing;
// a mutex its last owner left without releasing it is owned all the same.
class MutexLock : private Scope<HANDLE, MutexReleaser> {
public:
    explicit MutexLock(HANDLE mutex) : Scope(Wait(mutex)) {}
    using Scope::operator bool;

private:
    static HANDLE Wait(HANDLE mutex) {
        if (!mutex) return nullptr;
        const DWORD result = WaitForSingleObject(mutex, INFINITE);
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED ? mutex : nullptr;
    }
};

struct ExclusiveReleaser {
    void operator()(SRWLOCK* lock) const { ReleaseSRWLockExclusive(lock); }
};

// The calling thread holds `lock` exclusively for the life of the scope. A
// slim lock needs no making: SRWLOCK_INIT gives one statically (the
// stand-in library's module state, which no entry point sets up).
class ExclusiveLock : private Scope<SRWLOCK*, ExclusiveReleaser> {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : Scope(Acquire(lock)) {}

private:
    static SRWLOCK* Acquire(SRWLOCK& lock) {
        AcquireSRWLockExclusive(&lock);
        return &lock;
    }
};
