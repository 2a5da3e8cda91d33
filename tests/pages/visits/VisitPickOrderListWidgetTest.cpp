// The pick order of one point of sale as a table: both layouts and their texts, the sort
// kept when the order comes again, the creation bar and its alert, a line edited and one
// added through the bloc, the order loaded again after a refused save, the log of a picked
// order and the PDF in the table's order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/StorageClient.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"
#include "pages/visits/AddNewPickOrderItem.h"
#include "pages/visits/PickOrderLineCard.h"
#include "pages/visits/PickOrderProductSetupPage.h"
#include "pages/visits/VisitPickOrderListWidget.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/widgets/UnderlinedInput.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using OrderList = std::vector<pick_orders::PickOrder>;
using Upsert = UpsertResponse<pick_orders::PickOrder>;

// Filled by position in braces, so the order of the fields matters. The last three may be left
// out, which gives no ads, no adjustment and an empty log.
struct OrderLine {
    int sku;
    const char* position;
    int amount;
    // Whole cents: 150 is shown as "1.5" in the Price column.
    int priceCents;
    double ads = 0.0;
    // A fraction, not a percentage: 0.125 is shown as "13%".
    double adjustmentFraction = 0.0;
    const char* log = "";
};

// Builds an order of the point of sale and route that the fixture and the fake backend know. The
// order's uuid is new on each call, so two calls with the same id give orders with different
// uuids.
pick_orders::PickOrder orderMessage(int id, const std::vector<OrderLine>& lines, const char* status = "Planned")
{
    pick_orders::PickOrder o;
    o.set_id(id);
    *o.mutable_uuid() = uuidMessage<pick_orders::UUID>(newUuid());
    o.set_point_of_sale_id(31);
    o.set_route_id(4);
    o.set_status(status);
    o.mutable_order_date()->set_seconds(1'736'640'000); // 2025-01-12 00:00 UTC
    for (const auto& wanted : lines) {
        // The line's uuid is the SKU padded with zeros to 12 digits, so SKU 4 ends in
        // 000000000004. A line thus keeps its uuid when the order is built again, and two lines of
        // one SKU in the same order would share theirs.
        auto* line = o.add_items();
        *line->mutable_uuid() = uuidMessage<pick_orders::UUID>(QStringLiteral("00000000-0000-4000-8000-%1").arg(wanted.sku, 12, 10, QLatin1Char('0')));
        line->set_sku_id(wanted.sku);
        line->set_amount(wanted.amount);
        line->set_position(wanted.position);
        line->set_ads(wanted.ads);
        line->mutable_adjustment()->set_value(wanted.adjustmentFraction);
        line->mutable_price()->set_value(wanted.priceCents);
        // The remaining numbers are derived from the SKU and the amount so that the columns differ
        // from each other. SKU 3 with amount 5 gives balance 30, original amount 6 and telemetry
        // sales 3, and a mixed-up column shows at once.
        line->mutable_estimated_balance()->set_value(wanted.sku * 10);
        line->mutable_original_amount()->set_value(wanted.amount + 1);
        line->mutable_telemetry_sales()->set_value(wanted.sku);
        line->set_readable_log(wanted.log);
    }
    return o;
}

std::shared_ptr<UIProduct> productOfSku(int sku)
{
    // Indexed by the SKU modulo 9, so titles repeat from SKU 10 on, which is "Water 16 oz" again,
    // and SKUs 9 and 18 have an empty title.
    static const char* titles[] = {"", "Water 16 oz", "Apple Chips", "Cola Zero", "Mints", "Trail Mix", "Gum", "Banana", "Pretzels"};
    auto product = std::make_shared<UIProduct>(QStringLiteral("P%1").arg(sku), QString::fromLatin1(titles[sku % 9]));
    auto s = std::make_shared<products::ProductSku>();
    s->set_id(sku);
    s->set_unit_of_measure("Case");
    // Makes the package text differ by SKU: SKU 3 reads "Case - 18" and SKU 4 "Case - 24".
    s->set_conversion_factor(sku * 6);
    product->skus.push_back(s);
    return product;
}

// The backend as the list sees it through the bloc: what it holds and what it was sent.
struct FakePickOrders {
    // What a load returns. A successful save is not written back here, so a later load still gives
    // the order as the test set it.
    OrderList held;
    int loads = 0;
    std::vector<pick_orders::PickOrder> upserts;
    bool refuseSaves = false;
    // Unset means that a generation is refused.
    std::optional<Upsert> generated;
    int generations = 0;
    std::optional<visits::Visit> previousVisit;

    // The callbacks keep a pointer to this object, so it must stay in place and outlive the bloc
    // that receives them. Their futures are already resolved, so no test has to wait for a reply.
    PickOrdersBackend backend()
    {
        PickOrdersBackend b;
        // The requested ids are ignored and the whole held list is returned.
        b.loadFullPickOrders = [this](const std::vector<int>&) {
            ++loads;
            return rx::Future<std::optional<OrderList>>::ready(held);
        };
        b.upsertPickOrder = [this](const pick_orders::PickOrder& order) {
            // Recorded before the refusal, so refused saves are in upserts too.
            upserts.push_back(order);
            if (refuseSaves)
                return rx::Future<Upsert>::ready(Upsert::failed(QStringLiteral("down")));
            auto saved = order;
            // A new order has id 0 and gets 77 in the reply. The change is made on a copy, so the
            // recorded order keeps the id it was sent with.
            if (saved.id() == 0)
                saved.set_id(77);
            return rx::Future<Upsert>::ready(Upsert::ok(saved));
        };
        b.generatePointOfSalePickOrder = [this](int, int, const QString&) {
            // Counted even when the generation is refused, so a test can tell a refused request
            // from one that was never made.
            ++generations;
            return rx::Future<Upsert>::ready(generated.value_or(Upsert::failed(QStringLiteral("down"))));
        };
        b.loadFullVisitByUuid = [this](const QString&) { return rx::Future<std::optional<visits::Visit>>::ready(previousVisit); };
        b.routeById = [](int id) {
            auto r = std::make_shared<UIRoute>();
            r->id = id;
            r->code = QStringLiteral("R%1").arg(id);
            return r;
        };
        return b;
    }
};

// The lines are in no sorted order, so a table that skips sorting is noticed. A2 and A10 tell
// sorting by number from sorting by text, A2 counts 0 and is the one line with a log, and B1 has
// price 0.
std::vector<OrderLine> sevenLines()
{
    return {{3, "B10", 5, 150, 0.333, 0.125}, {1, "A2", 0, 200, 1.0, 0.0, "picked 2 of 2"}, {5, "A10", 9, 99},
            {2, "B2", 1, 1250},            {7, "C1", 3, 75},                                 {4, "A1", 12, 300},
            {6, "B1", 2, 0}};
}

// The texts come in the order of the table's rows, so comparing them checks the sort as well. The
// column number is not checked and must exist in each row.
QStringList columnTexts(const PaginatedZizidDataTable* table, int column)
{
    QStringList texts;
    for (const auto& row : table->getRows())
        texts << row.cells[static_cast<std::size_t>(column)].text;
    return texts;
}

// The lines the client sends (the pinned ones) as "sku×amount", sorted.
QStringList pinnedLines(const pick_orders::PickOrder& sent)
{
    QStringList lines;
    for (const auto& item : sent.items())
        if (item.pinned())
            lines << QStringLiteral("%1x%2").arg(item.sku_id()).arg(item.amount());
    // Sorted as text, so "12x1" would come before "3x1". Expected lists need that order, but do
    // not depend on the order of the lines in the message.
    lines.sort();
    return lines;
}

QStringList headingTexts(const PaginatedZizidDataTable* table)
{
    QStringList texts;
    for (const auto& c : table->getColumns())
        texts << c.text;
    return texts;
}

// Clicks the middle of the heading. The position is taken relative to the viewport, which is also
// the widget that receives the mouse events of a header view.
void tapHeading(PaginatedZizidDataTable* table, int column)
{
    QHeaderView* heading = table->table()->horizontalHeader();
    const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
}

// Alerts that are closed but not yet deleted may still be among the top-level widgets, hence the
// visibility check. With several alerts open it returns the first one found, with none it returns
// null.
CupertinoAlert* shownAlert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            return a;
    return nullptr;
}

QStringList actionTexts(QWidget* alert)
{
    QStringList texts;
    for (auto* b : alert->findChildren<QPushButton*>())
        texts << b->text();
    return texts;
}

// Matches the exact text and skips hidden buttons. It returns null when nothing matches, and
// several callers click the result without checking it.
QPushButton* buttonIn(QWidget* where, const QString& text)
{
    for (auto* b : where->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// Joins the fake backend, the two blocs and a parent window. A test fills fake.held or calls
// editNewOrder first, then show builds the list over what the bloc has loaded. Tests that need
// other options build the list themselves.
class VisitPickOrderListWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        visits = std::make_unique<VisitsBloc>(VisitsBackend{}, std::make_shared<StorageClient>());
        bloc = std::make_unique<PickOrdersBloc>(fake.backend());
        auto catalogue = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        // SKUs 1 to 20 cover the seven lines of the sample order and leave others, such as 8, free
        // to be added.
        for (int sku = 1; sku <= 20; ++sku)
            catalogue->insert(sku, productOfSku(sku));
        bloc->inUiProductsBySkuId(catalogue);
        auto pos = std::make_shared<UIPos>();
        // The same id as the point of sale in orderMessage and editNewOrder, so the bloc can match
        // the order to this code and title.
        pos->id = 31;
        pos->code = QStringLiteral("VM-31");
        pos->title = QStringLiteral("Lobby");
        pos->posType = PosType::vending;
        bloc->inUiPoses({pos});
        window.resize(1300, 800);
        window.show();
    }
    void TearDown() override
    {
        // The list goes first, while the blocs it works with and its parent window still exist.
        list.reset();
        setConsoleEnabled(true);
    }

    // Loads the order held by the backend and shows the list over it.
    VisitPickOrderListWidget& show(std::optional<PosType> type, bool editable = true, bool showPosInfo = false)
    {
        // With nothing held the id is 0. Tests that call editNewOrder before show rely on the new
        // order still being the current one after this call.
        bloc->getPickOrderById(fake.held.empty() ? 0 : fake.held.front().id());
        VisitPickOrderListWidget::Options options;
        options.posType = type;
        options.isEditable = editable;
        options.showPosInfo = showPosInfo;
        options.productsFeed = ProductsPickerFeed();
        // Records the titles in the order received instead of writing a document. Lines with
        // amount 0 are skipped here, in the recorder.
        options.writePdf = [this](const UIPickOrder& order, std::optional<PosType>) {
            written.clear();
            for (const auto& item : order.items)
                if (item->amount > 0)
                    written << item->product->title;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        options.reloadNewOrder = [this]() { ++newOrderReloads; };
        list = std::make_unique<VisitPickOrderListWidget>(*visits, *bloc, options, &window);
        list->resize(1280, 760);
        list->show();
        return *list;
    }

    // A new order for a visit without one, as the visit page makes it.
    void editNewOrder()
    {
        // Order id 0 stands for a visit without an order. The planned date is the same second
        // count that orderMessage uses for its order date.
        UIVisit visit;
        visit.posId = 31;
        visit.posType = PosType::delivery;
        visit.plannedDate = 1'736'640'000;
        visit.pickOrderId = 0;
        bloc->getPickOrderForVisit(visit);
    }

    test::TestPlatformScope scope;
    // Declared before the bloc, whose callbacks point into it. Members are destroyed in reverse
    // order, so the fake goes after the bloc.
    FakePickOrders fake;
    std::unique_ptr<VisitsBloc> visits;
    std::unique_ptr<PickOrdersBloc> bloc;
    // The Qt parent of the list, which the unique_ptr below owns as well. Being declared earlier
    // it is destroyed later, and a deleted child takes itself off its parent, so the list is not
    // deleted twice.
    QWidget window;
    std::unique_ptr<VisitPickOrderListWidget> list;
    QStringList written;
    int newOrderReloads = 0;
};

} // namespace

TEST_F(VisitPickOrderListWidgetTest, TheFullLayoutShowsTenColumnsWithTheirTexts)
{
    fake.held = {orderMessage(9, sevenLines())};
    auto& shown = show(PosType::vending, false, true);
    auto* table = shown.table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(headingTexts(table),
              (QStringList{"Code", "Product", "Estimated Balance", "Original Amount", "Telemetry Sales", "ADS", "Adjustment", "Package",
                           "Final Amount", "Price"}));
    // Sorted by Code at first, digit runs by their value.
    EXPECT_EQ(columnTexts(table, 0), (QStringList{"A1", "A2", "A10", "B1", "B2", "B10", "C1"}));
    const auto rows = table->getRows();
    // Index 5 is B10, after A1, A2, A10, B1 and B2. Its line is SKU 3 with amount 5, price 150,
    // ads 0.333 and adjustment 0.125, and the texts below follow from these.
    const auto& b10 = rows[5].cells;
    EXPECT_EQ(b10[1].text, QStringLiteral("Cola Zero"));
    EXPECT_EQ(b10[2].text, QStringLiteral("30"));
    EXPECT_EQ(b10[3].text, QStringLiteral("6"));
    EXPECT_EQ(b10[4].text, QStringLiteral("3"));
    EXPECT_EQ(b10[5].text, QStringLiteral("0.33"));
    // 0.125 is 12.5 percent, rounded up to a whole number.
    EXPECT_EQ(b10[6].text, QStringLiteral("13%"));
    EXPECT_EQ(b10[7].text, QStringLiteral("Case - 18"));
    EXPECT_EQ(b10[8].text, QStringLiteral("5"));
    EXPECT_EQ(b10[9].text, QStringLiteral("1.5"));
    // A2 costs 200 cents: a whole amount keeps one decimal, while the 150 cents above show no
    // trailing zero.
    EXPECT_EQ(rows[1].cells[9].text, QStringLiteral("2.0"));
    // As many rows per page as there are lines, so the whole order is on one page.
    EXPECT_EQ(table->pager().rowsPerPage, 7);
    // Warehouse use: the header with the point of sale and route, no creation bar.
    ASSERT_TRUE(shown.posInfo()->isVisible());
    QStringList header;
    for (auto* l : shown.posInfo()->findChildren<QLabel*>())
        if (l->isVisible())
            header << l->text();
    EXPECT_EQ(header, (QStringList{"VM-31", "Lobby", "R4"}));
    EXPECT_FALSE(shown.findChild<QWidget*>(QStringLiteral("pickOrderCreationBar"))->isVisible());
    EXPECT_TRUE(shown.exportButton()->isVisible());
    // The scroll area follows the table's height once the layouts have settled.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto* scroll = shown.findChild<QWidget*>(QStringLiteral("pickOrderTableScroll"));
    EXPECT_GE(scroll->height(), table->height());
    test::saveWidgetPng(&shown, QStringLiteral("visit_pick_order_full"));
}

TEST_F(VisitPickOrderListWidgetTest, ADeliveryOrderShowsFiveColumnsAndSortsByTappedHeadings)
{
    fake.held = {orderMessage(9, sevenLines())};
    auto& shown = show(PosType::delivery);
    auto* table = shown.table();
    EXPECT_EQ(headingTexts(table), (QStringList{"Code", "Product", "Package", "Final Amount", "Price"}));
    EXPECT_EQ(columnTexts(table, 2)[0], QStringLiteral("Case - 24")); // A1 is SKU 4
    EXPECT_FALSE(table->getColumns()[2].onSort); // Package does not sort

    // The first tap on a new column sorts ascending, the second one turns it round. Amounts
    // compare as numbers: as text "12" would come before "2".
    tapHeading(table, 3);
    EXPECT_EQ(shown.sortColumnIndex(), 3);
    EXPECT_TRUE(shown.sortAscending());
    EXPECT_EQ(columnTexts(table, 3), (QStringList{"0", "1", "2", "3", "5", "9", "12"}));
    tapHeading(table, 3);
    EXPECT_FALSE(shown.sortAscending());
    EXPECT_EQ(columnTexts(table, 3), (QStringList{"12", "9", "5", "3", "2", "1", "0"}));

    // The order comes again (here loaded anew, in another order of lines): the sort stays.
    auto lines = sevenLines();
    std::reverse(lines.begin(), lines.end());
    // After the reversal the first line is B1, whose amount goes from 2 to 40. The reloaded table
    // must therefore start with 40 and no longer contain a 2.
    lines[0].amount = 40;
    fake.held = {orderMessage(9, lines)};
    bloc->getPickOrderById(9);
    EXPECT_EQ(shown.sortColumnIndex(), 3);
    EXPECT_EQ(columnTexts(shown.table(), 3), (QStringList{"40", "12", "9", "5", "3", "1", "0"}));
    tapHeading(shown.table(), 2); // Package: nothing changes
    EXPECT_EQ(shown.sortColumnIndex(), 3);
    EXPECT_TRUE(shown.creationButton() && shown.creationButton()->text() == QStringLiteral("+ Add Product"));
    test::saveWidgetPng(&shown, QStringLiteral("visit_pick_order_delivery"));
}

TEST_F(VisitPickOrderListWidgetTest, ANewOrderOffersOnlyItsCreationAndTheAlertItsSources)
{
    // Comes before show, so the list starts with the new order already in the bloc.
    editNewOrder();
    auto& shown = show(PosType::delivery);
    EXPECT_FALSE(shown.table()->isVisible());
    EXPECT_FALSE(shown.exportButton()->isVisible());
    ASSERT_NE(shown.creationButton(), nullptr);
    EXPECT_EQ(shown.creationButton()->text(), QStringLiteral("Create Pick Order"));
    test::saveWidgetPng(&shown, QStringLiteral("visit_pick_order_new"));

    QTest::mouseClick(shown.creationButton(), Qt::LeftButton);
    auto* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(actionTexts(alert), (QStringList{"Cancel", "Standing Order"})); // no previous visit
    QStringList texts;
    for (auto* l : alert->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Create Pick Order from:")));
    test::saveWidgetPng(alert, QStringLiteral("visit_pick_order_create_alert"));
    // A refused generation keeps the alert open.
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Standing Order")), Qt::LeftButton);
    // fake.generated is still unset, so this one request was refused. The button has to be enabled
    // again for the second try below.
    EXPECT_EQ(fake.generations, 1);
    EXPECT_EQ(shownAlert(), alert);
    EXPECT_TRUE(buttonIn(alert, QStringLiteral("Standing Order"))->isEnabled());
    // The backend's order: shown at once; the alert closes and the visits lists recompute.
    visits->days().selectDates({QDateTime::fromSecsSinceEpoch(1'736'640'000)});
    int refreshes = 0;
    auto subscription = visits->days().outSelectedDate().listen([&](const std::vector<QDateTime>&) { ++refreshes; });
    // Subscribing may already deliver the current days, so the count starts again from here and
    // covers the generation alone.
    refreshes = 0;
    // SKU 3 has amount 0 and gets no row, so one row with 4 remains.
    fake.generated = Upsert::ok(orderMessage(12, {{2, "B2", 4, 100}, {3, "B3", 0, 100}}));
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Standing Order")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(columnTexts(shown.table(), 3), (QStringList{"4"})); // counted lines only
    EXPECT_EQ(shown.creationButton()->text(), QStringLiteral("+ Add Product"));

    // With a previous visit the alert offers its order too.
    auto previous = std::make_shared<UIVisit>();
    // An empty visit is enough here: its presence alone adds the "Previous Order" button.
    auto* second = shown.showCreatePickOrderDialog(previous);
    EXPECT_EQ(actionTexts(second), (QStringList{"Cancel", "Previous Order", "Standing Order"}));
    QTest::mouseClick(buttonIn(second, QStringLiteral("Cancel")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shownAlert(), nullptr);
}

// The list is editable here, so it is the "Picked" status that keeps the editor closed. The add
// button is missing altogether for a vending order, not just hidden.
TEST_F(VisitPickOrderListWidgetTest, AVendingOrderHasNoAddButtonAndAPickedOrderShowsOnlyLogs)
{
    fake.held = {orderMessage(9, sevenLines(), "Picked")};
    auto& shown = show(PosType::vending);
    EXPECT_EQ(shown.creationButton(), nullptr);
    const auto rows = shown.table()->getRows();
    // Calls the cell's tap handler directly, without a mouse event. Row 0 is A1 and row 1 is A2 in
    // the first sort by Code.
    rows[0].cells[1].onTap(); // A1: no log
    EXPECT_FALSE(shown.logHandle().isOpen());
    EXPECT_FALSE(shown.editorHandle().isOpen());
    rows[1].cells[1].onTap(); // A2 has one
    ASSERT_TRUE(shown.logHandle().isOpen());
    EXPECT_FALSE(shown.editorHandle().isOpen());
    auto* text = shown.logHandle().route()->findChild<QLabel*>(QStringLiteral("pickOrderItemLogText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("picked 2 of 2"));
    test::saveWidgetPng(shown.logHandle().route(), QStringLiteral("visit_pick_order_log"));
    QTest::mouseClick(buttonIn(shown.logHandle().route(), QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_FALSE(shown.logHandle().isOpen());
}

TEST_F(VisitPickOrderListWidgetTest, ARowTapEditsTheLineAndChangeSavesOnlyPinnedLines)
{
    fake.held = {orderMessage(9, sevenLines())};
    auto& shown = show(PosType::delivery);
    // A tap on the Product cell of the first row (A1, 12 counted).
    auto* view = shown.table()->table();
    // visualRect gives the cell in viewport coordinates, so the click below goes to the viewport
    // and not to the table itself.
    const QRect cell = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(shown.editorHandle().isOpen());
    auto* page = shown.editorHandle().navigator()->findChild<PickOrderProductSetupPage*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->swapButton(), nullptr); // a delivery line
    // The digit is added to the count already there: 12 becomes 127.
    page->pressKey(QStringLiteral("7"));
    test::saveWidgetPng(shown.editorHandle().route(), QStringLiteral("visit_pick_order_edit"));
    QTest::mouseClick(shown.editorHandle().doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(fake.upserts.size(), 1u);
    // Only the typed line is pinned, so only it is sent.
    EXPECT_EQ(pinnedLines(fake.upserts.front()), (QStringList{"4x127"}));
    EXPECT_FALSE(shown.editorHandle().isOpen());
    EXPECT_EQ(columnTexts(shown.table(), 3)[0], QStringLiteral("127"));
}

// Relies on the fake keeping held unchanged: each reload brings back 12 for A1, whatever was typed
// or saved before. The test runs a refused change, an accepted one and a refused delete in turn on
// the same line.
TEST_F(VisitPickOrderListWidgetTest, ARefusedSaveLoadsTheOrderAgainAndKeepsTheEditor)
{
    fake.held = {orderMessage(9, sevenLines())};
    auto& shown = show(PosType::delivery);
    // show has already loaded the order, so the reload is counted from here.
    const int loadsBefore = fake.loads;
    fake.refuseSaves = true;
    shown.table()->getRows()[0].cells[1].onTap();
    auto* page = shown.editorHandle().navigator()->findChild<PickOrderProductSetupPage*>();
    page->pressKey(QStringLiteral("7"));
    QTest::mouseClick(shown.editorHandle().doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    // The table shows what the backend holds, the editor keeps the typed count.
    EXPECT_EQ(fake.loads, loadsBefore + 1);
    EXPECT_EQ(columnTexts(shown.table(), 3)[0], QStringLiteral("12"));
    EXPECT_TRUE(shown.editorHandle().isOpen());
    // The typed count survives the reload, so the next press of the done button sends 127 again
    // without any typing.
    EXPECT_EQ(page->countInput()->value(), QStringLiteral("127"));
    // Another try once the backend takes it.
    fake.refuseSaves = false;
    QTest::mouseClick(shown.editorHandle().doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(shown.editorHandle().isOpen());
    EXPECT_EQ(columnTexts(shown.table(), 3)[0], QStringLiteral("127"));

    // A refused delete (after its confirmation): the line is back from the backend and the
    // editor stays open.
    fake.refuseSaves = true;
    const int lines = static_cast<int>(shown.table()->getRows().size());
    shown.table()->getRows()[0].cells[1].onTap();
    // The tap has opened a new editor, so the page is looked up again; the earlier pointer belongs
    // to the editor that was closed.
    page = shown.editorHandle().navigator()->findChild<PickOrderProductSetupPage*>();
    QTest::mouseClick(page->removeButton(), Qt::LeftButton);
    auto* confirm = shownAlert();
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(buttonIn(confirm, QStringLiteral("Confirm")), Qt::LeftButton);
    QApplication::processEvents();
    // A1 was pinned by the earlier change. With it deleted no pinned line is left, and the loop
    // below checks that SKU 4 is missing from the whole message.
    EXPECT_EQ(pinnedLines(fake.upserts.back()), QStringList{}); // the one pinned line was the deleted one
    for (const auto& item : fake.upserts.back().items())
        EXPECT_NE(item.sku_id(), 4);
    // The reload after the refusal restores the deleted line, so the table has its seven rows
    // again.
    EXPECT_EQ(static_cast<int>(shown.table()->getRows().size()), lines);
    EXPECT_TRUE(shown.editorHandle().isOpen());
}

TEST_F(VisitPickOrderListWidgetTest, AddedLineIsSavedWithThePinnedLinesAndTheEditorCloses)
{
    auto lines = sevenLines();
    fake.held = {orderMessage(9, lines)};
    // A line pinned before this session must be sent along although nobody touches it here, which
    // is why "3x5" is expected next to the added "8x3".
    fake.held.front().mutable_items(0)->set_pinned(true); // B10 (SKU 3)
    // Only SKUs the order lacks are offered; SKU 8 is new.
    auto& shown = show(PosType::delivery);
    QTest::mouseClick(shown.creationButton(), Qt::LeftButton);
    ASSERT_TRUE(shown.editorHandle().isOpen());
    EXPECT_EQ(shown.editorHandle().doneButton(), nullptr); // only "Cancel" in its header
    auto* add = shown.editorHandle().navigator()->findChild<AddNewPickOrderItem*>();
    ASSERT_NE(add, nullptr);
    // Reports SKU 8 as chosen without going through the picker's own pages. The setup page for the
    // new line then lies on top of the navigator.
    add->picked(productOfSku(8), 8);
    auto* page = qobject_cast<PickOrderProductSetupPage*>(shown.editorHandle().navigator()->top());
    ASSERT_NE(page, nullptr);
    page->pressKey(QStringLiteral("3"));
    // Moves the typing from the count to the price, so the keys 2 and 5 make 25 cents and leave
    // the count at 3.
    page->selectCounter(1);
    page->pressKey(QStringLiteral("2"));
    page->pressKey(QStringLiteral("5"));
    test::saveWidgetPng(shown.editorHandle().route(), QStringLiteral("visit_pick_order_add"));
    auto* addButton = buttonIn(page, QStringLiteral("Add"));
    ASSERT_NE(addButton, nullptr);
    QTest::mouseClick(addButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(fake.upserts.size(), 1u);
    const auto& sent = fake.upserts.front();
    EXPECT_EQ(pinnedLines(sent), (QStringList{"3x5", "8x3"}));
    // This loop checks nothing if SKU 8 is absent, but the comparison above has already required
    // it.
    for (const auto& item : sent.items()) {
        if (item.sku_id() == 8) {
            EXPECT_EQ(item.price().value(), 25);
        }
    }
    EXPECT_FALSE(shown.editorHandle().isOpen());
    // The seven lines of the order and the added one.
    EXPECT_EQ(shown.table()->getRows().size(), 8u);
}

TEST_F(VisitPickOrderListWidgetTest, ARefusedSaveOfANewOrderAsksTheHostToLoadItAgain)
{
    editNewOrder();
    visits::Visit previousFull;
    // Each SKU number doubles as the added count of the previous visit, so the new order is
    // expected to hold "2x2" and "6x6".
    for (int sku : {2, 6}) {
        auto* item = previousFull.add_items();
        item->set_sku_id(sku);
        item->set_add_actual(sku);
        item->set_position("P" + std::to_string(sku));
    }
    fake.previousVisit = previousFull;
    auto& shown = show(PosType::delivery);
    fake.refuseSaves = true;
    // This visit only makes the alert offer "Previous Order". The lines come from
    // fake.previousVisit, which the backend returns for whatever uuid is asked.
    auto previous = std::make_shared<UIVisit>();
    auto* alert = shown.showCreatePickOrderDialog(previous);
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Previous Order")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(fake.upserts.size(), 1u);
    EXPECT_EQ(pinnedLines(fake.upserts.front()), (QStringList{"2x2", "6x6"}));
    // The order has no id on the backend yet: its host loads it again; the alert stays.
    EXPECT_EQ(newOrderReloads, 1);
    EXPECT_EQ(shownAlert(), alert);
    EXPECT_TRUE(buttonIn(alert, QStringLiteral("Previous Order"))->isEnabled());
    fake.refuseSaves = false;
    // The same alert is used for the second try, which the fake now accepts.
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Previous Order")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(columnTexts(shown.table(), 0), (QStringList{"P2", "P6"}));
    // The fake gives 77 to an order sent with id 0, so the list now shows the saved order from the
    // reply.
    EXPECT_EQ(shown.pickOrder()->id, 77);
}

TEST_F(VisitPickOrderListWidgetTest, ThePdfListsTheCountedLinesInTheTablesOrder)
{
    fake.held = {orderMessage(9, sevenLines())};
    auto& shown = show(PosType::vending);
    // Sorts by product title, which differs from the first order by Code. The export must follow
    // this sort and not the order of the lines in the message.
    tapHeading(shown.table(), 1);
    QTest::mouseClick(shown.exportButton(), Qt::LeftButton);
    QApplication::processEvents();
    // "Water 16 oz" (A2) counts 0 and is left out.
    EXPECT_EQ(written, (QStringList{"Apple Chips", "Banana", "Cola Zero", "Gum", "Mints", "Trail Mix"}));

    // A document that cannot be made: the user is told, the table stays as it was.
    list.reset();
    VisitPickOrderListWidget::Options options;
    options.posType = PosType::vending;
    options.writePdf = [](const UIPickOrder&, std::optional<PosType>) {
        // The exception's text ends up in the alert after the fixed words, as "no fonts" does
        // below.
        return rx::Future<rx::Unit>::failed(std::make_exception_ptr(std::runtime_error("no fonts")));
    };
    // No new load is needed: the bloc still holds the order that show loaded, and the new list
    // takes it from there.
    list = std::make_unique<VisitPickOrderListWidget>(*visits, *bloc, options, &window);
    list->show();
    QTest::mouseClick(list->exportButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    QStringList texts;
    for (auto* l : alert->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("The PDF could not be made: no fonts"))) << texts.join(u'|').toStdString();
    // All seven lines, including A2 with its count of 0.
    EXPECT_EQ(list->table()->getRows().size(), 7u);
    QTest::mouseClick(buttonIn(alert, QStringLiteral("OK")), Qt::LeftButton);
}

TEST_F(VisitPickOrderListWidgetTest, TheSwapIconPicksAnotherSkuAndReturnsToTheSetupPage)
{
    fake.held = {orderMessage(9, sevenLines())};
    // A catalogue of one product with two SKUs for the picker.
    rx::BehaviorSubject<UIProductList> catalogue;
    rx::BehaviorSubject<UIVendorList> vendors;
    ProductsPickerFeed feed;
    feed.pickerUiProducts = catalogue;
    feed.chosenVendors = vendors;
    // Done by hand because this test builds the list without show, which would have loaded the
    // order.
    bloc->getPickOrderById(9);
    VisitPickOrderListWidget::Options options;
    options.posType = PosType::delivery;
    options.isEditable = true;
    options.productsFeed = feed;
    list = std::make_unique<VisitPickOrderListWidget>(*visits, *bloc, options, &window);
    list->resize(1280, 760);
    list->show();

    list->table()->getRows()[0].cells[1].onTap(); // A1, SKU 4
    auto* navigator = list->editorHandle().navigator();
    auto* page = navigator->findChild<PickOrderProductSetupPage*>();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->swapButton(), Qt::LeftButton);
    auto* picker = qobject_cast<ProductsSkuPicker*>(navigator->top());
    ASSERT_NE(picker, nullptr);
    // The feed gets its values once the picker is open, starting with an empty list of chosen
    // vendors. The picker has to build its cards from values that arrive late.
    vendors.add({});
    catalogue.add({olp::fixtures::product(90, QStringLiteral("Sparkling Water"), {olp::fixtures::sku(91, 1), olp::fixtures::sku(92, 12, true, "CS")})});
    // Lets the picker lay out its cards before the first one is looked up and clicked.
    test::PickerHostWindow::settle();
    test::pickerClick(test::pickerCardAt<ProductsPickerCard>(picker->productsPicker()->items(), 0));
    auto* choices = qobject_cast<SkuChoicePage*>(navigator->top());
    ASSERT_NE(choices, nullptr);
    auto cells = choices->findChildren<SkuChoiceCell*>();
    // Two SKUs in the product lead to a page of choices. The second cell is SKU 92, shown as "CS -
    // 12".
    ASSERT_EQ(cells.size(), 2);
    test::pickerClick(cells[1]); // the case of 12
    // Back on the setup page, which now shows the picked SKU; the order is unchanged until "Change".
    EXPECT_EQ(navigator->depth(), 1);
    ASSERT_TRUE(bloc->currentEditingPickOrderItem());
    EXPECT_EQ(bloc->currentEditingPickOrderItem()->line.productsSkuId, 92);
    EXPECT_EQ(page->card()->skuText(), QStringLiteral("CS - 12"));
    // The table still shows SKU 4, whose package is 4 times 6, while the line being edited already
    // has SKU 92.
    EXPECT_EQ(columnTexts(list->table(), 2)[0], QStringLiteral("Case - 24"));
}

TEST_F(VisitPickOrderListWidgetTest, AnOrderThatCannotBeSentSaysSo)
{
    // A visit without a planned day: its new order has no date, so neither the generation
    // nor the save can be asked for.
    UIVisit visit;
    // plannedDate is left unset, in contrast to editNewOrder.
    visit.posId = 31;
    visit.pickOrderId = 0;
    bloc->getPickOrderForVisit(visit);
    visits::Visit previousFull;
    previousFull.add_items()->set_sku_id(2);
    fake.previousVisit = previousFull;
    auto& shown = show(PosType::vending);
    auto* alert = shown.showCreatePickOrderDialog(std::make_shared<UIVisit>());
    // Gathers the texts of the other visible alerts and leaves out the creation alert itself. It
    // searches anew on each call, and since the first message is not dismissed, the second check
    // looks for its text among all of them.
    auto messages = [alert]() {
        QStringList texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a != alert && a->isVisible())
                for (auto* l : a->findChildren<QLabel*>())
                    texts << l->text();
        return texts;
    };
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Standing Order")), Qt::LeftButton);
    QApplication::processEvents();
    // The request stops before it reaches the backend, so the fake has counted nothing.
    EXPECT_EQ(fake.generations, 0);
    EXPECT_TRUE(messages().contains(QStringLiteral("The pick order could not be generated."))) << messages().join(u'|').toStdString();
    QTest::mouseClick(buttonIn(alert, QStringLiteral("Previous Order")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(fake.upserts.empty());
    EXPECT_TRUE(messages().contains(QStringLiteral("The pick order could not be saved."))) << messages().join(u'|').toStdString();
    // The failed save of an order without an id asks the host for a reload, the failed generation
    // does not, so the two failures add up to one.
    EXPECT_EQ(newOrderReloads, 1);
    EXPECT_TRUE(alert->isVisible()); // still open for another choice
}

TEST_F(VisitPickOrderListWidgetTest, APickedProductAndATapOnItsSkuTextsOpenTheNewLinesSetup)
{
    fake.held = {orderMessage(9, sevenLines())};
    rx::BehaviorSubject<UIProductList> catalogue;
    rx::BehaviorSubject<UIVendorList> vendors;
    ProductsPickerFeed feed;
    feed.pickerUiProducts = catalogue;
    feed.chosenVendors = vendors;
    bloc->getPickOrderById(9);
    VisitPickOrderListWidget::Options options;
    options.posType = PosType::delivery;
    options.isEditable = true;
    options.productsFeed = feed;
    list = std::make_unique<VisitPickOrderListWidget>(*visits, *bloc, options, &window);
    list->show();
    // Opens the add page directly instead of clicking the creation button.
    list->openAdd();
    auto* navigator = list->editorHandle().navigator();
    auto* add = navigator->findChild<AddNewPickOrderItem*>();
    ASSERT_NE(add, nullptr);
    vendors.add({});
    catalogue.add({olp::fixtures::product(90, QStringLiteral("Sparkling Water"), {olp::fixtures::sku(91, 1), olp::fixtures::sku(92, 12, true, "CS")})});
    test::PickerHostWindow::settle();
    test::pickerClick(test::pickerCardAt<ProductsPickerCard>(add->picker()->productsPicker()->items(), 0));
    auto* choices = qobject_cast<SkuChoicePage*>(navigator->top());
    ASSERT_NE(choices, nullptr);
    auto cells = choices->findChildren<SkuChoiceCell*>();
    ASSERT_EQ(cells.size(), 2);
    // A click lands on the texts inside the cell, as a user's does.
    QWidget* at = QApplication::widgetAt(cells[1]->mapToGlobal(cells[1]->rect().center()));
    ASSERT_NE(at, nullptr);
    test::pickerClick(at);
    // Unlike the swap, which returns to an open setup page, choosing a SKU for a new line puts a
    // setup page on top.
    auto* page = qobject_cast<PickOrderProductSetupPage*>(navigator->top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->card()->skuText(), QStringLiteral("CS - 12"));
}

} // namespace OLP_TEST_FILE
