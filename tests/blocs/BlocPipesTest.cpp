/*
 * Pipes carry the values of a stream into an input of a bloc, given either as a member function or
 * as a callable that takes the bloc. One source feeds both kinds into the same target, then sends
 * an error, then a value after the target is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "blocs/BlocPipes.h"
#include "core/rx/Subject.h"
#include "utils/Logger.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

struct CountingBloc {
    std::vector<int> seen;
    void inNumber(int n) { seen.push_back(n); }
};

TEST(BlocPipes, APipePassesValuesIntoItsTargetWhileItLivesAndLogsAnErrorWithTheTargetsName)
{
    rx::BehaviorSubject<int> source;
    source.add(1);
    auto target = std::make_shared<CountingBloc>();
    rx::SubscriptionBag pipes;
    pipes += pipe(source.stream(), target, &CountingBloc::inNumber);
    pipes += pipe(source.stream(), target, [](CountingBloc& b, int n) { b.inNumber(n * 10); });
    source.add(2);
    // Each pipe delivers the held 1 as it is attached, giving 1 and 10. The later 2 then passes
    // through both in the order they were attached.
    EXPECT_EQ(target->seen, (std::vector<int>{1, 10, 2, 20}));

    logger().resetForTests();
    source.addError(rx::makeError(std::runtime_error("the list did not load")));
    const QString log = logger().getLog();
    EXPECT_TRUE(log.contains(QStringLiteral("[Pipes] An error on the way into olp::")) && log.contains(QStringLiteral("CountingBloc")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("the list did not load"))) << log.toStdString();
    EXPECT_EQ(target->seen.size(), 4u) << "an error reaches no input";

    // The pipe holds its target weakly: a target that has gone is not kept, nor called.
    std::weak_ptr<CountingBloc> gone = target;
    target.reset();
    EXPECT_TRUE(gone.expired());
    // Both pipes are still in the bag, so this value meets them with no target left.
    source.add(3);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
