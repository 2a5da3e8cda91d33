#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <QObject>
#include <QTimer>

#include "core/rx/Future.h"
#include "core/rx/Scheduler.h"
#include "core/rx/Subscription.h"

namespace olp::rx {

template <class T>
class Stream;

namespace detail {

// The untyped half of an observer: what a subscription calls on an error and at the end,
// and how it hands a value on without knowing its type.
struct ObserverBase {
    virtual ~ObserverBase() = default;
    std::function<void(const Error&)> onError;
    std::function<void()> onDone;

    virtual bool takesData() const = 0;
    virtual void takeData(const void* value) = 0;
};

} // namespace detail

template <class T>
struct Observer final : detail::ObserverBase {
    Observer() = default;
    Observer(std::function<void(const T&)> data, std::function<void(const Error&)> error = {},
             std::function<void()> done = {})
        : onData(std::move(data))
    {
        onError = std::move(error);
        onDone = std::move(done);
    }

    std::function<void(const T&)> onData;

    bool takesData() const override { return static_cast<bool>(onData); }
    void takeData(const void* value) override { onData(*static_cast<const T*>(value)); }
};

namespace detail {

// A child subscription that ends when its parent ends, but whose own end (one input of
// a combination finishing) does not end the parent.
SubStatePtr childOf(const SubStatePtr& parent);

// The receiving end of one subscription, whatever its value type. Events reach the
// observer only while the subscription is active; a done event ends it. The work is
// compiled once (Stream.cpp); Sink<T> only adds the value's type.
class SinkBase {
public:
    const SubStatePtr& state() const { return state_; }
    bool active() const { return state_->active(); }

    // Hands a value (of the sink's type) to the observer.
    void dataUntyped(const void* value) const;
    void error(const Error& e) const;
    void done() const;

protected:
    SinkBase(SubStatePtr state, std::shared_ptr<ObserverBase> observer)
        : state_(std::move(state)), observer_(std::move(observer))
    {
    }
    // A sink for the subscription to an upstream stream, given the observer of its values:
    // it ends when this one ends, and passes errors and the end on to this one.
    SinkBase upstreamWith(std::shared_ptr<ObserverBase> observer) const;

private:
    SubStatePtr state_;
    std::shared_ptr<ObserverBase> observer_;
};

template <class T>
class Sink : public SinkBase {
public:
    Sink(SubStatePtr state, std::shared_ptr<Observer<T>> observer) : SinkBase(std::move(state), std::move(observer)) {}

    void data(const T& value) const { dataUntyped(&value); }

    // A sink for the subscription to an upstream stream: it ends when this one ends, and
    // passes errors and the end on to this one.
    template <class U>
    Sink<U> upstream(std::function<void(const U&)> onData) const
    {
        return Sink<U>(upstreamWith(std::make_shared<Observer<U>>(std::move(onData))));
    }

private:
    template <class>
    friend class Sink;
    explicit Sink(SinkBase base) : SinkBase(std::move(base)) {}
};

struct DeleteLater {
    void operator()(QObject* o) const
    {
        if (o)
            o->deleteLater();
    }
};

} // namespace detail

// A stream of values, errors and an optional end. A Stream is a cheap handle: each
// listen subscribes anew to its source, so operators build one pipeline per listener
// and a replaying subject gives each listener its latest value.
template <class T>
class Stream {
public:
    using value_type = T;
    using Sink = detail::Sink<T>;
    using Source = std::function<void(const Sink&)>;

    // A stream that never emits.
    Stream() = default;
    explicit Stream(Source source) : source_(std::move(source)) {}

    [[nodiscard]] Subscription listen(std::function<void(const T&)> onData,
                                      std::function<void(const Error&)> onError = {},
                                      std::function<void()> onDone = {}) const
    {
        auto state = std::make_shared<detail::SubState>();
        subscribe(Sink(state, std::make_shared<Observer<T>>(std::move(onData), std::move(onError), std::move(onDone))));
        return Subscription(state);
    }

    // Listens for as long as the owner lives.
    void listen(QObject* owner, std::function<void(const T&)> onData,
                std::function<void(const Error&)> onError = {}, std::function<void()> onDone = {}) const
    {
        listen(std::move(onData), std::move(onError), std::move(onDone)).bindTo(owner);
    }

    void subscribe(const Sink& sink) const
    {
        if (source_) {
            try {
                source_(sink);
            } catch (...) {
                sink.error(std::current_exception());
            }
        }
    }

    // ---- operators -------------------------------------------------------------

    template <class F>
    auto map(F f) const
    {
        using R = std::decay_t<std::invoke_result_t<F, const T&>>;
        auto self = *this;
        return Stream<R>([self, f](const detail::Sink<R>& down) {
            self.subscribe(down.template upstream<T>([down, f](const T& v) mutable {
                std::optional<R> r;
                try {
                    r.emplace(f(v));
                } catch (...) {
                    down.error(std::current_exception());
                    return;
                }
                down.data(*r);
            }));
        });
    }

    template <class P>
    Stream<T> where(P predicate) const
    {
        auto self = *this;
        return Stream<T>([self, predicate](const Sink& down) {
            self.subscribe(down.template upstream<T>([down, predicate](const T& v) mutable {
                bool keep = false;
                try {
                    keep = predicate(v);
                } catch (...) {
                    down.error(std::current_exception());
                    return;
                }
                if (keep)
                    down.data(v);
            }));
        });
    }

    // Drops a value equal to the one emitted just before it (distinct until changed).
    Stream<T> distinct() const
    {
        return distinct([](const T& a, const T& b) { return a == b; });
    }

    template <class Eq>
    Stream<T> distinct(Eq equal) const
    {
        auto self = *this;
        return Stream<T>([self, equal](const Sink& down) {
            auto last = std::make_shared<std::optional<T>>();
            self.subscribe(down.template upstream<T>([down, equal, last](const T& v) mutable {
                if (*last && equal(**last, v))
                    return;
                *last = v;
                down.data(v);
            }));
        });
    }

    Stream<T> distinctUntilChanged() const { return distinct(); }

    Stream<T> skip(int count) const
    {
        auto self = *this;
        return Stream<T>([self, count](const Sink& down) {
            auto left = std::make_shared<int>(count);
            self.subscribe(down.template upstream<T>([down, left](const T& v) {
                if (*left > 0) {
                    --*left;
                    return;
                }
                down.data(v);
            }));
        });
    }

    Stream<T> take(int count) const
    {
        auto self = *this;
        return Stream<T>([self, count](const Sink& down) {
            if (count <= 0) {
                down.done();
                return;
            }
            auto left = std::make_shared<int>(count);
            self.subscribe(down.template upstream<T>([down, left](const T& v) {
                if (*left <= 0)
                    return;
                --*left;
                down.data(v);
                if (*left == 0)
                    down.done();
            }));
        });
    }

    // Emits the value first, then the stream's own events.
    Stream<T> startWith(T value) const
    {
        auto self = *this;
        return Stream<T>([self, value](const Sink& down) {
            down.data(value);
            self.subscribe(down.template upstream<T>([down](const T& v) { down.data(v); }));
        });
    }

    // Handles errors here: they reach the handler and go no further.
    Stream<T> handleError(std::function<void(const Error&)> handler) const
    {
        auto self = *this;
        return Stream<T>([self, handler](const Sink& down) {
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [down](const T& v) { down.data(v); };
            obs->onError = [handler](const Error& e) {
                if (handler)
                    handler(e);
            };
            obs->onDone = [down]() { down.done(); };
            self.subscribe(Sink(detail::childOf(down.state()), obs));
        });
    }

    // Delivers every event after the current action has returned (on the scheduler).
    Stream<T> deferred() const
    {
        auto self = *this;
        return Stream<T>([self](const Sink& down) {
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [down](const T& v) { Scheduler::post([down, v]() { down.data(v); }); };
            obs->onError = [down](const Error& e) { Scheduler::post([down, e]() { down.error(e); }); };
            obs->onDone = [down]() { Scheduler::post([down]() { down.done(); }); };
            self.subscribe(Sink(detail::childOf(down.state()), obs));
        });
    }

    // Emits the latest value once no other value has arrived for the given time.
    // Errors pass at once; at the end of the stream a waiting value is emitted first.
    Stream<T> debounce(int milliseconds) const
    {
        auto self = *this;
        return Stream<T>([self, milliseconds](const Sink& down) {
            struct State {
                std::unique_ptr<QTimer, detail::DeleteLater> timer;
                std::optional<T> pending;
            };
            auto st = std::make_shared<State>();
            st->timer.reset(new QTimer());
            st->timer->setSingleShot(true);
            st->timer->setInterval(milliseconds);
            std::weak_ptr<State> weak = st;
            QObject::connect(st->timer.get(), &QTimer::timeout, [weak, down]() {
                auto s = weak.lock();
                if (!s || !s->pending)
                    return;
                auto v = std::move(*s->pending);
                s->pending.reset();
                down.data(v);
            });
            down.state()->addTeardown([st]() {
                st->timer->stop();
                st->timer.reset();
            });
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [weak](const T& v) {
                if (auto s = weak.lock()) {
                    s->pending = v;
                    if (s->timer)
                        s->timer->start();
                }
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [weak, down]() {
                if (auto s = weak.lock()) {
                    if (s->pending) {
                        auto v = std::move(*s->pending);
                        s->pending.reset();
                        down.data(v);
                    }
                }
                down.done();
            };
            self.subscribe(Sink(detail::childOf(down.state()), obs));
        });
    }

    // Maps every value through an asynchronous function; results come in the order of
    // the values, one operation at a time (later values wait).
    template <class F>
    auto asyncMap(F f) const
    {
        using FR = std::decay_t<std::invoke_result_t<F, const T&>>;
        static_assert(IsFuture<FR>::value, "asyncMap needs a function that returns a Future");
        using R = typename FR::value_type;
        auto self = *this;
        return Stream<R>([self, f](const detail::Sink<R>& down) {
            struct State {
                std::deque<T> queue;
                bool busy = false;
                bool upstreamDone = false;
            };
            auto st = std::make_shared<State>();
            auto pump = std::make_shared<std::function<void()>>();
            std::weak_ptr<std::function<void()>> weakPump = pump;
            *pump = [st, down, f, weakPump]() mutable {
                while (!st->busy && !st->queue.empty() && down.active()) {
                    T v = std::move(st->queue.front());
                    st->queue.pop_front();
                    st->busy = true;
                    FR fut;
                    try {
                        fut = f(v);
                    } catch (...) {
                        fut = FR::failed(std::current_exception());
                    }
                    fut.then(
                        [st, down, weakPump](const R& r) {
                            st->busy = false;
                            down.data(r);
                            if (auto p = weakPump.lock())
                                (*p)();
                        },
                        [st, down, weakPump](const Error& e) {
                            st->busy = false;
                            down.error(e);
                            if (auto p = weakPump.lock())
                                (*p)();
                        });
                }
                if (!st->busy && st->queue.empty() && st->upstreamDone)
                    down.done();
            };
            down.state()->addTeardown([pump]() { *pump = nullptr; });
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [st, weakPump](const T& v) {
                st->queue.push_back(v);
                if (auto p = weakPump.lock(); p && *p)
                    (*p)();
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, weakPump]() {
                st->upstreamDone = true;
                if (auto p = weakPump.lock(); p && *p)
                    (*p)();
            };
            self.subscribe(detail::Sink<T>(detail::childOf(down.state()), obs));
        });
    }

    // Maps every value through an asynchronous function and keeps only the result of the
    // latest value: a result that arrives after a newer value is dropped.
    template <class F>
    auto switchMap(F f) const
    {
        using FR = std::decay_t<std::invoke_result_t<F, const T&>>;
        static_assert(IsFuture<FR>::value, "switchMap needs a function that returns a Future");
        using R = typename FR::value_type;
        auto self = *this;
        return Stream<R>([self, f](const detail::Sink<R>& down) {
            struct State {
                quint64 generation = 0;
                int pending = 0;
                bool upstreamDone = false;
            };
            auto st = std::make_shared<State>();
            auto finishIfDone = [st, down]() {
                if (st->upstreamDone && st->pending == 0)
                    down.done();
            };
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [st, down, f, finishIfDone](const T& v) mutable {
                const auto gen = ++st->generation;
                ++st->pending;
                FR fut;
                try {
                    fut = f(v);
                } catch (...) {
                    fut = FR::failed(std::current_exception());
                }
                fut.then(
                    [st, down, gen, finishIfDone](const R& r) {
                        --st->pending;
                        if (gen == st->generation)
                            down.data(r);
                        finishIfDone();
                    },
                    [st, down, gen, finishIfDone](const Error& e) {
                        --st->pending;
                        if (gen == st->generation)
                            down.error(e);
                        finishIfDone();
                    });
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, finishIfDone]() {
                st->upstreamDone = true;
                finishIfDone();
            };
            self.subscribe(detail::Sink<T>(detail::childOf(down.state()), obs));
        });
    }

    // The first value, as a future (fails with the first error, or when the stream ends
    // without a value).
    Future<T> first() const
    {
        Promise<T> promise;
        auto state = std::make_shared<detail::SubState>();
        auto obs = std::make_shared<Observer<T>>();
        obs->onData = [promise, state](const T& v) {
            promise.resolve(v);
            state->cancel();
        };
        obs->onError = [promise, state](const Error& e) {
            promise.reject(e);
            state->cancel();
        };
        obs->onDone = [promise]() { promise.reject(makeError(std::runtime_error("Stream ended without a value"))); };
        subscribe(Sink(state, obs));
        return promise.future();
    }

private:
    Source source_;
};

// ---- sources -------------------------------------------------------------------

// One value, then the end.
template <class T>
Stream<T> just(T value)
{
    return Stream<T>([value](const detail::Sink<T>& down) {
        down.data(value);
        down.done();
    });
}

// No values, only the end.
template <class T>
Stream<T> empty()
{
    return Stream<T>([](const detail::Sink<T>& down) { down.done(); });
}

// The value of a future, then the end.
template <class T>
Stream<T> fromFuture(Future<T> future)
{
    return Stream<T>([future](const detail::Sink<T>& down) {
        future.then(
            [down](const T& v) {
                down.data(v);
                down.done();
            },
            [down](const Error& e) {
                down.error(e);
                down.done();
            });
    });
}

// ---- combinations --------------------------------------------------------------

// The latest value of every input, each time any input emits, once all have a value.
// Ends when every input has ended.
template <class... Ts>
Stream<std::tuple<Ts...>> combineLatestTuple(Stream<Ts>... streams)
{
    using Tuple = std::tuple<Ts...>;
    constexpr std::size_t N = sizeof...(Ts);
    return Stream<Tuple>([streams...](const detail::Sink<Tuple>& down) {
        struct State {
            std::tuple<std::optional<Ts>...> values;
            std::size_t done = 0;
        };
        auto st = std::make_shared<State>();
        auto emitIfComplete = [st, down]() {
            const bool complete = std::apply([](const auto&... v) { return (v.has_value() && ...); }, st->values);
            if (complete)
                down.data(std::apply([](const auto&... v) { return Tuple(*v...); }, st->values));
        };
        auto subscribeOne = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& stream) {
            using U = std::tuple_element_t<I, Tuple>;
            auto obs = std::make_shared<Observer<U>>();
            obs->onData = [st, emitIfComplete](const U& v) mutable {
                std::get<I>(st->values) = v;
                emitIfComplete();
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, down]() {
                if (++st->done == N)
                    down.done();
            };
            stream.subscribe(detail::Sink<U>(detail::childOf(down.state()), obs));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<std::size_t, I>{}, std::get<I>(std::tie(streams...))), ...);
        }(std::index_sequence_for<Ts...>{});
    });
}

namespace detail {
template <class S>
struct StreamOf {
    using type = Stream<typename std::decay_t<S>::value_type>;
};
} // namespace detail

namespace detail {
// combineLatest's work: the combiner reads the stored latest values in place, so a large
// value (a whole catalogue) is not copied into a tuple on every emission.
template <class F, class... Ts>
auto combineLatestWith(F f, Stream<Ts>... streams)
{
    using R = std::decay_t<std::invoke_result_t<F, const Ts&...>>;
    constexpr std::size_t N = sizeof...(Ts);
    return Stream<R>([f, streams...](const Sink<R>& down) {
        struct State {
            std::tuple<std::optional<Ts>...> values;
            std::size_t done = 0;
        };
        auto st = std::make_shared<State>();
        auto emitIfComplete = [st, down, f]() mutable {
            const bool complete = std::apply([](const auto&... v) { return (v.has_value() && ...); }, st->values);
            if (!complete)
                return;
            std::optional<R> r;
            try {
                r.emplace(std::apply([&f](const auto&... v) { return std::invoke(f, *v...); }, st->values));
            } catch (...) {
                down.error(std::current_exception());
                return;
            }
            down.data(*r);
        };
        auto subscribeOne = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& stream) {
            using U = std::tuple_element_t<I, std::tuple<Ts...>>;
            auto obs = std::make_shared<Observer<U>>();
            obs->onData = [st, emitIfComplete](const U& v) mutable {
                std::get<I>(st->values) = v;
                emitIfComplete();
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, down]() {
                if (++st->done == N)
                    down.done();
            };
            stream.subscribe(Sink<U>(childOf(down.state()), obs));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<std::size_t, I>{}, std::get<I>(std::tie(streams...))), ...);
        }(std::index_sequence_for<Ts...>{});
    });
}
} // namespace detail

// combineLatest(a, b, c, [](const A&, const B&, const C&) { ... }): the combiner is the
// last argument and gets the latest value of every input, each time any input emits, once
// all have a value. Ends when every input has ended.
template <class... Args>
auto combineLatest(const Args&... args)
{
    constexpr std::size_t N = sizeof...(Args) - 1;
    static_assert(N >= 1, "combineLatest needs at least one stream and a combiner");
    auto all = std::tie(args...);
    auto f = std::get<N>(all);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return detail::combineLatestWith(
            f, typename detail::StreamOf<std::tuple_element_t<I, std::tuple<Args...>>>::type(std::get<I>(all))...);
    }(std::make_index_sequence<N>{});
}

// The latest value of every stream of a list, as a list, once all have a value.
// An empty list ends at once without a value.
template <class T>
Stream<std::vector<T>> combineLatestList(std::vector<Stream<T>> streams)
{
    return Stream<std::vector<T>>([streams](const detail::Sink<std::vector<T>>& down) {
        if (streams.empty()) {
            down.done();
            return;
        }
        struct State {
            std::vector<std::optional<T>> values;
            std::size_t done = 0;
        };
        auto st = std::make_shared<State>();
        st->values.resize(streams.size());
        for (std::size_t i = 0; i < streams.size(); ++i) {
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [st, down, i](const T& v) {
                st->values[i] = v;
                for (const auto& x : st->values)
                    if (!x)
                        return;
                std::vector<T> out;
                out.reserve(st->values.size());
                for (const auto& x : st->values)
                    out.push_back(*x);
                down.data(out);
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, down, n = streams.size()]() {
                if (++st->done == n)
                    down.done();
            };
            streams[i].subscribe(detail::Sink<T>(detail::childOf(down.state()), obs));
        }
    });
}

// Pairs the n-th values of every input. Ends when an input has ended and its values are used up.
template <class... Ts>
Stream<std::tuple<Ts...>> zip(Stream<Ts>... streams)
{
    using Tuple = std::tuple<Ts...>;
    return Stream<Tuple>([streams...](const detail::Sink<Tuple>& down) {
        struct State {
            std::tuple<std::deque<Ts>...> queues;
            std::array<bool, sizeof...(Ts)> ended{};
        };
        auto st = std::make_shared<State>();
        auto tryEmit = [st, down]() {
            while (true) {
                const bool ready = std::apply([](const auto&... q) { return (!q.empty() && ...); }, st->queues);
                if (!ready)
                    break;
                Tuple t = std::apply([](auto&... q) { return Tuple(q.front()...); }, st->queues);
                std::apply([](auto&... q) { (q.pop_front(), ...); }, st->queues);
                down.data(t);
            }
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                if (((st->ended[I] && std::get<I>(st->queues).empty()) || ...))
                    down.done();
            }(std::index_sequence_for<Ts...>{});
        };
        auto subscribeOne = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& stream) {
            using U = std::tuple_element_t<I, Tuple>;
            auto obs = std::make_shared<Observer<U>>();
            obs->onData = [st, tryEmit](const U& v) {
                std::get<I>(st->queues).push_back(v);
                tryEmit();
            };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [st, tryEmit]() {
                st->ended[I] = true;
                tryEmit();
            };
            stream.subscribe(detail::Sink<U>(detail::childOf(down.state()), obs));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<std::size_t, I>{}, std::get<I>(std::tie(streams...))), ...);
        }(std::index_sequence_for<Ts...>{});
    });
}

// Every event of every input as it comes (the newest value wins). Ends when all have ended.
template <class T>
Stream<T> merge(std::vector<Stream<T>> streams)
{
    return Stream<T>([streams](const detail::Sink<T>& down) {
        if (streams.empty()) {
            down.done();
            return;
        }
        auto ended = std::make_shared<std::size_t>(0);
        for (const auto& s : streams) {
            auto obs = std::make_shared<Observer<T>>();
            obs->onData = [down](const T& v) { down.data(v); };
            obs->onError = [down](const Error& e) { down.error(e); };
            obs->onDone = [down, ended, n = streams.size()]() {
                if (++*ended == n)
                    down.done();
            };
            s.subscribe(detail::Sink<T>(detail::childOf(down.state()), obs));
        }
    });
}

template <class T, class... More>
Stream<T> merge(const Stream<T>& first, const More&... more)
{
    return merge(std::vector<Stream<T>>{first, Stream<T>(more)...});
}

} // namespace olp::rx
