#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/ReportsBloc.h"
#include "clients/Ridozudo.h"
#include "locations.pb.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "pages/reports/EditedReportsPicker.h"
#include "pages/reports/ReportEntityPickers.h"
#include "pages/reports/ReportParameterBar.h"
#include "pages/reports/ReportsPageRules.h"
#include "ui/pickers/TagsPicker.h"
#include "ui/cards/UserCard.h"
#include "support/ReportFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RequestChip.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

UIReportFilter parameter(const char* field, const char* grpc)
{
    UIReportFilter f;
    f.fieldName = QString::fromLatin1(field);
    f.grpcName = QString::fromLatin1(grpc);
    f.op = Operator{QStringLiteral("Equal to"), 5};
    f.asParameter = true;
    return f;
}

} // namespace

TEST(ReportParameterRules, DateChipTexts)
{
    using T = DateRangeType;
    struct Case {
        ReportDateType dateType;
        std::optional<T> kind;
        std::optional<UIDateRange> range;
        const char* text;
    } cases[] = {
        {ReportDateType::Range, std::nullopt, std::nullopt, "Date Range: Current Month"},
        {ReportDateType::Range, T::current_week, UIDateRange{at(2024, 3, 4), at(2024, 3, 10)}, "Date Range: Current Week"},
        {ReportDateType::Range, T::fixedRange, UIDateRange{at(2024, 3, 1), at(2024, 3, 9)}, "Date Range: Mar 01, 2024 - Mar 09, 2024"},
        // Less than one whole day reads as the kind's label.
        {ReportDateType::Range, T::fixedRange, UIDateRange{at(2024, 3, 1, 8), at(2024, 3, 1, 20)}, "Date Range: Custom Range"},
        {ReportDateType::Range, T::fixedDay, UIDateRange{at(2024, 3, 4), at(2024, 3, 4, 23, 59)}, "Date Range: Mar 04, 2024"},
        {ReportDateType::Range, T::fixedDay, std::nullopt, "Date Range: On Day"},
        {ReportDateType::Single, T::fixedDay, UIDateRange{at(2023, 12, 31), std::nullopt}, "Exact Date: Dec 31, 2023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportspage::dateChipText(c.dateType, c.kind, c.range), QString::fromLatin1(c.text)) << c.text;
}

TEST(ReportParameterRules, ChipsOfEachKind)
{
    auto plain = parameter("Route code", "routes.code");
    EXPECT_EQ(reportspage::parameterKind(plain), reportspage::ParameterKind::plain);
    EXPECT_EQ(reportspage::parameterLabel(plain), QStringLiteral("Route code : Any"));
    EXPECT_FALSE(reportspage::clearedParameter(plain)) << "nothing to clear";
    plain = reportspage::withTypedValue(plain, QStringLiteral("R1"));
    EXPECT_EQ(reportspage::parameterLabel(plain), QStringLiteral("Route code : R1"));
    ASSERT_TRUE(reportspage::clearedParameter(plain));
    EXPECT_FALSE(reportspage::clearedParameter(plain)->value);
    EXPECT_TRUE(reportspage::clearedParameter(plain)->asParameter);

    auto tag = parameter("Point of sale Tags", "points_of_sale.tags");
    tag.entityName = QStringLiteral("tag");
    tag.valueTitle = QStringLiteral("points_of_sale");
    EXPECT_EQ(reportspage::parameterKind(tag), reportspage::ParameterKind::tag);
    designer::TagSelection chosen;
    chosen.insert(QStringLiteral("A"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    chosen.insert(QStringLiteral("B"), QStringList{QStringLiteral("z")});
    tag = reportspage::withTags(tag, chosen);
    // Tags of several kinds all stay in the one filter.
    EXPECT_EQ(tag.values, (QStringList{"A:x", "A:y", "B:z"}));
    EXPECT_EQ(tag.valueTitle, QStringLiteral("points_of_sale"));
    tag.values = QStringList{QStringLiteral("A:x"), QStringLiteral("A:y")};
    EXPECT_EQ(reportspage::parameterLabel(tag), QStringLiteral("Point of sale Tags : A: (x,y)"));
    const auto clearedTag = reportspage::clearedParameter(tag);
    ASSERT_TRUE(clearedTag);
    EXPECT_FALSE(clearedTag->values);
    EXPECT_EQ(clearedTag->entityName, QStringLiteral("tag"));

    auto entity = parameter("Point of sale", "points_of_sale.id");
    entity.entityName = QStringLiteral("points_of_sale");
    EXPECT_EQ(reportspage::parameterKind(entity), reportspage::ParameterKind::entity);
    entity = reportspage::withEntity(entity, 7, QStringLiteral("POS-7"));
    EXPECT_EQ(entity.value, QStringLiteral("7"));
    EXPECT_EQ(reportspage::parameterLabel(entity), QStringLiteral("Point of sale : POS-7"));

    auto type = parameter("Type", "points_of_sale.pos_type");
    EXPECT_EQ(reportspage::parameterKind(type), reportspage::ParameterKind::posType);
    type = reportspage::withPosType(type, QStringLiteral("Vending"));
    EXPECT_EQ(type.value, QStringLiteral("Vending"));
    EXPECT_EQ(type.op.number, 5);
}

TEST(EntityPickerRules, SortedByKeyWithTheKeylessLast)
{
    std::vector<entitypicker::Item> items{{1, QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("b"), {}, {}},
                                          {2, std::nullopt, std::nullopt, QString(), {}, {}},
                                          {3, QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B"), {}, {}},
                                          {4, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a"), {}, {}}};
    auto sorted = items;
    entitypicker::sortItems(QStringLiteral("routes"), sorted);
    std::vector<int> ids;
    for (const auto& i : sorted)
        ids.push_back(i.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 1, 2}));
    auto kept = items;
    entitypicker::sortItems(QStringLiteral("products"), kept);
    EXPECT_EQ(kept[0].id, 1);
    EXPECT_EQ(entitypicker::matching(items, QStringLiteral(" A ")).size(), 1u);
}

class ReportParameterBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        bloc = std::make_shared<ReportsBloc>(fake.backend());
        nav.resize(1000, 700);
        page = new QWidget();
        auto* column = new QVBoxLayout(page);
        bar = new ReportParameterBar(bloc, nullptr, page);
        search = new ReportColumnSearch(bloc, page);
        column->addWidget(bar);
        column->addWidget(search);
        column->addStretch(1);
        nav.push(page);
        nav.show();
        settle();
    }
    void TearDown() override
    {
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            rx::Scheduler::flush();
            QApplication::processEvents();
        }
    }
    QStringList labels()
    {
        QStringList out;
        for (auto* chip : bar->chips())
            out << chip->label();
        return out;
    }

    TestPlatformScope scope;
    FakeReports fake;
    std::shared_ptr<ReportsBloc> bloc;
    Navigator nav;
    QWidget* page = nullptr;
    ReportParameterBar* bar = nullptr;
    ReportColumnSearch* search = nullptr;
};

TEST_F(ReportParameterBarTest, TheDateChipAndTheParametersAreChangedInPlace)
{
    auto code = parameter("Route code", "routes.code");
    bloc->query().addReportFilter(code);
    auto hidden = code;
    hidden.asParameter = false;
    hidden.fieldName = QStringLiteral("Hidden");
    bloc->query().addReportFilter(hidden);
    settle();
    EXPECT_EQ(labels(), (QStringList{"Date Range: Last Month", "Route code : Any"}));

    // The range dialog: a kind without dates changes the kind only.
    bar->dateChip()->tap();
    settle();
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
    routes.add(UIRouteList{route(2, "R-2"), route(1, "R-1")});
    PickerFeeds feeds;
    feeds.routes.routes = routes;
    bar->setPickerFeeds(feeds);
    auto f = parameter("Route", "routes.id");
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
    pageOpeners().openWarehouse = [&opened](QWidget* from, int id) { opened.emplace_back(from, id); };
    auto f = parameter("Warehouse", "warehouse.id");
    f.entityName = QStringLiteral("route_warehouse");
    bloc->query().addReportFilter(f);
    settle();
    bar->chooseValue(0);
    settle();
    auto* picker = nav.findChild<EntityPicker*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->tap(QStringLiteral("WH-9")));
    settle();
    resetPageRegistrationsForTests();
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("9"));
    EXPECT_EQ(bloc->query().currentFilters()[0].valueTitle, QStringLiteral("WH-9"));
    EXPECT_EQ(nav.modalCount(), 0) << "the picker's dialog closed";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, 9);
    EXPECT_EQ(Navigator::of(opened[0].first), &nav) << "the warehouse opens above the reports page, not in the dialog";

    // A route is only picked.
    opened.clear();
    pageOpeners().openWarehouse = [&opened](QWidget* from, int id) { opened.emplace_back(from, id); };
    rx::BehaviorSubject<UIRouteList> routes;
    auto r = std::make_shared<UIRoute>();
    r->id = 4;
    r->code = QStringLiteral("R-4");
    routes.add(UIRouteList{r});
    feeds.routes.routes = routes;
    bar->setPickerFeeds(feeds);
    auto route = parameter("Route", "routes.id");
    route.entityName = QStringLiteral("routes");
    bloc->query().addReportFilter(route);
    settle();
    bar->chooseValue(1);
    settle();
    picker = nullptr;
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

TEST_F(ReportParameterBarTest, TheColumnSearchPicksAColumnThenSearches)
{
    UIReportView code;
    code.fieldName = QStringLiteral("Route Code");
    code.grpcName = QStringLiteral("routes.code");
    bloc->query().addViewItem(code);
    settle();
    EXPECT_EQ(search->chipLabels(), QStringList{QStringLiteral("Route Code")});
    search->chooseColumn(QStringLiteral("routes.code"));
    settle();
    EXPECT_EQ(search->heading()->text(), QStringLiteral("Search By Route Code"));
    search->field()->setText(QStringLiteral("R1"));
    settle();
    search->clear();
    settle();
    EXPECT_EQ(search->heading()->text(), QStringLiteral("Search By"));
    EXPECT_EQ(search->chipLabels(), QStringList{QStringLiteral("Route Code")});
    EXPECT_TRUE(search->field()->text().isEmpty());
}

TEST_F(ReportParameterBarTest, TheSavedReportsPickerListsTheSnapshots)
{
    std::vector<UIReportSnapshot> picked;
    EditedReportsPicker picker(bloc, [&picked](const UIReportSnapshot& s) { picked.push_back(s); });
    settle();
    EXPECT_TRUE(picker.cards().empty());
    EXPECT_FALSE(picker.noData()->isHidden());

    UIReportSnapshot snapshot;
    snapshot.id = 4;
    snapshot.description = QStringLiteral("[]");
    snapshot.createdAt = QDateTime(QDate(2024, 3, 2), QTime(14, 5), Qt::UTC);
    EXPECT_EQ(reportCardTime(snapshot), QStringLiteral("03-02-2024 08:05")) << "local time of a Chicago test run";
    ReportCard card(snapshot, [&picked](const UIReportSnapshot& s) { picked.push_back(s); });
    EXPECT_EQ(card.text(), QStringLiteral("Report 03-02-2024 08:05"));
    card.tap();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 4);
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
    auto f = parameter("Point of sale Tags", "points_of_sale.tags");
    f.entityName = QStringLiteral("tag");
    f.valueTitle = QStringLiteral("points_of_sale");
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
    EXPECT_FALSE(bloc->query().currentFilters()[0].values);
    EXPECT_EQ(bloc->query().currentFilters()[0].entityName, QStringLiteral("tag"));
}

TEST_F(ReportParameterBarTest, AUserParameterIsPickedOnItsUserCard)
{
    auto user = std::make_shared<UIUser>();
    user->id = 9;
    user->name = QStringLiteral("Dana");
    rx::BehaviorSubject<UIUserList> users;
    users.add(UIUserList{user});
    PickerFeeds feeds;
    feeds.users.users = users;
    std::vector<int> picked;
    EntityPicker picker(QStringLiteral("users"), [&picked](int id, const std::optional<QString>&) { picked.push_back(id); }, feeds);
    settle();
    auto* card = picker.findChild<UserCard*>();
    ASSERT_NE(card, nullptr);
    card->tap();
    EXPECT_EQ(picked, std::vector<int>{9});
    // Without records the picker says so.
    EntityPicker empty(QStringLiteral("visits"), {}, feeds);
    settle();
    EXPECT_FALSE(empty.noData()->isHidden());
}

} // namespace OLP_TEST_FILE
