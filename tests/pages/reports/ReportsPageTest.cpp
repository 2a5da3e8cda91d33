// A report's page offscreen: the run overlay following the job and the result shown, a
// cancelled run, the menus of each kind of report, a deletion, a failed write's line, saving
// under a name, link cells opening their records, the phone width, and leaving with an
// unsaved query.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "pages/reports/CreatePdfDilog.h"
#include "pages/reports/EditReportNamePage.h"
#include "pages/reports/ReportParameterBar.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/ReportTableViewWidget.h"
#include "pages/reports/ReportsPage.h"
#include "support/EventWaits.h"
#include "support/ReportsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidAppBar.h"
#include "ui/ZizidDataTable.h"
#include "ui/ZizidNotification.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// A report run to its four rows with its actions menu open, and the menu's action of a text.
struct OpenMenu {
    // The page belongs to the fixture's navigation, so these are plain pointers that own nothing.
    ReportsPage* page = nullptr;
    QWidget* menu = nullptr;
    // Stays null when the menu has no button with the wanted text, so a test asserts it before
    // clicking.
    QPushButton* action = nullptr;
};

// Google Test calls SetUp and TearDown, while the shared fixture has setUp and tearDown. The two
// overrides join them, and without them the page helpers would run on a fixture that was not
// prepared.
class ReportsPageTest : public ::testing::Test, public ReportPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // Plays a whole run by hand through the fake client: the start request is call 0, the tick
    // makes call 1, and that one brings the four rows. Only then is the actions menu opened.
    // Problems on the way are non-fatal here, so the caller has to check what it got.
    OpenMenu runReportAndOpenItsMenu(const QString& action)
    {
        OpenMenu open;
        open.page = openReport(salesPreset(10));
        open.page->resultBar()->findChild<QToolButton*>(QStringLiteral("runReport"))->click();
        settle();
        // A job that is still in progress leaves a tick in the fake. Nothing polls until the test
        // calls it, so the order of requests is fixed.
        fake.answer(0, inProgress("job-1"));
        fake.tick();
        fake.answer(1, done(4));
        settle();
        olp::test::drainPast(20);
        settle();
        EXPECT_TRUE(open.page->tableView()->table().has_value());
        open.page->resultBar()->openActionsMenu();
        settle();
        open.menu = open.page->resultBar()->openMenu();
        // Without an open menu there is nothing to search. The caller then sees a null action and
        // stops at its own assertion.
        if (!open.menu)
            return open;
        // The search starts at the menu and not at the page, because the result bar has buttons of
        // its own under the same object name.
        for (auto* b : open.menu->findChildren<QPushButton*>(QStringLiteral("reportAction")))
            if (b->text() == action)
                open.action = b;
        return open;
    }
};

// Follows one page through two runs. The first goes through a job that is polled once, the second
// fails in its first answer, so the calls are numbered 0, 1 and 2 across the whole test.
TEST_F(ReportsPageTest, TheRunOverlayFollowsTheJobAndTheResultIsShown)
{
    auto* page = openReport(salesPreset(10));
    EXPECT_EQ(page->menuLabels().first(), QStringLiteral("Edit"));
    // isVisibleTo asks whether the prompt would show if the page did, so the check does not depend
    // on the state of the window around it.
    EXPECT_TRUE(page->runPrompt()->isVisibleTo(page)) << "the first empty result shows the run prompt";
    saveWidgetPng(&nav, QStringLiteral("reports_run_prompt"));
    page->resultBar()->findChild<QToolButton*>(QStringLiteral("runReport"))->click();
    settle();
    EXPECT_TRUE(page->isOverlayOpen());
    // Asserted and not just expected, since the next line answers call 0 by its index.
    ASSERT_EQ(fake.calls.size(), 1u);
    fake.answer(0, inProgress("job-1"));
    fake.tick();
    // The tick has to have sent the poll before call 1 can be answered.
    ASSERT_EQ(fake.calls.size(), 2u);
    fake.answer(1, done(4));
    settle();
    olp::test::drainPast(20);
    settle();
    // The overlay was open after the click and closes only with the finished answer; the result is
    // read after the extra waiting above.
    EXPECT_FALSE(page->isOverlayOpen());
    ASSERT_TRUE(page->tableView()->table().has_value());
    // The totals row, then the four rows.
    EXPECT_EQ(page->tableView()->table()->data.rowCount(), 5);
    // The totals come first in the data, so row 0 is the totals row and the first record is row 1.
    // The other tests that index rows count on the same order.
    EXPECT_EQ(page->tableView()->table()->data.getRows().front().cells.front().text, QStringLiteral("Totals:"));
    EXPECT_EQ(page->tableView()->table()->data.getRows().front().cells[1].text, QStringLiteral("$6.00"));
    // The table shows its rows only, no blank ones after them, and spans the page.
    auto* shown = page->tableView()->findChild<PaginatedZizidDataTable*>(QStringLiteral("reportTable"));
    // The widget is looked up by object name, so a renamed or missing table stops the test here
    // and not in a null dereference below.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->table()->model()->rowCount(), 5);
    const auto* heading = shown->table()->horizontalHeader();
    // The preset has two columns, and together they must fill the viewport. One pixel is allowed
    // for rounding, so a viewport of 800 needs at least 799.
    EXPECT_GE(heading->sectionSize(0) + heading->sectionSize(1), shown->table()->viewport()->width() - 1);
    saveWidgetPng(&nav, QStringLiteral("reports_result"));

    // A failed run shows its text in place of the table.
    page->resultBar()->findChild<QToolButton*>(QStringLiteral("runReport"))->click();
    settle();
    // The failure arrives as the direct answer to the start request, with no job in between, so no
    // tick is needed before the overlay closes.
    report_generator::GenerateResponse failed;
    failed.set_status(report_generator::ERROR);
    failed.set_error("Unknown column");
    fake.answer(2, failed);
    settle();
    // The overlay must close on failure as well, or the error text would stay behind it.
    EXPECT_FALSE(page->isOverlayOpen());
    EXPECT_TRUE(page->errorLabel()->isVisibleTo(page));
    EXPECT_EQ(page->errorLabel()->text(), QStringLiteral("Unknown column"));
    // Resized only after the checks, so the phone width affects the picture alone.
    nav.resize(390, 844);
    settle();
    saveWidgetPng(&nav, QStringLiteral("reports_result_error_phone"));
}

// Starts and cancels the run on the bloc and not with the page's buttons. That the overlay opens
// all the same shows that the page follows the bloc's state.
TEST_F(ReportsPageTest, CancelClosesTheOverlayAndDropsTheJob)
{
    auto* page = openReport(salesPreset(10));
    blocProvider().reports()->run().analyze();
    settle();
    ASSERT_TRUE(page->isOverlayOpen());
    // The job has to be in progress before the cancel, otherwise there would be no pending poll to
    // drop.
    fake.answer(0, inProgress("job-1"));
    blocProvider().reports()->run().cancelGenerateReport();
    // The tick is a callable that tests false when empty. After the cancel no later poll can be
    // started through it, and the bloc holds no handler for the job either.
    EXPECT_FALSE(fake.tick);
    EXPECT_FALSE(blocProvider().reports()->run().generatorHandler());
}

// An export is one choice of several in the menu, so the test checks both that the file was asked
// for and that the menu outlives the click.
TEST_F(ReportsPageTest, SaveToCsvLeavesTheActionsMenuOpen)
{
    const OpenMenu open = runReportAndOpenItsMenu(QStringLiteral("Save to CSV"));
    ASSERT_NE(open.action, nullptr);
    auto* page = open.page;
    QWidget* menu = open.menu;
    QPushButton* csv = open.action;
    // A real mouse press and release is delivered to the button. Calling click() would send no
    // mouse events, so a menu that closes on a press would go unnoticed.
    QTest::mouseClick(csv, Qt::LeftButton, {}, csv->rect().center());
    settle();
    EXPECT_EQ(scope.saveChooser->requests.size(), 1u) << "the file is written";
    // Compares the widget itself, so a menu that was closed and replaced by a new one would fail
    // too.
    ASSERT_EQ(page->resultBar()->openMenu(), menu) << "the menu stays open";
    EXPECT_TRUE(menu->isVisible());
    page->resultBar()->closeMenu();
}

// Two layers are open at once here: the options come up over the menu, and only the options go
// away when a button in them is pressed.
TEST_F(ReportsPageTest, CreatePdfOpensItsOptionsOverTheActionsMenuWhichStaysOpen)
{
    const OpenMenu open = runReportAndOpenItsMenu(QStringLiteral("Create PDF"));
    ASSERT_NE(open.action, nullptr);
    auto* page = open.page;
    QWidget* menu = open.menu;
    QPushButton* pdf = open.action;
    QTest::mouseClick(pdf, Qt::LeftButton, {}, pdf->rect().center());
    settle();
    // A QPointer turns null when its object is destroyed, which lets the test ask later whether
    // the dialog is really gone. A raw pointer would dangle at that point.
    QPointer<CreatePdfDilog> options(nav.findChild<CreatePdfDilog*>());
    ASSERT_TRUE(options) << "the PDF's options open";
    EXPECT_TRUE(options->isVisible());
    ASSERT_EQ(page->resultBar()->openMenu(), menu) << "the menu waits behind the options";

    // One press does two things: it picks the orientation and ends the dialog, after which the
    // save chooser is asked exactly once.
    options->portraitButton()->click();
    settle();
    // Qt holds back deleteLater until control returns to the event loop, so the deferred deletions
    // are sent explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(options) << "a button closes the options";
    EXPECT_EQ(scope.saveChooser->requests.size(), 1u) << "the PDF is written";
    ASSERT_EQ(page->resultBar()->openMenu(), menu) << "the menu stays open";
    EXPECT_TRUE(menu->isVisible());
    page->resultBar()->closeMenu();
}

TEST_F(ReportsPageTest, ASpecialPresetOffersOnlyRunsExportsAndThePin)
{
    auto preset = salesPreset();
    // The flag alone turns the preset into one without Edit, Delete, Saved Reports and the notes.
    preset.special = true;
    auto* page = openReport(preset);
    EXPECT_EQ(page->menuLabels(), (QStringList{"Save to CSV", "Save to XLS", "Create PDF", "Pin"}));
    QStringList shown;
    // The labels the page reports and the buttons really built are checked separately. Pin is in
    // the first list only, because it is not one of the buttons named reportAction.
    for (auto* b : page->resultBar()->findChildren<QPushButton*>(QStringLiteral("reportAction")))
        shown << b->text();
    EXPECT_EQ(shown, (QStringList{"Save to CSV", "Save to XLS", "Create PDF"}));
}

// Deleting leaves the page open, but with no stored report behind it, so the actions that need one
// have to disappear from the labels and from the buttons.
TEST_F(ReportsPageTest, AfterDeleteThePageOffersANewReportsMenu)
{
    auto* page = openReport(salesPreset());
    // Makes sure the action is offered beforehand, otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(page->menuLabels().contains(QStringLiteral("Delete")));
    page->runAction(QStringLiteral("Delete"));
    settle();
    QPushButton* confirm = nullptr;
    // findChildren goes down through all levels, so the confirmation is found whether it is a
    // window of its own or a child of another one. Hidden buttons are passed over.
    for (auto* w : QApplication::topLevelWidgets())
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Delete") && b->isVisible())
                confirm = b;
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    settle();
    olp::test::drainPast(20);
    settle();
    // An id of 0 stands for no stored report; the unsaved preset in the phone test is made the
    // same way.
    EXPECT_EQ(blocProvider().reports()->preset().currentPresetId(), 0);
    // These are the same four labels that a page opened without any preset shows.
    EXPECT_EQ(page->menuLabels(), (QStringList{"Edit", "Save to CSV", "Save to XLS", "Create PDF"}));
    QStringList shown;
    for (auto* b : page->resultBar()->findChildren<QPushButton*>(QStringLiteral("reportAction")))
        shown << b->text();
    EXPECT_EQ(shown, (QStringList{"Edit", "Save to CSV", "Save to XLS", "Create PDF"}));
    // The deletion is told by a passing notice, not by the line that write errors use.
    EXPECT_FALSE(page->writeErrorLabel()->isVisibleTo(page));
    QStringList notices;
    for (auto* n : nav.findChildren<ZizidNotificationWidget*>())
        for (auto* label : n->findChildren<QLabel*>())
            notices << label->text();
    // The whole list is compared, so a second notice or an extra label would fail as well as a
    // wrong text.
    EXPECT_EQ(notices, QStringList{QStringLiteral("Report Deleted!")});
}

// A failed write says so under the app bar until the user acts again: a run, the notes
// mode, a press or a key anywhere on the page.
TEST_F(ReportsPageTest, AWriteErrorGoesWhenTheUserActsAgain)
{
    auto* page = openReport(salesPreset());
    QLabel* line = page->writeErrorLabel();
    // Brings the error line up afresh for each act. ASSERT_TRUE leaves only this lambda, not the
    // test, so the caller has to look for a fatal failure itself.
    const auto failSave = [&] {
        // An empty answer makes the fake refuse the save.
        fake.saveAnswer = std::nullopt;
        page->saveQueryNamed(QStringLiteral("Sales"));
        settle();
        ASSERT_TRUE(line->isVisibleTo(page));
        EXPECT_EQ(line->text(), QStringLiteral("The report could not be saved. Please try again."));
    };
    // Each entry is a single act of the user, run against a line that was just shown, so one act
    // cannot hide that another fails to clear it.
    const std::vector<std::pair<const char*, std::function<void()>>> acts = {
        {"a run", [&] { page->resultBar()->findChild<QToolButton*>(QStringLiteral("runReport"))->click(); }},
        {"notes mode", [&] { page->runAction(QStringLiteral("Edit/Add Notes")); }},
        {"a press on the page", [&] { QTest::mouseClick(page->parameterBar(), Qt::LeftButton); }},
        {"a key in the query form", [&] {
             // The form must be open before it can take the key. Opening it is done by the test
             // and the key press is the act that is meant.
             page->setQueryEdit(true);
             settle();
             QTest::keyClick(page->queryForm(), Qt::Key_A);
         }},
    };
    for (const auto& [name, act] : acts) {
        SCOPED_TRACE(name);
        // Turns a failed assertion inside the lambda into the end of this test. Without it the
        // loop would go on and check a line that never appeared.
        ASSERT_NO_FATAL_FAILURE(failSave());
        // Without an act of the user the line stays, across the bloc's own changes.
        blocProvider().reports()->layout().changeColumnSearchTerm(QStringLiteral("R1"));
        settle();
        EXPECT_TRUE(line->isVisibleTo(page));
        act();
        settle();
        EXPECT_FALSE(line->isVisibleTo(page));
        // The acts leave different things behind: an open form, a started run or the edit mode of
        // the results. All three are reset so that the next entry starts from the plain result.
        page->setQueryEdit(false);
        blocProvider().reports()->run().cancelGenerateReport();
        blocProvider().reports()->results().changeIsEditMode(false);
        settle();
    }
}

// Takes the name dialog through an empty name and then a typed one. Done is pressed both times,
// and only the second press may reach the fake's list of saved queries.
TEST_F(ReportsPageTest, SaveAsksForTheNameAndStaysUntilOneIsTyped)
{
    auto* page = openReport(salesPreset());
    page->setQueryEdit(true);
    settle();
    page->saveQuery();
    settle();
    EditReportNamePage* namePage = nullptr;
    // The name page is not held by the report page's accessors, so it is looked for under the
    // application's top-level windows.
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* found = w->findChild<EditReportNamePage*>())
            namePage = found;
    ASSERT_NE(namePage, nullptr);
    QLineEdit* field = namePage->nameField()->lineEdit();
    EXPECT_EQ(field->text(), QStringLiteral("Sales")) << "the report's name to start from";
    // The handle gives access to the dialog around the name page, its Done button and whether it
    // is still open.
    auto handle = EditDialogHandle::of(namePage);
    ASSERT_TRUE(handle.isOpen());
    saveWidgetPng(namePage->window(), QStringLiteral("report_name_editor"));

    // Cleared: the bloc has no name at once, Done saves nothing and the dialog says so.
    field->setFocus();
    // The name is removed with key events, as a user would do it. QLineEdit::setText would not
    // emit textEdited, so code listening to that signal would not hear of the change.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(blocProvider().reports()->preset().currentPresetName(), QString());
    static_cast<QPushButton*>(handle.doneButton())->click();
    settle();
    EXPECT_TRUE(fake.saved.empty());
    EXPECT_TRUE(handle.isOpen());
    EXPECT_TRUE(namePage->showsMissingName());
    EXPECT_EQ(namePage->nameField()->errorText(), QStringLiteral("Input Report Name"));

    // The field is empty by now, so the typed characters make up the whole name.
    QTest::keyClicks(field, QStringLiteral("Route Sales"));
    settle();
    static_cast<QPushButton*>(handle.doneButton())->click();
    settle();
    ASSERT_EQ(fake.saved.size(), 1u);
    // The first saved entry carries the new name, which shows that the earlier press of Done left
    // nothing in the list.
    EXPECT_EQ(fake.saved[0].name(), "Route Sales");
    EXPECT_FALSE(handle.isOpen());
    EXPECT_FALSE(page->isQueryEdit()) << "saved: back to the result";
}

// The name dialog stays while the backend has not stored the query: a refused save leaves
// it open with the typed name, and the next Done sends that name again and closes it.
TEST_F(ReportsPageTest, ARefusedSaveKeepsTheNameDialogWithTheTypedName)
{
    auto* page = openReport(salesPreset());
    page->setQueryEdit(true);
    settle();
    page->saveQuery();
    settle();
    EditReportNamePage* namePage = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (auto* found = w->findChild<EditReportNamePage*>())
            namePage = found;
    ASSERT_NE(namePage, nullptr);
    QLineEdit* field = namePage->nameField()->lineEdit();
    field->setFocus();
    // With everything selected, the first typed character replaces "Sales", so no separate
    // clearing is needed.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Route Sales"));
    settle();
    auto handle = EditDialogHandle::of(namePage);
    fake.saveAnswer = std::nullopt;
    static_cast<QPushButton*>(handle.doneButton())->click();
    settle();
    // The fake records the attempt although it refuses it. A size of 1 therefore means sent, not
    // stored, and the retry below is entry 1.
    ASSERT_EQ(fake.saved.size(), 1u);
    EXPECT_TRUE(handle.isOpen()) << "refused: the dialog stays";
    EXPECT_EQ(field->text(), QStringLiteral("Route Sales"));
    EXPECT_TRUE(page->isQueryEdit()) << "the form keeps the edit";

    // From here the fake accepts, answering with the id 41. Nothing is typed again, so the second
    // request can only carry the name that was kept in the field.
    fake.saveAnswer = std::vector<int>{41};
    static_cast<QPushButton*>(handle.doneButton())->click();
    settle();
    ASSERT_EQ(fake.saved.size(), 2u);
    EXPECT_EQ(fake.saved[1].name(), "Route Sales");
    EXPECT_FALSE(handle.isOpen());
    EXPECT_FALSE(page->isQueryEdit());
}

// A link cell does not open a page by itself. It calls the opener registered for its kind of
// record, so the test puts in one that only notes the id.
TEST_F(ReportsPageTest, ALinkCellOpensItsRecordThroughTheSlot)
{
    std::vector<int> opened;
    pageOpeners().openRoute = [&](QWidget*, int id) { opened.push_back(id); };
    auto preset = salesPreset(10);
    UIReportView link;
    link.fieldName = QStringLiteral("Route");
    // This name has to equal the key under which the answer below stores its value, as that is how
    // the column finds it.
    link.grpcName = QStringLiteral("routes.entity");
    link.type = QStringLiteral("entity");
    // Added behind the preset's two own columns, so the link is cell 2 of a row.
    preset.views.push_back(link);
    auto* page = openReport(preset);
    blocProvider().reports()->run().analyze();
    report_generator::GenerateResponse r = done(1);
    // The value is a protobuf Struct nested in the row. Indexing the map creates the missing
    // entry, and mutable_struct_value makes it a struct that can take the id and the name.
    auto& entity = *(*r.mutable_report()->mutable_values(0)->mutable_fields())["routes.entity"].mutable_struct_value()->mutable_fields();
    // Struct numbers are doubles, yet the opener has to receive the integer 12.
    entity["entity_id"].set_number_value(12);
    entity["entity_name"].set_string_value("R-12: North loop");
    fake.answer(0, r);
    settle();
    olp::test::drainPast(20);
    settle();
    ASSERT_TRUE(page->tableView()->table().has_value());
    const auto rows = page->tableView()->tableWidget()->data().getRows();
    // One record and the totals row make two, and the record is row 1.
    ASSERT_EQ(rows.size(), 2u);
    const auto& cell = rows[1].cells[2];
    EXPECT_EQ(cell.shownText(), QStringLiteral("R-12: North loop")) << "a name is split at its first \":\" only";
    ASSERT_TRUE(cell.onTap);
    cell.onTap();
    EXPECT_EQ(opened, std::vector<int>{12});
    saveWidgetPng(&nav, QStringLiteral("reports_link_cell"));

    // Without the slot the name shows without a tap.
    pageOpeners().openRoute = nullptr;
    // A changed search term has the rows made again. The tap is part of a cell, so the missing
    // opener shows only in cells built after it was taken away.
    blocProvider().reports()->layout().changeColumnSearchTerm(QString());
    settle();
    olp::test::drainPast(20);
    const auto plain = page->tableView()->tableWidget()->data().getRows();
    EXPECT_FALSE(plain[1].cells[2].onTap);
}

// Goes through five kinds of report at phone width, then runs one more with a link column. The
// window keeps its size for the whole test.
TEST_F(ReportsPageTest, AtPhoneWidthEachKindsMenuTheRunOverlayAndALinkCellWork)
{
    nav.resize(390, 844);
    auto custom = salesPreset(10);
    custom.global = false;
    auto global = salesPreset(10);
    auto special = salesPreset(10);
    special.special = true;
    auto unsaved = salesPreset(10);
    // An id of 0 takes Delete out of the menu while the rest of the list stays.
    unsaved.id = 0;
    struct Case {
        const char* name;
        // Left empty for a page that is opened without a preset and is therefore built by hand in
        // the loop.
        std::optional<ReportPreset> preset;
        QStringList labels;
    } cases[] = {
        {"custom", custom, {"Edit", "Delete", "Save to CSV", "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes", "Pin"}},
        {"global", global, {"Edit", "Delete", "Save to CSV", "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes", "Pin"}},
        {"special", special, {"Save to CSV", "Save to XLS", "Create PDF", "Pin"}},
        {"unsaved", unsaved, {"Edit", "Save to CSV", "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes", "Pin"}},
        {"new", std::nullopt, {"Edit", "Save to CSV", "Save to XLS", "Create PDF"}},
    };
    for (const auto& c : cases) {
        ReportsPage* page = nullptr;
        if (c.preset) {
            page = openReport(*c.preset);
        } else {
            page = new ReportsPage(reportPageBlocs(), true, nullptr);
            nav.push(page);
            nav.show();
            settle();
            // The result bar is wanted here, so the query form is closed before the menu is
            // opened.
            page->setQueryEdit(false);
            settle();
        }
        // On a phone the actions open on a bottom sheet.
        page->resultBar()->openActionsMenu();
        settle();
        QWidget* sheet = page->resultBar()->openMenu();
        ASSERT_NE(sheet, nullptr) << c.name;
        QStringList shown;
        for (auto* b : sheet->findChildren<QPushButton*>(QStringLiteral("reportAction")))
            shown << b->text();
        // The pin is a widget with its own object name, so it is added by hand to complete the
        // list that is compared.
        if (sheet->findChild<QWidget*>(QStringLiteral("reportPin")))
            shown << QStringLiteral("Pin");
        EXPECT_EQ(shown, c.labels) << c.name;
        saveWidgetPng(&nav, QStringLiteral("reports_menu_phone_%1").arg(QString::fromUtf8(c.name)));
        page->resultBar()->closeMenu();
        settle();
        // Takes the page away again, so the next kind does not open on top of this one.
        nav.pop();
        settle();
    }

    // The run overlay, then a link cell, on a phone.
    std::vector<int> opened;
    pageOpeners().openRoute = [&](QWidget*, int id) { opened.push_back(id); };
    auto preset = salesPreset(10);
    UIReportView link;
    link.fieldName = QStringLiteral("Route");
    link.grpcName = QStringLiteral("routes.entity");
    link.type = QStringLiteral("entity");
    preset.views.push_back(link);
    auto* page = openReport(preset);
    page->resultBar()->findChild<QToolButton*>(QStringLiteral("runReport"))->click();
    settle();
    EXPECT_TRUE(page->isOverlayOpen());
    saveWidgetPng(&nav, QStringLiteral("reports_run_overlay_phone"));
    report_generator::GenerateResponse r = done(3);
    // The records get the ids 20, 21 and 22 and names such as "R-21: Loop", so the id that is
    // opened tells which row was tapped.
    for (int i = 0; i < 3; ++i) {
        auto& entity = *(*r.mutable_report()->mutable_values(i)->mutable_fields())["routes.entity"].mutable_struct_value()->mutable_fields();
        entity["entity_id"].set_number_value(20 + i);
        entity["entity_name"].set_string_value("R-2" + std::to_string(i) + ": Loop");
    }
    fake.answer(0, r);
    settle();
    olp::test::drainPast(20);
    settle();
    EXPECT_FALSE(page->isOverlayOpen());
    ASSERT_TRUE(page->tableView()->table().has_value());
    const auto rows = page->tableView()->tableWidget()->data().getRows();
    ASSERT_EQ(rows.size(), 4u);
    // Row 0 holds the totals and row 1 the id 20, so row 2 is the record made with i = 1 and must
    // open 21.
    ASSERT_TRUE(rows[2].cells[2].onTap);
    rows[2].cells[2].onTap();
    EXPECT_EQ(opened, std::vector<int>{21});
    saveWidgetPng(&nav, QStringLiteral("reports_result_phone"));
}

TEST_F(ReportsPageTest, LeavingAReportWithAnUnsavedQueryAsksFirst)
{
    // What the user does in the query form, how the page is then left, and whether that asks.
    enum class Way { crossThenArrow, escapeInForm };
    struct Case {
        const char* what;
        // Typing changes the query, saved stores that change again, and asks is true only for a
        // change that was typed and not stored.
        bool typed;
        bool saved;
        Way way;
        bool asks;
    };
    const Case cases[] = {
        {"nothing typed, the cross, the arrow", false, false, Way::crossThenArrow, false},
        {"typed, the cross, the arrow", true, false, Way::crossThenArrow, true},
        {"typed, Escape in the form", true, false, Way::escapeInForm, true},
        {"typed and saved, the cross, the arrow", true, true, Way::crossThenArrow, false},
    };
    // Gives the navigation a page beneath the report, so there is somewhere to go back to.
    nav.push(new QLabel(QStringLiteral("presets")));
    for (const Case& c : cases) {
        // Runs a case once for each answer to the alert: keep editing first, then discard.
        for (const bool discard : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (discard ? ", discarded" : ", kept"));
            // Leaving may delete the page while the test still refers to it, and the QPointer then
            // turns null and does not dangle.
            QPointer<ReportsPage> page = openReport(salesPreset());
            page->runAction(QStringLiteral("Edit"));
            settle();
            ASSERT_TRUE(page->isQueryEdit());
            if (c.typed) {
                QTest::keyClicks(page->queryForm()->descriptionField(), QStringLiteral("7"));
                settle();
            }
            if (c.saved) {
                page->saveQueryNamed(QStringLiteral("Sales"));
                settle();
                ASSERT_FALSE(page->isQueryEdit()) << "saved";
                // The save closed the form, so it is opened again to have a cross to press.
                // Nothing is typed this time, hence no question is due.
                page->runAction(QStringLiteral("Edit"));
                settle();
            }
            if (c.way == Way::crossThenArrow) {
                // The cross only goes back to the result and does not ask. The typed change
                // survives it, which is why the arrow afterwards still has to.
                QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("closeQueryForm")), Qt::LeftButton);
                settle();
                ASSERT_FALSE(page->isQueryEdit()) << "the cross closes the form";
                EXPECT_TRUE(nav.holds(page));
                auto* back = page->resultBar()->backButton();
                ASSERT_TRUE(back && back->isVisible());
                QTest::mouseClick(back, Qt::LeftButton);
            } else {
                // Escape tries to leave the page straight from the form, without the step through
                // the result.
                QTest::keyClick(page->queryForm()->descriptionField(), Qt::Key_Escape);
            }
            settle();
            CupertinoAlert* alert = nullptr;
            // All widgets are searched because the alert need not be a window. The name and the
            // visibility keep out other alerts and any that has already been closed.
            for (QWidget* w : QApplication::allWidgets())
                if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == QLatin1String(kLeaveAlertName))
                    alert = a;
            EXPECT_EQ(alert != nullptr, c.asks);
            if (alert) {
                EXPECT_TRUE(nav.holds(page)) << "the page waits for the answer";
                for (QPushButton* b : alert->findChildren<QPushButton*>())
                    if (b->text() == (discard ? QStringLiteral("Discard") : QStringLiteral("Keep Editing"))) {
                        b->click();
                        // The click may close the alert and take its buttons along, so the list is
                        // not walked any further.
                        break;
                    }
                settle();
            }
            // The page stays only if the question was asked and answered with Keep Editing. A
            // typed query that is discarded gives true && !true, so the page must be gone.
            EXPECT_EQ(nav.holds(page), c.asks && !discard);
            if (nav.holds(page))
                nav.removeRoute(page);
            // Carries out the pending deletions now, so widgets of this round are not found by the
            // search of the next one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Without a question there is no answer to vary, so a second round would repeat the
            // first.
            if (!c.asks)
                break;
        }
    }
}

} // namespace OLP_TEST_FILE
