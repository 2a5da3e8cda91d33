#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

namespace olp::rx {

// An error event travelling through a stream. Any exception type can be carried.
using Error = std::exception_ptr;

// The readable text of an error event ("" for a null error).
QString errorMessage(const Error& error);

// Makes an error event from any exception value.
template <class E>
Error makeError(E e)
{
    return std::make_exception_ptr(std::move(e));
}

// Called with every error that no listener handled and every exception thrown by a
// listener. The default writes to stderr; the application routes it to its log.
using UncaughtErrorHandler = std::function<void(const Error&)>;
void setUncaughtErrorHandler(UncaughtErrorHandler handler);
void reportUncaught(const Error& error);

namespace detail {

// The life of one subscription: active until cancelled or done. Cancelling runs the
// teardowns (unsubscribe from sources, stop timers) in reverse order of registration.
class SubState {
public:
    bool active() const { return active_; }
    void cancel();
    void addTeardown(std::function<void()> teardown);

private:
    bool active_ = true;
    std::vector<std::function<void()>> teardowns_;
};

using SubStatePtr = std::shared_ptr<SubState>;

} // namespace detail

// RAII handle of a subscription: the subscription ends when the handle is destroyed,
// reset or cancelled. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(detail::SubStatePtr state) : state_(std::move(state)) {}
    Subscription(Subscription&& other) noexcept : state_(std::move(other.state_)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel();
    bool isActive() const { return state_ && state_->active(); }

    // Hands the subscription to an owner: it then ends when the owner is destroyed
    // (or when the stream ends, or endSubscriptionsOf reaches the owner), whatever
    // happens to this handle.
    void bindTo(QObject* owner) &&;

    // Gives up the handle without cancelling: the subscription lives until its stream ends.
    void detach() && { state_.reset(); }

private:
    detail::SubStatePtr state_;
};

// Ends every subscription bound to the object or to any object below it. Whoever is about
// to delete a widget tree calls it first: QObject::destroyed comes only after the
// destructors of the derived classes have run, and a value written to a subject from one of
// those destructors would otherwise reach listeners of an object that is half gone.
void endSubscriptionsOf(QObject* root);

// A set of subscriptions that ends them all together; a page or bloc keeps one as a
// member so that its subscriptions end with it.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { clear(); }

    void add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription)
    {
        add(std::move(subscription));
        return *this;
    }
    void clear();
    std::size_t size() const { return subscriptions_.size(); }

private:
    std::vector<Subscription> subscriptions_;
};

} // namespace olp::rx
