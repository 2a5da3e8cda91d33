/*
 * Carries events from subjects and controllers to the sinks that listen to them. A subject numbers
 * each event, and dispatch either posts it or queues it; both ways end in fanOut, which skips
 * listeners that started at or after that number. attach replays the latest event before it
 * registers the sink. A controller buffers what is pushed until listen, then delivers directly.
 */
#include "core/rx/Subject.h"

namespace olp::rx::detail {

void SubjectCore::attachTo(const std::weak_ptr<SubjectCore>& core, const SinkBase& sink)
{
    if (auto c = core.lock())
        c->attach(sink);
}

void SubjectCore::attach(const SinkBase& sink)
{
    // A fresh latest_ already has kind Data, so only a value or error shows that there is
    // something to replay. close() leaves latest_ alone: after add(7) and close(), a late listener
    // of a replaying core gets 7, then done.
    if (latestSlot_ && latest_.kind != Event::End && (latest_.value || latest_.error)) {
        const Event replayed = latest_;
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
    std::weak_ptr<SubjectCore> weak = shared_from_this();
    // Must follow the push: on a subscription that is already cancelled the teardown runs at once
    // and has to find the entry to remove it.
    sink.state()->addTeardown([weak, id]() {
        if (auto core = weak.lock())
            core->detach(id);
    });
}

void SubjectCore::add(std::shared_ptr<const void> value)
{
    if (closed_)
        throw std::logic_error("Cannot add to a closed subject");
    Event e;
    e.kind = Event::Data;
    e.value = std::move(value);
    e.seq = ++seq_;
    if (latestSlot_) {
        latest_ = e;
        // The first value creates the slot; later ones are assigned into that same object, so its
        // address holds until forget().
        if (latestValue_)
            latestSlot_->assign(latestValue_.get(), e.value.get());
        else
            latestValue_ = latestSlot_->make(e.value.get());
    }
    dispatch(std::move(e));
}

void SubjectCore::addError(const Error& error)
{
    if (closed_)
        throw std::logic_error("Cannot add to a closed subject");
    Event e;
    e.kind = Event::Failure;
    e.error = error;
    e.seq = ++seq_;
    if (latestSlot_) {
        // The last value stays readable; a new listener gets the error as the latest event.
        latest_.error = error;
        latest_.kind = Event::Failure;
        latest_.seq = e.seq;
    }
    dispatch(std::move(e));
}

void SubjectCore::close()
{
    if (closed_)
        return;
    closed_ = true;
    Event e;
    e.kind = Event::End;
    e.seq = ++seq_;
    dispatch(std::move(e));
}

void SubjectCore::endListeners()
{
    const auto ended = std::move(listeners_);
    listeners_.clear();
    for (const auto& l : ended)
        l.sink.done();
}

bool SubjectCore::hasListener() const
{
    for (const auto& l : listeners_)
        if (l.sink.active())
            return true;
    return false;
}

void SubjectCore::detach(std::uint64_t id)
{
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->id == id) {
            listeners_.erase(it);
            return;
        }
    }
}

void SubjectCore::deliverTo(const SinkBase& sink, const Event& e)
{
    if (delivery_ == Delivery::Deferred)
        Scheduler::post([sink, e]() { deliverNow(sink, e); });
    else
        deliverNow(sink, e);
}

void SubjectCore::deliverNow(const SinkBase& sink, const Event& e)
{
    switch (e.kind) {
    case Event::Data:
        sink.dataUntyped(e.value.get());
        break;
    case Event::Failure:
        sink.error(e.error);
        break;
    case Event::End:
        sink.done();
        break;
    }
}

void SubjectCore::dispatch(Event e)
{
    if (delivery_ == Delivery::Deferred) {
        auto self = shared_from_this();
        Scheduler::post([self, e]() { self->fanOut(e); });
        return;
    }
    // A listener that adds during delivery only extends the queue, and the outer loop sends the
    // event on. If listener A adds 2 while handling 1, listener B still gets 1 before 2.
    queue_.push_back(std::move(e));
    if (dispatching_)
        return;
    dispatching_ = true;
    while (!queue_.empty()) {
        Event next = std::move(queue_.front());
        queue_.pop_front();
        fanOut(next);
    }
    dispatching_ = false;
}

void SubjectCore::fanOut(const Event& e)
{
    // A copy, because listeners may attach or detach during delivery and change listeners_.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot) {
        // Prevents a double delivery when deferred: a sink that attaches after event 1 was added
        // but before its posted fan-out has had it replayed, and its since is 1.
        if (e.seq <= l.since)
            continue;
        deliverNow(l.sink, e);
    }
    if (e.kind == Event::End)
        listeners_.clear();
}

void ControllerCore::push(Event e)
{
    if (closed_)
        throw std::logic_error("Cannot add to a closed stream");
    if (e.kind == Event::End)
        closed_ = true;
    // listenedTo_ is never reset, so events are not buffered again after the listener has
    // cancelled.
    if (!listenedTo_) {
        buffer_.push_back(std::move(e));
        return;
    }
    if (sink_)
        SubjectCore::deliverNow(*sink_, e);
}

void ControllerCore::listen(const SinkBase& sink)
{
    if (listenedTo_)
        throw std::logic_error("Stream has already been listened to");
    listenedTo_ = true;
    sink_ = sink;
    auto buffered = std::move(buffer_);
    buffer_.clear();
    for (const auto& e : buffered)
        SubjectCore::deliverNow(sink, e);
}

void ControllerCore::listenTo(const std::weak_ptr<ControllerCore>& core, const SinkBase& sink)
{
    if (auto c = core.lock())
        c->listen(sink);
}

} // namespace olp::rx::detail
