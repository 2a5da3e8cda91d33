// The point-of-sale editor and the views it pushes, offscreen, on the bloc's edited copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "models/UITax.h"
#include "pages/pos/CustomerLocationPickerPage.h"
#include "pages/pos/DexDatePicker.h"
#include "pages/pos/EditPosPage.h"
#include "pages/pos/PickOrderTriggerPage.h"
#include "pages/pos/PosEditorRules.h"
#include "pages/pos/PosProductTypePicker.h"
#include "pages/pos/PosTypeSinglePicker.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/cards/LocationCards.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/CustomerLocationPicker.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Gives each test a shown navigator over newly reset blocs. The tests open an editor on the bloc's
// edited copy, click its widgets and then read the result from both sides: the copy in the bloc
// and the text on the page. Anything left from an earlier test, in the blocs or in the page
// registrations, would leak into these checks, so both are reset first.
class EditPosPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        // A known text that no test expects to be copied, so a clipboard still holding it means
        // that nothing was copied at all.
        platform.clipboard->setText(QStringLiteral("before"));
        nav.resize(460, 900);
        // The navigator must be shown: isVisible() is false for every child of a hidden window,
        // and some tests look rows up by it.
        nav.show();
    }
    void TearDown() override
    {
        // The pages go before the blocs they listen to. Removing a page from the stack does not
        // delete it, so each is deleted here; the page at index 0 is taken until none is left,
        // because the indexes shift with every removal.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // Events still queued by the deleted pages run now, while the blocs they may reach are
        // still there.
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    std::shared_ptr<PointOfSalesBloc> poses() const { return blocProvider().poses(); }

    // An existing vending machine whose values are picked to be told apart from defaults: the
    // provider id is 0 and not unset, the trigger is 35, and cashlessOnly is on so that a change
    // of kind can be seen to clear it. It has no customer location, so validatePos() fails on it
    // until one is picked.
    UIPosPtr machine() const
    {
        auto p = std::make_shared<UIPos>();
        p->id = 5;
        p->code = QStringLiteral("V5");
        p->title = QStringLiteral("Lobby");
        p->posType = PosType::vending;
        p->vdiMmsProviderId = 0;
        p->pickOrderTrigger = 35;
        p->cashlessOnly = true;
        return p;
    }

    // The editor as the details page opens it.
    EditPosPage* openEditor(const UIPosPtr& pos)
    {
        // The bloc gets its edited copy before the page is built, since the page reads that copy.
        // Errors of an earlier validation are emptied first so that they don't show on the new
        // form. A null point of sale means creating one, and the page is told so by the same null.
        if (pos) {
            poses()->editingPosErrorsSink({});
            poses()->editPos(*pos);
        } else {
            poses()->createPos();
        }
        auto* page = new EditPosPage(blocProvider().poses(), blocProvider().equipment(), pos);
        nav.push(page);
        // Lets the page take in what its streams and layouts have queued, so callers can look at
        // its widgets at once.
        QApplication::processEvents();
        return page;
    }

    // The row shown now (a rebuild leaves the old ones hidden until they are deleted).
    QPushButton* row(QWidget* page, const QString& name) const
    {
        // isHidden() asks only whether the row itself was hidden, so a row counts even while its
        // page is covered by another. The result is null when no such row is shown, which tests
        // use to check that a row exists before clicking it.
        for (auto* b : page->findChildren<QPushButton*>(name))
            if (!b->isHidden())
                return b;
        return nullptr;
    }

    // Declared before the navigator, so it is destroyed after it and the pages never outlive the
    // test platform.
    test::TestPlatformScope platform;
    Navigator nav;
};

TEST(PosEditorRulesTest, RowTexts)
{
    // Zero is worded as no trigger and not as "0 %".
    EXPECT_EQ(pickOrderTriggerRowText(0), QStringLiteral("None"));
    EXPECT_EQ(pickOrderTriggerRowText(35), QStringLiteral("35 %"));
    EXPECT_EQ(posProductTypesText({}), QStringLiteral("None"));
    EXPECT_EQ(posProductTypesText({locations::Drink, locations::Snack}), QStringLiteral("Drink,Snack"));
    // The text follows the order of the list it is given, with no sorting: Other before Drink
    // stays that way.
    EXPECT_EQ(posProductTypesText({locations::Other, locations::Drink}), QStringLiteral("Other,Drink"));
    // Work days are stored with Monday at index 0 and Sunday at index 6. The row starts with
    // Sunday, so it reads index 6 first and then 0 to 5.
    EXPECT_EQ(workDaysRowOrder(), (std::vector<int>{6, 0, 1, 2, 3, 4, 5}));
}

TEST_F(EditPosPageTest, TheFieldsAreFilledOnceAndTheKindDecidesWhatIsShown)
{
    auto* page = openEditor(machine());
    // A provider id of 0 is a value and is shown; only a missing one leaves the field empty, as
    // the creating test checks.
    EXPECT_EQ(page->vdiProviderField()->text(), QStringLiteral("0"));
    EXPECT_EQ(page->codeField()->text(), QStringLiteral("V5"));
    EXPECT_FALSE(page->telemeterField()->isHidden());
    EXPECT_TRUE(page->findChild<QCheckBox*>(QStringLiteral("switchHasDEX")));
    ASSERT_TRUE(row(page, QStringLiteral("rowPickOrderTrigger")));
    EXPECT_EQ(row(page, QStringLiteral("rowPickOrderTrigger"))->property("value").toString(), QStringLiteral("35 %"));
    EXPECT_EQ(row(page, QStringLiteral("rowProductType"))->property("value").toString(), QStringLiteral("None"));
    EXPECT_EQ(row(page, QStringLiteral("rowWarehouse"))->property("value").toString(), QStringLiteral("None"));
    EXPECT_EQ(row(page, QStringLiteral("rowDefaultRoute"))->property("value").toString(), QStringLiteral("None"));
    // An edited point of sale's equipment is managed on its own page.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("sectionEquipment")));
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("sectionCommission")));
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("sectionPayToCustomer")));
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("tagsCard")));

    // What the user typed stays when the copy changes.
    page->codeField()->setText(QStringLiteral("typed"));
    // The click pushes the picker over the editor. The editor stays in the navigator beneath it,
    // which is why its widgets can still be read afterwards.
    QTest::mouseClick(row(page, QStringLiteral("rowPOSType")), Qt::LeftButton);
    auto* picker = nav.findChild<PosTypeSinglePicker*>();
    ASSERT_TRUE(picker);
    QPushButton* market = nullptr;
    // Rows are matched by the start of their text, so anything a row adds after the name makes no
    // difference.
    for (auto* b : picker->findChildren<QPushButton*>(QStringLiteral("posTypeRow")))
        if (b->text().startsWith(QStringLiteral("Micromarket")))
            market = b;
    ASSERT_TRUE(market);
    QTest::mouseClick(market, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(nav.currentWidget(), page) << "the picker closes after its pick";
    EXPECT_EQ(poses()->editingPos().value()->posType, PosType::micromarket);
    // The machine started with cashlessOnly on. Picking the micromarket kind clears it in the
    // edited copy and doesn't merely hide its control.
    EXPECT_FALSE(poses()->editingPos().value()->cashlessOnly);
    EXPECT_TRUE(page->telemeterField()->isHidden());
    EXPECT_FALSE(page->findChild<QCheckBox*>(QStringLiteral("switchHasDEX"), Qt::FindDirectChildrenOnly));
    QApplication::processEvents();
    bool triggerShown = false;
    // Every row of that name is looked at, because findChild() could return a hidden leftover of
    // the rebuild and miss one that is shown.
    for (auto* b : page->findChildren<QPushButton*>(QStringLiteral("rowPickOrderTrigger")))
        triggerShown = triggerShown || !b->isHidden();
    EXPECT_FALSE(triggerShown);
    EXPECT_EQ(page->codeField()->text(), QStringLiteral("typed"));
}

TEST_F(EditPosPageTest, CreatingShowsEmptyFieldsAndAnInertEquipmentCardWithoutPiecesInStock)
{
    // The null point of sale takes the createPos() branch, so the form starts on a new, empty
    // copy.
    auto* page = openEditor(nullptr);
    EXPECT_EQ(page->vdiProviderField()->text(), QString());
    auto* equipment = page->findChild<QWidget*>(QStringLiteral("sectionEquipment"));
    ASSERT_TRUE(equipment);
    auto* add = equipment->findChild<QPushButton*>(QStringLiteral("add"));
    ASSERT_TRUE(add);
    // The test puts no equipment in stock, so there is nothing to add and the button is there but
    // disabled.
    EXPECT_FALSE(add->isEnabled());
    // Every validation text where it belongs.
    EXPECT_FALSE(poses()->validatePos());
    // validatePos() puts its errors on a stream; the page has them only once the queued events
    // have run.
    QApplication::processEvents();
    const auto shown = page->shownErrors();
    // The trailing spaces are part of the texts compared.
    for (const auto* text : {"Title cannot be blank", "Pick POS location ", "Pick Tax Area ", "Type must not be empty"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
    // Outside a running event loop processEvents() does not carry out deleteLater(), so deferred
    // deletes are sent by hand. Several rounds are made because a delete or a layout may queue
    // further work, and the picture should show none of the replaced widgets.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    olp::test::saveWidgetPng(&nav, QStringLiteral("pos_editor_create_phone"));
}

// The dark pixels of a widget's area as its window draws it (with what lies beneath).
int darkPixelsDrawn(QWidget* w)
{
    // The window is drawn and not the widget alone, so a transparent widget is seen on its real
    // background. Its corner is mapped to window coordinates to cut out just its own area.
    QWidget* window = w->window();
    const QImage image = window->grab(QRect(w->mapTo(window, QPoint(0, 0)), w->size())).toImage();
    // Lightness runs from 0 for black to 255 for white. Below 90 counts as dark, so black type
    // counts, while a mid grey of 128 does not.
    int dark = 0;
    // The loops use the size of the image, which on a scaled screen is larger than the widget. The
    // count then grows too, so it is compared only with zero and never with an exact number.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 90)
                ++dark;
    return dark;
}

TEST_F(EditPosPageTest, WorkDaysReadSundayFirstAndATapClosesADay)
{
    auto pos = machine();
    // Six flags are not a full week, so the page shows no work days for them. Only a list of seven
    // gives the row.
    pos->workDays = std::vector<bool>(6, true);
    auto* page = openEditor(pos);
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("workDays")));

    pos->workDays = std::vector<bool>(7, true);
    // A second edit replaces the copy under the open page, which must then build the row it left
    // out before.
    poses()->editPos(*pos);
    QApplication::processEvents();
    QWidget* days = nullptr;
    // The days are looked up among the widgets that aren't hidden, since an earlier build may
    // still wait for its deletion.
    for (auto* w : page->findChildren<QWidget*>(QStringLiteral("workDays")))
        if (!w->isHidden())
            days = w;
    ASSERT_TRUE(days);
    const auto buttons = days->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 7);
    QStringList names;
    // findChildren() returns children in the order they were added, so the names gathered here
    // give the order of the row.
    for (auto* b : buttons) {
        // The name is a sibling of the button: both sit in the day's own card, so the search
        // starts from the button's parent.
        auto* name = b->parentWidget()->findChild<QLabel*>(QStringLiteral("dayName"));
        QWidget* cross = b;
        ASSERT_TRUE(name);
        names << name->text();
        EXPECT_TRUE(b->property("open").toBool());
        // What is drawn: the name in dark type, the cross of an open day unseen on its card.
        EXPECT_GT(darkPixelsDrawn(name), 0) << name->text().toStdString();
        EXPECT_EQ(darkPixelsDrawn(cross), 0) << "no cross shows on an open day";
    }
    EXPECT_EQ(names, (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    QTest::mouseClick(days->findChild<QPushButton*>(QStringLiteral("workDaySun")), Qt::LeftButton);
    // The list is copied out of the edited point of sale, so the checks below read one fixed
    // state.
    const auto after = poses()->editingPos().value()->workDays;
    // Sunday stands first in the row but is stored at index 6. Had the tap used the place in the
    // row, Monday at index 0 would have closed instead.
    EXPECT_FALSE(after[6]);
    EXPECT_TRUE(after[0]);

    // The closed day's cross is drawn black; its name stays dark.
    QApplication::processEvents();
    // The buttons held so far may belong to a row that the tap has replaced, so Sunday's is looked
    // up again before its drawing is checked.
    QPushButton* sunday = nullptr;
    for (auto* b : page->findChildren<QPushButton*>(QStringLiteral("workDaySun")))
        if (b->isVisible())
            sunday = b;
    ASSERT_TRUE(sunday);
    EXPECT_FALSE(sunday->property("open").toBool());
    EXPECT_GT(darkPixelsDrawn(sunday), 0);
    EXPECT_GT(darkPixelsDrawn(sunday->parentWidget()->findChild<QLabel*>(QStringLiteral("dayName"))), 0);
    test::saveWidgetPng(sunday->parentWidget()->parentWidget(), QStringLiteral("EditPosWorkDays"));
}

TEST_F(EditPosPageTest, ACustomerLocationPickReturnsToTheFormWithTheLocationAndNoErrors)
{
    auto pos = machine();
    auto* page = openEditor(pos);
    // The machine has no location, so this fails and shows the location error. Without it, the
    // check at the end that the error is gone would prove nothing.
    EXPECT_FALSE(poses()->validatePos());
    QApplication::processEvents();
    ASSERT_TRUE(page->shownErrors().contains(QStringLiteral("Pick POS location ")));

    auto* section = page->findChild<QWidget*>(QStringLiteral("sectionLocation"));
    ASSERT_TRUE(section);
    // Searched inside the section, because the name "add" is not unique: the equipment section has
    // a button called that too.
    QTest::mouseClick(section->findChild<QPushButton*>(QStringLiteral("add")), Qt::LeftButton);
    auto* picker = qobject_cast<CustomerLocationPickerPage*>(nav.currentWidget());
    ASSERT_TRUE(picker);

    // A customer without locations says so; its back arrow returns to the customer list.
    auto bare = std::make_shared<UICustomer>();
    bare->id = 1;
    // Called directly in place of a tap on the customer list, so the customer needs no entry in
    // any bloc.
    picker->pickCustomer(bare);
    auto* empty = qobject_cast<CustomerLocationPicker*>(nav.currentWidget());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->shown().empty());
    // One pop removes only the location list, leaving the customer picker on top and ready for
    // another pick.
    nav.pop();
    EXPECT_EQ(nav.currentWidget(), picker);

    auto customer = std::make_shared<UICustomer>();
    customer->id = 2;
    customers::Location hall;
    hall.set_id(9);
    hall.set_title("Hall");
    hall.set_address("1 Main St");
    hall.set_city("Springfield");
    hall.set_zip("62701");
    // One group for the hall, with no points of sale in it, is enough for the location to be
    // offered.
    customer->addLocationGroup(std::make_shared<LocationGroup>(hall, std::vector<std::shared_ptr<UIPos>>{}));
    picker->pickCustomer(customer);
    auto* locations = qobject_cast<CustomerLocationPicker*>(nav.currentWidget());
    ASSERT_TRUE(locations);
    ASSERT_EQ(locations->shown().size(), 1u);
    // The list's queued work and deferred deletes are finished first, so the cell fetched below is
    // a settled one and not one about to be replaced.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto* cell = locations->items()->widgetAt(0);
    ASSERT_TRUE(cell);
    auto* card = cell->findChild<CustomerLocationCard*>();
    ASSERT_TRUE(card);
    // The click goes to the centre of the card itself, since the cell around it may be larger.
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    QApplication::processEvents();

    EXPECT_EQ(nav.currentWidget(), page) << "both pickers close";
    ASSERT_TRUE(poses()->editingPos().value()->customerLocation);
    EXPECT_EQ(poses()->editingPos().value()->customerLocation->id(), 9);
    EXPECT_FALSE(page->shownErrors().contains(QStringLiteral("Pick POS location ")));
    QString shown;
    // The pick may rebuild the section, so the one not hidden is read. If none were shown the text
    // would stay empty and the comparison below would fail.
    for (auto* section : page->findChildren<QWidget*>(QStringLiteral("sectionLocation")))
        if (!section->isHidden())
            shown = section->findChild<QLabel*>(QStringLiteral("value"))->text();
    // The title has a line of its own; address, city and zip follow on the next, joined by a comma
    // and a space.
    EXPECT_EQ(shown, QStringLiteral("Hall\n1 Main St, Springfield, 62701"));
}

TEST_F(EditPosPageTest, TheTriggerPageKeepsTheLastValidValueAndShowsItsError)
{
    openEditor(machine());
    // The page starts from the value passed to it and not from the 35 in the edited copy: no value
    // reads as "0".
    auto* page = new PickOrderTriggerPage(blocProvider().poses(), std::nullopt);
    nav.push(page);
    EXPECT_EQ(page->field()->text(), QStringLiteral("0"));

    QLineEdit* line = page->field()->lineEdit();
    ASSERT_TRUE(line);
    line->setFocus();
    line->selectAll();
    // With everything selected, one backspace empties the field, so the first step types into an
    // empty line.
    QTest::keyClick(line, Qt::Key_Backspace);
    // Each step: the characters at the end replaced (0: none), the keys typed, then the
    // trigger stored and whether the error shows.
    struct Step {
        // The number of characters at the end to select before typing, so that the keys overwrite
        // them.
        int replaced;
        int backspaces;
        const char* keys;
        int stored;
        bool error;
    };
    // The steps build on each other. The line reads "100", then "101" once its last 0 is replaced,
    // which is out of range, so 100 stays stored. One backspace gives "10" and two more an empty
    // line, stored as 0 without an error. Then "-1" shows the error and leaves the 0, and two
    // backspaces clear it again.
    for (const Step& s : {Step{0, 0, "100", 100, false}, Step{1, 0, "1", 100, true}, Step{0, 1, "", 10, false}, Step{0, 2, "", 0, false},
                          Step{0, 0, "-1", 0, true}, Step{0, 2, "", 0, false}}) {
        // For "100" with one character replaced, the selection starts at 3 - 1 = 2 and covers the
        // last 0.
        if (s.replaced)
            line->setSelection(static_cast<int>(line->text().size()) - s.replaced, s.replaced);
        for (int i = 0; i < s.backspaces; ++i)
            QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, QString::fromLatin1(s.keys));
        const QString typed = line->text();
        EXPECT_EQ(poses()->editingPos().value()->pickOrderTrigger, s.stored) << typed.toStdString();
        EXPECT_EQ(page->field()->errorText().has_value(), s.error) << typed.toStdString();
        // A failed EXPECT does not stop the test, so the error is checked to be there before it is
        // dereferenced.
        if (s.error && page->field()->errorText()) {
            EXPECT_EQ(*page->field()->errorText(), QStringLiteral("Value shoud be between 0 and 100"));
        }
    }
}

TEST_F(EditPosPageTest, TheProductTypePickerTogglesAndStaysOpen)
{
    auto* editor = openEditor(machine());
    QTest::mouseClick(row(editor, QStringLiteral("rowProductType")), Qt::LeftButton);
    auto* picker = qobject_cast<PosProductTypePicker*>(nav.currentWidget());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->rowTexts(), (QStringList{QStringLiteral("Drink"), QStringLiteral("Snack"), QStringLiteral("Other")}));
    // Finds a shown row by the start of its text: a chosen row carries a check mark after its
    // name, and "Snack" must still match it for the second tap.
    auto tap = [&](const QString& name) {
        for (auto* b : picker->findChildren<QPushButton*>(QStringLiteral("choiceRow")))
            if (!b->isHidden() && b->text().startsWith(name)) {
                QTest::mouseClick(b, Qt::LeftButton);
                QApplication::processEvents();
                // Leaving at once matters: the tap may rebuild the rows, and the list being walked
                // could then hold buttons already gone.
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    };
    // The first tap adds the type and the second takes it away, so the list ends empty.
    tap(QStringLiteral("Snack"));
    tap(QStringLiteral("Snack"));
    EXPECT_TRUE(poses()->editingPos().value()->productTypes.empty());
    tap(QStringLiteral("Other"));
    tap(QStringLiteral("Drink"));
    // The stored types keep the order of the taps, Other then Drink, while the picker's rows below
    // keep their own fixed order.
    EXPECT_EQ(poses()->editingPos().value()->productTypes, (std::vector<locations::PosProductType>{locations::Other, locations::Drink}));
    EXPECT_EQ(picker->rowTexts(), (QStringList{QStringLiteral("Drink  \u2713"), QStringLiteral("Snack"), QStringLiteral("Other  \u2713")}));
    EXPECT_EQ(nav.currentWidget(), picker) << "the picker stays open";
    nav.pop();
    QApplication::processEvents();
    EXPECT_EQ(row(editor, QStringLiteral("rowProductType"))->property("value").toString(), QStringLiteral("Other,Drink"));
}

TEST_F(EditPosPageTest, TappingTheVdiMarketIdCopiesItEvenWhenThereIsNone)
{
    auto pos = machine();
    pos->vdiMarketId = QStringLiteral("MKT-77");
    auto* page = openEditor(pos);
    EXPECT_EQ(page->vdiMarketIdField()->text(), QStringLiteral("MKT-77"));
    // The mouse event goes to the inner line edit, because that is the widget a user's click would
    // land on.
    QTest::mouseClick(page->vdiMarketIdField()->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(platform.clipboard->text(), QStringLiteral("MKT-77"));

    pos->vdiMarketId.reset();
    // The page keeps no link to the test's object, so the cleared id has to be handed to the bloc
    // again.
    poses()->editPos(*pos);
    QApplication::processEvents();
    QTest::mouseClick(page->vdiMarketIdField()->lineEdit(), Qt::LeftButton);
    // The empty text replaces the copied one. If a missing id were ignored, "MKT-77" would still
    // be on the clipboard.
    EXPECT_EQ(platform.clipboard->text(), QString());
}

TEST_F(EditPosPageTest, TheDexDayPickerStepsADayAndBackToToday)
{
    platform.clock->set(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::LocalTime));
    // Reset after the clock is set, so that the blocs used below are made on the fixed day and
    // hold nothing dated by the real one.
    BlocProvider::resetForTests();
    DexDatePicker picker(blocProvider().poses(), [](const dex::Dex&) {});
    EXPECT_EQ(picker.dayText(), QStringLiteral("Today"));
    EXPECT_EQ(picker.readCount(), 0);
    // From December 16 the steps go to the 15th and the 14th, then forward to the 15th and the
    // 16th, which is worded "Today" again and not as a date.
    picker.previousDay();
    EXPECT_EQ(picker.dayText(), QStringLiteral("Dec 15"));
    picker.previousDay();
    picker.nextDay();
    picker.nextDay();
    EXPECT_EQ(picker.dayText(), QStringLiteral("Today"));
}

} // namespace OLP_TEST_FILE
