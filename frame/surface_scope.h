// Scopes over the host library's Surfaces: whatever path leaves a block, the
// Surface it made is destructed or deleted and the lock it took is given
// back. They call the same imported operations as code that releases by hand
// and add nothing to what they hold: no allocation, nothing virtual (the
// move-only ones are Scopes, scope.h).
//
// Surfaces that live in records the host owns stay plain pointers; those are
// released with DeleteOwnedSurface.
#pragma once

#include <stdint.h>

#include "morvane.h"
#include "scope.h"

// A Surface constructed in place for the life of the scope (or of the object
// it is a member of), and used as one: its address is the Surface's. It adds
// nothing to the record and stays where it was constructed, so it neither
// copies nor moves.
class ScopedSurface : public Surface {
public:
    ScopedSurface() { Morvane::ConstructSurface(this); }
    ~ScopedSurface() { Morvane::DestructSurface(this); }
    ScopedSurface(const ScopedSurface&) = delete;
    ScopedSurface& operator=(const ScopedSurface&) = delete;
};
static_assert(sizeof(ScopedSurface) == sizeof(Surface), "a scoped Surface is the Surface itself");

struct SurfaceDeleter {
    void operator()(Surface* surface) const { Morvane::DeleteSurface(surface); }
};

// A Surface made by NewSurface, deleted when the scope ends unless handed on
// with release(). Empty when NewSurface found no memory. It passes for the
// Surface it holds wherever the library's operations take one.
class OwnedSurface : public Scope<Surface*, SurfaceDeleter> {
public:
    using Scope::Scope;
    static OwnedSurface New() { return OwnedSurface(Morvane::NewSurface()); }

    operator Surface*() const { return get(); }
};

// Deletes a Surface a host-owned record holds (made with NewSurface) and
// clears the field.
inline void DeleteOwnedSurface(Surface*& field) {
    if (field) Morvane::DeleteSurface(field);
    field = nullptr;
}

// The pixel rows of a Surface while the scope holds its lock. A Surface
// without storage gives no lock: Bits() is none and nothing is unlocked.
//
// This is the one place that knows how a lock gives the pixels: LockSurface
// returns the top row, and the Surface's Pitch field then holds the bytes
// from one row to the next. That is the only thing the objects assume of the
// library's lock beyond its operations; everything else reads the rows
// through this scope. Lock only Surfaces the object made itself: the frame's
// window Surface is the host's (it may be a video surface) and is reached
// through the library's operations alone.
struct LockedRows {
    Surface* surface;
    uint8_t* bits;  // the top row; none when the library gave no lock
    explicit operator bool() const { return bits != nullptr; }
};
struct SurfaceUnlocker {
    void operator()(const LockedRows& rows) const { Morvane::UnlockSurface(rows.surface); }
};

class SurfaceLock : private Scope<LockedRows, SurfaceUnlocker> {
public:
    SurfaceLock() = default;
    explicit SurfaceLock(Surface* surface) : Scope({surface, surface ? Morvane::LockSurface(surface) : nullptr}) {}

    // Gives the lock back before the scope ends.
    void Unlock() { reset(); }
    using Scope::operator bool;

    uint8_t* Bits() const { return get().bits; }
    int32_t Pitch() const { return get().bits ? get().surface->Pitch : 0; }
    uint8_t* Row(int32_t y) const { return Bits() + intptr_t(y) * Pitch(); }
    int32_t Width() const { return Morvane::GetSurfaceWidth(get().surface); }
    int32_t Height() const { return Morvane::GetSurfaceHeight(get().surface); }
};
