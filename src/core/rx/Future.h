/*
 * Carries the result of one asynchronous operation from a Promise to its listeners. A Promise and
 * the copies of its Future share one FutureState, which holds the value or the error, the done
 * flag and the waiting callbacks. Completing it runs those callbacks in the order they were added,
 * while a later then is served at once. map and whenAll build on then and complete a new state
 * from inside the callbacks. Nothing is locked, so all use belongs on one thread.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/rx/Subscription.h"

namespace olp::rx {

// The value of a future that carries no value.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
class Future;

// Lets map see at compile time whether a function's result must be waited for.
template <class T>
struct IsFuture : std::false_type {};
template <class T>
struct IsFuture<Future<T>> : std::true_type {};

namespace detail {
// error decides the outcome: null means value is set, so a failure needs a non-null Error.
template <class T>
struct FutureState {
    std::optional<T> value;
    Error error;
    bool done = false;
    std::vector<std::pair<std::function<void(const T&)>, std::function<void(const Error&)>>> callbacks;

    // Value or error must be stored first. done is set before the callbacks run, so a then made
    // inside one delivers at once instead of joining a list that is never run again.
    void complete()
    {
        done = true;
        // Taking the list out also frees what the callbacks captured once they have run.
        auto callbacks_ = std::move(callbacks);
        callbacks.clear();
        for (auto& [onValue, onError] : callbacks_)
            deliver(onValue, onError);
    }

    void deliver(const std::function<void(const T&)>& onValue, const std::function<void(const Error&)>& onError)
    {
        // A callback that throws is reported, and the remaining ones still run.
        try {
            if (error) {
                if (onError)
                    onError(error);
                else
                    reportUncaught(error);
            } else if (onValue) {
                onValue(*value);
            }
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
};
} // namespace detail

// The result of an asynchronous operation on the user-interface thread. Completion
// callbacks run when the promise is kept (at once, if it already has been).
template <class T>
class Future {
public:
    using value_type = T;

    Future() : state_(std::make_shared<detail::FutureState<T>>()) {}

    static Future ready(T value)
    {
        Future f;
        f.state_->value = std::move(value);
        // No listener can exist yet, so complete is not needed.
        f.state_->done = true;
        return f;
    }
    static Future failed(Error error)
    {
        Future f;
        f.state_->error = std::move(error);
        f.state_->done = true;
        return f;
    }

    bool isReady() const { return state_->done; }
    bool hasError() const { return state_->done && state_->error; }
    // The value of a completed future; throws the error of a failed one.
    const T& value() const
    {
        if (!state_->done)
            throw std::logic_error("Future is not complete");
        if (state_->error)
            std::rethrow_exception(state_->error);
        // The reference points into the shared state and lives only as long as some handle to it.
        return *state_->value;
    }
    Error error() const { return state_->error; }

    // Runs onValue with the value, or onError with the error, once the future completes.
    // An error without an onError goes to the uncaught-error handler.
    const Future& then(std::function<void(const T&)> onValue, std::function<void(const Error&)> onError = {}) const
    {
        if (state_->done)
            state_->deliver(onValue, onError);
        else
            state_->callbacks.emplace_back(std::move(onValue), std::move(onError));
        // Returns this same future, not a new one: in f.then(a).then(b) both a and b get f's
        // value.
        return *this;
    }

    // A future of f(value); f may itself return a future, which is then waited for.
    template <class F>
    auto map(F f) const
    {
        using R0 = std::decay_t<std::invoke_result_t<F, const T&>>;
        if constexpr (IsFuture<R0>::value) {
            using R = typename R0::value_type;
            Future<R> out;
            // The callbacks hold the new state, so f still runs if the caller drops the returned
            // future.
            auto st = out.state_;
            then(
                [st, f](const T& v) mutable {
                    R0 inner;
                    try {
                        inner = f(v);
                    } catch (...) {
                        st->error = std::current_exception();
                        st->complete();
                        return;
                    }
                    // Reached only if f returned; the outer future stays pending until the inner
                    // one completes.
                    inner.then(
                        [st](const R& r) {
                            st->value = r;
                            st->complete();
                        },
                        [st](const Error& e) {
                            st->error = e;
                            st->complete();
                        });
                },
                [st](const Error& e) {
                    st->error = e;
                    st->complete();
                });
            return out;
        } else if constexpr (std::is_void_v<R0>) {
            Future<Unit> out;
            auto st = out.state_;
            then(
                [st, f](const T& v) mutable {
                    try {
                        f(v);
                        // A function without a result still gives a value, so listeners learn that
                        // it has finished.
                        st->value = Unit{};
                    } catch (...) {
                        st->error = std::current_exception();
                    }
                    st->complete();
                },
                [st](const Error& e) {
                    st->error = e;
                    st->complete();
                });
            return out;
        } else {
            Future<R0> out;
            auto st = out.state_;
            then(
                [st, f](const T& v) mutable {
                    try {
                        // If f throws, value stays empty and the error takes its place; complete
                        // runs once either way.
                        st->value = f(v);
                    } catch (...) {
                        st->error = std::current_exception();
                    }
                    st->complete();
                },
                [st](const Error& e) {
                    st->error = e;
                    st->complete();
                });
            return out;
        }
    }

private:
    template <class U>
    friend class Future;
    template <class U>
    friend class Promise;
    std::shared_ptr<detail::FutureState<T>> state_;
};

// The writing end of a future. Only the first resolve or reject counts.
template <class T>
class Promise {
public:
    Promise() = default;
    Future<T> future() const { return future_; }
    bool isDone() const { return future_.state_->done; }
    void resolve(T value) const
    {
        auto& st = *future_.state_;
        if (st.done)
            return;
        st.value = std::move(value);
        st.complete();
    }
    void reject(Error error) const
    {
        auto& st = *future_.state_;
        // Later calls are ignored, which whenAll relies on when several inputs fail.
        if (st.done)
            return;
        st.error = std::move(error);
        st.complete();
    }

private:
    Future<T> future_;
};

// Waits for all futures; fails with the first error.
template <class T>
Future<std::vector<T>> whenAll(std::vector<Future<T>> futures)
{
    Promise<std::vector<T>> promise;
    // With no inputs no callback would ever count down, and the future would stay pending.
    if (futures.empty()) {
        promise.resolve({});
        return promise.future();
    }
    struct Acc {
        std::vector<std::optional<T>> values;
        std::size_t left;
    };
    // Slots keep the order of the inputs, not of completion: if three finish as 2, 0, 1, left goes
    // 3, 2, 1, 0 and the list is still 0, 1, 2.
    auto acc = std::make_shared<Acc>(Acc{std::vector<std::optional<T>>(futures.size()), futures.size()});
    for (std::size_t i = 0; i < futures.size(); ++i) {
        futures[i].then(
            [acc, promise, i](const T& v) {
                acc->values[i] = v;
                // Only values count down, so after a failure left never gets to zero.
                if (--acc->left == 0) {
                    std::vector<T> out;
                    out.reserve(acc->values.size());
                    for (auto& x : acc->values)
                        out.push_back(std::move(*x));
                    promise.resolve(std::move(out));
                }
            },
            [promise](const Error& e) { promise.reject(e); });
    }
    return promise.future();
}

} // namespace olp::rx
