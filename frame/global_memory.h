// Scopes over the platform's global memory, the blocks a plug-in and the
// host hand each other (a converted EditStructure, a bitmap the host library
// reads): a block is freed and a lock given back whatever path leaves the
// block. They are Scopes (scope.h).
#pragma once

#include <windows.h>
#include <string.h>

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

// The system's global allocator, or a stand-in for it.
typedef HGLOBAL(WINAPI* GlobalAllocator)(UINT flags, SIZE_T bytes);

// UpdateEditStructure's new record for the host: a zero-filled block of
// `bytes` from `allocate` (GMEM_ZEROINIT added to `flags`) that starts with
// the `length` bytes of `converted` (at most `bytes`), unlocked and handed
// over. None, and nothing left allocated, when the block cannot be had or
// locked.
inline HGLOBAL NewConvertedRecord(GlobalAllocator allocate, UINT flags, SIZE_T bytes, const void* converted,
                                  size_t length) {
    GlobalBlock block(allocate(flags | GMEM_ZEROINIT, bytes));
    if (!block) return nullptr;
    {
        const GlobalBlockLock lock(block.get());
        if (!lock) return nullptr;
        memcpy(lock.Bytes(), converted, length < bytes ? length : bytes);
    }
    return block.release();
}
