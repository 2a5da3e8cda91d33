// The product history: the dates a load asks for, the type and text filters, the event
// types offered, the date label, and the bloc on a fake backend (no load without a
// warehouse, only the latest filters' answer shown, a failed load ends the waiting, type
// and text filter without a new load).
#include <gtest/gtest.h>

#include <QApplication>

#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/products/ProductHistoryRules.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The first tests check the history rules as plain functions on rows built here; the later ones
// run ProductHistoryBloc on a backend whose answers are promises that a test resolves when it
// likes. Product, warehouse, dates and route go into the bloc as inputs, and a change of them
// leads to a load once the event loop has run. Event type and search text only narrow the rows
// already loaded. The published history has no value while a load is awaited and a list, perhaps
// empty, once it has ended.
UIProductHistory entry(enums::TxType type, const char* name, qint64 seconds, std::shared_ptr<UIPos> pos = nullptr)
{
    UIProductHistory h;
    h.eventType = HistoryEventType{QString::fromLatin1(name), type};
    h.timestamp = QDateTime::fromSecsSinceEpoch(seconds);
    h.pos = std::move(pos);
    return h;
}

TEST(ProductHistoryRules, LoadDatesAreTodayTheDayOrTheFirstAndLastDay)
{
    const QDate today(2024, 12, 5);
    const QDateTime d1(QDate(2024, 11, 30), QTime(23, 10));
    const QDateTime d2(QDate(2024, 12, 2), QTime(1, 0));
    const QDateTime d3(QDate(2024, 12, 4), QTime(8, 0));
    // An invalid date counts as no date: alone it gives today, and among others it is skipped, so
    // {invalid, Dec 2, invalid, Dec 4} gives Dec 2 to Dec 4. The time of day plays no part, so
    // 23:10 on Nov 30 stays on Nov 30.
    struct Case {
        std::vector<QDateTime> dates;
        const char* start;
        const char* end;
    } cases[] = {
        {{}, "2024-12-05", "2024-12-05"},
        {{QDateTime()}, "2024-12-05", "2024-12-05"},
        {{d1}, "2024-11-30", "2024-11-30"},
        {{d1, d2, d3}, "2024-11-30", "2024-12-04"},
        {{QDateTime(), d2, QDateTime(), d3}, "2024-12-02", "2024-12-04"},
    };
    for (const auto& c : cases) {
        const auto [start, end] = historyrules::loadDates(c.dates, today);
        EXPECT_EQ(start, QLatin1String(c.start));
        EXPECT_EQ(end, QLatin1String(c.end));
    }
}

TEST(ProductHistoryRules, TheDateLabelReadsTodayADayOrARange)
{
    const QDate today = QDate::currentDate();
    // Half past midnight UTC falls on the previous day in zones west of it; at UTC-5 it is 19:30
    // the day before. Converting to local time first would then lose the "Today" label.
    const QDateTime nowUtc = QDateTime(today, QTime(0, 30), Qt::UTC);
    EXPECT_EQ(historyrules::dateLabel({}, today), QStringLiteral("Today"));
    EXPECT_EQ(historyrules::dateLabel({QDateTime::currentDateTime()}, today), QStringLiteral("Today"));
    EXPECT_EQ(historyrules::dateLabel({nowUtc}, today), QStringLiteral("Today")) << "a UTC value is read on its own calendar";
    // Here today is passed in as Dec 5, so Dec 4 is a past day whatever the clock says.
    EXPECT_EQ(historyrules::dateLabel({QDateTime(QDate(2024, 12, 4), QTime(23, 0))}, QDate(2024, 12, 5)), QStringLiteral("Dec 04, 2024"));
    // Two dates are joined by a bare hyphen, and the range is spelled out even though it ends
    // today.
    EXPECT_EQ(historyrules::dateLabel({QDateTime(QDate(2024, 12, 1), QTime(9, 0)), QDateTime(QDate(2024, 12, 5), QTime(9, 0))},
                                      QDate(2024, 12, 5)),
              QStringLiteral("Dec 01, 2024-Dec 05, 2024"));
}

TEST(ProductHistoryRules, TypeAndTextFilterNewestFirst)
{
    auto lobby = std::make_shared<UIPos>();
    lobby->code = QStringLiteral("LOB-12");
    auto north = std::make_shared<UIWarehouse>();
    north->code = QStringLiteral("NORTH");
    // The description holds a word the code does not, so the search for "depot" can show that only
    // the code is searched.
    north->description = QStringLiteral("North depot");
    auto move = entry(enums::MOVE_INVENTORY, "Move Inventory", 300);
    // This row has no pos, so "north" can only be found through the destination warehouse.
    move.destinationWarehouse = north;
    // The times are deliberately out of order (100, 400, 300, 200), so the newest-first result
    // cannot come from the input order.
    const std::vector<UIProductHistory> rows = {entry(enums::VISIT, "Visit", 100, lobby), entry(enums::RECEIPT, "Receipt", 400),
                                                move, entry(enums::PICK_ORDER, "Pick Order", 200, lobby)};
    // The type is matched by its enum value, not its name: "Another name" with PICK_ORDER still
    // finds the row at 200. Type and text must both match, so Visit with "north" finds nothing, as
    // that row is a move.
    struct Case {
        std::optional<HistoryEventType> type;
        const char* search;
        std::vector<qint64> times;
    } cases[] = {
        {std::nullopt, "", {400, 300, 200, 100}},
        {std::nullopt, "   ", {400, 300, 200, 100}},
        {HistoryEventType{QStringLiteral("Visit"), enums::VISIT}, "", {100}},
        {HistoryEventType{QStringLiteral("Another name"), enums::PICK_ORDER}, "", {200}},
        {std::nullopt, "lob", {200, 100}},
        {std::nullopt, "b-1", {200, 100}},
        {std::nullopt, "north", {300}},
        {std::nullopt, "depot", {}},
        {std::nullopt, " lob", {}},
        {HistoryEventType{QStringLiteral("Visit"), enums::VISIT}, "north", {}},
    };
    // The search ignores case and matches inside a code, so "lob" and "b-1" both find LOB-12. A
    // text of blanks alone counts as no search, but other text is not trimmed, so " lob" finds
    // nothing.
    for (const auto& c : cases) {
        std::vector<qint64> times;
        for (const auto& r : historyrules::filtered(rows, c.type, QLatin1String(c.search)))
            times.push_back(r.timestamp.toSecsSinceEpoch());
        EXPECT_EQ(times, c.times) << c.search;
    }
}

TEST(ProductHistoryRules, EventTypesOfferedAreDistinctByNameAndSorted)
{
    const std::vector<UIProductHistory> rows = {entry(enums::VISIT, "Visit", 1), entry(enums::RECEIPT, "Receipt", 2),
                                                entry(enums::VISIT, "Visit", 3), entry(enums::INVENTORY, "Inventory", 4)};
    const auto types = historyrules::eventTypeChoices(rows);
    // Four rows hold two visits, which collapse into one choice; the sorting then puts Inventory
    // first although it came last.
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].name, QStringLiteral("Inventory"));
    EXPECT_EQ(types[1].name, QStringLiteral("Receipt"));
    EXPECT_EQ(types[2].name, QStringLiteral("Visit"));
}

class ProductHistoryBlocTest : public ::testing::Test {
protected:
    struct Call {
        QString start;
        QString end;
        int productId;
        int skuLocationId;
        std::optional<int> routeId;
    };
    TestPlatformScope platformScope;
    std::vector<Call> calls;
    // Each load appends one entry here and one to calls, so answers[i] belongs to calls[i] and a
    // test can answer them in any order.
    std::vector<rx::Promise<std::optional<std::vector<products::ProductTxOut>>>> answers;
    std::shared_ptr<ProductHistoryBloc> bloc;
    std::shared_ptr<UIProduct> cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    std::shared_ptr<UIWarehouse> north = std::make_shared<UIWarehouse>();
    std::shared_ptr<UIPos> lobby = std::make_shared<UIPos>();
    // No value means the page is waiting; an empty list means the load has ended with nothing to
    // show.
    std::optional<std::vector<UIProductHistory>> shown;
    // Declared after shown, so it is destroyed first, before the variable its listener writes to.
    rx::Subscription subscription;

    void SetUp() override
    {
        ProductHistoryBackend backend;
        // With no quiet time, a load starts as soon as the event loop turns, and settle() is
        // enough to reach it.
        backend.loadQuietMs = 0;
        backend.loadProductHistory = [this](const QString& start, const QString& end, int product, int location, std::optional<int> route) {
            calls.push_back({start, end, product, location, route});
            answers.emplace_back();
            return answers.back().future();
        };
        bloc = std::make_shared<ProductHistoryBloc>(backend, nullptr);
        cola->id = 3;
        north->skuLocationId = 70;
        north->code = QStringLiteral("NORTH");
        lobby->id = 9;
        // Visits name their place by this location number, not by the pos id 9 that keys the map
        // below.
        lobby->skuLocationId = 41;
        lobby->code = QStringLiteral("LOB-12");
        auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        byId->insert(lobby->id, lobby);
        bloc->inHistoryPosesById(byId);
        bloc->inHistoryWarehouses({north});
        subscription = bloc->productHistory().listen([this](const std::optional<std::vector<UIProductHistory>>& rows) { shown = rows; });
    }

    // Handling one event can queue another, so a few rounds are run before a test looks at the
    // calls.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // The page's opening steps.
    void open(std::optional<int> warehouse, const QDateTime& day)
    {
        // The history is cleared first, so the page shows that it is waiting until the load
        // publishes a list.
        bloc->inProductHistory(std::nullopt);
        bloc->inDateRange(std::vector<QDateTime>{day});
        bloc->inSelectedWarehouseId(warehouse);
        bloc->inHistoryProduct(cola);
        bloc->inSelectedHistoryEventType(std::nullopt);
        bloc->inHistorySearchText(QString());
        bloc->inSelectedRoute(nullptr);
        // The event loop runs only after all inputs are set, so they lead to a single load with
        // the final values and not one per input.
        settle();
    }
    // The visit's own id 5 matches no pos, so a row can be tied to the lobby only through the
    // location number.
    static products::ProductTxOut visit(qint64 seconds, int skuLocation)
    {
        products::ProductTxOut tx;
        tx.set_tx_type(enums::VISIT);
        tx.mutable_timestamp()->set_seconds(seconds);
        tx.mutable_visit()->set_id(5);
        tx.mutable_visit()->set_sku_location_id(skuLocation);
        return tx;
    }
    // Carries no place at all, for rows where only the time and type matter.
    static products::ProductTxOut receipt(qint64 seconds)
    {
        products::ProductTxOut tx;
        tx.set_tx_type(enums::RECEIPT);
        tx.mutable_timestamp()->set_seconds(seconds);
        return tx;
    }
};

TEST_F(ProductHistoryBlocTest, WithoutAWarehouseNothingLoadsAndTheHistoryIsEmpty)
{
    open(std::nullopt, QDateTime(QDate(2024, 12, 5), QTime(10, 0)));
    EXPECT_TRUE(calls.empty());
    // Opening cleared the history, so a value here means the bloc published an empty list itself;
    // otherwise the page would wait for a load that never starts.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->empty());
    // An id no warehouse has counts as none.
    bloc->inSelectedWarehouseId(12345);
    settle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProductHistoryBlocTest, ALoadAsksForTheChosenDayWarehouseAndRoute)
{
    // The number 70 is the warehouse's skuLocationId. The fixture gives north no other id, so this
    // is the number the selection is matched against and the one sent to the backend.
    open(70, QDateTime(QDate(2024, 12, 5), QTime(10, 0)));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].start, QStringLiteral("2024-12-05"));
    EXPECT_EQ(calls[0].end, QStringLiteral("2024-12-05"));
    EXPECT_EQ(calls[0].productId, 3);
    EXPECT_EQ(calls[0].skuLocationId, 70);
    EXPECT_FALSE(calls[0].routeId);
    EXPECT_FALSE(shown) << "waiting for the answer";
    auto route = std::make_shared<UIRoute>();
    route->id = 8;
    // Back to waiting, as the page does before it changes a filter that needs a new load.
    bloc->inProductHistory(std::nullopt);
    bloc->inSelectedRoute(route);
    settle();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].routeId, 8);
}

TEST_F(ProductHistoryBlocTest, OnlyTheLatestFiltersAnswerIsShownNewestFirst)
{
    open(70, QDateTime(QDate(2024, 12, 5), QTime(10, 0)));
    // The dates change while the first load is still unanswered, so two loads are open at once.
    bloc->inDateRange(std::vector<QDateTime>{QDateTime(QDate(2024, 12, 1), QTime(9, 0)), QDateTime(QDate(2024, 12, 4), QTime(9, 0))});
    settle();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].start, QStringLiteral("2024-12-01"));
    EXPECT_EQ(calls[1].end, QStringLiteral("2024-12-04"));
    answers[1].resolve(std::vector<products::ProductTxOut>{visit(100, 41), receipt(300)});
    // The older load answers last. Its row at 999 would be the newest of all, so it could not go
    // unnoticed if it got through.
    answers[0].resolve(std::vector<products::ProductTxOut>{receipt(999)});
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 2u) << "the superseded answer is dropped";
    // The answer listed 100 before 300; the rows are sorted before they are shown.
    EXPECT_EQ((*shown)[0].timestamp.toSecsSinceEpoch(), 300);
    // Location 41 in the visit was resolved to the lobby object the bloc was given.
    EXPECT_EQ((*shown)[1].pos, lobby);

    // Type and text filter what was loaded, without a new load.
    bloc->inSelectedHistoryEventType(HistoryEventType{QStringLiteral("Visit"), enums::VISIT});
    // The list is checked without running the event loop, so the type filter has to act at once.
    ASSERT_EQ(shown->size(), 1u);
    bloc->inSelectedHistoryEventType(std::nullopt);
    bloc->inHistorySearchText(QStringLiteral("lob"));
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ((*shown)[0].pos, lobby);
    // Gives a load that was wrongly queued the chance to run; the count must stay at two.
    settle();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ProductHistoryBlocTest, AFailedLoadEndsTheWaitingAndIsTold)
{
    open(70, QDateTime(QDate(2024, 12, 5), QTime(10, 0)));
    ASSERT_EQ(calls.size(), 1u);
    // An answer without a value means the load failed, which differs from a successful answer
    // holding no rows.
    answers[0].resolve(std::nullopt);
    ASSERT_TRUE(shown) << "the page leaves its progress indicator";
    EXPECT_TRUE(shown->empty());
    // The shown list is empty just as for a day without history, so this flag is what tells the
    // two apart.
    EXPECT_TRUE(bloc->historyLoadFailed().value());
    bloc->inProductHistory(std::nullopt);
    bloc->inDateRange(std::vector<QDateTime>{QDateTime(QDate(2024, 12, 6), QTime(10, 0))});
    settle();
    ASSERT_EQ(calls.size(), 2u);
    answers[1].resolve(std::vector<products::ProductTxOut>{receipt(5)});
    // A later success takes the failure back, so the page does not keep reporting it beside fresh
    // rows.
    EXPECT_FALSE(bloc->historyLoadFailed().value());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), 1u);
}

} // namespace OLP_TEST_FILE
