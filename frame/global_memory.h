// Scopes over the platform's global memory, the blocks a plug-in and the
// host hand each other (a converted EditStructure, a bitmap the host library
// reads): a block is freed and a lock given back whatever path leaves the
// block. They are Scopes (scope.h).
#pragma once

#include <windows.h>

#include "scope.h"

struct GlobalFreer {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};

// A global memory block, freed at the end of the scope unless handed on
// with release() (to the host, which takes over a converted record).
using GlobalBlock = Scope<HGLOBAL, GlobalFreer>;

// A zero-filled moveable block of `size` bytes; empty when there is no
// memory, or nothing to hold.
inline GlobalBlock NewGlobalBlock(SIZE_T size) {
    return GlobalBlock(size ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size) : nullptr);
}

struct LockedGlobal {
    HGLOBAL block;
    void* bytes;
    explicit operator bool() const { return bytes != nullptr; }
};
struct GlobalUnlocker {
    void operator()(const LockedGlobal& locked) const { GlobalUnlock(locked.block); }
};

// The bytes of a global memory block while the scope holds its lock. No
// block, or one that cannot be locked, gives no bytes and nothing to unlock.
// Declared after the block's own scope, so the lock goes first.
class GlobalBlockLock : private Scope<LockedGlobal, GlobalUnlocker> {
public:
    explicit GlobalBlockLock(HGLOBAL block) : Scope({block, block ? GlobalLock(block) : nullptr}) {}
    using Scope::operator bool;

    void* Bytes() const { return get().bytes; }
};
