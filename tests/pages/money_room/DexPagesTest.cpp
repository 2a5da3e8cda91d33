/*
 * Covers the DEX pages from the formatting rules up to the finished widgets. The rule tests call
 * plain functions with literal input. The visit page takes its record from a stream and starts
 * empty until one arrives. The remote page reads from a bloc whose backend callbacks answer at
 * once with prepared records, so the only thing it still waits for is the map of points of sale;
 * once that is pushed and events are processed, its rows, filters and cells can be read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "blocs/RemoteDexBloc.h"
#include "models/UIPos.h"
#include "pages/money_room/DexDetailsRules.h"
#include "pages/money_room/DexDetailsWidget.h"
#include "pages/money_room/PosDexPage.h"
#include "pages/money_room/RemoteDexPage.h"
#include "pages/money_room/RemoteDexPageRules.h"
#include "pages/money_room/VisitDexPage.h"
#include "core/rx/Subject.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Several tests lean on details of this text. CA3 stops at its eighth element, so the bills value
// comes from CA304 in whole units. Product A1 has a price of 125 cents, while A2 has none and
// serves as the missing price case.
const QString kDexText = QStringLiteral(
    "DXS*9252131001*VA*V0/6*1\nST*001*0001\nID1*SN880000*GF5*6014\nCA1*VC*7000\nCA3*0*0*0*5*0*0*0*120\nCA17*0*5*12\nCA17*1*10*7\n"
    "PA1*A1*125\nPA2*4*500*2*250\nPA1*A2\nEA2*DO*3\nG85*1234\nSE*9*0001\nDXE*1*1\n");

TEST(DexDetailsRules, MoneyRowsFollowTheirOwnElementsUnit)
{
    // CA304 holds whole units: a five-unit bill reads $5.00; CA309 holds cents.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Bills In Since Last Reset"), QStringLiteral("5")),
              QStringLiteral("$5.00"));
    // Here the line runs on to CA309, so the value is taken as cents and 500 gives $5.00, not
    // $500.00.
    const QString withCents = QStringLiteral("CA3*0*0*0*5*0*0*0*120*500\n");
    EXPECT_EQ(dexpages::groupRowValue(withCents, QStringLiteral("Value of Bills In Since Last Reset"), QStringLiteral("500")),
              QStringLiteral("$5.00"));
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Cash Sales Since Last Reset"), QStringLiteral("125")),
              QStringLiteral("$1.25"));
    // Text that does not parse as a number falls back to zero money.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Cash Sales Since Last Reset"), QStringLiteral("x")),
              QStringLiteral("$0.00"));
    // Not each label that speaks of a value is money: this one returns the raw 7.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value Credited From Machine Since Last Reset"), QStringLiteral("7")),
              QStringLiteral("7"));
    // An empty value gets the padded dash, so the row is still shown with something in it.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Machine Serial Number"), QString()), QStringLiteral(" - "));
}

TEST(DexDetailsRules, BillsInUnitFollowsTheElementWhoseValueWasKept)
{
    // The value kept under a shared label is the pair's last element in the text, on
    // whichever line it stands; a later, shorter line does not decide the unit.
    struct Case {
        const char* text;
        const char* label;
        const char* value;
        const char* shown;
    };
    // Each label has a whole-unit element and a cents element: CA308 and CA310 since
    // initialisation, CA304 and CA309 since the last reset. In the first row the second line ends
    // at CA304, so it cannot touch the 1000 kept from CA310, which reads $10.00. In the second row
    // that same CA304 does replace the reset value, so 400 reads $400.00. Carriage returns, alone
    // or before a newline, end a line as well.
    const Case cases[] = {
        {"CA3*1*2*3*4*5*6*7*8*9*1000\nCA3*1*2*3*400\n", "Value of Bills In Since Initialisation", "1000", "$10.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\nCA3*1*2*3*400\n", "Value of Bills In Since Last Reset", "400", "$400.00"},
        {"CA3*1*2*3*4*5*6*7*8*900\nCA3*1*2*3\n", "Value of Bills In Since Last Reset", "900", "$9.00"},
        {"CA3*1*2*3*4*5*6*7*8*900\nCA3*1*2*3*4\n", "Value of Bills In Since Last Reset", "4", "$4.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\rCA3*1*2*3*4*5*6*7*12\r", "Value of Bills In Since Initialisation", "12", "$12.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\r\nCA1*VC*7000\r\n", "Value of Bills In Since Initialisation", "1000", "$10.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dexpages::groupRowValue(QString::fromLatin1(c.text), QString::fromLatin1(c.label), QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.shown))
            << c.text << " / " << c.label;
}

TEST(DexDetailsRules, MissingProductValuesByVariant)
{
    // Only the number is listed as present, so the other five cells get the dash.
    const QStringList present{QStringLiteral("number")};
    EXPECT_EQ(dexpages::productCells(QStringLiteral("A2"), {}, {}, {}, {}, {}, present, dexpages::MissingValues::pointOfSale),
              (QStringList{QStringLiteral("A2"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                           QStringLiteral("-")}));
    // With nothing given, text and money cells alternate between the padded dash and $0.00.
    EXPECT_EQ(dexpages::productCells({}, {}, {}, {}, {}, {}, {}, dexpages::MissingValues::visit),
              (QStringList{QStringLiteral(" - "), QStringLiteral("$0.00"), QStringLiteral(" - "), QStringLiteral("$0.00"),
                           QStringLiteral(" - "), QStringLiteral("$0.00")}));
}

TEST(DexPages, TheVisitPageShowsGroupsProductsAndItsSections)
{
    // Declared first so that it is destroyed last and outlives the page.
    test::TestPlatformScope scope;
    // The subject starts without a value, which lets the test see the page before any record.
    rx::BehaviorSubject<dex::Dex> record;
    VisitDexPage page(record.stream(), {});
    page.resize(1280, 900);
    EXPECT_FALSE(page.body()->hasRecord());
    dex::Dex d;
    d.set_serial_number("SN880000");
    d.set_data(kDexText.toStdString());
    d.set_log("read in 4.2 s");
    record.add(d);
    auto* body = page.body();
    ASSERT_TRUE(body->hasRecord());
    // Products have a table of their own and must not turn up among the groups as well.
    EXPECT_FALSE(body->groupTitles().contains(QStringLiteral("Products")));
    // An assertion that stops the test, because the next lines index into both rows.
    ASSERT_EQ(body->productRows().size(), 2u);
    EXPECT_EQ(body->productRows()[0].value(1), QStringLiteral("$1.25"));
    EXPECT_EQ(body->productRows()[1].value(1), QStringLiteral("$0.00")) << "the visit's rule for a missing price";
    const QStringList events = body->groupRows(QStringLiteral("Events"));
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.front(), QStringLiteral("Events: EA2"));
    test::saveWidgetPng(&page, QStringLiteral("dex_visit_page"));
    // The raw text starts out open, so a single toggle closes it.
    body->toggleRawText();
    EXPECT_FALSE(body->rawTextOpen());
    // Without a point of sale the title keeps its trailing space.
    EXPECT_EQ(PosDexPage::titleFor(std::nullopt), QStringLiteral("POS DEX "));
}

// Record a has a point of sale and dates from 08:00; record b has none and dates from 09:00. The
// checks tell them apart by serial number or by how many rows remain.
TEST(RemoteDexPageRules, SearchSortAndAges)
{
    auto pos = std::make_shared<UIPos>();
    pos->title = QStringLiteral("Lobby");
    pos->code = QStringLiteral("P1");
    pos->routeTitle = QStringLiteral("R2");
    UIRemoteDex a;
    a.pos = pos;
    a.serialNumber = QStringLiteral("SN1");
    a.providerTitle = QStringLiteral("Alpha");
    a.createdAt = QDateTime(QDate(2024, 3, 5), QTime(8, 0), Qt::UTC);
    UIRemoteDex b;
    b.type = UIRemoteDexType::noPos;
    b.serialNumber = QStringLiteral("ab 7");
    b.providerTitle = QStringLiteral("Beta");
    b.createdAt = QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC);
    using remotedexpage::Column;
    // A search of blanks only filters nothing out. The final false means descending, so the 09:00
    // record leads.
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("  "), 0, std::nullopt, Column::time, false).front().serialNumber, b.serialNumber);
    // The search ignores case: "AB " finds the serial number "ab 7".
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QStringLiteral("AB "), 0, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 2, std::nullopt, Column::time, false).size(), 1u);
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, QStringLiteral("Alpha"), Column::time, false).size(), 1u);
    // Ascending by route puts b first, since a record without a route sorts ahead of "R2".
    EXPECT_EQ(remotedexpage::shownRows({a, b}, QString(), 0, std::nullopt, Column::route, true).front().serialNumber, b.serialNumber);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    struct Case {
        int minutes;
        const char* text;
    };
    // A limit belongs to the smaller unit: 60 minutes stay minutes and 1440 stay 24 hours, while
    // one minute more moves to the next unit. Within a unit halves round up, so 90 minutes are 2
    // hours and 2160 minutes, a day and a half, are 2 days.
    for (const Case& c : {Case{60, "60 min(s)"}, Case{61, "1 hour(s)"}, Case{90, "2 hour(s)"}, Case{1440, "24 hour(s)"},
                          Case{1441, "1 day(s)"}, Case{2160, "2 day(s)"}})
        EXPECT_EQ(remotedexpage::ageText(now.addSecs(-60LL * c.minutes), now), QString::fromLatin1(c.text));
    // An age of zero has no text at all, so the result is an empty optional.
    EXPECT_FALSE(remotedexpage::ageText(now, now));
}

TEST(DexPages, TheRemoteDexPageWaitsThenListsTheDay)
{
    test::TestPlatformScope scope;
    RemoteDexBackend backend;
    // The backend reads the same clock that dates the records below, so their age does not depend
    // on when the test runs.
    backend.now = [&]() { return scope.clock->now(); };
    backend.loadRemoteDexProviders = []() {
        dex::Provider p;
        p.set_id(1);
        p.set_title("MarketLink Remote");
        return rx::Future<std::optional<std::vector<dex::Provider>>>::ready(std::vector<dex::Provider>{p});
    };
    // The argument is ignored, so each request gets the same two records.
    backend.loadRemoteDex = [&](const QString&) {
        dex::ListRemoteDexResponse_Item known;
        known.mutable_point_of_sale_id()->set_value(1);
        known.mutable_dex()->set_serial_number("SN880000");
        known.mutable_dex()->mutable_created_at()->set_seconds(scope.clock->now().toSecsSinceEpoch() - 3600);
        known.mutable_dex()->mutable_provider_id()->set_value(1);
        // The copy differs from the first record only in its serial number and in having no point
        // of sale.
        dex::ListRemoteDexResponse_Item orphan = known;
        orphan.clear_point_of_sale_id();
        orphan.mutable_dex()->set_serial_number("SN990001");
        return rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>::ready(
            std::vector<dex::ListRemoteDexResponse_Item>{known, orphan});
    };
    auto bloc = std::make_shared<RemoteDexBloc>(backend);
    RemoteDexPage page(bloc);
    page.resize(1280, 800);
    EXPECT_TRUE(page.isWaiting()) << "no points of sale yet";
    auto pos = std::make_shared<UIPos>();
    pos->id = 1;
    pos->title = QStringLiteral("Maple Ridge Clinic Drink");
    pos->code = QStringLiteral("P2001");
    UIRemoteDex::PosesById poses;
    // The key matches the point of sale id of the first record, which is how that record finds its
    // title and code.
    poses.insert(1, pos);
    bloc->posesByIdSink(poses);
    // The page is checked only after pending events have run, so queued updates have reached the
    // table.
    QApplication::processEvents();
    ASSERT_FALSE(page.isWaiting());
    EXPECT_EQ(page.rowCount(), 2);
    EXPECT_EQ(page.providerSegments(), (QStringList{QStringLiteral("All"), QStringLiteral("MarketLink Remote")}));
    test::saveWidgetPng(&page, QStringLiteral("remote_dex_page"));
    // Type 2 keeps the records without a point of sale, leaving one of the two rows.
    page.chooseType(2);
    EXPECT_EQ(page.rowCount(), 1) << "Orphaned";
    EXPECT_EQ(page.cellText(0, 1), QStringLiteral("Attention\nNo POS Attached"));
    EXPECT_EQ(page.cellText(0, 3), QStringLiteral("SN990001"));
    EXPECT_EQ(page.cellText(0, 5), QString()) << "no arrow without a point of sale";
    page.openRow(0); // no point of sale: inert
}

} // namespace OLP_TEST_FILE
