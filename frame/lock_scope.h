// A scope over the mutex that guards module state: the lock is held from the
// scope's start to its end, whatever path leaves the block. It is a Scope
// (scope.h): the mutex is given back exactly once.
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
