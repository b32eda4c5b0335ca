// The lock scope gives back exactly the lock it took: none when the Surface
// could not be locked, so an outer lock of the same Surface is never undone.
#include "surface_scope.h"

#include <gtest/gtest.h>

#include <utility>

#include "test_surface.h"

using test_support::FailingCalls;
using test_support::TestSurface;

namespace {

// The inner block ends the lock, so the checks after it see what the destructor gave back.
TEST(SurfaceLock, ExposesTheRowsWhileHeld) {
    TestSurface surface(5, 3, 24);
    {
        const SurfaceLock lock(surface);
        ASSERT_TRUE(lock);
        EXPECT_EQ(surface.get()->LockCount, 1);
        EXPECT_EQ(lock.Width(), 5);
        EXPECT_EQ(lock.Height(), 3);
        // Five pixels of 3 bytes make 15; rows may be padded, hence at least.
        EXPECT_GE(lock.Pitch(), 15);
        EXPECT_EQ(lock.Row(2), lock.Bits() + 2 * lock.Pitch());
    }
    EXPECT_EQ(surface.get()->LockCount, 0);
    EXPECT_EQ(surface.get()->Bits, nullptr);
}

// The outer lock keeps the count at 1 throughout. An inner scope that unlocked without having
// locked would bring it to 0 and take the rows from the outer one.
TEST(SurfaceLock, NoLockTakenNoneGivenBack) {
    TestSurface surface(4, 4, 32), empty;
    const SurfaceLock outer(surface);
    struct Case {
        const char* name;
        Surface* target;
        bool failing;
    } cases[] = {
        {"a Surface without storage", empty, false},
        {"a lock the library refuses", surface, true},
        {"no Surface at all", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Declared before the inner lock, so it is in force when that constructor calls
            // LockSurface.
            const FailingCalls refusal(Morvane::StandinFailLockSurface, c.failing ? 1 : 0);
            const SurfaceLock inner(c.target);
            EXPECT_FALSE(inner);
            EXPECT_EQ(inner.Bits(), nullptr);
            EXPECT_EQ(inner.Pitch(), 0);
        }
        EXPECT_EQ(surface.get()->LockCount, 1);
        EXPECT_EQ(surface.get()->Bits, outer.Bits());
    }
}

TEST(SurfaceLock, MovesAndUnlocksOnce) {
    TestSurface surface(2, 2, 24);
    SurfaceLock first(surface);
    // The move empties the first scope, so two scopes exist but only one owes an unlock.
    SurfaceLock second = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(surface.get()->LockCount, 1);
    // The target is empty here, so the assignment gives nothing back and the count stays at 1.
    first = std::move(second);
    EXPECT_EQ(surface.get()->LockCount, 1);
    first.Unlock();
    EXPECT_EQ(surface.get()->LockCount, 0);
    first.Unlock();  // twice is harmless
    EXPECT_EQ(surface.get()->LockCount, 0);
}

TEST(OwnedSurface, ReleaseHandsTheSurfaceOn) {
    Surface* field = nullptr;
    {
        OwnedSurface made = OwnedSurface::New();
        ASSERT_TRUE(made);
        ASSERT_NE(Morvane::CreateSurface(made, 3, 2, nullptr), 0);
        // After release() the scope is empty, so the closing brace deletes nothing and the width
        // can still be read through the field.
        field = made.release();
        EXPECT_EQ(made.get(), nullptr);
    }
    EXPECT_EQ(Morvane::GetSurfaceWidth(field), 3);
    DeleteOwnedSurface(field);
    EXPECT_EQ(field, nullptr);
    DeleteOwnedSurface(field);  // an empty field is left as it is
}

}  // namespace
