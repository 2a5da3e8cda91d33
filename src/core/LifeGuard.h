#pragma once

#include <memory>

namespace olp {

// The object a callback may outlive, as the callback sees it: it reads as false once the
// object is gone. The object keeps a LifeGuard member; each callback captures
// guard_.watch(this) and checks it before it touches the object (the way QPointer does for
// a QObject):
//
//     const auto self = guard_.watch(this);
//     backend_.load().then([self](const Answer& a) {
//         if (self)
//             self->take(a);
//     });
template <class T>
class Watched {
public:
    Watched(T* object, std::weak_ptr<const char> alive) : object_(object), alive_(std::move(alive)) {}

    explicit operator bool() const { return !alive_.expired(); }
    // Only while the object is there.
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_;
    std::weak_ptr<const char> alive_;
};

class LifeGuard {
public:
    LifeGuard() = default;
    // Each object has its own: a copy would outlive the object it guards.
    LifeGuard(const LifeGuard&) = delete;
    LifeGuard& operator=(const LifeGuard&) = delete;

    template <class T>
    Watched<T> watch(T* object) const
    {
        return Watched<T>(object, token_);
    }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

} // namespace olp
