// The slim lock scope holds its lock from start to end of the scope.
#include "exclusive_lock.h"

#include <gtest/gtest.h>

namespace {

TEST(ExclusiveLock, HoldsTheSlimLockForTheScope) {
    SRWLOCK slim = SRWLOCK_INIT;
    {
        const ExclusiveLock lock(slim);
        EXPECT_FALSE(TryAcquireSRWLockShared(&slim));
    }
    ASSERT_TRUE(TryAcquireSRWLockExclusive(&slim));
    ReleaseSRWLockExclusive(&slim);
}

}  // namespace
