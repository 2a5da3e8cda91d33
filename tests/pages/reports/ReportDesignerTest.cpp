/*
 * Drives the report query form offscreen and checks both sides of it: the clauses held by the
 * bloc, and the chips, popovers and error text the widgets show. The fixture feeds one fake report
 * model to a ReportsBloc, selects it and pushes a form bound to that bloc onto a navigator, so a
 * test can start from either end. Changes travel between bloc and widgets through scheduled work
 * and Qt events, which is why settle() stands between an action and the checks that depend on it.
 * The last test builds RequestChip widgets on their own, without a bloc.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/ReportsBloc.h"
#include "clients/Ridozudo.h"
#include "pages/reports/DesignerControls.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/RequestValuePages.h"
#include "support/ReportFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/reports/RenameViewBody.h"
#include "ui/widgets/RequestChip.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Copies the table's database name into the field, so the table must have that name before its
// first field is added. The returned pointer belongs to the protobuf table and must not be
// deleted.
reports::FieldModel* addField(reports::TableModel* table, const char* name, const char* db, const char* type)
{
    auto* f = table->add_fields();
    f->set_name(name);
    f->set_db_table_name(table->db_table_name());
    f->set_db_field_name(db);
    f->set_field_type(type);
    return f;
}

// One "sales" source with a point-of-sale table of every kind of field.
SharedList<reports::ReportModel> designerModels()
{
    reports::ReportModel model;
    model.set_name("Sales");
    model.set_report_type("sales");
    model.set_date_type("range");
    auto* table = model.add_tables();
    table->set_name("Point of sale");
    table->set_db_table_name("points_of_sale");
    addField(table, "Id", "id", "number");
    addField(table, "Name", "name", "string");
    addField(table, "Amount", "amount", "money");
    addField(table, "Opened", "opened", "datetime");
    addField(table, "Tags", "tags", "tags");
    // The list holds shared pointers, so the model built on the stack is copied into its own heap
    // object before this function returns.
    return std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
        std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)});
}

class ReportDesignerTest : public ::testing::Test {
protected:
    // The order matters: the models are in the fake before the bloc is built, and the model is
    // selected before the form is created. The key "sales" is the model's report type; its name is
    // "Sales".
    void SetUp() override
    {
        setConsoleEnabled(false);
        fake.models.add(designerModels());
        bloc = std::make_shared<ReportsBloc>(fake.backend());
        settle();
        bloc->query().selectReportModel(QStringLiteral("sales"));
        settle();
        nav.resize(1100, 900);
        form = new ReportQueryForm(bloc, QStringLiteral("Weekly"));
        // Fixes the current time at 12 March 2024, 09:00, so that relative date filters have one
        // expected value. The seven-day case in FilterValuePagesBuildTheirFilters depends on it.
        form->setClock([]() { return QDateTime(QDate(2024, 3, 12), QTime(9, 0)); });
        nav.push(form);
        nav.show();
        settle();
    }

    // Runs while the navigator, form and bloc are still alive, since gtest calls it before the
    // fixture's members are destroyed. The account cache and the provider are process-wide, so
    // without this their state would carry over into the next test.
    void TearDown() override
    {
        // The tag pickers read the registry's settings bloc, which follows the client's account.
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    void settle()
    {
        // One round may not be enough: handling an event can schedule more work, and flushed work
        // can post more events. The count is fixed, so a chain that needs more than three rounds
        // is still unfinished on return.
        for (int i = 0; i < 3; ++i) {
            rx::Scheduler::flush();
            QApplication::processEvents();
        }
    }

    RequestContainer* section(ReportQueryForm::Section s) { return form->section(s); }

    QStringList labels(ReportQueryForm::Section s)
    {
        QStringList out;
        // The cast below is unchecked, so a section must hold RequestChip widgets and nothing
        // else.
        for (auto* chip : section(s)->chips())
            out << static_cast<RequestChip*>(chip)->label();
        return out;
    }

    // The top page of the section's open popover.
    QWidget* popoverTop(ReportQueryForm::Section s)
    {
        // Null stands for three cases: no popover, a closed one, or one without a navigator.
        // Callers put the result through dynamic_cast, which keeps null as null, so a single
        // ASSERT_NE catches a missing popover and a wrong page alike.
        const auto& popover = section(s)->popover();
        return popover && popover->isOpen() && popover->navigator() ? popover->navigator()->top() : nullptr;
    }

    // Opens the section's popover and taps the rows with these texts, page after page.
    void pick(ReportQueryForm::Section s, const QStringList& rows)
    {
        // A failed ASSERT leaves only pick(), not the calling test. The test then goes on, so it
        // needs its own guards before it indexes a list or uses a page.
        ASSERT_NE(section(s)->addButton(), nullptr);
        section(s)->addButton()->click();
        settle();
        // The handle is copied because the section may drop its popover once a choice is made, and
        // isOpen() is still asked after that tap.
        const auto popover = *section(s)->popover();
        for (const auto& row : rows) {
            // The cast gives null when the top page is not a choice list, so the rows can name
            // list choices only; value pages are filled in by the test itself.
            auto* page = dynamic_cast<ChoiceListPage*>(popover.navigator()->top());
            ASSERT_NE(page, nullptr) << row.toStdString();
            ASSERT_TRUE(page->tapText(row)) << row.toStdString() << " in " << page->texts().join(',').toStdString();
            settle();
            // A choice that completes the clause closes the popover, and any rows left over are
            // ignored without a failure. If the rows run out first, the popover stays open: "Point
            // of sale", "Id" on the filters section ends on the number page.
            if (!popover.isOpen())
                return;
        }
    }

    // Members are destroyed in reverse order: the navigator goes before the bloc and the fake, and
    // the platform scope goes last.
    TestPlatformScope scope;
    FakeReports fake;
    std::shared_ptr<ReportsBloc> bloc;
    Navigator nav;
    // Created in SetUp and pushed onto the navigator; the fixture itself does not delete it.
    ReportQueryForm* form = nullptr;
};

} // namespace

TEST_F(ReportDesignerTest, TheSectionsShowTheQueryOfTheBloc)
{
    using S = ReportQueryForm::Section;
    EXPECT_EQ(labels(S::data), QStringList{QStringLiteral("Sales")});
    // With no add button here, pick() cannot be used on the data section.
    EXPECT_EQ(section(S::data)->addButton(), nullptr);
    ASSERT_NE(section(S::view)->placeholderLabel(), nullptr);
    EXPECT_EQ(section(S::view)->placeholderLabel()->text(), QStringLiteral("Add Data to Display"));
    EXPECT_EQ(form->descriptionField()->toPlainText(), QStringLiteral("Weekly"));

    UIReportView sum;
    sum.fieldName = QStringLiteral("Point of sale Amount");
    sum.grpcName = QStringLiteral("points_of_sale.amount");
    sum.op = Operator{QStringLiteral("Sum"), 5};
    bloc->query().addViewItem(sum);
    bloc->layout().setNotesColumn(true);
    // Group and subtotal titles are kept as database names and turned into words for the chip.
    // "points_of_sale.pos_type" becomes "Points of sale Pos type": the dot and the underscores
    // turn into spaces and both parts get a capital.
    bloc->layout().addColumnGroupTitle(QStringLiteral("points_of_sale.pos_type"));
    bloc->layout().changeColumnSubtotalTitle(QStringLiteral("points_of_sale.amount"));
    // The last value is the direction; 0 shows as DESC on the chip.
    bloc->query().addOrder(UIReportOrder{QStringLiteral("Point of sale Name"), QStringLiteral("points_of_sale.name"), 0});
    settle();
    // A view chip joins the operator and the field name with "of". The notes column is set through
    // layout() rather than query(), yet it shows as a chip after the view items.
    EXPECT_EQ(labels(S::view), (QStringList{QStringLiteral("Sum of Point of sale Amount"), QStringLiteral("Notes")}));
    EXPECT_EQ(labels(S::subgroups), QStringList{QStringLiteral("Points of sale Pos type")});
    EXPECT_EQ(labels(S::subtotal), QStringList{QStringLiteral("Points of sale Amount")});
    EXPECT_TRUE(labels(S::subaverage).isEmpty());
    EXPECT_EQ(labels(S::order), QStringList{QStringLiteral("Point of sale Name DESC")});

    // Choosing a subaverage clears the subtotal (the bloc's rule), so one chip shows.
    bloc->layout().changeColumnSubaverageTitle(QStringLiteral("points_of_sale.amount"));
    settle();
    EXPECT_TRUE(labels(S::subtotal).isEmpty());
    EXPECT_EQ(labels(S::subaverage).size(), 1);

    // Deleting the notes chip turns the notes column off.
    static_cast<RequestChip*>(section(S::view)->chips().back())->deleteButton()->click();
    settle();
    EXPECT_EQ(labels(S::view), QStringList{QStringLiteral("Sum of Point of sale Amount")});
    saveWidgetPng(&nav, QStringLiteral("report_query_form"));
}

TEST_F(ReportDesignerTest, TheViewErrorShowsUnderTheViewBox)
{
    bloc->preset().changePresetName(QStringLiteral("No columns"));
    // The model is selected but no view item was added, and that is the state analyze() reports
    // here.
    bloc->run().analyze();
    settle();
    ASSERT_NE(form->viewError(), nullptr);
    // The trailing space belongs to the expected error text; the placeholder checked in the first
    // test has the same words without it.
    EXPECT_EQ(form->viewError()->text(), QStringLiteral("Add Data to Display "));
}

TEST_F(ReportDesignerTest, PickersAddClausesThroughTheirPopover)
{
    using S = ReportQueryForm::Section;
    // A string field goes in at once with "None"; a money field asks for its aggregation.
    pick(S::view, {QStringLiteral("Point of sale"), QStringLiteral("Name")});
    // The popover is gone after the second row, which shows that a string field asks for no
    // operator.
    EXPECT_FALSE(section(S::view)->popover());
    pick(S::view, {QStringLiteral("Point of sale"), QStringLiteral("Amount"), QStringLiteral("Count of rows")});
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(bloc->query().currentView().size(), 2u);
    EXPECT_EQ(bloc->query().currentView()[0].op, (Operator{QStringLiteral("None"), 0}));
    EXPECT_EQ(bloc->query().currentView()[1].op, (Operator{QStringLiteral("Count of rows"), 2}));
    EXPECT_EQ(labels(S::view), (QStringList{QStringLiteral("Point of sale Name"), QStringLiteral("Count of rows of Point of sale Amount")}));

    // The View picker's own "Notes" row.
    pick(S::view, {QStringLiteral("Notes")});
    EXPECT_EQ(labels(S::view).last(), QStringLiteral("Notes"));

    // A date grouping waits for its unit.
    pick(S::groups, {QStringLiteral("Point of sale"), QStringLiteral("Opened")});
    // pick() used up its rows without closing the popover, so the page on top is the one that asks
    // for the unit.
    auto* unitPage = dynamic_cast<DateGroupByRequestPage*>(popoverTop(S::groups));
    ASSERT_NE(unitPage, nullptr);
    unitPage->operatorsButton()->choose(Operator{QStringLiteral("Month"), 1});
    unitPage->addButton()->click();
    settle();
    // The chip adds the unit in lower case after the field name: "Month" becomes "month".
    EXPECT_EQ(labels(S::groups), QStringList{QStringLiteral("Point of sale Opened month")});

    // Subtotal offers only the money column that is shown.
    section(S::subtotal)->addButton()->click();
    settle();
    auto* tables = dynamic_cast<ChoiceListPage*>(popoverTop(S::subtotal));
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(tables->tapText(QStringLiteral("Point of sale")));
    settle();
    auto* fields = dynamic_cast<ChoiceListPage*>(popoverTop(S::subtotal));
    ASSERT_NE(fields, nullptr);
    // The view now holds Name, Amount and the notes column; only the money field among them is
    // offered.
    EXPECT_EQ(fields->texts(), QStringList{QStringLiteral("Amount")});
    fields->tapText(QStringLiteral("Amount"));
    settle();
    // The layout stores the database name of the column, not the text of the tapped row.
    EXPECT_EQ(bloc->layout().currentSubtotalTitle(), QStringLiteral("points_of_sale.amount"));

    // An order takes three lists in turn: table, field and direction.
    pick(S::order, {QStringLiteral("Point of sale"), QStringLiteral("Name"), QStringLiteral("DESC")});
    EXPECT_EQ(labels(S::order), QStringList{QStringLiteral("Point of sale Name DESC")});
}

TEST_F(ReportDesignerTest, FilterValuePagesBuildTheirFilters)
{
    using S = ReportQueryForm::Section;
    // A number filter on the table's id is a parameter naming its entity.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Id")});
    auto* number = dynamic_cast<NumberRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(number, nullptr);
    // Copied before the click, so that the closed state can still be read from this handle after
    // the filter is added.
    const auto numberPopover = *section(S::filters)->popover();
    EXPECT_EQ(number->operatorsButton()->current().name, QStringLiteral("Equal to"));
    number->textField()->setText(QStringLiteral("7"));
    number->parameterSwitch()->setChecked(true);
    number->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 1u);
    // The entity is the table's database name, taken over because the chosen field is the table's
    // own "id".
    EXPECT_EQ(bloc->query().currentFilters()[0].entityName, QStringLiteral("points_of_sale"));
    EXPECT_TRUE(bloc->query().currentFilters()[0].asParameter);
    EXPECT_FALSE(numberPopover.isOpen());

    // A string page confirmed at once passes its first operator and an empty text.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Name")});
    auto* text = dynamic_cast<StringRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(text, nullptr);
    text->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 2u);
    // The first operator differs by page: the string page starts on "Not equal to", while the
    // number page above starts on "Equal to".
    EXPECT_EQ(bloc->query().currentFilters()[1].op.name, QStringLiteral("Not equal to"));
    // The value is optional, so comparing it with QString() demands a value that is set but empty;
    // an unset one would fail.
    EXPECT_EQ(bloc->query().currentFilters()[1].value, QString());

    // Days that are not a number add nothing and keep the page open.
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Opened")});
    auto* days = dynamic_cast<DateRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(days, nullptr);
    const auto daysPopover = *section(S::filters)->popover();
    days->textField()->setText(QStringLiteral("a week"));
    days->addButton()->click();
    settle();
    // Still the two filters from before: the number filter and the string filter.
    EXPECT_EQ(bloc->query().currentFilters().size(), 2u);
    EXPECT_TRUE(daysPopover.isOpen());
    days->textField()->setText(QStringLiteral("7"));
    days->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 3u);
    // Seven days back from the fixed 12 March gives 5 March. The expected hour is 08:00 and not
    // the clock's 09:00, so a change to the clock or to the time zone of the run can move this
    // value.
    EXPECT_EQ(bloc->query().currentFilters()[2].value, QStringLiteral("2024-03-05T08:00:00.000"));

    // Tags: the categories of the table's model, one filter per category.
    accounts::Account account;
    auto* color = account.add_tags();
    color->set_id(1);
    color->set_name("Color");
    // The two kinds differ in the case of their first letter, and both categories are expected on
    // the page, so the match with the table's name must not depend on that.
    color->set_kind("points of sale");
    color->add_values("Red");
    color->add_values("Blue");
    auto* size = account.add_tags();
    size->set_id(2);
    size->set_name("Size");
    size->set_kind("Points of sale");
    size->add_values("Big");
    // The account goes into the cache before the popover is opened, so the tags page has
    // categories to show.
    Ridozudo::instance().cachesForTests().account.add(std::make_shared<const accounts::Account>(account));
    pick(S::filters, {QStringLiteral("Point of sale"), QStringLiteral("Tags")});
    auto* tags = dynamic_cast<TagsRequestPage*>(popoverTop(S::filters));
    ASSERT_NE(tags, nullptr);
    settle();
    // The expected order is neither the order of adding nor the alphabet: Size, added second,
    // comes first.
    EXPECT_EQ(tags->categories(), (QStringList{QStringLiteral("Size"), QStringLiteral("Color")}));
    tags->toggle(QStringLiteral("Color"), QStringLiteral("Blue"));
    tags->toggle(QStringLiteral("Size"), QStringLiteral("Big"));
    // The second toggle takes "Big" off again. Size is left with no value and must add no filter,
    // so the count goes from three to four and not to five.
    tags->toggle(QStringLiteral("Size"), QStringLiteral("Big"));
    tags->addButton()->click();
    settle();
    ASSERT_EQ(bloc->query().currentFilters().size(), 4u);
    // A tag is stored as "category:value"; the chip shows the same choice as "Color: (Blue) " with
    // a space at the end.
    EXPECT_EQ(bloc->query().currentFilters()[3].values, QStringList{QStringLiteral("Color:Blue")});
    EXPECT_EQ(labels(S::filters).last(), QStringLiteral("Point of sale Tags equal Color: (Blue) "));
}

TEST_F(ReportDesignerTest, ChipsAreReorderedRenamedAndDeleted)
{
    using S = ReportQueryForm::Section;
    for (const char* name : {"A", "B", "C"}) {
        UIReportFilter f;
        f.fieldName = QString::fromLatin1(name);
        f.op = Operator{QStringLiteral("Equal to"), 5};
        f.value = QStringLiteral("1");
        bloc->query().addReportFilter(f);
    }
    settle();
    // Drag the first chip onto the last one.
    auto* container = section(S::filters);
    auto* last = container->chips().back();
    // dropChip() takes the index of the dragged chip and a point in the container's coordinates,
    // hence mapTo(). Taking A out of A, B, C and putting it in the last place gives B, C, A.
    container->dropChip(0, last->mapTo(container, last->rect().center()));
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"B equal to 1 ", "C equal to 1 ", "A equal to 1 "}));
    // Past the chips (where the add button sits) never goes beyond the last place.
    container = section(S::filters);
    // Index 1 is C at this moment. The point lies beyond the last chip, so the place is held to
    // the end and B, C, A becomes B, A, C.
    container->dropChip(1, container->addButton()->mapTo(container, container->addButton()->rect().center()));
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"B equal to 1 ", "A equal to 1 ", "C equal to 1 "}));

    // Rename a filter: its field name changes, the rest is kept.
    auto* chip = static_cast<RequestChip*>(section(S::filters)->chips()[0]);
    chip->tap();
    settle();
    auto* body = dynamic_cast<RenameViewBody*>(chip->renameEditor());
    ASSERT_NE(body, nullptr);
    // The editor shows the filter's value as its placeholder, although the text typed here
    // replaces the field name.
    EXPECT_EQ(body->field()->placeholderText(), QStringLiteral("1"));
    // Filters have no totals, so the editor leaves the box out; the view chip further down does
    // have it.
    EXPECT_EQ(body->totalsBox(), nullptr);
    body->field()->setText(QStringLiteral("Beta"));
    // The handle is looked up from the body, because the Done button belongs to the dialog around
    // it.
    const auto editor = EditDialogHandle::of(body);
    ASSERT_TRUE(editor.isValid());
    static_cast<QAbstractButton*>(editor.doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentFilters()[0].fieldName, QStringLiteral("Beta"));
    EXPECT_EQ(bloc->query().currentFilters()[0].value, QStringLiteral("1"));
    EXPECT_EQ(bloc->query().currentFilters().size(), 3u);

    // A view renamed with an empty text keeps its name but takes the totals box.
    UIReportView v;
    v.fieldName = QStringLiteral("Amount");
    v.grpcName = QStringLiteral("points_of_sale.amount");
    v.op = Operator{QStringLiteral("None"), 0};
    bloc->query().addViewItem(v);
    settle();
    auto* viewChip = static_cast<RequestChip*>(section(S::view)->chips()[0]);
    viewChip->tap();
    settle();
    auto* viewBody = dynamic_cast<RenameViewBody*>(viewChip->renameEditor());
    ASSERT_NE(viewBody, nullptr);
    ASSERT_NE(viewBody->totalsBox(), nullptr);
    // The view item was added without setting grandTotal, and the box starts checked.
    EXPECT_TRUE(viewBody->totalsBox()->isChecked());
    viewBody->totalsBox()->setChecked(false);
    // Done is pressed with the name field untouched, so the box is the only change.
    static_cast<QAbstractButton*>(EditDialogHandle::of(viewBody).doneButton())->click();
    settle();
    EXPECT_EQ(bloc->query().currentView()[0].fieldName, QStringLiteral("Amount"));
    EXPECT_FALSE(bloc->query().currentView()[0].grandTotal);

    // The filters now read Beta, A, C, so index 1 removes A.
    static_cast<RequestChip*>(section(S::filters)->chips()[1])->deleteButton()->click();
    settle();
    EXPECT_EQ(labels(S::filters), (QStringList{"Beta equal to 1 ", "C equal to 1 "}));
}

TEST_F(ReportDesignerTest, TheLimitFieldFollowsItsArrows)
{
    auto* limit = form->limitCounter();
    // 5 is the limit before anything has changed it.
    EXPECT_EQ(limit->field()->text(), QStringLiteral("5"));
    limit->up();
    // No settle() here: the arrow must reach the bloc within the call.
    EXPECT_EQ(bloc->query().getLimit(), 6);
    limit->field()->setText(QStringLiteral("1"));
    // 1 is the lower bound, so the down arrow leaves it there.
    limit->down();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("1"));
    limit->field()->setText(QStringLiteral("many"));
    // Text that is not a number stops both arrows: the field keeps "many" and the bloc keeps the
    // last valid limit, 1.
    limit->up();
    limit->down();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("many"));
    EXPECT_EQ(bloc->query().getLimit(), 1);
    limit->field()->clear();
    // An empty field counts as zero for the up arrow, so one step gives 1.
    limit->up();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("1"));
}

TEST_F(ReportDesignerTest, TheFormFitsAPhone)
{
    nav.resize(390, 844);
    settle();
    // A money field still needs its aggregation, so the popover is open after the second row and
    // can be measured.
    pick(ReportQueryForm::Section::view, {QStringLiteral("Point of sale"), QStringLiteral("Amount")});
    ASSERT_NE(popoverTop(ReportQueryForm::Section::view), nullptr);
    // The popover stays inside the window.
    auto* panel = section(ReportQueryForm::Section::view)->popover()->panel();
    ASSERT_NE(panel, nullptr);
    // Checks the right edge alone against the window's width of 390.
    EXPECT_LE(panel->geometry().right(), nav.width());
    saveWidgetPng(&nav, QStringLiteral("report_query_form_phone_popover"));
}

TEST(RequestChipTest, TapsRenamesAndTotals)
{
    // This test has no fixture, so it sets up its own platform scope, declared first so that it
    // outlives the navigator.
    TestPlatformScope scope;
    Navigator nav;
    nav.resize(800, 600);
    int taps = 0;
    RequestChip::Inputs plain;
    plain.label = QStringLiteral("Plain");
    // Built before onTap is set, so this chip has no callback; the later change to the inputs must
    // not reach it, as the tap count of 1 below confirms.
    auto* none = new RequestChip(plain);
    plain.onTap = [&taps]() { ++taps; };
    auto* tappable = new RequestChip(plain);
    QStringList renamed;
    // Three outcomes have to be told apart: on, off and unset.
    std::vector<std::optional<bool>> totals;
    RequestChip::Inputs both = plain;
    both.onRename = [&renamed](const QString& t) { renamed << t; };
    both.onTotalsChanged = [&totals](std::optional<bool> on) { totals.push_back(on); };
    auto* renaming = new RequestChip(both);
    auto* page = new QWidget();
    // The chips get the page as parent before it is pushed, so they belong to the navigator's
    // widget tree when their editor opens.
    for (auto* c : {none, tappable, renaming})
        c->setParent(page);
    nav.push(page);
    nav.show();

    none->tap();
    EXPECT_EQ(nav.modalCount(), 0);
    tappable->tap();
    EXPECT_EQ(taps, 1);
    // With a rename the tap opens the editor only; without totals it shows no box and
    // reports the unset value on Done, and an empty text renames nothing.
    renaming->tap();
    // Still 1, although this chip's inputs were copied with onTap set: a rename callback takes
    // over the tap.
    EXPECT_EQ(taps, 1);
    auto* body = dynamic_cast<RenameViewBody*>(renaming->renameEditor());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->totalsBox(), nullptr);
    static_cast<QAbstractButton*>(EditDialogHandle::of(body).doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(renamed.isEmpty());
    ASSERT_EQ(totals.size(), 1u);
    // Tests whether the optional holds a value, so a stored false would fail here as well.
    EXPECT_FALSE(totals[0]);
    EXPECT_EQ(renaming->renameEditor(), nullptr);
}

} // namespace OLP_TEST_FILE
