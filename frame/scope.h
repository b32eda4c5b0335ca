// The move-only base of every scope in the tree (Surfaces, locks, GDI
// objects and device contexts, global memory): it holds one resource and
// gives it back when the scope ends, unless release() handed it on. A move
// hands the resource to the new owner and leaves the old scope empty, so a
// resource is given back exactly once. Nothing is copied, allocated or
// virtual: a scope is the size of what it holds.
//
// Resource is a small value: a handle, a pointer, or a struct of a few of
// them. Resource{} holds nothing, and a Resource converts to true when there
// is something to give back (a struct says so with an explicit operator
// bool). GiveBack is an empty type whose call operator gives one back:
//
//   struct DeleteGdiObject {
//       void operator()(HGDIOBJ object) const { DeleteObject(object); }
//   };
//   using GdiBrush = Scope<HBRUSH, DeleteGdiObject>;
//
//   GdiBrush brush(CreateSolidBrush(colour));  // deleted at the end of the block
//
// A family whose resource is taken in a special way (a lock, a selection)
// derives from Scope and adds the constructor that takes it.
#pragma once

template <typename Resource, typename GiveBack>
class Scope {
public:
    Scope() = default;
    explicit Scope(Resource resource) : resource_(resource) {}
    ~Scope() { reset(); }
    Scope(Scope&& other) noexcept : resource_(other.release()) {}
    Scope& operator=(Scope&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    const Resource& get() const { return resource_; }
    explicit operator bool() const { return static_cast<bool>(resource_); }

    // Hands the resource on: the scope no longer gives it back.
    Resource release() {
        const Resource resource = resource_;
        resource_ = Resource{};
        return resource;
    }
    // Gives the resource back now and holds `resource` instead.
    void reset(Resource resource = Resource{}) {
        if (resource_) GiveBack()(resource_);
        resource_ = resource;
    }

private:
    Resource resource_{};
};
