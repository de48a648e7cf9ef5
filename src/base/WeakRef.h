#pragma once

#include <memory>

namespace varnoli {

// Base of the interfaces this layer holds without owning (data sources,
// delegates). A WeakRef to such an object reads as null once it is destroyed,
// so a view never calls into an adapter that has gone.
class WeakTarget {
public:
    WeakTarget() = default;
    // A copy is a new object with a lifetime of its own.
    WeakTarget(const WeakTarget&) {}
    WeakTarget& operator=(const WeakTarget&) { return *this; }
    virtual ~WeakTarget() = default;

private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target != nullptr) {
            alive_ = static_cast<const WeakTarget*>(target)->alive_;
        }
    }

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace varnoli
