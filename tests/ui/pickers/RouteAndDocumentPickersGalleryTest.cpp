// The routes, stop-sequence, visit, invoice and purchase-order pickers opened from fixture feeds.
#include <gtest/gtest.h>

#include "models/TagMap.h"
#include "ui/pickers/InvoicesPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/PurchaseOrdersPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/SequencePosesPicker.h"
#include "ui/pickers/VisitPicker.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "support/EventWaits.h"

#include <QImage>
#include <QToolTip>

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

namespace {
TagMap divisionTags(QStringList values)
{
    TagMap tags;
    tags.insert(QStringLiteral("Division"), values);
    return tags;
}

// The routes are given out of code order. Once sorted, the cards stand as B1, R10, R2, b1 at
// indexes 0 to 3, which the tests below rely on when they tap a card by index. Route b1 has no
// tags, so no chip can pick it.
UIRouteList routesFixture()
{
    return {fx::route(1, "R10", divisionTags({"North"})), fx::route(2, "R2", divisionTags({"North", "South"})), fx::route(3, "b1"),
            fx::route(4, "B1", divisionTags({"South"}))};
}
} // namespace

TEST(RoutesPickerGallery, TagChipsPickTheQualifyingRoutesAndCardsToggle)
{
    // The two widths lie on either side of the switch between layouts: below 600 the picker shows
    // a list.
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIRouteList> routes;
        RoutesPickerFeed feed;
        feed.routes = routes;
        UIRouteList reported;
        QStringList reportedTags;
        RoutesPickerTags tags;
        tags.tagCategory = QStringLiteral("Division");
        tags.onTagsPicked = [&](const QStringList& t) { reportedTags = t; };
        auto* picker = RoutesPicker::multiple([&](const UIRouteList& l) { reported = l; }, {}, tags, feed);
        host.open(picker);
        // The routes arrive after the picker is open, so this also covers a picker that starts
        // with nothing to show. Settling lets the new value reach the cards before they are
        // checked.
        routes.add(routesFixture());
        PickerHostWindow::settle();
        EXPECT_EQ(fx::texts(picker->shown(), [](const auto& r) { return r->code; }), (QStringList{"B1", "R10", "R2", "b1"}));
        EXPECT_EQ(picker->tagValues(), (QStringList{"North", "South"}));
        EXPECT_EQ(picker->items()->showsList(), width < 600);
        // Picking b1 by hand first shows what a chip does to an earlier choice: the chip's routes
        // replace it instead of being added to it.
        pickerClick(pickerCardAt<RoutePickerCard>(picker->items(), 3)); // b1 by hand
        EXPECT_EQ(reported.size(), 1u);
        pickerClick(pickerButton(picker->tagChips(), QStringLiteral("North")));
        EXPECT_EQ(fx::texts(reported, [](const auto& r) { return r->code; }), (QStringList{"R10"})) << "b1 dropped, R2 not all North";
        EXPECT_EQ(reportedTags, (QStringList{"North"}));
        pickerClick(pickerButton(picker->tagChips(), QStringLiteral("South")));
        // R2 now qualifies, as both its divisions are picked. The routes are reported in the order
        // they are shown, not in the order they were picked.
        EXPECT_EQ(fx::texts(reported, [](const auto& r) { return r->code; }), (QStringList{"B1", "R10", "R2"}));
        host.png(QStringLiteral("picker_routes_%1").arg(width));
        // The picker's callbacks write to locals of this round that are destroyed before the host,
        // so the editor is closed while they still exist.
        pickerClick(host.editor.cancelButton());
    }
}

TEST(RoutesPickerGallery, SingleTapCallsOnceShowsNoMarkAndStaysOpen)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<UIRouteList> routes;
    // A behavior subject replays its latest value to a new subscriber, so routes added before the
    // picker opens still reach it.
    routes.add(routesFixture());
    RoutesPickerFeed feed;
    feed.routes = routes;
    int calls = 0;
    auto* picker = RoutesPicker::single([&](const std::shared_ptr<UIRoute>&) { ++calls; }, true, feed);
    host.open(picker);
    auto* card = pickerCardAt<RoutePickerCard>(picker->items(), 0);
    pickerClick(card);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(card->isPicked());
    EXPECT_TRUE(host.editor.isOpen());
    // An empty list sent later replaces the cards with a message, so the picker must keep
    // listening after its first list.
    routes.add({});
    PickerHostWindow::settle();
    EXPECT_EQ(picker->items()->message(), QStringLiteral("No Data"));
}

TEST(RoutesPickerGallery, LongCodesShrinkToFitThenElideAndTheTooltipIsTheWholeCode)
{
    PickerHostWindow host(1280);
    rx::BehaviorSubject<UIRouteList> routes;
    routes.add({fx::route(1, "R1 Millbrook"), fx::route(2, "R2 Cedar Hollow"), fx::route(3, "R3"),
                fx::route(4, "R4 Riverside North Industrial Park and Harbour")});
    RoutesPickerFeed feed;
    feed.routes = routes;
    auto* picker = RoutesPicker::multiple([](const UIRouteList&) {}, {}, {}, feed);
    host.open(picker);
    host.png(QStringLiteral("picker_routes_long_codes"));
    // The ways a code can end up on its card. The loop below tells them apart by two facts: the
    // size the label settled on, and whether the whole code fits its width at that size.
    enum class Drawn { atItsSize, shrunkWhole, elidedAtTheSmallestSize };
    struct Shown {
        const char* code;
        Drawn drawn;
    };
    // These codes already stand in sorted order, so the index in this table is also the index of
    // the card.
    const std::vector<Shown> shown{{"R1 Millbrook", Drawn::shrunkWhole},
                                   {"R2 Cedar Hollow", Drawn::elidedAtTheSmallestSize},
                                   {"R3", Drawn::atItsSize},
                                   {"R4 Riverside North Industrial Park and Harbour", Drawn::elidedAtTheSmallestSize}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto* card = pickerCardAt<RoutePickerCard>(picker->items(), static_cast<int>(i));
        ASSERT_NE(card, nullptr) << i;
        const QString code = QString::fromLatin1(shown[i].code);
        ASSERT_EQ(card->route()->code, code);
        EXPECT_EQ(card->toolTip(), code);
        const ShrinkToFitLabel* label = card->codeLabel();
        const int size = label->fittedSize();
        // The width is measured anew with the app's own text style at the size the label reports,
        // so the check does not rest on the label's own view of whether its text fits. The 0.01
        // allows for rounding in fractional widths.
        QFont font = ZizidTheme::appText(16, Qt::black, 500).font;
        font.setPixelSize(size);
        const bool whole = QFontMetricsF(font).horizontalAdvance(code) <= label->width() + 0.01;
        switch (shown[i].drawn) {
        case Drawn::atItsSize:
            // Size and fit are checked together so that the outcomes exclude each other. A code
            // that shrank without need fails here, and one that was cut short before reaching the
            // smallest size fails in the last case.
            EXPECT_TRUE(whole && size == 16) << shown[i].code << " at " << size;
            break;
        case Drawn::shrunkWhole:
            EXPECT_TRUE(whole && size < 16 && size >= ShrinkToFitLabel::kMinSize) << shown[i].code << " at " << size;
            break;
        case Drawn::elidedAtTheSmallestSize:
            EXPECT_TRUE(!whole && size == ShrinkToFitLabel::kMinSize) << shown[i].code << " at " << size;
            break;
        }
    }

    // The tooltip is a window of its own: it has a background of its own to be read on.
    auto* elided = pickerCardAt<RoutePickerCard>(picker->items(), 3);
    QToolTip::showText(elided->mapToGlobal(elided->rect().center()), elided->toolTip(), elided);
    QWidget* tip = nullptr;
    // The tooltip's class is private to Qt and cannot be named as a type here, so it is looked up
    // by its class name among the visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    const QImage shot = tip->grab().toImage();
    // The pixel is taken near the left edge at half height. Comparing rgba() covers the alpha as
    // well, so a see-through background fails just as one of another colour does.
    EXPECT_EQ(shot.pixelColor(3, shot.height() / 2).rgba(), QColor(0xFFFFFFDC).rgba());
    QToolTip::hideText();
    pickerClick(host.editor.cancelButton());
}

namespace {
// Plays the source behind the sequence picker and records what the picker asks of it. Changes go
// back into the same subjects the picker reads, so a picked route or a moved stop returns to it as
// a new value. The functions in the feed hold a pointer to this object, so it must outlive their
// use and must not be moved meanwhile.
struct SequenceFeedFixture {
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> route;
    rx::BehaviorSubject<QDateTime> date;
    rx::BehaviorSubject<UIScheduleItemStopList> stops;
    std::vector<std::pair<int, int>> moves;
    std::vector<UIRouteList> filters;

    CalendarSequencePickerFeed feed()
    {
        CalendarSequencePickerFeed f;
        f.sequenceRoute = route;
        f.changeSequenceRoute = [this](const std::shared_ptr<UIRoute>& r) { route.add(r); };
        f.clearSequenceRoute = [this]() { route.add(nullptr); };
        f.sequenceDate = date;
        // The filter is recorded and nothing more. It does not change the stops, which each test
        // sends itself.
        f.changeRouteFilter = [this](const UIRouteList& l) { filters.push_back(l); };
        f.combinedSequenceCurrentMonthScheduleStopsUI = stops;
        // Both indexes count from 0, and the target counts in the list after the stop has been
        // taken out. Moving 2 to 0 turns stops 1, 2, 3, 4 into 3, 1, 2, 4. Moving the first of six
        // to 5 inserts at the end of the remaining five. There is no range check, so a stop list
        // holding both places must have been sent first.
        f.updateSequence = [this](int from, int to) {
            moves.emplace_back(from, to);
            auto list = stops.value();
            // The stop is copied out before the erase, which would otherwise drop this list's hold
            // on it and leave nothing to insert.
            auto moved = list[static_cast<std::size_t>(from)];
            list.erase(list.begin() + from);
            list.insert(list.begin() + to, moved);
            stops.add(list);
        };
        return f;
    }
};

// The id and the two titles are what tells the stops apart. The address and the route are the same
// for all, and the positions and ranges stay empty.
std::shared_ptr<UIScheduleItemStop> sequenceStop(int id, const char* customer, const char* location)
{
    customers::Customer c;
    c.set_title(customer);
    customers::Location l;
    l.set_id(id);
    l.set_title(location);
    l.set_address("1 MAIN ST");
    return std::make_shared<UIScheduleItemStop>(id, c, l, 1, QStringLiteral("R1"), std::vector<std::shared_ptr<SchedulePos1>>{},
                                                std::vector<routes::ScheduleRange>{});
}
} // namespace

TEST(SequencePickerGallery, UnconnectedItWaitsAsSelectRoute)
{
    PickerHostWindow host(600);
    // Both feeds are left at their defaults, so no stream is connected. The picker must still open
    // and show its resting texts, with nothing to clear.
    auto* picker = new SequencePosesPicker(CalendarSequencePickerFeed(), RoutesPickerFeed());
    host.open(picker);
    EXPECT_EQ(picker->message(), QStringLiteral("Select Route"));
    EXPECT_EQ(picker->routeChip()->text(), QStringLiteral("Route"));
    EXPECT_TRUE(picker->routeClear()->isHidden());
    EXPECT_EQ(picker->dateChip()->text(), QStringLiteral("Today"));
}

TEST(SequencePickerGallery, ARouteFromTheRoutesPageStopsNumberedAndADragMovesAStop)
{
    for (int width : {1200, 599}) {
        PickerHostWindow host(width);
        SequenceFeedFixture fixture;
        rx::BehaviorSubject<UIRouteList> routes;
        routes.add(routesFixture());
        RoutesPickerFeed routesFeed;
        routesFeed.routes = routes;
        auto* picker = new SequencePosesPicker(fixture.feed(), routesFeed);
        EditDialogOptions options;
        options.width = 1000;
        options.titleText = QStringLiteral("Stop Sequence");
        host.open(picker, options);
        Navigator* inner = Navigator::of(picker);
        // The routes page is pushed onto the navigator the picker itself sits in. The depth is
        // noted beforehand, so the checks speak of one page more and then the same number again,
        // whatever was there at the start.
        const int depth = inner->depth();
        pickerClick(picker->routeChip());
        ASSERT_EQ(inner->depth(), depth + 1);
        auto* routesPage = qobject_cast<RoutesPicker*>(inner->top());
        ASSERT_NE(routesPage, nullptr);
        // Index 1 is R10 in sorted order. The pick must do three things: close the routes page,
        // name the route on the chip, and set the route filter to a list of that one route.
        pickerClick(pickerCardAt<RoutePickerCard>(routesPage->items(), 1));
        EXPECT_EQ(inner->depth(), depth) << "the routes page closes after the pick";
        EXPECT_EQ(picker->routeChip()->text(), QStringLiteral("Route: R10"));
        ASSERT_EQ(fixture.filters.size(), 1u);
        EXPECT_EQ(fixture.filters[0].size(), 1u);
        EXPECT_EQ(picker->message(), QStringLiteral("Select Route")) << "no stop list yet";
        // An empty list is not the same as no list. Until a first list arrives the picker keeps
        // asking for a route, even with one chosen, and after an empty one it says there is
        // nothing to show.
        fixture.stops.add({});
        PickerHostWindow::settle();
        EXPECT_EQ(picker->message(), QStringLiteral("No Items to Show"));
        // Six stops are one more than the most columns a row can have, so the wide layout has to
        // start a second row.
        fixture.stops.add({sequenceStop(1, "Acme", "Lobby"), sequenceStop(2, "Bolt", "Dock"), sequenceStop(3, "Cafe", "Hall"),
                           sequenceStop(4, "Dana", "Roof"), sequenceStop(5, "Echo", "Gate"), sequenceStop(6, "Fox", "Yard")});
        fixture.date.add(QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC));
        PickerHostWindow::settle();
        EXPECT_EQ(picker->dateChip()->text(), QStringLiteral("Tue, Mar 05 2024"));
        auto* area = picker->stopsArea();
        ASSERT_EQ(area->cards().size(), 6);
        if (width == 1200) {
            EXPECT_EQ(area->columns(), 5) << "five cards, then one";
            host.png(QStringLiteral("picker_sequence"));
        }
        // The third card dragged to the first place.
        auto* third = area->cards()[2];
        // Both points are taken before the press, while the cards are still in their places. They
        // are in the area's coordinates because the area receives the mouse events, not the card.
        const QPoint from = third->geometry().center();
        const QPoint to = area->cards()[0]->geometry().center();
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        // On mobile a drag starts with a long press, so the test has to wait beyond that time
        // before moving. Without the wait the move would come too early to drag anything.
        if (isMobile(area))
            olp::test::drainPast(SequenceStopsArea::kLongPressMs + 100);
        // The move is built by hand: no button changes state during it, but the left one is given
        // as held, which is what marks it as part of a drag. Sending it directly means it is
        // handled before the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), area->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        PickerHostWindow::settle();
        ASSERT_EQ(fixture.moves.size(), 1u);
        // The whole drag is reported as one move, from index 2 to index 0.
        EXPECT_EQ(fixture.moves[0], std::make_pair(2, 0));
        EXPECT_EQ(area->cards()[0]->titleText(), QStringLiteral("Cafe - Hall"));
        // The number is the place in the sequence, counted from 1, and not the stop's id: Cafe has
        // id 3 and now shows 1. The cards are fetched again because the move sent a new list.
        EXPECT_EQ(area->cards()[0]->number(), 1);
        // Clearing sends a null route through the feed, which brings the chip back to its bare
        // text, and it empties the route filter as well.
        pickerClick(picker->routeClear());
        EXPECT_EQ(picker->routeChip()->text(), QStringLiteral("Route"));
        EXPECT_TRUE(fixture.filters.back().empty());
        // The fixture is declared after the host and so destroyed before it, while the feed's
        // functions point into it. The editor is closed while both still exist.
        host.editor.close();
    }
}

TEST(VisitPickerGallery, NotCountedFirstATapPicksOnceAndCloses)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIDiruvurReportList> reports;
        MoneyRoomPickerFeed feed;
        feed.uiReportsForPicker = reports;
        int calls = 0;
        std::shared_ptr<UIVisit> picked;
        auto* picker = new VisitPicker([&](const std::shared_ptr<UIVisit>& v) {
            picked = v;
            ++calls;
        }, feed);
        EditDialogOptions options;
        options.titleText = QStringLiteral("Select Visit");
        host.open(picker, options);
        EXPECT_FALSE(picker->search()->hasFilteredData());
        // Builds a report together with its visit, since the pick hands over the visit and not the
        // report. The bag number is read as UTF-8 because one of them contains an arrow.
        auto report = [](const char* bag, UIDiruvurReportState state, const char* code) {
            auto r = std::make_shared<UIDiruvurReport>();
            r->bagNumber = QString::fromUtf8(bag);
            r->state = state;
            r->visit = std::make_shared<UIVisit>();
            r->visit->posCode = QString::fromUtf8(code);
            r->visit->title = QStringLiteral("Lobby");
            r->visit->posTitle = QStringLiteral("Snack machine");
            r->visit->completedAt = QDateTime(QDate(2024, 3, 14), QTime(14, 5)).toSecsSinceEpoch();
            return r;
        };
        // The counted report is sent first, so finding 102 on top shows that the picker sorted the
        // list itself.
        reports.add({report("101", UIDiruvurReportState::counted, "P1"), report("102\u2192202", UIDiruvurReportState::notCounted, "P2")});
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 2u);
        EXPECT_EQ(*picker->shown()[0]->bagNumber, QStringLiteral("102\u2192202"));
        auto* first = pickerCardAt<VisitPickerCard>(picker->items(), 0);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->showsNotCounted());
        if (width == 600)
            host.png(QStringLiteral("picker_visits"));
        // The tap closes the editor without a Done step, so the image is saved before it, and what
        // follows checks the captured results rather than the card.
        pickerClick(first);
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(picked);
        EXPECT_EQ(*picked->posCode, QStringLiteral("P2"));
        EXPECT_FALSE(host.editor.isOpen());
    }
}

TEST(VisitPickerGallery, AnUnconnectedFeedWaits)
{
    PickerHostWindow host(600);
    auto* picker = new VisitPicker([](const std::shared_ptr<UIVisit>&) {}, MoneyRoomPickerFeed());
    host.open(picker);
    EXPECT_FALSE(picker->search()->hasFilteredData());
    EXPECT_EQ(picker->shown().size(), 0u);
}

TEST(InvoicesPickerGallery, OpenInvoicesNewestFirstTapsToggleAndDoneHandsTheListOver)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<std::optional<UIInvoiceList>> invoices;
        CustomersPickerFeed feed;
        feed.customerBalanceInvoices = invoices;
        const auto a = fx::invoice(1, QDate(2024, 4, 12), false, false, 2500, 1000);
        const auto b = fx::invoice(2, QDate(2024, 5, 1), false, false, 2500);
        // This invoice is handed to the picker as already chosen, before the feed has sent
        // anything. Its mark has to appear once the list arrives.
        const auto held = fx::invoice(3, QDate(2024, 1, 3), false, false, 500);
        std::optional<UIInvoiceList> done;
        auto* picker = new InvoicesPicker({held}, [&](const UIInvoiceList& l) { done = l; }, feed);
        host.push(picker);
        invoices.add(std::nullopt);
        PickerHostWindow::settle();
        EXPECT_TRUE(picker->shown().empty()) << "no customer: nothing";
        // Invoice 4 is the newest but carries a flag that keeps it out. The remaining cards are 2,
        // 1 and 3 at indexes 0 to 2, which the taps below go by.
        invoices.add(UIInvoiceList{a, b, held, fx::invoice(4, QDate(2024, 6, 1), true)});
        PickerHostWindow::settle();
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& i) { return i->id; }), (QList<int>{2, 1, 3}));
        auto* card = pickerCardAt<InvoiceCard>(picker->items(), 1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->shownTexts()[0], QStringLiteral("Invoice #  1"));
        if (width == 600)
            host.png(QStringLiteral("picker_invoices"));
        EXPECT_TRUE(pickerCardAt<InvoiceCard>(picker->items(), 2)->isPicked()) << "opens with the held invoices marked";
        pickerClick(pickerCardAt<InvoiceCard>(picker->items(), 1));
        {
            // A tap on the card's texts picks it as well: it goes through the window to
            // whatever lies under the pointer.
            auto* rowText = pickerCardAt<InvoiceCard>(picker->items(), 0)->findChild<QLabel*>();
            ASSERT_NE(rowText, nullptr);
            QWidget* top = rowText->window();
            // A widget has no window handle until its native window exists, and the click below
            // needs one. Its position is mapped to the window because the click is given in window
            // coordinates.
            ASSERT_NE(top->windowHandle(), nullptr);
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, rowText->mapTo(top, rowText->rect().center()));
            PickerHostWindow::settle();
            EXPECT_TRUE(pickerCardAt<InvoiceCard>(picker->items(), 0)->isPicked()) << "a tap on the invoice's texts";
        }
        // The second tap on invoice 1 takes it out again. The list handed over is in the order of
        // choosing, not the order shown: the held 3 comes first, then 2.
        pickerClick(pickerCardAt<InvoiceCard>(picker->items(), 1));
        EXPECT_FALSE(done) << "the caller hears nothing before Done";
        pickerClick(picker->doneButton());
        ASSERT_TRUE(done);
        EXPECT_EQ(fx::texts(*done, [](const auto& i) { return i->id; }), (QList<int>{3, 2}));
        EXPECT_TRUE(host.nav->holds(picker)) << "the caller closes the picker";
    }
}

TEST(PurchaseOrdersPickerGallery, InProgressOfTheWarehouseAndATapClosesBeforeHandingOver)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIPurchaseOrderList> orders;
        VendorsPickerFeed feed;
        feed.uiPurchaseOrders = orders;
        // Starts as true so that the final check fails if the callback never runs.
        bool openWhenCalled = true;
        std::shared_ptr<UIPurchaseOrder> picked;
        // Guards against a page that is already destroyed when the callback looks at it, as the
        // pointer then becomes null. The callback captures it by reference, so setting it after
        // the picker is built is early enough.
        QPointer<QWidget> page;
        auto* picker = new PurchaseOrdersPicker([&](const std::shared_ptr<UIPurchaseOrder>& o) {
            picked = o;
            // A destroyed page and one the navigator no longer holds both count as closed.
            openWhenCalled = page && host.nav->holds(page);
        }, 7, feed);
        page = picker;
        host.push(picker);
        // The order belongs to the picker's warehouse, so its status alone keeps it out and leaves
        // the message for an empty list.
        orders.add({fx::purchaseOrder(1, "New", "A1", QDateTime::currentDateTime(), 7)});
        PickerHostWindow::settle();
        EXPECT_EQ(picker->items()->message(), QStringLiteral("There are no purchase orders"));
        // Order 3 differs from order 4 in its warehouse, 8 instead of 7, and is dropped for that.
        // Order 4 then leads order 2 because A1 sorts before B2.
        orders.add({fx::purchaseOrder(2, "InProgress", "B2", QDateTime(QDate(2024, 5, 1), QTime(9, 0)), 7),
                    fx::purchaseOrder(3, "InProgress", "A1", QDateTime(QDate(2024, 5, 3), QTime(9, 0)), 8),
                    fx::purchaseOrder(4, "InProgress", "A1", QDateTime(QDate(2024, 5, 3), QTime(9, 0)), 7)});
        PickerHostWindow::settle();
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& o) { return o->id; }), (QList<int>{4, 2}));
        auto* card = pickerCardAt<PurchaseOrderCard>(picker->items(), 0);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->shownTexts().last(), QStringLiteral("Total: $123.45"));
        if (width == 600)
            host.png(QStringLiteral("picker_purchase_orders"));
        pickerClick(card);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->id, 4);
        EXPECT_FALSE(openWhenCalled) << "the page closed before the callback";
    }
}

} // namespace OLP_TEST_FILE
