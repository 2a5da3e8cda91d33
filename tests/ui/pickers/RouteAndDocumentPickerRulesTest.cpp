// What the routes, stop-sequence, visit, invoice and purchase-order pickers offer and show.
#include <gtest/gtest.h>

#include "models/TagMap.h"
#include "ui/pickers/InvoicesPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PurchaseOrdersPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/SequencePosesPicker.h"
#include "ui/pickers/VisitPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
namespace fx = olp::fixtures;

namespace {
// Lets a test write a route's tags inline as pairs of a category and its values, inserted in the
// order written.
TagMap routeTags(std::initializer_list<std::pair<QString, QStringList>> entries)
{
    TagMap tags;
    for (const auto& [k, v] : entries)
        tags.insert(k, v);
    return tags;
}
// Reduces the routes to their codes, so that one comparison checks both which routes are there and
// their order.
QStringList routeCodes(const UIRouteList& l)
{
    return fx::texts(l, [](const auto& r) { return r->code; });
}
} // namespace

TEST(RoutesPickerRules, CodeOrderByCodeUnits)
{
    // The codes tell plain code-unit order from its neighbours. Ordering by number would put R2
    // before R10, but '1' sorts before '2'. Ignoring case would bring b1 next to B1, but 'B' (66)
    // comes before 'R' (82) and 'b' (98).
    UIRouteList routes{fx::route(1, "R10"), fx::route(2, "R2"), fx::route(3, "b1"), fx::route(4, "B1")};
    sortRoutesByCode(routes);
    EXPECT_EQ(routeCodes(routes), (QStringList{"B1", "R10", "R2", "b1"}));
}

TEST(RoutesPickerRules, TagValuesAndQualifyingRoutes)
{
    const QString division = QStringLiteral("Division");
    // A and D hold one division each, B holds both and a value in a second category, and C has no
    // division at all. Between them they cover the ways a route can match or miss a set of picked
    // values.
    auto a = fx::route(1, "A", routeTags({{division, {"North"}}}));
    auto b = fx::route(2, "B", routeTags({{division, {"North", "South"}}, {"Zone", {"East"}}}));
    auto c = fx::route(3, "C", routeTags({{"Zone", {"West"}}}));
    auto d = fx::route(4, "D", routeTags({{division, {"South"}}}));
    const UIRouteList all{a, b, c, d};
    EXPECT_EQ(routeTagValues(all, division), (QStringList{"North", "South"})) << "each value once, first seen first";

    QStringList picked = toggledTagValue({}, QStringLiteral("North"));
    // A route qualifies when all its values in the category are picked, not when one of them is. B
    // holds North and South, so it stays out while North alone is picked and comes in once South
    // is added.
    EXPECT_EQ(routeCodes(routesWithTagValues(all, division, picked)), (QStringList{"A"}));
    picked = toggledTagValue(picked, QStringLiteral("South"));
    EXPECT_EQ(routeCodes(routesWithTagValues(all, division, picked)), (QStringList{"A", "B", "D"})) << "C never: it lacks the category";
    picked = toggledTagValue(picked, QStringLiteral("North"));
    picked = toggledTagValue(picked, QStringLiteral("South"));
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_TRUE(routesWithTagValues(all, division, picked).empty()) << "no value left: no route picked";
    EXPECT_EQ(routeCodes(routesWithTagValues({b}, division, {"North", "South"})), (QStringList{"B"}))
        << "only the shown routes can be picked";
}

TEST(SequencePickerRules, ChipsStopsAndRows)
{
    const QDate today(2024, 7, 2);
    // No date chosen reads the same as today's date. The time of day does not count: midnight and
    // 23:59:59 both give "Today", and another day is written out with its weekday.
    EXPECT_EQ(sequenceDateChipText(std::nullopt, today), QStringLiteral("Today"));
    EXPECT_EQ(sequenceDateChipText(QDateTime(today, QTime(0, 0), Qt::UTC), today), QStringLiteral("Today"));
    EXPECT_EQ(sequenceDateChipText(QDateTime(today, QTime(23, 59, 59), Qt::UTC), today), QStringLiteral("Today"));
    EXPECT_EQ(sequenceDateChipText(QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC), today), QStringLiteral("Tue, Mar 05 2024"));
    // The picked day becomes midnight in UTC, the same form the chip text is given above, so the
    // day does not shift with the time zone of the machine.
    EXPECT_EQ(sequenceDateOf(QDate(2024, 3, 5)), QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC));

    EXPECT_EQ(sequenceRouteChipText(nullptr), QStringLiteral("Route"));
    auto r = fx::route(1, "North 1");
    EXPECT_EQ(sequenceRouteChipText(r.get()), QStringLiteral("Route: North 1"));

    customers::Customer acme;
    acme.set_title("ACME corner");
    // A stop with a default location falls back to fixed texts for the location's title and the
    // address. The customer's title is still shown, with its run of capitals spaced out: "ACME
    // corner" becomes "A C M E Corner".
    UIScheduleItemStop without(0, acme, customers::Location(), 1, QStringLiteral("R"), {}, {});
    EXPECT_EQ(sequenceStopTitle(without), QStringLiteral("A C M E Corner - No Title"));
    EXPECT_EQ(sequenceStopAddress(without), QStringLiteral("No Address"));
    customers::Location lobby;
    lobby.set_id(4);
    lobby.set_title("MAIN lobby");
    lobby.set_address("1 MAIN ST");
    UIScheduleItemStop with(4, acme, lobby, 1, QStringLiteral("R"), {}, {});
    EXPECT_EQ(sequenceStopTitle(with), QStringLiteral("A C M E Corner - M A I N Lobby"));
    // The address is cased differently from the titles: "MAIN" becomes "Main" here, while the
    // location title above turns it into "M A I N".
    EXPECT_EQ(sequenceStopAddress(with), QStringLiteral("1 Main St"));

    EXPECT_EQ(sequenceColumns(100, 8), 1);
    EXPECT_EQ(sequenceColumns(0, 8), 1);
    // Three columns at a pitch of 188 need 3 * 188 - 8 = 556 pixels, as no gap follows the last
    // card. Narrower areas, even of width 0, still get one column, and 2000 pixels would hold ten
    // but stop at five.
    EXPECT_EQ(sequenceColumns(3 * 188 - 8, 8), 3);
    EXPECT_EQ(sequenceColumns(2000, 8), 5) << "never more than five";

    // The arguments are the point, the columns, the pitch across and down, and the number of
    // cards. At x 400, 400 / 188 gives column 2. At y 120, 120 / 108 gives row 1, so the place
    // would be 1 * 5 + 2 = 7, which is held to 5, the last of six. Negative points give 0.
    EXPECT_EQ(sequenceDropIndex(10, 10, 5, 188, 108, 6), 0);
    EXPECT_EQ(sequenceDropIndex(400, 10, 5, 188, 108, 6), 2);
    EXPECT_EQ(sequenceDropIndex(400, 120, 5, 188, 108, 6), 5) << "past the last card: the last place";
    EXPECT_EQ(sequenceDropIndex(-5, -5, 5, 188, 108, 6), 0);
}

TEST(VisitPickerRules, NotCountedFirstAndTheCompletionText)
{
    auto report = [](const char* bag, UIDiruvurReportState state) {
        auto r = std::make_shared<UIDiruvurReport>();
        r->bagNumber = QString::fromUtf8(bag);
        r->state = state;
        return r;
    };
    // The two states alternate so that the result also shows the sort is stable: 2 stays ahead of
    // 4, and 1 ahead of 3.
    UIDiruvurReportList list{report("1", UIDiruvurReportState::counted), report("2", UIDiruvurReportState::notCounted),
                             report("3", UIDiruvurReportState::counted), report("4", UIDiruvurReportState::notCounted)};
    sortReportsNotCountedFirst(list);
    EXPECT_EQ(fx::texts(list, [](const auto& r) { return *r->bagNumber; }), (QStringList{"2", "4", "1", "3"}));
    // The time is built in local time and turned into seconds, so the expected text holds in
    // whatever zone the test runs. The text uses a twelve-hour clock without a day half: 14:05
    // reads 02:05, 0:30 reads 12:30, and 9:07 keeps its leading zero.
    const QDateTime at(QDate(2024, 3, 14), QTime(14, 5));
    EXPECT_EQ(visitPickerCompletedText(at.toSecsSinceEpoch()), QStringLiteral("March 14, 2024 02:05"));
    EXPECT_EQ(visitPickerCompletedText(QDateTime(QDate(2024, 3, 14), QTime(0, 30)).toSecsSinceEpoch()),
              QStringLiteral("March 14, 2024 12:30"));
    EXPECT_EQ(visitPickerCompletedText(QDateTime(QDate(2024, 3, 14), QTime(9, 7)).toSecsSinceEpoch()),
              QStringLiteral("March 14, 2024 09:07"));
}

TEST(InvoicesPickerRules, OpenInvoicesNewestFirstAndCardTexts)
{
    // Invoices 2, 3 and 4 carry the first flag, the second, and both, and either flag is enough to
    // keep an invoice out. Invoice 1 is listed before the newer 5, so the result also proves the
    // sorting.
    const UIInvoiceList list{fx::invoice(1, QDate(2023, 4, 12)), fx::invoice(2, QDate(2024, 1, 3), true),
                             fx::invoice(3, QDate(2024, 4, 12), false, true), fx::invoice(4, QDate(2024, 2, 1), true, true),
                             fx::invoice(5, QDate(2024, 4, 12))};
    EXPECT_EQ(fx::texts(invoicesPickerOffered(list), [](const auto& i) { return i->id; }), (QList<int>{5, 1}));
    EXPECT_TRUE(invoicesPickerOffered(std::nullopt).empty());
    EXPECT_EQ(invoicesPickerOffered(UIInvoiceList{fx::invoice(6, QDate(2024, 1, 1))}).size(), 1u) << "a zero amount is offered";

    // Amounts are held in hundredths: 2500 shows as $25.00. With nothing paid there is no paid
    // text, and the plain amount carries no currency sign.
    auto unpaid = invoiceCardTexts(*fx::invoice(7, QDate(2024, 4, 12), false, false, 2500));
    EXPECT_EQ(unpaid.unpaid, QStringLiteral("$25.00"));
    EXPECT_FALSE(unpaid.paid);
    EXPECT_FALSE(unpaid.partlyPaid);
    EXPECT_EQ(unpaid.date, QStringLiteral("2024-04-12"));
    EXPECT_EQ(unpaid.amount, QStringLiteral("25.00"));
    auto partly = invoiceCardTexts(*fx::invoice(8, QDate(2024, 4, 12), false, false, 2500, 1000));
    EXPECT_EQ(partly.paid, QStringLiteral("$10.00"));
    EXPECT_TRUE(partly.partlyPaid);
    // With an amount of 0 there is no unpaid text, even though 1000 has been paid.
    auto nothingDue = invoiceCardTexts(*fx::invoice(9, QDate(2024, 4, 12), false, false, 0, 1000));
    EXPECT_FALSE(nothingDue.unpaid);

    auto a = fx::invoice(1, QDate(2024, 1, 1));
    auto b = fx::invoice(2, QDate(2024, 1, 1));
    InvoicesSelection selection;
    selection.setPicked(a, true);
    selection.setPicked(b, true);
    selection.setPicked(a, false);
    EXPECT_EQ(fx::texts(selection.picked(), [](const auto& i) { return i->id; }), (QList<int>{2}));
    EXPECT_TRUE(selection.isPicked(*b));
}

TEST(PurchaseOrdersPickerRules, InProgressOfTheWarehouseByVendorCodeThenNewest)
{
    const QDateTime may1(QDate(2024, 5, 1), QTime(9, 0));
    const QDateTime may3(QDate(2024, 5, 3), QTime(9, 0));
    const UIPurchaseOrderList list{
        fx::purchaseOrder(1, "New", "A1", may1),        fx::purchaseOrder(2, "InProgress", "B2", may1, 7),
        fx::purchaseOrder(3, "InProgress", "A1", may1, 8), fx::purchaseOrder(4, "inprogress", "A1", may1),
        fx::purchaseOrder(5, "InProgress", "a0", may1, 7), fx::purchaseOrder(6, "InProgress", "A1", may3, 7),
        fx::purchaseOrder(7, "Completed", "A1", may3),  fx::purchaseOrder(8, "InProgress", QString(), may1, 7)};
    auto ids = [](const UIPurchaseOrderList& l) { return fx::texts(l, [](const auto& o) { return o->id; }); };
    // Without a warehouse, orders of 7 and 8 are both offered. Orders 6 and 3 share the code A1,
    // so the one of May 3 leads. Order 4, with its status in lower case, is not offered, whereas
    // the check for a new status below accepts "NEW".
    EXPECT_EQ(ids(purchaseOrdersPickerOffered(list, std::nullopt)), (QList<int>{8, 6, 3, 2, 5}))
        << "no vendor counts as the empty code; upper case before lower case; newest first on a tie";
    EXPECT_EQ(ids(purchaseOrdersPickerOffered(list, 7)), (QList<int>{8, 6, 2, 5}));
    EXPECT_TRUE(purchaseOrderStatusIsNew(QStringLiteral("NEW")));
    EXPECT_FALSE(purchaseOrderStatusIsNew(QStringLiteral("InProgress")));
}

} // namespace OLP_TEST_FILE
