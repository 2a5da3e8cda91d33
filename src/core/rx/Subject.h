#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "core/rx/Stream.h"

namespace olp::rx {

// When listeners of a subject get its events: at once (the default), or after the
// current action has returned.
enum class Delivery { Sync, Deferred };

namespace detail {

template <class T>
struct Event {
    enum Kind { Data, Failure, End } kind = Data;
    std::optional<T> value;
    Error error;
    std::uint64_t seq = 0;
};

// The shared core of a subject: its listeners, its latest event (for replay) and a
// queue that keeps events in order when a listener adds to the subject it listens to.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    SubjectCore(bool replay, Delivery delivery) : replay_(replay), delivery_(delivery) {}

    void attach(const Sink<T>& sink)
    {
        if (replay_ && latest_.kind != Event<T>::End && (latest_.value || latest_.error)) {
            const Event<T> replayed = latest_;
            deliverTo(sink, replayed);
        }
        if (closed_) {
            if (delivery_ == Delivery::Deferred)
                Scheduler::post([sink]() { sink.done(); });
            else
                sink.done();
            return;
        }
        const auto id = nextId_++;
        listeners_.push_back(Entry{id, seq_, sink});
        std::weak_ptr<SubjectCore> weak = this->shared_from_this();
        sink.state()->addTeardown([weak, id]() {
            if (auto core = weak.lock())
                core->detach(id);
        });
    }

    void add(const T& value)
    {
        if (closed_)
            throw std::logic_error("Cannot add to a closed subject");
        Event<T> e;
        e.kind = Event<T>::Data;
        e.value = value;
        e.seq = ++seq_;
        if (replay_) {
            latest_ = e;
        }
        dispatch(std::move(e));
    }

    void addError(const Error& error)
    {
        if (closed_)
            throw std::logic_error("Cannot add to a closed subject");
        Event<T> e;
        e.kind = Event<T>::Failure;
        e.error = error;
        e.seq = ++seq_;
        if (replay_) {
            // The last value stays readable; a new listener gets the error as the latest event.
            latest_.error = error;
            latest_.kind = Event<T>::Failure;
            latest_.seq = e.seq;
        }
        dispatch(std::move(e));
    }

    void close()
    {
        if (closed_)
            return;
        closed_ = true;
        Event<T> e;
        e.kind = Event<T>::End;
        e.seq = ++seq_;
        dispatch(std::move(e));
    }

    // Ends every current subscription (each gets its done event) and keeps the subject
    // open: later listeners attach as usual and get the latest event.
    void endListeners()
    {
        const auto ended = std::move(listeners_);
        listeners_.clear();
        for (const auto& l : ended)
            l.sink.done();
    }

    bool closed() const { return closed_; }
    bool hasListener() const
    {
        for (const auto& l : listeners_)
            if (l.sink.active())
                return true;
        return false;
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    bool replays() const { return replay_; }
    // The latest event, replayed to new listeners of a replaying subject.
    Event<T> latest_;

private:
    struct Entry {
        std::uint64_t id;
        std::uint64_t since; // events up to this number were already replayed or missed
        Sink<T> sink;
    };

    void detach(std::uint64_t id)
    {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
        }
    }

    void deliverTo(const Sink<T>& sink, const Event<T>& e)
    {
        if (delivery_ == Delivery::Deferred) {
            Scheduler::post([sink, e]() { deliverNow(sink, e); });
        } else {
            deliverNow(sink, e);
        }
    }

    static void deliverNow(const Sink<T>& sink, const Event<T>& e)
    {
        switch (e.kind) {
        case Event<T>::Data:
            sink.data(*e.value);
            break;
        case Event<T>::Failure:
            sink.error(e.error);
            break;
        case Event<T>::End:
            sink.done();
            break;
        }
    }

    void dispatch(Event<T> e)
    {
        if (delivery_ == Delivery::Deferred) {
            auto self = this->shared_from_this();
            Scheduler::post([self, e]() { self->fanOut(e); });
            return;
        }
        queue_.push_back(std::move(e));
        if (dispatching_)
            return;
        dispatching_ = true;
        while (!queue_.empty()) {
            Event<T> next = std::move(queue_.front());
            queue_.pop_front();
            fanOut(next);
        }
        dispatching_ = false;
    }

    void fanOut(const Event<T>& e)
    {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) {
            if (e.seq <= l.since)
                continue;
            deliverNow(l.sink, e);
        }
        if (e.kind == Event<T>::End)
            listeners_.clear();
    }

    bool replay_;
    Delivery delivery_;
    bool closed_ = false;
    bool dispatching_ = false;
    std::uint64_t seq_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Entry> listeners_;
    std::deque<Event<T>> queue_;
};

} // namespace detail

// A broadcast subject: every listener gets the events added after it started listening.
// Copies share one subject.
template <class T>
class PublishSubject : public Stream<T> {
public:
    explicit PublishSubject(Delivery delivery = Delivery::Sync)
        : PublishSubject(std::make_shared<detail::SubjectCore<T>>(false, delivery))
    {
    }

    void add(const T& value) { core_->add(value); }
    void addError(const Error& error) { core_->addError(error); }
    void close() { core_->close(); }
    // Ends every current subscription; the subject stays open for new listeners.
    void endListeners() { core_->endListeners(); }
    bool isClosed() const { return core_->closed(); }
    bool hasListener() const { return core_->hasListener(); }
    const Stream<T>& stream() const { return *this; }

protected:
    explicit PublishSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Stream<T>([weak = std::weak_ptr<detail::SubjectCore<T>>(core)](const detail::Sink<T>& sink) {
              if (auto c = weak.lock())
                  c->attach(sink);
          }),
          core_(std::move(core))
    {
    }
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

template <class T>
class ValueStream;

// A replaying subject: a new listener gets the latest event at once, then every later
// one. hasValue() tells a subject that was never given a value from one that was given
// an empty one (use an optional or pointer type for "set to nothing").
template <class T>
class BehaviorSubject : public Stream<T> {
public:
    explicit BehaviorSubject(Delivery delivery = Delivery::Sync)
        : BehaviorSubject(std::make_shared<detail::SubjectCore<T>>(true, delivery))
    {
    }
    // A subject that starts with a value.
    static BehaviorSubject seeded(T value, Delivery delivery = Delivery::Sync)
    {
        BehaviorSubject s(delivery);
        s.add(value);
        return s;
    }

    void add(const T& value) { core_->add(value); }
    void addError(const Error& error) { core_->addError(error); }
    void close() { core_->close(); }

    bool hasValue() const { return core_->latest_.value.has_value(); }
    bool hasError() const { return core_->latest_.kind == detail::Event<T>::Failure; }
    // The latest value; throws when the subject has none.
    const T& value() const
    {
        if (!core_->latest_.value)
            throw std::logic_error("Subject has no value");
        return *core_->latest_.value;
    }
    std::optional<T> valueOrNull() const { return core_->latest_.value; }
    T valueOr(T fallback) const { return core_->latest_.value ? *core_->latest_.value : std::move(fallback); }

    // Emits the latest value again (after it was changed in place, for shared objects).
    void refresh()
    {
        if (hasValue())
            add(value());
    }
    // Changes the latest value in place and emits it.
    template <class F>
    void update(F change)
    {
        if (!core_->latest_.value)
            throw std::logic_error("Subject has no value");
        T copy = *core_->latest_.value;
        change(copy);
        add(copy);
    }

    // Forgets the latest value without telling anyone: the subject reads as never set
    // again (a fresh client in tests).
    void forget() { core_->latest_ = detail::Event<T>{}; }
    // Ends every current subscription without telling a value; the subject stays open and
    // replays its latest value to new listeners.
    void endListeners() { core_->endListeners(); }

    bool isClosed() const { return core_->closed(); }
    bool hasListener() const { return core_->hasListener(); }
    const Stream<T>& stream() const { return *this; }

private:
    explicit BehaviorSubject(std::shared_ptr<detail::SubjectCore<T>> core)
        : Stream<T>([weak = std::weak_ptr<detail::SubjectCore<T>>(core)](const detail::Sink<T>& sink) {
              if (auto c = weak.lock())
                  c->attach(sink);
          }),
          core_(std::move(core))
    {
    }
    template <class>
    friend class ValueStream;
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

// A read-only view of a replaying subject: it can be listened to and its latest value read,
// but nothing can be added through it. A bloc keeps its subjects private and hands out
// these views (the subject converts to one):
//
//     rx::ValueStream<bool> loading() const { return loading_; }
//
// A default-constructed view never emits and has no value.
template <class T>
class ValueStream : public Stream<T> {
public:
    ValueStream() = default;
    ValueStream(const BehaviorSubject<T>& subject) : Stream<T>(subject.stream()), core_(subject.core_) {}

    bool hasValue() const { return core_ && core_->latest_.value.has_value(); }
    bool hasError() const { return core_ && core_->latest_.kind == detail::Event<T>::Failure; }
    // The latest value; throws when the subject has none.
    const T& value() const
    {
        if (!hasValue())
            throw std::logic_error("Subject has no value");
        return *core_->latest_.value;
    }
    std::optional<T> valueOrNull() const { return core_ ? core_->latest_.value : std::nullopt; }
    T valueOr(T fallback) const { return hasValue() ? *core_->latest_.value : std::move(fallback); }
    const Stream<T>& stream() const { return *this; }

private:
    std::shared_ptr<const detail::SubjectCore<T>> core_;
};

// A single-listener stream: events added before anyone listens are kept and delivered,
// in order, to the one listener when it starts. A second listener is an error.
template <class T>
class StreamController : public Stream<T> {
public:
    StreamController() : StreamController(std::make_shared<Core>()) {}

    void add(const T& value) { core_->push(detail::Event<T>{detail::Event<T>::Data, value, {}, 0}); }
    void addError(const Error& error) { core_->push(detail::Event<T>{detail::Event<T>::Failure, std::nullopt, error, 0}); }
    void close() { core_->push(detail::Event<T>{detail::Event<T>::End, std::nullopt, {}, 0}); }
    bool hasListener() const { return core_->sink && core_->sink->active(); }
    bool isClosed() const { return core_->closed; }
    std::size_t bufferedCount() const { return core_->buffer.size(); }
    const Stream<T>& stream() const { return *this; }

private:
    struct Core {
        std::deque<detail::Event<T>> buffer;
        std::optional<detail::Sink<T>> sink;
        bool listenedTo = false;
        bool closed = false;

        void push(detail::Event<T> e)
        {
            if (closed)
                throw std::logic_error("Cannot add to a closed stream");
            if (e.kind == detail::Event<T>::End)
                closed = true;
            if (!listenedTo) {
                buffer.push_back(std::move(e));
                return;
            }
            if (sink)
                deliver(*sink, e);
        }

        static void deliver(const detail::Sink<T>& s, const detail::Event<T>& e)
        {
            switch (e.kind) {
            case detail::Event<T>::Data:
                s.data(*e.value);
                break;
            case detail::Event<T>::Failure:
                s.error(e.error);
                break;
            case detail::Event<T>::End:
                s.done();
                break;
            }
        }
    };

    explicit StreamController(std::shared_ptr<Core> core)
        : Stream<T>([weak = std::weak_ptr<Core>(core)](const detail::Sink<T>& sink) {
              auto c = weak.lock();
              if (!c)
                  return;
              if (c->listenedTo)
                  throw std::logic_error("Stream has already been listened to");
              c->listenedTo = true;
              c->sink = sink;
              auto buffered = std::move(c->buffer);
              c->buffer.clear();
              for (const auto& e : buffered)
                  Core::deliver(sink, e);
          }),
          core_(std::move(core))
    {
    }
    std::shared_ptr<Core> core_;
};

} // namespace olp::rx
