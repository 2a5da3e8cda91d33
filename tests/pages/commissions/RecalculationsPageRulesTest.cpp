// What a row of the recalculations tab shows of its target, without a screen.
#include <gtest/gtest.h>

#include <memory>

#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/commissions/RecalculationsPageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Only title and code are set, the two texts that make up the expected strings below; the other
// fields keep the defaults of UIPos.
std::shared_ptr<UIPos> targetPos(const char* title, const char* code)
{
    auto pos = std::make_shared<UIPos>();
    pos->title = QString::fromUtf8(title);
    pos->code = QString::fromUtf8(code);
    return pos;
}

} // namespace

TEST(RecalculationsPageRulesTest, TheTargetCellShowsTheCustomerOrThePointsOfSale)
{
    auto customer = std::make_shared<UICustomer>();
    customer->title = QStringLiteral("Harbor");
    customer->code = QStringLiteral("C-9");
    // One row per rule: which target wins, and how the folded and the expanded forms differ.
    struct Case {
        const char* what;
        std::shared_ptr<UICustomer> customer;
        std::vector<std::shared_ptr<UIPos>> pos;
        bool expanded;
        QString shown;
    };
    // A customer wins over points of sale, even when expanded. Folded, three points of sale show
    // the first one and the count of the others, 3 - 1 = "+2". Expanded, they are joined by ", "
    // as "title - code", and the blank code " " of Gym drops its " - " too. A single point of sale
    // keeps its two lines in both forms.
    const Case cases[] = {
        {"no target", nullptr, {}, false, QString()},
        {"no target, expanded", nullptr, {}, true, QString()},
        {"a customer", customer, {}, false, QStringLiteral("Harbor\nC-9")},
        {"a customer before its points of sale", customer, {targetPos("Lobby", "P1")}, true, QStringLiteral("Harbor\nC-9")},
        {"one point of sale", nullptr, {targetPos("Lobby", "P1")}, false, QStringLiteral("Lobby\nP1")},
        {"one point of sale, expanded", nullptr, {targetPos("Lobby", "P1")}, true, QStringLiteral("Lobby\nP1")},
        {"three folded", nullptr, {targetPos("Lobby", "P1"), targetPos("Dock", "P2"), targetPos("Gym", "P3")}, false,
         QStringLiteral("Lobby\nP1   +2")},
        {"three expanded", nullptr, {targetPos("Lobby", "P1"), targetPos("Dock", "P2"), targetPos("Gym", " ")}, true,
         QStringLiteral("Lobby - P1, Dock - P2, Gym")},
    };
    for (const Case& c : cases) {
        // A new task for each row, so no target carries over from the row before.
        RecalculationTaskItem task;
        task.customer = c.customer;
        task.pos = c.pos;
        EXPECT_EQ(recalculationspage::targetText(task, c.expanded), c.shown) << c.what;
    }
}

} // namespace OLP_TEST_FILE
