#pragma once

#include <memory>

namespace TeskLib {

template <typename T>
class WeakLink;
class LifeWatch;

/// The base of every object that a WeakLink can point to. A copy is a new object, with no links to it.
class Linkable {
protected:
    Linkable() = default;
    Linkable(const Linkable&) {}
    Linkable& operator=(const Linkable&) { return *this; }
    ~Linkable() = default;

    /// Clears every link to this object, for good. A destructor that can cause callbacks calls this first, so that
    /// nobody reaches an object that is half destroyed.
    void CutLinks() { life_.reset(); }

private:
    template <typename T>
    friend class WeakLink;
    friend class LifeWatch;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// A pointer that does not own its target and turns null when the target dies. T derives from Linkable.
template <typename T>
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(std::nullptr_t) {}
    WeakLink(T* target) : target_(target)
    {
        if (target)
            life_ = static_cast<const Linkable*>(target)->life_;
    }

    T* Get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// Tells whether a Linkable is still there: a WeakLink without the pointer, for one who keeps that elsewhere.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Linkable* target)
    {
        if (target)
            life_ = target->life_;
    }

    /// False also for a watch of nothing.
    bool IsAlive() const { return !life_.expired(); }

private:
    std::weak_ptr<const void> life_;
};

}  // namespace TeskLib
