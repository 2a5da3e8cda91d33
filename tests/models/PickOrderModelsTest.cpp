/*
 * Checks pick orders and their lines: reading them from pick order messages or visit items,
 * writing them back, and working out progress, pickers, search chips and text. Lines are converted
 * first and then handed to UIPickOrder::fromGrpc together with the pos and route objects. Along
 * the way units change, since messages hold prices in cents and adjustments as fractions while the
 * models hold whole currency units and percentages. UUIDs change form as well, between bytes and
 * text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Uuid.h"
#include "models/Timestamps.h"
#include "models/UIPickOrder.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "models/Uuids.h"
#include "pick_orders.pb.h"
#include "support/TestPlatform.h"
#include "visits.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

const char* kOrderUuid = "6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";

std::shared_ptr<UIPos> pos(int id, const QString& code)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->code = code;
    return p;
}

// The id is optional so that a test can build a route that has none yet.
std::shared_ptr<UIRoute> route(std::optional<int> id, const QString& code)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = code;
    return r;
}

UIPickOrderItemPtr line(int amount, bool picked, std::shared_ptr<UIUser> picker = nullptr)
{
    auto l = std::make_shared<UIPickOrderItem>();
    l->amount = amount;
    l->picked = picked;
    l->picker = std::move(picker);
    return l;
}

std::shared_ptr<UIUser> user(int id)
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    return u;
}

} // namespace

// --- Orders ------------------------------------------------------------------------------

TEST(PickOrderModels, UuidFromBytesOrNewEachRead)
{
    test::TestPlatformScope platform;
    pick_orders::PickOrder m;
    m.set_id(5);
    // The message has no UUID bytes, so every read draws a new one. Two reads of the same message
    // therefore can't be matched by UUID.
    const auto first = UIPickOrder::fromGrpc(m, nullptr, nullptr, {});
    const auto second = UIPickOrder::fromGrpc(m, nullptr, nullptr, {});
    EXPECT_NE(first.uuid, second.uuid);
    EXPECT_TRUE(uuidFromText(first.uuid).has_value());

    *m.mutable_uuid() = uuidMessage<pick_orders::UUID>(kOrderUuid);
    EXPECT_EQ(UIPickOrder::fromGrpc(m, nullptr, nullptr, {}).uuid, kOrderUuid);
}

TEST(PickOrderModels, ReadsAndWritesTheOrder)
{
    test::TestPlatformScope platform;
    auto p = pos(31, "V-031");
    auto r = route(4, "R4");

    pick_orders::PickOrder m;
    m.set_id(5);
    *m.mutable_uuid() = uuidMessage<pick_orders::UUID>(kOrderUuid);
    m.set_point_of_sale_id(31);
    m.set_route_id(4);
    m.set_status("planned");
    m.mutable_order_date()->set_seconds(1678147200); // 2023-03-07 00:00 UTC
    m.mutable_created_at()->set_seconds(1678060800);
    m.mutable_updated_at()->set_seconds(1678060900);
    m.set_locked(true);
    m.set_note("back door");
    // A visit id of 0 in the wrapper is a real value and must survive the round trip, unlike an
    // absent one.
    m.mutable_visit_id()->set_value(0);
    // Deliberately unlike the single line's amount of 3: this count is not written back, and it is
    // cleared from the expected message below.
    m.set_total_items(99);
    auto* wireLine = m.add_items();
    *wireLine->mutable_uuid() = uuidMessage<pick_orders::UUID>("00000000-0000-4000-8000-0000000000aa");
    wireLine->set_amount(3);
    wireLine->set_sku_id(42);
    wireLine->set_position("A1");
    wireLine->set_pinned(true);
    wireLine->mutable_price()->set_value(125);

    std::vector<UIPickOrderItemPtr> lines;
    for (const auto& l : m.items())
        lines.push_back(std::make_shared<UIPickOrderItem>(UIPickOrderItem::fromGrpc(l, nullptr)));
    const auto order = UIPickOrder::fromGrpc(m, p, r, lines);

    EXPECT_EQ(order.pos, p);
    EXPECT_EQ(order.route, r);
    EXPECT_EQ(order.items, lines);
    EXPECT_EQ(order.status, "planned");
    EXPECT_TRUE(order.locked);
    EXPECT_EQ(order.note, "back door");
    EXPECT_EQ(order.visitId, 0);
    ASSERT_TRUE(order.orderDate.has_value());
    EXPECT_TRUE(sameDateTime(*order.orderDate, QDateTime(QDate(2023, 3, 7), QTime(0, 0), Qt::UTC)));
    EXPECT_EQ(order.createdAt->timeSpec(), Qt::UTC);
    EXPECT_FALSE(order.isNew);

    const auto out = order.toGrpc();
    // Comparing whole serialized messages covers every field at once. The three cleared fields are
    // those toGrpc does not send; any other field set above has to come back unchanged, including
    // the price, which goes from 125 cents to 1.25 and back.
    auto expected = m;
    expected.clear_created_at();
    expected.clear_updated_at();
    expected.clear_total_items();
    EXPECT_EQ(out.SerializeAsString(), expected.SerializeAsString()) << out.DebugString();
}

TEST(PickOrderModels, WritesRouteIdZeroAndNeedsPosAndDate)
{
    test::TestPlatformScope platform;
    UIPickOrder order;
    order.pos = pos(31, "V-031");
    // The extra 999 milliseconds must be cut off, not rounded up to the next second.
    order.orderDate = QDateTime::fromMSecsSinceEpoch(1678147200999, Qt::UTC);

    auto out = order.toGrpc();
    // With no route the id is sent explicitly as 0, and a route without an id gives the same
    // result further down.
    EXPECT_TRUE(out.has_route_id());
    EXPECT_EQ(out.route_id(), 0);
    EXPECT_EQ(out.order_date().seconds(), 1678147200);
    EXPECT_FALSE(out.has_visit_id());
    EXPECT_FALSE(out.has_note());
    EXPECT_FALSE(out.has_created_at());
    EXPECT_EQ(out.uuid().value(), uuidBytesFromText(order.uuid));

    order.route = route(std::nullopt, "NEW");
    EXPECT_EQ(order.toGrpc().route_id(), 0);

    // Each copy lacks just one required part, so each exception can be put down to that part.
    UIPickOrder noPos = order;
    noPos.pos = nullptr;
    EXPECT_THROW(noPos.toGrpc(), std::invalid_argument);
    UIPickOrder noDate = order;
    noDate.orderDate.reset();
    EXPECT_THROW(noDate.toGrpc(), std::invalid_argument);
}

TEST(PickOrderModels, PickingProgress)
{
    // Percentages are whole numbers: 7 of 12 is 58.33 and gives 58. The 29 of 100 case catches
    // floating-point loss, as 0.29 * 100 falls just below 29 and would be cut to 28. A total of 0
    // must give 0 without dividing, even when the line counts as picked.
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> lines;
        int total, picked, percentage;
    } cases[] = {
        {"4 and 3 of 12", {{4, true}, {3, true}, {5, false}}, 12, 7, 58},
        {"no lines", {}, 0, 0, 0},
        {"29 of 100", {{29, true}, {71, false}}, 100, 29, 29},
        {"all", {{2, true}, {1, true}}, 3, 3, 100},
        {"lines of 0", {{0, true}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        UIPickOrder order;
        for (auto [amount, picked] : c.lines)
            order.items.push_back(line(amount, picked));
        EXPECT_EQ(order.totalItems(), c.total) << c.name;
        EXPECT_EQ(order.pickedItems(), c.picked) << c.name;
        EXPECT_EQ(order.pickedPercentage(), c.percentage) << c.name;
    }
}

TEST(PickOrderModels, PickersKeepRepeats)
{
    auto anna = user(8);
    auto ben = user(9);
    UIPickOrder order;
    order.items = {line(1, true, anna), line(1, false), line(2, true, ben), line(3, true, anna)};
    // One id for each line that has a picker, in line order; the line without one is skipped.
    // Anyone needing distinct pickers has to remove the repeats.
    EXPECT_EQ(order.pickers(), (std::vector<int>{8, 9, 8}));
}

TEST(PickOrderModels, SearchChips)
{
    UIPickOrder order;
    // The quotes are part of the code, so a search for 12 has to match with or without a quote
    // mark in front.
    order.pos = pos(1, "Vend-\"12\"");
    order.route = route(2, "North");
    order.status = "Planned";

    // The single letter n occurs in Vend, North and Planned, which shows the chip order: pos,
    // route, status.
    struct Case {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"vend", {"Pos code"}},
        {"\"12", {"Pos code"}},
        {"12", {"Pos code"}},
        {"NOR", {"Route code"}},
        {"n", {"Pos code", "Route code", "Status"}},
        {"plan", {"Status"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(order.returnCategories(c.text, false), c.expected) << c.text.toStdString();

    // Has neither pos nor route; the search must pass over both and still look at the status.
    UIPickOrder bare;
    bare.status = "new";
    EXPECT_EQ(bare.returnCategories("n", false), QStringList{"Status"});
    EXPECT_TRUE(bare.defaultCategories().empty());
}

// --- Lines -------------------------------------------------------------------------------

TEST(PickOrderModels, LineFromMessage)
{
    test::TestPlatformScope platform;
    // A fraction becomes a percentage and is compared exactly. In doubles 0.07 * 100 is slightly
    // more than 7, so a bare multiplication would fail this case.
    struct Case {
        std::optional<double> adjustment;
        double percent;
    } cases[] = {{0.15, 15.0}, {0.07, 7.0}, {-0.2, -20.0}, {std::nullopt, 0.0}};
    for (const auto& c : cases) {
        pick_orders::PickOrderItem m;
        if (c.adjustment)
            m.mutable_adjustment()->set_value(*c.adjustment);
        EXPECT_EQ(UIPickOrderItem::fromGrpc(m, nullptr).adjustment, c.percent);
    }

    pick_orders::PickOrderItem m;
    m.set_amount(6);
    m.set_sku_id(42);
    m.set_position("B2");
    m.set_pinned(true);
    m.set_ads(1.5);
    m.mutable_price()->set_value(1999);
    m.mutable_original_amount()->set_value(8);
    m.set_readable_log("par 10");
    m.set_picked(true);
    m.set_id(77);
    const auto l = UIPickOrderItem::fromGrpc(m, nullptr);
    EXPECT_TRUE(uuidFromText(l.uuid).has_value()); // no bytes: a new UUID
    EXPECT_EQ(l.amount, 6);
    EXPECT_EQ(l.productsSkuId, 42);
    // 1999 cents are read as 19.99.
    EXPECT_EQ(l.price, 19.99);
    EXPECT_EQ(l.originalAmount, 8);
    EXPECT_EQ(l.estimatedBalance, 0);
    EXPECT_EQ(l.readableLog, "par 10");
    EXPECT_EQ(l.pickedBy, 0);

    EXPECT_EQ(UIPickOrderItem::fromGrpc(pick_orders::PickOrderItem(), nullptr).price, 0.0);
}

TEST(PickOrderModels, LineFromVisitItem)
{
    test::TestPlatformScope platform;
    // In add_actual, -1 stands for no count, so the amount falls back to add; if that is -1 too,
    // the amount is 0. An actual count of 0 is a real answer and wins over add 6.
    struct Case {
        int addActual, add, amount;
    } cases[] = {{-1, 6, 6}, {-1, -1, 0}, {0, 6, 0}, {4, 6, 4}};
    for (const auto& c : cases) {
        visits::VisitItem v;
        v.set_add_actual(c.addActual);
        v.set_add(c.add);
        EXPECT_EQ(UIPickOrderItem::fromVisitItem(v, nullptr).amount, c.amount) << c.addActual << " " << c.add;
    }

    visits::VisitItem v;
    *v.mutable_uuid() = uuidMessage<visits::UUID>(kOrderUuid);
    v.set_add_actual(5);
    v.set_sku_id(42);
    v.set_position("C3");
    v.set_ads(0.75);
    v.mutable_price()->set_value(250);
    const auto l = UIPickOrderItem::fromVisitItem(v, nullptr);
    // The visit item's UUID is not reused: the new line gets its own identity.
    EXPECT_NE(l.uuid, kOrderUuid);
    // Lines made from a visit are pinned although nothing in the visit item asks for it.
    EXPECT_TRUE(l.isPinned);
    EXPECT_EQ(l.productsSkuId, 42);
    EXPECT_EQ(l.position, "C3");
    EXPECT_EQ(l.ads, 0.75);
    EXPECT_EQ(l.price, 2.5);
    EXPECT_EQ(l.adjustment, 0.0);
}

TEST(PickOrderModels, LineWritesCentsAndPosition)
{
    test::TestPlatformScope platform;
    // Halves round away from zero, so 0.005 gives 1 and -0.005 gives -1. The hard case is 1.005:
    // times 100 it is just under 100.5 in doubles, and plain rounding would give 100 instead of
    // 101.
    struct Case {
        double price;
        int cents;
    } cases[] = {{2.50, 250}, {0.005, 1}, {1.115, 112}, {1.005, 101}, {-1.115, -112}, {-0.005, -1}, {19.994, 1999}};
    for (const auto& c : cases) {
        UIPickOrderItem l;
        l.price = c.price;
        EXPECT_EQ(l.toGrpc().price().value(), c.cents) << c.price;
    }

    UIPickOrderItem l;
    l.productsSkuId = 42;
    l.amount = 3;
    l.isPinned = true;
    l.ads = 2.0;
    l.adjustment = 10;
    l.picked = true;
    l.pickedBy = 5;
    l.readableLog = "log";
    auto out = l.toGrpc();
    // With no position set, the sku id is written as text in its place; a position that is set
    // takes precedence, as the last check shows.
    EXPECT_EQ(out.position(), "42");
    EXPECT_EQ(out.sku_id(), 42);
    EXPECT_EQ(out.amount(), 3);
    EXPECT_TRUE(out.pinned());
    EXPECT_EQ(out.uuid().value(), uuidBytesFromText(l.uuid));
    EXPECT_TRUE(out.has_price());
    // From here on the fields are ones toGrpc leaves out. Most were given values above, so their
    // absence is a choice of the writer and not a result of empty input.
    EXPECT_FALSE(out.has_ads());
    EXPECT_FALSE(out.has_adjustment());
    EXPECT_FALSE(out.has_picked());
    EXPECT_FALSE(out.has_picked_by());
    EXPECT_FALSE(out.has_readable_log());
    EXPECT_FALSE(out.has_id());
    EXPECT_FALSE(out.has_original_amount());

    l.position = "A1";
    EXPECT_EQ(l.toGrpc().position(), "A1");
}

TEST(PickOrderModels, LineText)
{
    test::TestPlatformScope platform;
    UIPickOrderItem l;
    l.amount = 2;
    l.productsSkuId = 42;
    l.position = "A1";
    l.ads = 1.5;
    l.price = 2.0;
    // Doubles print with at least one decimal, so 2.0 does not shrink to 2, while integers print
    // plain. The comparison is exact, so adding or reordering a printed field means updating this
    // string.
    EXPECT_EQ(l.toString(),
              "UIPickOrderItem(isPinned: false, amount: 2, product: null, productsSkuId: 42, position: A1, ads: 1.5, "
              "adjustment: 0.0, estimatedBalance: 0, telemetrySales: 0, originalAmount: 0, price: 2.0, readableLog: null)");
}

} // namespace OLP_TEST_FILE
