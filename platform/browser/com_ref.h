#pragma once
// One reference to a COM interface, given back at the end of the scope.

template <class Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { Reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* Get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    // Where a call that hands out a reference puts it (the one held is given back first).
    Interface** Out() {
        Reset();
        return &pointer_;
    }
    // Holds another reference to `pointer` (none for nullptr).
    void Share(Interface* pointer) {
        if (pointer != nullptr) pointer->AddRef();
        Reset();
        pointer_ = pointer;
    }
    // Takes over the reference `other` held.
    void Take(ComRef& other) {
        Reset();
        pointer_ = other.pointer_;
        other.pointer_ = nullptr;
    }
    void Reset() {
        if (pointer_ != nullptr) pointer_->Release();
        pointer_ = nullptr;
    }

private:
    Interface* pointer_ = nullptr;
};
