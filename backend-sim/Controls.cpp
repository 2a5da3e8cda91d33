/*
 * Steers how calls are answered: failures, empty answers, delays and holds set by method, plus a
 * record of the calls made. dispatch runs a reply at once, parks it until it is released, or
 * leaves it to the timer thread. One mutex guards the rules, queues and records, and changed_
 * wakes both the timer thread and waitForHeld. Replies and the listener run with the mutex
 * released, so they can call back into this class.
 */
#include "Controls.h"

#include <algorithm>

namespace olp::sim {

// "UpsertAccount" becomes "/UpsertAccount", and a full path stays as it is, so rules are stored in
// the two forms that ruleFor looks up.
std::string normalizeMethod(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return name;
    return "/" + name;
}

namespace {

// The rule set for a called method ("/package.Service/Method"): under its full path, or
// under its bare name as a command line gives it ("UpsertAccount").
template <typename Rules>
auto ruleFor(Rules& rules, const std::string& method)
{
    // The full path wins over the bare name. For "/a.B/Run" the second lookup is "/Run"; a slash
    // at position 0 means the name was already bare and has been tried.
    auto it = rules.find(method);
    if (it != rules.end())
        return it;
    const auto slash = method.rfind('/');
    return slash == std::string::npos || slash == 0 ? rules.end() : rules.find(method.substr(slash));
}

} // namespace

// The thread starts running timerLoop at once, so the members it uses must be declared ahead of
// timer_.
Controls::Controls() : timer_([this] { timerLoop(); }) {}

Controls::~Controls()
{
    // Waiting replies are run first, so none is lost when the thread ends. stopping_ is then set
    // under the lock so the thread can't miss it between its check and its wait.
    flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    timer_.join();
}

void Controls::fail(const std::string& method, grpc::StatusCode code, const std::string& message, int times)
{
    std::lock_guard lock(mutex_);
    // 0 removes the rule, a positive number fails that many calls, and a negative one fails calls
    // until the rule is removed.
    if (times == 0)
        failures_.erase(normalizeMethod(method));
    else
        failures_[normalizeMethod(method)] = Failure{code, message, times};
}

void Controls::answerEmpty(const std::string& method, bool on)
{
    std::lock_guard lock(mutex_);
    // false is stored rather than erased, so a full path set to false exempts that method from a
    // rule on its bare name. Delays of 0 and holds switched off work the same way.
    empty_[normalizeMethod(method)] = on;
}

void Controls::delay(const std::string& method, int milliseconds)
{
    std::lock_guard lock(mutex_);
    delays_[normalizeMethod(method)] = std::max(0, milliseconds);
}

void Controls::hold(const std::string& method, bool on)
{
    std::lock_guard lock(mutex_);
    holds_[normalizeMethod(method)] = on;
}

void Controls::clear()
{
    {
        std::lock_guard lock(mutex_);
        failures_.clear();
        empty_.clear();
        delays_.clear();
        holds_.clear();
    }
    // Called after the block because releaseAll takes the same lock. Delayed replies keep their
    // due time.
    releaseAll();
}

bool Controls::takeFailure(const std::string& method, grpc::Status* status)
{
    std::lock_guard lock(mutex_);
    auto it = ruleFor(failures_, method);
    if (it == failures_.end())
        return false;
    *status = grpc::Status(it->second.code, it->second.message);
    // With 2 left, the first call brings it to 1 and the second to 0, which erases the rule, so
    // the third call goes through. A negative count is not touched.
    if (it->second.remaining > 0 && --it->second.remaining == 0)
        failures_.erase(it);
    return true;
}

bool Controls::empty(const std::string& method) const
{
    std::lock_guard lock(mutex_);
    auto it = ruleFor(empty_, method);
    return it != empty_.end() && it->second;
}

void Controls::dispatch(int callId, const std::string& method, Reply reply)
{
    std::unique_lock lock(mutex_);
    // A hold is looked at before a delay, and a released reply is not delayed afterwards. Once
    // stopping_ is set neither applies, since no thread would be left to run the reply.
    if (auto h = ruleFor(holds_, method); h != holds_.end() && h->second && !stopping_) {
        held_.push_back(Held{callId, method, std::move(reply)});
        changed_.notify_all();
        return;
    }
    if (auto d = ruleFor(delays_, method); d != delays_.end() && d->second > 0 && !stopping_) {
        timed_.push_back(Timed{std::chrono::steady_clock::now() + std::chrono::milliseconds(d->second), std::move(reply)});
        changed_.notify_all();
        return;
    }
    lock.unlock();
    reply();
}

std::vector<int> Controls::held(const std::string& method) const
{
    std::lock_guard lock(mutex_);
    std::vector<int> out;
    for (const Held& h : held_)
        if (method.empty() || h.method == normalizeMethod(method))
            out.push_back(h.callId);
    return out;
}

bool Controls::waitForHeld(std::size_t count, std::chrono::milliseconds timeout, const std::string& method) const
{
    std::unique_lock lock(mutex_);
    const std::string m = method.empty() ? std::string() : normalizeMethod(method);
    // Counts the replies held at that moment, not those held in total, and returns false if the
    // timeout passes first.
    return changed_.wait_for(lock, timeout, [&] {
        return static_cast<std::size_t>(std::count_if(held_.begin(), held_.end(),
                   [&](const Held& h) { return m.empty() || h.method == m; }))
            >= count;
    });
}

bool Controls::release(int callId)
{
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(held_.begin(), held_.end(), [callId](const Held& h) { return h.callId == callId; });
        if (it == held_.end())
            return false;
        // Taking the reply out under the lock means two releases of the same call can't both run
        // it; the second returns false.
        reply = std::move(it->reply);
        held_.erase(it);
    }
    reply();
    return true;
}

void Controls::releaseAll(const std::string& method)
{
    std::vector<Reply> replies;
    {
        std::lock_guard lock(mutex_);
        const std::string m = method.empty() ? std::string() : normalizeMethod(method);
        for (auto it = held_.begin(); it != held_.end();) {
            if (m.empty() || it->method == m) {
                replies.push_back(std::move(it->reply));
                it = held_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& r : replies)
        r();
}

int Controls::record(CallRecord record)
{
    std::function<void(const CallRecord&)> listener;
    bool keep = false;
    {
        std::lock_guard lock(mutex_);
        // The id is given out even when recording is off, since callers get it back in either
        // case.
        record.id = nextCallId_++;
        listener = listener_;
        keep = recording_;
    }
    const int id = record.id;
    if (listener)
        listener(record);
    if (!keep)
        return id;
    const std::size_t bytes = record.request ? record.request->ByteSizeLong() : 0;
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(record));
    callBytes_.push_back(bytes);
    recordedBytes_ += bytes;
    // The oldest records go first until both limits are met. The newest one stays even if it alone
    // exceeds the byte limit. callBytes_ must stay in step with calls_, as its front is the size
    // subtracted.
    while (calls_.size() > 1 && (calls_.size() > kMaxRecords || recordedBytes_ > kMaxRecordedBytes)) {
        recordedBytes_ -= callBytes_.front();
        calls_.pop_front();
        callBytes_.pop_front();
    }
    return id;
}

std::vector<CallRecord> Controls::calls() const
{
    std::lock_guard lock(mutex_);
    return {calls_.begin(), calls_.end()};
}

void Controls::clearCalls()
{
    std::lock_guard lock(mutex_);
    calls_.clear();
    callBytes_.clear();
    recordedBytes_ = 0;
}

void Controls::setRecording(bool on)
{
    std::lock_guard lock(mutex_);
    recording_ = on;
    if (!on) {
        calls_.clear();
        callBytes_.clear();
        recordedBytes_ = 0;
    }
}

void Controls::setListener(std::function<void(const CallRecord&)> listener)
{
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// Runs what is waiting, held replies before delayed ones and regardless of due time. Holds and
// delays are dropped in the same locked step, so calls that follow are answered at once; failure
// and empty rules stay.
void Controls::flush()
{
    std::vector<Reply> replies;
    {
        std::lock_guard lock(mutex_);
        for (auto& h : held_)
            replies.push_back(std::move(h.reply));
        held_.clear();
        for (auto& t : timed_)
            replies.push_back(std::move(t.reply));
        timed_.clear();
        holds_.clear();
        delays_.clear();
    }
    for (auto& r : replies)
        r();
}

void Controls::timerLoop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (timed_.empty()) {
            changed_.wait(lock);
            continue;
        }
        auto next = std::min_element(timed_.begin(), timed_.end(),
            [](const Timed& a, const Timed& b) { return a.due < b.due; });
        if (next->due > std::chrono::steady_clock::now()) {
            // A newly queued reply also wakes this wait, and the loop then looks for the earliest
            // one again, so a shorter delay is not stuck behind a longer one.
            changed_.wait_until(lock, next->due);
            continue;
        }
        // The reply is moved out and its entry erased before unlocking, because another thread may
        // change timed_ and invalidate the iterator. It runs on this thread, so a slow reply holds
        // back the ones due after it.
        Reply reply = std::move(next->reply);
        timed_.erase(next);
        lock.unlock();
        reply();
        lock.lock();
    }
}

} // namespace olp::sim
