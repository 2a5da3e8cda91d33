/*
 * Passes events from a source to an observer while the subscription is active, and sends what a
 * callback throws to reportUncaught. Sinks are chained by child subscriptions: ending the lower
 * one cancels those above it.
 */
#include "core/rx/Stream.h"

namespace olp::rx::detail {

SubStatePtr childOf(const SubStatePtr& parent)
{
    auto child = std::make_shared<SubState>();
    // Weak, so the parent does not keep a finished child alive.
    std::weak_ptr<SubState> weak = child;
    parent->addTeardown([weak]() {
        if (auto c = weak.lock())
            c->cancel();
    });
    return child;
}

void SinkBase::dataUntyped(const void* value) const
{
    if (!state_->active() || !observer_->takesData())
        return;
    try {
        observer_->takeData(value);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void SinkBase::error(const Error& e) const
{
    if (!state_->active())
        return;
    if (!observer_->onError) {
        reportUncaught(e);
        return;
    }
    try {
        // The subscription stays active, so values may follow an error.
        observer_->onError(e);
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void SinkBase::done() const
{
    if (!state_->active())
        return;
    auto observer = observer_;
    // Ended first, so nothing sent from within onDone gets through.
    state_->cancel();
    if (observer->onDone) {
        try {
            observer->onDone();
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
}

SinkBase SinkBase::upstreamWith(std::shared_ptr<ObserverBase> observer) const
{
    auto self = *this;
    observer->onError = [self](const Error& e) { self.error(e); };
    observer->onDone = [self]() { self.done(); };
    return SinkBase(childOf(state_), std::move(observer));
}

} // namespace olp::rx::detail
