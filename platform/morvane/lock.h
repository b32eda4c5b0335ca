// A statically initialised lock for the library's module state (the mingw
// runtime here has no std::mutex).
#pragma once

#include <windows.h>

namespace MorvaneImpl {

struct Lock {
    SRWLOCK lock = SRWLOCK_INIT;
};

class Guard {
public:
    explicit Guard(Lock& l) : lock_(l) { AcquireSRWLockExclusive(&lock_.lock); }
    ~Guard() { ReleaseSRWLockExclusive(&lock_.lock); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    Lock& lock_;
};

}  // namespace MorvaneImpl
