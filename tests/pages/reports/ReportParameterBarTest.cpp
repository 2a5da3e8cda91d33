// The parameter bar offscreen: the date chip and the parameters changed in place, an entity
// parameter picked from its table (a warehouse opening its page above the report), and a tag
// parameter taking the tags chosen in its dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include "blocs/reports/ReportsBloc.h"
#include "clients/Ridozudo.h"
#include "locations.pb.h"
#include "models/UIRoute.h"
#include "pages/reports/DateRangePickerDialog.h"
#include "pages/reports/EntityPicker.h"
#include "pages/reports/ReportParameterBar.h"
#include "support/ReportsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/TagsPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RequestChip.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The bloc, the bar, the navigator and the helpers come from the second base; gtest's hooks only
// forward to its setUp() and tearDown().
class ReportParameterBarTest : public ::testing::Test, public ReportParameterBarFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportParameterBarTest, TheDateChipAndTheParametersAreChangedInPlace)
{
    auto code = reportParameter("Route code", "routes.code");
    bloc->query().addReportFilter(code);
    auto hidden = code;
    // A filter that is not a parameter stays in the query but gets no chip. It is here to show
    // that edits to the visible parameter leave it alone.
    hidden.asParameter = false;
    hidden.fieldName = QStringLiteral("Hidden");
    bloc->query().addReportFilter(hidden);
    settle();
    EXPECT_EQ(labels(), (QStringList{"Date Range: Last Month", "Route code : Any"}));

    // The range dialog: a kind without dates changes the kind only.
    bar->dateChip()->tap();
    settle();
    // This kind needs no dates of its own, so the tap alone finishes the dialog; the modal count
    // of 0 below confirms that it closed.
    ASSERT_TRUE(DateRangePickerDialog::tapOpen(bar, QStringLiteral("Current Week")));
    settle();
    EXPECT_EQ(bloc->query().currentDateRangeType(), DateRangeType::current_week);
    EXPECT_EQ(nav.modalCount(), 0);
    EXPECT_EQ(labels().first(), QStringLiteral("Date Range: Current Week"));

    // A plain parameter takes the typed text.
    auto* chip = bar->chips()[1];
    chip->tap();
    settle();
    auto* editor = chip->renameEditor();
    ASSERT_NE(editor, nullptr);
    // Takes the first line edit found inside the editor, so another one placed ahead of it would
    // receive the text instead.
    editor->findChild<QLineEdit*>()->setText(QStringLiteral("R1"));
    static_cast<QAbstractButton*>(EditDialogHandle::of(editor).doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("R1"));
    EXPECT_EQ(bloc->query().currentFilters()[1].fieldName, QStringLiteral("Hidden"));
    EXPECT_EQ(labels()[1], QStringLiteral("Route code : R1"));
    saveWidgetPng(&nav, QStringLiteral("report_parameter_bar"));

    // Its clear mark takes the value away again.
    bar->chips()[1]->deleteButton()->click();
    settle();
    // The optional must be unset; an empty text would count as a value and fail.
    EXPECT_FALSE(bloc->query().currentFilters()[0].value);
}

TEST_F(ReportParameterBarTest, AnEntityParameterIsPickedFromItsTable)
{
    rx::BehaviorSubject<UIRouteList> routes;
    auto route = [](int id, const char* code) {
        auto r = std::make_shared<UIRoute>();
        r->id = id;
        r->code = QString::fromLatin1(code);
        return r;
    };
    // A BehaviorSubject hands its latest value to late subscribers, so the routes can be added
    // before the picker exists. They go in as R-2, R-1 and are expected as R-1, R-2, which shows
    // that the picker sorts them.
    routes.add(UIRouteList{route(2, "R-2"), route(1, "R-1")});
    PickerFeeds feeds;
    feeds.routes.routes = routes;
    bar->setPickerFeeds(feeds);
    auto f = reportParameter("Route", "routes.id");
    // The entity name leads the bar to the routes feed; a parameter without one is edited as plain
    // text, as in the test above.
    f.entityName = QStringLiteral("routes");
    bloc->query().addReportFilter(f);
    settle();
    bar->chooseValue(0);
    settle();
    auto* picker = nav.findChild<EntityPicker*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->shownTexts(), (QStringList{"R-1", "R-2"}));
    ASSERT_TRUE(picker->tap(QStringLiteral("R-2")));
    settle();
    // The id is kept as text in value and the route's code in valueTitle. The chip shows the
    // title, so the user sees "R-2" and not "2".
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("2"));
    EXPECT_EQ(bloc->query().currentFilters()[0].valueTitle, QStringLiteral("R-2"));
    EXPECT_EQ(labels().last(), QStringLiteral("Route : R-2"));
}

TEST_F(ReportParameterBarTest, PickingAWarehouseSetsTheParameterAndOpensTheWarehouseAboveTheReportsPage)
{
    auto warehouse = std::make_shared<locations::Location>();
    warehouse->mutable_warehouse()->set_id(9);
    warehouse->mutable_warehouse()->set_code("WH-9");
    rx::BehaviorSubject<LocationMessageList> warehouses;
    warehouses.add(LocationMessageList{warehouse});
    PickerFeeds feeds;
    feeds.vendors.filteredWarehouses = warehouses;
    bar->setPickerFeeds(feeds);
    std::vector<std::pair<QWidget*, int>> opened;
    // Replaces the opener with a recorder that keeps the calling widget and the id. It refers to a
    // local vector, so it must not stay registered after the test.
    pageOpeners().openWarehouse = [&opened](QWidget* from, int id) { opened.emplace_back(from, id); };
    auto f = reportParameter("Warehouse", "warehouse.id");
    // This entity name is served by the filteredWarehouses feed under vendors, not by the routes
    // feed.
    f.entityName = QStringLiteral("route_warehouse");
    bloc->query().addReportFilter(f);
    settle();
    bar->chooseValue(0);
    settle();
    auto* picker = nav.findChild<EntityPicker*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->tap(QStringLiteral("WH-9")));
    settle();
    // Clears the recorder before the checks, since an ASSERT that fails below would leave the test
    // at once.
    resetPageRegistrationsForTests();
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("9"));
    EXPECT_EQ(bloc->query().currentFilters()[0].valueTitle, QStringLiteral("WH-9"));
    EXPECT_EQ(nav.modalCount(), 0) << "the picker's dialog closed";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, 9);
    // The widget passed on must belong to the page's navigator. One inside the picker's dialog
    // would be the wrong base, as that dialog closes with the choice.
    EXPECT_EQ(Navigator::of(opened[0].first), &nav) << "the warehouse opens above the reports page, not in the dialog";

    // A route is only picked.
    opened.clear();
    // Registered again after the reset, so that a page wrongly opened for the route would be
    // recorded.
    pageOpeners().openWarehouse = [&opened](QWidget* from, int id) { opened.emplace_back(from, id); };
    rx::BehaviorSubject<UIRouteList> routes;
    auto r = std::make_shared<UIRoute>();
    r->id = 4;
    r->code = QStringLiteral("R-4");
    routes.add(UIRouteList{r});
    feeds.routes.routes = routes;
    bar->setPickerFeeds(feeds);
    auto route = reportParameter("Route", "routes.id");
    route.entityName = QStringLiteral("routes");
    bloc->query().addReportFilter(route);
    settle();
    // The warehouse parameter is still number 0, so the route is number 1.
    bar->chooseValue(1);
    settle();
    picker = nullptr;
    // The first picker may still exist as a hidden child, and findChild() could return it. Only a
    // visible one is taken.
    for (auto* p : nav.findChildren<EntityPicker*>())
        if (p->isVisible())
            picker = p;
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->tap(QStringLiteral("R-4")));
    settle();
    resetPageRegistrationsForTests();
    EXPECT_EQ(bloc->query().currentFilters()[1].value, QStringLiteral("4"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReportParameterBarTest, ATagParameterTakesTheTagsChosenInItsDialog)
{
    accounts::Account account;
    auto* region = account.add_tags();
    region->set_id(1);
    region->set_name("Region");
    region->set_kind("Points of sale");
    region->add_values("North");
    region->add_values("South");
    Ridozudo::instance().cachesForTests().account.add(std::make_shared<const accounts::Account>(account));
    auto f = reportParameter("Point of sale Tags", "points_of_sale.tags");
    // A tag parameter uses its fields differently: entityName is "tag", valueTitle carries the
    // table's name, and the choices end up in values.
    f.entityName = QStringLiteral("tag");
    f.valueTitle = QStringLiteral("points_of_sale");
    // Set but empty. The chip must still read "Any" and show no clear mark, so an empty text
    // counts as no choice.
    f.value = QString();
    bloc->query().addReportFilter(f);
    settle();
    EXPECT_EQ(labels().last(), QStringLiteral("Point of sale Tags : Any"));
    EXPECT_FALSE(bar->chips().back()->showsDelete());
    bar->chooseValue(0);
    settle();
    auto* picker = nav.findChild<TagsPicker*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->categories(), QStringList{QStringLiteral("Region")});
    picker->toggle(QStringLiteral("Region"), QStringLiteral("North"));
    // Both tags belong to one category, so they land in one filter and the chip groups them as
    // "Region: (North,South)".
    picker->toggle(QStringLiteral("Region"), QStringLiteral("South"));
    const auto editor = EditDialogHandle::of(picker);
    ASSERT_TRUE(editor.isValid());
    static_cast<QAbstractButton*>(editor.doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentFilters()[0].values, (QStringList{"Region:North", "Region:South"}));
    EXPECT_EQ(labels().last(), QStringLiteral("Point of sale Tags : Region: (North,South)"));
    // Clearing takes both values away.
    bar->chips().back()->deleteButton()->click();
    settle();
    // Clearing unsets the list but keeps the entity name, so the filter is still marked as a tag
    // parameter.
    EXPECT_FALSE(bloc->query().currentFilters()[0].values);
    EXPECT_EQ(bloc->query().currentFilters()[0].entityName, QStringLiteral("tag"));
}

} // namespace OLP_TEST_FILE
