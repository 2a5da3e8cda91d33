/*
 * Exercises the reactive streams with small scripts: a test builds a subject, attaches a listener,
 * adds events and compares what was heard with a written list. Most tests record through one
 * helper that turns values, errors and the end into text, so order and kind are checked in a
 * single comparison. Replay and combining run as tables of cases; the rest covers errors,
 * ordering, deferral, time and lifetime. Delivery is expected inside the add call itself, except
 * where a test asks for deferred, debounced or promise-driven delivery and then drives the
 * scheduler, the event loop or the promise.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "core/Rx.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp::rx;

namespace {

// Collects every event a stream delivers, in order, as text ("1", "E:boom", "done").
struct Recorder {
    // Declared before the subscription, so it is destroyed after it: a callback never finds the
    // list already gone.
    std::vector<std::string> events;
    // Holds the listener alive for as long as the recorder lives. The callbacks capture this, so a
    // recorder must stay where it is once it listens.
    Subscription sub;

    // Callers name T themselves, which lets a subject or a view convert to Stream<T> at the call.
    // A replayed event arrives while s.listen is still running, before sub is assigned, so the
    // callbacks touch nothing but the list.
    template <class T>
    void listen(const Stream<T>& s)
    {
        sub = s.listen([this](const T& v) { events.push_back(text(v)); },
                       [this](const Error& e) { events.push_back("E:" + errorMessage(e).toStdString()); },
                       [this]() { events.push_back("done"); });
    }

    // The branches must be if constexpr: a plain if would also compile std::to_string for strings,
    // which has no such overload.
    template <class T>
    static std::string text(const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else if constexpr (std::is_same_v<T, QString>)
            return v.toStdString();
        else
            return std::to_string(v);
    }
};

// Recorded as "E:" and the message, so the default gives "E:boom".
Error boom(const char* what = "boom")
{
    return makeError(std::runtime_error(what));
}

using Strings = std::vector<std::string>;

// Tests whether add(1) compiles on an lvalue of S. With a const S it asks whether a const object
// accepts it.
template <class S>
concept CanAddTo = requires(S& s) { s.add(1); };

} // namespace

// ---- replay ---------------------------------------------------------------------

struct ReplayCase {
    // Shown when the comparison fails, because the generated test names carry just an index.
    const char* name;
    std::function<void(BehaviorSubject<int>&)> before; // done before the listener starts
    std::function<void(BehaviorSubject<int>&)> after;  // done after
    Strings expected;
};

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

// The listener joins between the two steps, so expected starts with what was replayed and goes on
// with what came live. For example add 1, add 2, listen, add 3 gives "2", "3": the 1 was overtaken
// before anyone listened.
TEST_P(ReplayTest, NewListenerGetsTheLatestEventThenLaterOnes)
{
    const auto& c = GetParam();
    BehaviorSubject<int> subject;
    c.before(subject);
    Recorder r;
    r.listen<int>(subject);
    c.after(subject);
    EXPECT_EQ(r.events, c.expected) << c.name;
}

// The error case shows that an error takes the place of the value in the replay but does not end
// the stream: 1 is not heard, the later 4 is. Tests are named by index because GoogleTest does not
// accept spaces or punctuation in names.
INSTANTIATE_TEST_SUITE_P(
    Rx, ReplayTest,
    ::testing::Values(
        ReplayCase{"never set: nothing until the first value", [](auto&) {}, [](auto& s) { s.add(1); }, {"1"}},
        ReplayCase{"only the latest is replayed", [](auto& s) { s.add(1); s.add(2); }, [](auto& s) { s.add(3); }, {"2", "3"}},
        ReplayCase{"an error after a value is the latest event", [](auto& s) { s.add(1); s.addError(boom()); },
                   [](auto& s) { s.add(4); }, {"E:boom", "4"}},
        ReplayCase{"a closed subject replays its value, then ends", [](auto& s) { s.add(7); s.close(); }, [](auto&) {},
                   {"7", "done"}},
        ReplayCase{"refresh emits the same value again", [](auto& s) { s.add(5); }, [](auto& s) { s.refresh(); }, {"5", "5"}},
        ReplayCase{"update changes the value in place and emits it", [](auto& s) { s.add(5); },
                   [](auto& s) { s.update([](int& v) { v += 1; }); }, {"5", "6"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The 1 is added while nobody listens and is lost; a BehaviorSubject would have replayed it.
TEST(Rx, PublishSubjectDoesNotReplay)
{
    PublishSubject<int> subject;
    subject.add(1);
    Recorder r;
    r.listen<int>(subject);
    subject.add(2);
    EXPECT_EQ(r.events, (Strings{"2"}));
}

// Ending listeners differs from closing: the mapped pipeline hears 1 * 10 and then its end, while
// the subject goes on taking values. The 2 added with no listener is still stored, which is why
// the later recorder starts with "2".
TEST(Rx, EndingTheListenersEndsTheirPipelinesAndLeavesTheSubjectOpen)
{
    BehaviorSubject<int> subject;
    subject.add(1);
    Recorder before;
    before.listen<int>(subject.map([](int v) { return v * 10; }));
    subject.endListeners();
    EXPECT_FALSE(subject.hasListener());
    subject.add(2);
    EXPECT_EQ(before.events, (Strings{"10", "done"}));
    EXPECT_FALSE(subject.isClosed());
    // A later listener gets the latest value and what follows.
    Recorder after;
    after.listen<int>(subject);
    subject.add(3);
    EXPECT_EQ(after.events, (Strings{"2", "3"}));

    PublishSubject<int> signal;
    Recorder published;
    published.listen<int>(signal);
    signal.endListeners();
    signal.add(4);
    EXPECT_EQ(published.events, (Strings{"done"}));
}

// Two levels of emptiness: hasValue() on the subject says whether anything was ever added,
// has_value() on the result says whether the added optional holds something. Adding nullopt makes
// the first true and leaves the second false.
TEST(Rx, NeverSetIsToldApartFromSetToNothing)
{
    BehaviorSubject<std::optional<int>> selected;
    EXPECT_FALSE(selected.hasValue());
    selected.add(std::nullopt);
    EXPECT_TRUE(selected.hasValue());
    EXPECT_FALSE(selected.value().has_value());
}

// Reading value() before anything was added throws, so code that may run that early needs valueOr
// or a hasValue check.
TEST(Rx, SeededSubjectAndValueAccess)
{
    auto s = BehaviorSubject<int>::seeded(3);
    EXPECT_EQ(s.value(), 3);
    EXPECT_EQ(BehaviorSubject<int>().valueOr(9), 9);
    EXPECT_THROW(BehaviorSubject<int>().value(), std::logic_error);
}

// A loop over a subject's list may add to the subject (selecting an entry re-emits it): the
// reference it holds stays readable and reads the newest value, through the subject and
// through a read-only view of it.
TEST(Rx, AReferenceToTheLatestValueStaysGoodAfterLaterAdds)
{
    BehaviorSubject<std::vector<QString>> s;
    s.add({QStringLiteral("a"), QStringLiteral("b")});
    const auto& fromSubject = s.value();
    // The view is a temporary that is gone after this statement. The reference outlives it because
    // the value lives with the subject, which the equal addresses below confirm.
    const auto& fromView = ValueStream<std::vector<QString>>(s).value();
    std::vector<std::vector<QString>> heard;
    auto sub = s.listen([&heard](const std::vector<QString>& v) { heard.push_back(v); });
    s.add({QString(200, QLatin1Char('x'))});
    s.refresh();
    ASSERT_EQ(fromSubject.size(), 1u);
    EXPECT_EQ(fromSubject.front().size(), 200);
    EXPECT_EQ(&fromSubject, &fromView);
    // Three deliveries: the replay of the two-entry list, the added one-entry list, and the same
    // list again from refresh.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].size(), 2u);
    EXPECT_EQ(heard[2], heard[1]);
}

TEST(Rx, AReadOnlyViewFollowsItsSubjectAndCannotAddToIt)
{
    // These are checked at compile time, so a change that lets a const subject or a view accept
    // values breaks the build instead of a test run.
    static_assert(CanAddTo<BehaviorSubject<int>>, "the subject takes values");
    static_assert(!CanAddTo<const BehaviorSubject<int>>, "adding is an action: a const subject is read only");
    static_assert(!CanAddTo<const PublishSubject<int>>, "so is a const publish subject");
    static_assert(!CanAddTo<ValueStream<int>>, "a view of it does not");
    static_assert(!std::is_convertible_v<ValueStream<int>, BehaviorSubject<int>>, "a view never becomes its subject again");

    // A view made without a subject behaves like a subject that was never set: reads fall back or
    // throw, and listening to it is allowed but delivers nothing.
    ValueStream<int> never;
    EXPECT_FALSE(never.hasValue());
    EXPECT_EQ(never.valueOr(4), 4);
    EXPECT_FALSE(never.valueOrNull());
    EXPECT_THROW(never.value(), std::logic_error);
    Recorder silent;
    silent.listen<int>(never);
    EXPECT_TRUE(silent.events.empty());

    BehaviorSubject<int> subject;
    const ValueStream<int> view = subject;
    EXPECT_FALSE(view.hasValue());
    subject.add(1);
    EXPECT_EQ(view.value(), 1) << "the view reads the subject's latest value, not a copy";
    Recorder r;
    r.listen<int>(view);
    subject.add(2);
    subject.addError(boom());
    EXPECT_EQ(r.events, (Strings{"1", "2", "E:boom"}));
    // Error state and last value are kept side by side: after the error, hasError() is true and
    // the 2 can still be read.
    EXPECT_TRUE(view.hasError());
    EXPECT_EQ(view.valueOrNull(), std::optional<int>(2)) << "the last value stays readable after an error";
    // Forgetting returns the subject to the never-set state, and the view sees it at once as it
    // reads through.
    subject.forget();
    EXPECT_FALSE(view.hasValue());
}

// ---- errors ----------------------------------------------------------------------

TEST(Rx, ErrorsPassThroughOperatorsAndTheStreamGoesOn)
{
    PublishSubject<int> subject;
    Recorder r;
    // Traced: 1 becomes 10 and fails v > 10; the error skips the three operators; the first 2
    // becomes 20 and is emitted; the second 20 equals the one before it and is dropped by
    // distinct.
    r.listen<int>(subject.map([](int v) { return v * 10; }).where([](int v) { return v > 10; }).distinct());
    subject.add(1);
    subject.addError(boom());
    subject.add(2);
    subject.add(2);
    EXPECT_EQ(r.events, (Strings{"E:boom", "20"}));
}

TEST(Rx, AThrowingMapperBecomesAnErrorEvent)
{
    PublishSubject<int> subject;
    Recorder r;
    // The exception stays inside the pipeline: its text arrives as an error event in the place of
    // the 2, and the subscription survives to deliver the 3.
    r.listen<int>(subject.map([](int v) {
        if (v == 2)
            throw std::runtime_error("bad two");
        return v;
    }));
    subject.add(1);
    subject.add(2);
    subject.add(3);
    EXPECT_EQ(r.events, (Strings{"1", "E:bad two", "3"}));
}

TEST(Rx, UnhandledErrorsAndThrowingListenersReachTheUncaughtHandler)
{
    std::vector<QString> uncaught;
    // The handler captures a local by reference, so it has to be removed before this test returns.
    // That is done ahead of the ASSERT below, which would otherwise leave early with the handler
    // still installed.
    setUncaughtErrorHandler([&](const Error& e) { uncaught.push_back(errorMessage(e)); });
    PublishSubject<int> subject;
    int seenByOther = 0;
    auto a = subject.listen([](int) { throw std::runtime_error("listener failed"); });
    auto b = subject.listen([&](int) { ++seenByOther; });
    subject.add(1);             // the throwing listener does not stop the second one
    subject.addError(boom("x")); // nobody handles errors
    setUncaughtErrorHandler({});
    EXPECT_EQ(seenByOther, 1);
    ASSERT_EQ(uncaught.size(), 3u); // thrown, then the error reaching each listener
    EXPECT_EQ(uncaught[0], QStringLiteral("listener failed"));
    EXPECT_EQ(uncaught[1], QStringLiteral("x"));
}

// ---- combine -------------------------------------------------------------------

struct CombineCase {
    const char* name;
    // Runs after the listener is attached: publish subjects do not replay, so earlier values would
    // be missed.
    std::function<void(PublishSubject<int>&, PublishSubject<std::string>&)> steps;
    Strings expected;
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

// The combiner joins the number and the text, so each recorded entry shows which pair was used:
// "2x" means a stood at 2 and b at "x".
TEST_P(CombineTest, EmitsOnceAllInputsHaveAValue)
{
    const auto& c = GetParam();
    PublishSubject<int> a;
    PublishSubject<std::string> b;
    Recorder r;
    r.listen<std::string>(combineLatest(a, b, [](int x, const std::string& y) { return std::to_string(x) + y; }));
    c.steps(a, b);
    EXPECT_EQ(r.events, c.expected) << c.name;
}

// An error does not wait for the other input: with b still empty, boom is passed on at once, and
// the a value of 1 is kept for the later "1z". Two closed inputs give one "done".
INSTANTIATE_TEST_SUITE_P(
    Rx, CombineTest,
    ::testing::Values(
        CombineCase{"nothing until both", [](auto& a, auto&) { a.add(1); a.add(2); }, {}},
        CombineCase{"first emission uses the latest of each",
                    [](auto& a, auto& b) { a.add(1); a.add(2); b.add("x"); }, {"2x"}},
        CombineCase{"every later change emits", [](auto& a, auto& b) { a.add(1); b.add("x"); b.add("y"); a.add(3); },
                    {"1x", "1y", "3y"}},
        CombineCase{"errors pass through", [](auto& a, auto& b) { a.add(1); b.addError(boom()); b.add("z"); },
                    {"E:boom", "1z"}},
        CombineCase{"ends when all inputs end", [](auto& a, auto& b) { a.add(1); b.add("x"); a.close(); b.close(); },
                    {"1x", "done"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Rx, CombineLatestOfNineStreams)
{
    std::vector<BehaviorSubject<int>> in(9);
    Recorder r;
    r.listen<int>(combineLatest(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8],
                                [](int a, int b, int c, int d, int e, int f, int g, int h, int i) {
                                    return a + b + c + d + e + f + g + h + i;
                                }));
    // Eight of nine inputs are set and nothing may come out yet. The ninth completes the set and
    // gives 8 * 1 + 100 = 108.
    for (int i = 0; i < 8; ++i)
        in[i].add(1);
    EXPECT_TRUE(r.events.empty());
    in[8].add(100);
    EXPECT_EQ(r.events, (Strings{"108"}));
}

// Both seeds are replayed during listen, yet just one result appears, since the first replay alone
// leaves the other input without a value.
TEST(Rx, CombineWithReplayingSubjectsEmitsAtOnce)
{
    auto a = BehaviorSubject<int>::seeded(1);
    auto b = BehaviorSubject<int>::seeded(2);
    Recorder r;
    r.listen<int>(combineLatest(a, b, [](int x, int y) { return x * 10 + y; }));
    EXPECT_EQ(r.events, (Strings{"12"}));
}

// The same four adds through three operators. The list waits for b and then uses the latest of
// each: 2 + 3, then 2 + 4. Zip pairs by position, so the 1 and 2 of a wait for the 3 and 4 of b,
// giving 13 and 24. Merge passes values on in order of arrival.
TEST(Rx, CombineLatestListZipAndMerge)
{
    PublishSubject<int> a, b;
    Recorder list, zipped, merged;
    list.listen<int>(combineLatestList<int>({a, b}).map([](const std::vector<int>& v) { return v[0] + v[1]; }));
    zipped.listen<int>(zip(Stream<int>(a), Stream<int>(b)).map([](const std::tuple<int, int>& t) {
        return std::get<0>(t) * 10 + std::get<1>(t);
    }));
    merged.listen<int>(merge<int>({a, b}));
    a.add(1);
    a.add(2);
    b.add(3);
    b.add(4);
    EXPECT_EQ(list.events, (Strings{"5", "6"}));
    EXPECT_EQ(zipped.events, (Strings{"13", "24"}));
    EXPECT_EQ(merged.events, (Strings{"1", "2", "3", "4"}));
}

// ---- ordering ------------------------------------------------------------------

TEST(Rx, AnEventAddedByAListenerReachesEveryoneAfterTheCurrentOne)
{
    BehaviorSubject<int> s;
    Strings seen;
    // Adding from inside a listener must queue the event. If it were delivered on the spot, b
    // would hear 2 before 1 and end on the outdated value.
    auto a = s.listen([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1)
            s.add(2);
    });
    auto b = s.listen([&](int v) { seen.push_back("b" + std::to_string(v)); });
    s.add(1);
    EXPECT_EQ(seen, (Strings{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(s.value(), 2);
}

// Storing and notifying are separate here: value() is right as soon as add returns, while
// listeners wait for the scheduler. The marker pushed after add proves the order.
TEST(Rx, DeferredListenersRunAfterTheCurrentActionHasReturned)
{
    BehaviorSubject<int> s(Delivery::Deferred);
    Strings seen;
    auto sub = s.listen([&](int v) { seen.push_back(std::to_string(v)); });
    s.add(1);
    seen.push_back("action returned");
    EXPECT_EQ(seen, (Strings{"action returned"}));
    EXPECT_EQ(s.value(), 1); // the value itself is there at once
    Scheduler::flush();
    EXPECT_EQ(seen, (Strings{"action returned", "1"}));

    // .deferred() does the same for any stream, and the event loop runs it too.
    PublishSubject<int> p;
    Strings later;
    auto sub2 = p.deferred().listen([&](int v) { later.push_back(std::to_string(v)); });
    p.add(5);
    EXPECT_TRUE(later.empty());
    olp::test::drainEvents();
    EXPECT_EQ(later, (Strings{"5"}));
}

// ---- single listener -------------------------------------------------------------

TEST(Rx, SingleListenerStreamBuffersUntilListenedAndRefusesASecondListener)
{
    // Unlike a publish subject, the controller keeps what is added before anyone listens, errors
    // included, and hands it over in order; the "c" added later follows the buffered events.
    StreamController<QString> c;
    c.add(QStringLiteral("a"));
    c.addError(boom());
    c.add(QStringLiteral("b"));
    EXPECT_EQ(c.bufferedCount(), 3u);
    Recorder first;
    first.listen<QString>(c);
    c.add(QStringLiteral("c"));
    EXPECT_EQ(first.events, (Strings{"a", "E:boom", "b", "c"}));

    // The refusal comes as an error event to the second listener, not as an exception from listen.
    Recorder second;
    second.listen<QString>(c);
    EXPECT_EQ(second.events, (Strings{"E:Stream has already been listened to"}));
}

// ---- time and asynchrony -------------------------------------------------------

TEST(Rx, DebounceEmitsTheLatestValueAfterQuiet)
{
    PublishSubject<int> s;
    Recorder r;
    r.listen<int>(s.debounce(30));
    s.add(1);
    s.add(2);
    s.add(3);
    EXPECT_TRUE(r.events.empty());
    // Runs the event loop until the quiet time has passed; the 2000 is a ceiling for slow
    // machines, not a fixed wait.
    QTRY_COMPARE_WITH_TIMEOUT(r.events.size(), std::size_t(1), 2000);
    EXPECT_EQ(r.events, (Strings{"3"}));
    s.add(4);
    s.close(); // a waiting value goes out before the end
    EXPECT_EQ(r.events, (Strings{"3", "4", "done"}));
}

TEST(Rx, AsyncMapKeepsOrderAndSwitchMapKeepsOnlyTheLatest)
{
    std::map<int, Promise<int>> pending;
    // The map's copy of the promise shares its state with the future returned here, so a test can
    // later resolve a chosen call by its argument.
    auto call = [&](int v) {
        Promise<int> p;
        pending[v] = p;
        return p.future();
    };
    PublishSubject<int> s;
    Recorder inOrder, latest;
    inOrder.listen<int>(s.asyncMap([&](int v) { return call(v).map([](int x) { return x; }); }));
    s.add(1);
    s.add(2); // waits for the first
    // One call is open although two values were added: asyncMap does not start the second until
    // the first has resolved.
    EXPECT_EQ(pending.size(), 1u);
    pending[1].resolve(10);
    EXPECT_EQ(pending.size(), 2u);
    pending[2].resolve(20);
    EXPECT_EQ(inOrder.events, (Strings{"10", "20"}));

    pending.clear();
    // The asyncMap recorder is still listening to s and, having subscribed first, makes its call
    // for 3 first. The switchMap call then replaces the promise under that key, so the resolves
    // below reach switchMap.
    latest.listen<int>(s.switchMap(call));
    s.add(3);
    s.add(4);
    pending[4].resolve(40);
    pending[3].resolve(30); // arrives after a newer value: dropped
    EXPECT_EQ(latest.events, (Strings{"40"}));
}

// Callbacks run inside resolve, so out can be read right after it. first() on a seeded subject is
// already complete for the same reason: the replay supplies its value at once.
TEST(Rx, FutureMapAndFirst)
{
    Promise<int> p;
    std::string out;
    p.future().map([](int v) { return v + 1; }).then([&](int v) { out = std::to_string(v); });
    p.resolve(1);
    EXPECT_EQ(out, "2");

    auto s = BehaviorSubject<int>::seeded(8);
    EXPECT_EQ(s.first().value(), 8);
    auto failed = Future<int>::failed(boom());
    EXPECT_TRUE(failed.hasError());
}

// ---- lifetime ------------------------------------------------------------------

TEST(Rx, SubscriptionsEndWithTheirHandleOrOwner)
{
    // Each count must end at 1: the first add is heard by the scoped handle, the second by the
    // owner and the bag, and the third by nobody.
    PublishSubject<int> s;
    int byHandle = 0, byOwner = 0, byBag = 0;
    {
        auto sub = s.listen([&](int) { ++byHandle; });
        s.add(1);
    }
    auto* owner = new QObject();
    // The returned handle is not kept; the listener lives as long as the QObject passed in.
    s.listen(owner, [&](int) { ++byOwner; });
    auto bag = std::make_unique<SubscriptionBag>();
    *bag += s.listen([&](int) { ++byBag; });
    s.add(2);
    delete owner;
    bag.reset();
    s.add(3);
    EXPECT_EQ(byHandle, 1);
    EXPECT_EQ(byOwner, 1);
    EXPECT_EQ(byBag, 1);
    EXPECT_FALSE(s.hasListener());
}

TEST(Rx, SubscriptionsOfATreeEndBeforeItsObjectsAreDestroyed)
{
    PublishSubject<int> s;
    auto root = std::make_unique<QObject>();
    auto* child = new QObject(root.get());
    auto* grandchild = new QObject(child);
    QObject outside;
    int byRoot = 0, byGrandchild = 0, byOutside = 0;
    s.listen(root.get(), [&](int) { ++byRoot; });
    s.listen(grandchild, [&](int) { ++byGrandchild; });
    s.listen(&outside, [&](int) { ++byOutside; });
    s.add(1);
    // Ends the listeners of the root and its descendants while the objects still exist, so the 2
    // is heard by the outside object alone.
    endSubscriptionsOf(root.get());
    s.add(2);
    EXPECT_EQ(byRoot, 1);
    EXPECT_EQ(byGrandchild, 1);
    EXPECT_EQ(byOutside, 2) << "only the tree stops listening";

    // The owner binds again after that (a page refilled): the new one lives until the owner goes.
    s.listen(grandchild, [&](int) { ++byGrandchild; });
    s.add(3);
    root.reset();
    s.add(4);
    // The grandchild heard 1 and, after binding again, 3. The 4 came after the root had deleted
    // it.
    EXPECT_EQ(byGrandchild, 2);
    EXPECT_EQ(byOutside, 4);
}

TEST(Rx, CancellingInsideAListenerStopsFurtherDelivery)
{
    PublishSubject<int> s;
    // Declared ahead of the listener so that the lambda can reach it. This works because a publish
    // subject does not replay: the handle is assigned before the first callback runs.
    Subscription sub;
    int seen = 0;
    sub = s.listen([&](int) {
        ++seen;
        sub.cancel();
    });
    s.add(1);
    s.add(2);
    EXPECT_EQ(seen, 1);
}

} // namespace OLP_TEST_FILE
