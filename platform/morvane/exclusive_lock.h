// A scope over a slim lock, which guards the stand-in library's tables: held
// from the scope's start to its end, whatever path leaves the block, and
// given back exactly once (a Scope, scope.h). The plug-ins, which load on
// systems without slim locks, use MutexLock (lock_scope.h) instead.
#pragma once

#include <windows.h>

#include "scope.h"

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
