// A route's point-of-sale card: the search by code and today's state with the visit's marks.
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIVisit.h"
#include "pages/routes/RouteDetailsRules.h"
#include "pages/routes/RoutePosCard.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks the search and the card's state on one vending point of sale, reading the card's texts
// instead of drawing it. The search looks for its text in the code without regard to case. The
// card's state depends on both the flag for today and the visit it is given.
TEST(RoutePosCardTest, SearchByCodeAndTodaysStateWithTheVisitsMarks)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 4;
    pos->code = QStringLiteral("P2004");
    pos->title = QStringLiteral("Harbor Snack");
    pos->posType = PosType::vending;
    pos->hasDex = true;
    EXPECT_TRUE(routePosPasses(*pos, QStringLiteral(" "))) << "the page's first search passes all";
    EXPECT_TRUE(routePosPasses(*pos, QString()));
    EXPECT_TRUE(routePosPasses(*pos, QStringLiteral("p20")));
    EXPECT_FALSE(routePosPasses(*pos, QStringLiteral("harbor"))) << "codes only";

    // Due today with no visit yet, so the card is scheduled but not completed.
    RoutePosCard planned(pos, true, nullptr);
    EXPECT_FALSE(planned.isCompleted());
    EXPECT_TRUE(planned.texts().contains(QStringLiteral("Scheduled")));
    auto visit = std::make_shared<UIVisit>();
    visit->status = QStringLiteral("completed");
    visit->stockout = true;
    RoutePosCard done(pos, true, visit);
    EXPECT_TRUE(done.isCompleted()) << "the status is read in either case";
    // The point of sale has DEX but the visit brought none, which gives "Missing DEX".
    const auto texts = done.texts();
    for (const char* t : {"Completed", "Bag -", "Stockout", "Missing DEX"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // With the flag for today off, the same completed visit no longer makes the card completed.
    RoutePosCard plain(pos, false, visit);
    EXPECT_FALSE(plain.texts().contains(QStringLiteral("Scheduled")));
    EXPECT_FALSE(plain.isCompleted());
}

} // namespace OLP_TEST_FILE
