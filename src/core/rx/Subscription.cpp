#include "core/rx/Subscription.h"

#include <cstdio>
#include <stdexcept>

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
    if (auto state = std::move(state_))
        state->cancel();
}

void Subscription::bindTo(QObject* owner) &&
{
    auto state = std::move(state_);
    if (!state)
        return;
    if (!owner) {
        state->cancel();
        return;
    }
    QObject::connect(owner, &QObject::destroyed, [state]() { state->cancel(); });
}

void SubscriptionBag::clear()
{
    auto subscriptions = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto& s : subscriptions)
        s.cancel();
}

} // namespace olp::rx
