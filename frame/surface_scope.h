// Scopes over the host library's Surfaces: whatever path leaves a block, the
// Surface it made is destructed or deleted and the lock it took is given
// back. They call the same imported operations as code that releases by hand
// and add nothing to what they hold: no allocation, nothing virtual.
//
// Surfaces that live in records the host owns stay plain pointers; those are
// released with DeleteOwnedSurface.
#pragma once

#include <stdint.h>

#include "morvane.h"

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

// A Surface made by NewSurface, deleted when the scope ends unless handed on
// with release(). Empty when NewSurface found no memory.
class OwnedSurface {
public:
    OwnedSurface() = default;
    explicit OwnedSurface(Surface* adopted) : surface_(adopted) {}
    ~OwnedSurface() { reset(); }
    OwnedSurface(OwnedSurface&& other) noexcept : surface_(other.release()) {}
    OwnedSurface& operator=(OwnedSurface&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    OwnedSurface(const OwnedSurface&) = delete;
    OwnedSurface& operator=(const OwnedSurface&) = delete;

    static OwnedSurface New() { return OwnedSurface(Morvane::NewSurface()); }

    Surface* get() const { return surface_; }
    operator Surface*() const { return surface_; }
    Surface* release() {
        Surface* surface = surface_;
        surface_ = nullptr;
        return surface;
    }
    void reset(Surface* adopted = nullptr) {
        if (surface_) Morvane::DeleteSurface(surface_);
        surface_ = adopted;
    }

private:
    Surface* surface_ = nullptr;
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
class SurfaceLock {
public:
    SurfaceLock() = default;
    explicit SurfaceLock(Surface* surface)
        : surface_(surface), bits_(surface ? Morvane::LockSurface(surface) : nullptr) {}
    ~SurfaceLock() { Unlock(); }
    SurfaceLock(SurfaceLock&& other) noexcept : surface_(other.surface_), bits_(other.bits_) { other.bits_ = nullptr; }
    SurfaceLock& operator=(SurfaceLock&& other) noexcept {
        if (this != &other) {
            Unlock();
            surface_ = other.surface_;
            bits_ = other.bits_;
            other.bits_ = nullptr;
        }
        return *this;
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

    // Gives the lock back before the scope ends.
    void Unlock() {
        if (bits_) Morvane::UnlockSurface(surface_);
        bits_ = nullptr;
    }

    explicit operator bool() const { return bits_ != nullptr; }
    uint8_t* Bits() const { return bits_; }
    int32_t Pitch() const { return bits_ ? surface_->Pitch : 0; }
    uint8_t* Row(int32_t y) const { return bits_ + intptr_t(y) * Pitch(); }
    int32_t Width() const { return Morvane::GetSurfaceWidth(surface_); }
    int32_t Height() const { return Morvane::GetSurfaceHeight(surface_); }

private:
    Surface* surface_ = nullptr;
    uint8_t* bits_ = nullptr;
};
