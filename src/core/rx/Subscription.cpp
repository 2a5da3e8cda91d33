/*
 * Ends subscriptions and runs their cleanup, and reports stream errors that nobody handled.
 * Cancelling a handle, a bag or an owner's bindings leads to SubState::cancel, which runs the
 * teardowns once. bindTo moves the state out of its handle into a process-wide registry keyed by
 * owner, which cancels it when the owner is destroyed or endSubscriptionsOf reaches it.
 */
#include "core/rx/Subscription.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace olp::rx {

namespace {
UncaughtErrorHandler& uncaughtHandler()
{
    static UncaughtErrorHandler handler;
    return handler;
}
} // namespace

QString errorMessage(const Error& error)
{
    if (!error)
        return {};
    // An exception_ptr can only be inspected by rethrowing it, so the catch clauses sort out the
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (const QString& text) {
        return text;
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void setUncaughtErrorHandler(UncaughtErrorHandler handler)
{
    uncaughtHandler() = std::move(handler);
}

void reportUncaught(const Error& error)
{
    // An empty handler counts as none, so setting one brings back the output to stderr.
    if (auto& handler = uncaughtHandler()) {
        handler(error);
        return;
    }
    std::fprintf(stderr, "Unhandled stream error: %s\n", qPrintable(errorMessage(error)));
}

namespace detail {

void SubState::cancel()
{
    if (!active_)
        return;
    // Cleared before the teardowns run: a nested cancel() then returns at once, and a teardown
    // added meanwhile runs immediately instead of being stored.
    active_ = false;
    auto teardowns = std::move(teardowns_);
    teardowns_.clear();
    for (auto it = teardowns.rbegin(); it != teardowns.rend(); ++it) {
        if (*it)
            (*it)();
    }
}

void SubState::addTeardown(std::function<void()> teardown)
{
    if (!active_) {
        if (teardown)
            teardown();
        return;
    }
    teardowns_.push_back(std::move(teardown));
}

} // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

void Subscription::cancel()
{
    // Emptying the handle first makes a repeated cancel(), or the destructor after it, do nothing.
    if (auto state = std::move(state_))
        state->cancel();
}

namespace {

// The subscriptions bound to each living owner, so that they can be ended before the owner
// is deleted as well as when it is. Ended ones are dropped as the list grows.
class BoundSubscriptions {
public:
    static BoundSubscriptions& instance()
    {
        // Never destroyed: owners may still go during the exit of the process.
        static auto* bound = new BoundSubscriptions;
        return *bound;
    }

    void add(QObject* owner, detail::SubStatePtr state)
    {
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            auto [it, inserted] = byOwner_.try_emplace(owner);
            first = inserted;
            auto& entry = it->second;
            // Pruning waits until the list has doubled, which keeps its cost per add low. The
            // first check comes at 16 entries; if 10 are still active, the next comes at 20, and
            // if only 3 are, at 16 again.
            if (entry.states.size() >= entry.prunedAt * 2) {
                std::erase_if(entry.states, [](const detail::SubStatePtr& s) { return !s->active(); });
                entry.prunedAt = std::max<std::size_t>(entry.states.size(), 8);
            }
            entry.states.push_back(std::move(state));
        }
        if (first)
            QObject::connect(owner, &QObject::destroyed, [this, owner]() { end(owner, true); });
    }

    // Ends what is bound to the owner; `gone` when the owner is being destroyed.
    void end(const QObject* owner, bool gone)
    {
        // The states are moved out under the lock but cancelled after it is released, because a
        // teardown may bind or end other subscriptions and the mutex is not recursive.
        std::vector<detail::SubStatePtr> states;
        {
            std::lock_guard lock(mutex_);
            auto it = byOwner_.find(owner);
            if (it == byOwner_.end())
                return;
            states = std::move(it->second.states);
            it->second.states.clear();
            // While the owner lives its entry stays, even when empty, so a later add() does not
            // connect to destroyed a second time.
            if (gone)
                byOwner_.erase(it);
        }
        for (auto& state : states)
            state->cancel();
    }

private:
    struct Entry {
        std::vector<detail::SubStatePtr> states;
        std::size_t prunedAt = 8;
    };
    std::mutex mutex_;
    std::unordered_map<const QObject*, Entry> byOwner_;
};

} // namespace

void Subscription::bindTo(QObject* owner) &&
{
    auto state = std::move(state_);
    if (!state)
        return;
    // Without an owner nothing could end the subscription later, so it ends now.
    if (!owner) {
        state->cancel();
        return;
    }
    if (state->active())
        BoundSubscriptions::instance().add(owner, std::move(state));
}

void endSubscriptionsOf(QObject* root)
{
    if (!root)
        return;
    auto& bound = BoundSubscriptions::instance();
    bound.end(root, false);
    for (QObject* child : root->findChildren<QObject*>())
        bound.end(child, false);
}

void SubscriptionBag::clear()
{
    // The bag is emptied first, so a subscription added by a teardown stays in it and is not
    // cancelled by this call.
    auto subscriptions = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto& s : subscriptions)
        s.cancel();
}

} // namespace olp::rx
