// The global-memory scopes: a block is freed unless handed on, and a lock
// is given back exactly once.
#include "global_memory.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The low byte of GlobalFlags is the lock count, which moves only for moveable blocks such as
// those NewGlobalBlock makes.
UINT LockCount(HGLOBAL block) { return GlobalFlags(block) & GMEM_LOCKCOUNT; }

TEST(GlobalBlock, ZeroFilledLockedAndUnlocked) {
    const GlobalBlock block = NewGlobalBlock(16);
    ASSERT_TRUE(block);
    // The allocator may round a size up, so only the lower bound is certain.
    EXPECT_GE(GlobalSize(block.get()), 16u);
    {
        const GlobalBlockLock locked(block.get());
        ASSERT_TRUE(locked);
        const uint8_t* bytes = static_cast<const uint8_t*>(locked.Bytes());
        for (int k = 0; k < 16; ++k) EXPECT_EQ(bytes[k], 0) << k;
        EXPECT_EQ(LockCount(block.get()), 1u);
    }
    EXPECT_EQ(LockCount(block.get()), 0u);
}

TEST(GlobalBlock, NothingToHoldGivesNoBytes) {
    // For size 0, GlobalAlloc is not called at all; the scope holds null, and the lock below then
    // has nothing to lock or unlock.
    const GlobalBlock empty = NewGlobalBlock(0);
    EXPECT_FALSE(empty);
    const GlobalBlockLock locked(empty.get());
    EXPECT_FALSE(locked);
    EXPECT_EQ(locked.Bytes(), nullptr);
}

TEST(GlobalBlock, HandedOnItStaysForItsNewOwner) {
    HGLOBAL handedOn = nullptr;
    {
        GlobalBlock block = NewGlobalBlock(8);
        GlobalBlock moved = std::move(block);
        EXPECT_FALSE(block);
        handedOn = moved.release();
    }
    ASSERT_NE(handedOn, nullptr);
    EXPECT_GE(GlobalSize(handedOn), 8u);  // still there
    // GlobalFree returns null on success, so this also proves the handle was still valid.
    EXPECT_EQ(GlobalFree(handedOn), nullptr);
}

}  // namespace
