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

// One event of a subject, whatever its value type: the value is shared, so the latest
// event, the queue and deferred deliveries hold the one copy made when it was added.
struct Event {
    enum Kind { Data, Failure, End } kind = Data;
    std::shared_ptr<const void> value;
    Error error;
    std::uint64_t seq = 0;
};

// How a replaying subject keeps its latest value readable: one typed copy that every new
// value is assigned to in place, so a reference from value() stays good (and reads the newer
// value) after later adds, as with a plain member.
struct LatestSlot {
    std::shared_ptr<void> (*make)(const void* value);
    void (*assign)(void* slot, const void* value);
};

template <class T>
inline constexpr LatestSlot latestSlotOf{
    [](const void* value) -> std::shared_ptr<void> { return std::make_shared<T>(*static_cast<const T*>(value)); },
    [](void* slot, const void* value) { *static_cast<T*>(slot) = *static_cast<const T*>(value); },
};

// The shared core of a subject: its listeners, its latest event (for replay) and a
// queue that keeps events in order when a listener adds to the subject it listens to.
// Compiled once (Subject.cpp); the typed subjects only box and unbox values.
class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
public:
    // A replaying core is given the way to keep its latest value; a broadcast one is not.
    SubjectCore(const LatestSlot* latest, Delivery delivery) : latestSlot_(latest), delivery_(delivery) {}

    void attach(const SinkBase& sink);
    void add(std::shared_ptr<const void> value);
    void addError(const Error& error);
    void close();
    // Ends every current subscription (each gets its done event) and keeps the subject
    // open: later listeners attach as usual and get the latest event.
    void endListeners();

    bool closed() const { return closed_; }
    bool hasListener() const;
    std::size_t listenerCount() const { return listeners_.size(); }
    bool replays() const { return latestSlot_ != nullptr; }

    // The latest value of a replaying subject, or null when it has none.
    const void* latestValue() const { return latestValue_.get(); }
    bool latestIsError() const { return latest_.kind == Event::Failure; }
    // Forgets the latest event without telling anyone.
    void forget()
    {
        latest_ = Event{};
        latestValue_.reset();
    }

    // A stream source that attaches its sinks to this core while it lives.
    static void attachTo(const std::weak_ptr<SubjectCore>& core, const SinkBase& sink);
    // Hands one event to one sink now.
    static void deliverNow(const SinkBase& sink, const Event& e);

private:
    struct Entry {
        std::uint64_t id;
        std::uint64_t since; // events up to this number were already replayed or missed
        SinkBase sink;
    };

    void detach(std::uint64_t id);
    void deliverTo(const SinkBase& sink, const Event& e);
    void dispatch(Event e);
    void fanOut(const Event& e);

    const LatestSlot* latestSlot_;
    Delivery delivery_;
    bool closed_ = false;
    bool dispatching_ = false;
    std::uint64_t seq_ = 0;
    std::uint64_t nextId_ = 1;
    Event latest_;
    std::shared_ptr<void> latestValue_;
    std::vector<Entry> listeners_;
    std::deque<Event> queue_;
};

// The core of a single-listener stream: events wait in a buffer until it is listened to.
class ControllerCore {
public:
    void push(Event e);
    // The one listener starts: it gets the buffered events. A second listener is an error.
    void listen(const SinkBase& sink);
    bool hasListener() const { return sink_ && sink_->active(); }
    bool closed() const { return closed_; }
    std::size_t bufferedCount() const { return buffer_.size(); }

    static void listenTo(const std::weak_ptr<ControllerCore>& core, const SinkBase& sink);

private:
    std::deque<Event> buffer_;
    std::optional<SinkBase> sink_;
    bool listenedTo_ = false;
    bool closed_ = false;
};

template <class T>
std::shared_ptr<const void> box(const T& value)
{
    return std::make_shared<const T>(value);
}

} // namespace detail

// A broadcast subject: every listener gets the events added after it started listening.
// Copies share one subject.
template <class T>
class PublishSubject : public Stream<T> {
public:
    explicit PublishSubject(Delivery delivery = Delivery::Sync)
        : PublishSubject(std::make_shared<detail::SubjectCore>(nullptr, delivery))
    {
    }

    void add(const T& value) { core_->add(detail::box(value)); }
    void addError(const Error& error) { core_->addError(error); }
    void close() { core_->close(); }
    // Ends every current subscription; the subject stays open for new listeners.
    void endListeners() { core_->endListeners(); }
    bool isClosed() const { return core_->closed(); }
    bool hasListener() const { return core_->hasListener(); }
    const Stream<T>& stream() const { return *this; }

protected:
    explicit PublishSubject(std::shared_ptr<detail::SubjectCore> core)
        : Stream<T>([weak = std::weak_ptr<detail::SubjectCore>(core)](const detail::Sink<T>& sink) {
              detail::SubjectCore::attachTo(weak, sink);
          }),
          core_(std::move(core))
    {
    }
    std::shared_ptr<detail::SubjectCore> core_;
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
        : BehaviorSubject(std::make_shared<detail::SubjectCore>(&detail::latestSlotOf<T>, delivery))
    {
    }
    // A subject that starts with a value.
    static BehaviorSubject seeded(T value, Delivery delivery = Delivery::Sync)
    {
        BehaviorSubject s(delivery);
        s.add(value);
        return s;
    }

    void add(const T& value) { core_->add(detail::box(value)); }
    void addError(const Error& error) { core_->addError(error); }
    void close() { core_->close(); }

    bool hasValue() const { return core_->latestValue() != nullptr; }
    bool hasError() const { return core_->latestIsError(); }
    // The latest value; throws when the subject has none.
    const T& value() const
    {
        if (!hasValue())
            throw std::logic_error("Subject has no value");
        return latest();
    }
    std::optional<T> valueOrNull() const { return hasValue() ? std::optional<T>(latest()) : std::nullopt; }
    T valueOr(T fallback) const { return hasValue() ? latest() : std::move(fallback); }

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
        if (!hasValue())
            throw std::logic_error("Subject has no value");
        T copy = latest();
        change(copy);
        add(copy);
    }

    // Forgets the latest value without telling anyone: the subject reads as never set
    // again (a fresh client in tests).
    void forget() { core_->forget(); }
    // Ends every current subscription without telling a value; the subject stays open and
    // replays its latest value to new listeners.
    void endListeners() { core_->endListeners(); }

    bool isClosed() const { return core_->closed(); }
    bool hasListener() const { return core_->hasListener(); }
    const Stream<T>& stream() const { return *this; }

private:
    explicit BehaviorSubject(std::shared_ptr<detail::SubjectCore> core)
        : Stream<T>([weak = std::weak_ptr<detail::SubjectCore>(core)](const detail::Sink<T>& sink) {
              detail::SubjectCore::attachTo(weak, sink);
          }),
          core_(std::move(core))
    {
    }
    const T& latest() const { return *static_cast<const T*>(core_->latestValue()); }
    template <class>
    friend class ValueStream;
    std::shared_ptr<detail::SubjectCore> core_;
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

    bool hasValue() const { return core_ && core_->latestValue() != nullptr; }
    bool hasError() const { return core_ && core_->latestIsError(); }
    // The latest value; throws when the subject has none.
    const T& value() const
    {
        if (!hasValue())
            throw std::logic_error("Subject has no value");
        return latest();
    }
    std::optional<T> valueOrNull() const { return hasValue() ? std::optional<T>(latest()) : std::nullopt; }
    T valueOr(T fallback) const { return hasValue() ? latest() : std::move(fallback); }
    const Stream<T>& stream() const { return *this; }

private:
    const T& latest() const { return *static_cast<const T*>(core_->latestValue()); }
    std::shared_ptr<const detail::SubjectCore> core_;
};

// A single-listener stream: events added before anyone listens are kept and delivered,
// in order, to the one listener when it starts. A second listener is an error.
template <class T>
class StreamController : public Stream<T> {
public:
    StreamController() : StreamController(std::make_shared<detail::ControllerCore>()) {}

    void add(const T& value) { core_->push(detail::Event{detail::Event::Data, detail::box(value), {}, 0}); }
    void addError(const Error& error) { core_->push(detail::Event{detail::Event::Failure, nullptr, error, 0}); }
    void close() { core_->push(detail::Event{detail::Event::End, nullptr, {}, 0}); }
    bool hasListener() const { return core_->hasListener(); }
    bool isClosed() const { return core_->closed(); }
    std::size_t bufferedCount() const { return core_->bufferedCount(); }
    const Stream<T>& stream() const { return *this; }

private:
    explicit StreamController(std::shared_ptr<detail::ControllerCore> core)
        : Stream<T>([weak = std::weak_ptr<detail::ControllerCore>(core)](const detail::Sink<T>& sink) {
              detail::ControllerCore::listenTo(weak, sink);
          }),
          core_(std::move(core))
    {
    }
    std::shared_ptr<detail::ControllerCore> core_;
};

} // namespace olp::rx
