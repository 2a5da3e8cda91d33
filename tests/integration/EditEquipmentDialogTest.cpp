// The equipment editor with the demo account: missing fields, an unreadable price, and
// creating, editing, moving and archiving, each also refused by the backend.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "integration/support/MaintenancePagesFixture.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Adds nothing to the fixture but a suite name. Each test calls createEquipment before opening the
// dialog, because the dialog edits the piece held by the shared equipment bloc; the tests then
// read and change that same piece directly.
class EditEquipmentDialogTest : public MaintenancePagesFixture {};

// Follows one piece through its whole life, so the steps depend on each other: the piece created
// by the dialog is the one moved and archived at the end. Each refusal is switched on with
// failMethod and stays in force until clearControls.
TEST_F(EditEquipmentDialogTest, TheEditorRefusesMissingFieldsThenCreatesEditsMovesAndArchives)
{
    auto* host = new QWidget;
    nav.push(host);
    auto equipment = blocProvider().equipment();
    equipment->createEquipment();
    auto handle = showEditEquipmentDialog(host, blocs(), QStringLiteral("Create Equipment"));
    settlePast(200);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    // With nothing filled in, the three missing fields are reported together and in this order.
    // The comparison is exact, including the space that ends the first text. An empty price is not
    // among the errors.
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    settlePast(100);
    EXPECT_EQ(form->errorTexts(), (QStringList{QStringLiteral("Pick POS location "), QStringLiteral("Description is empty"),
                                               QStringLiteral("VEQ Code is empty")}));
    // The price is checked while it is typed, without pressing Done, and its error replaces the
    // three shown before.
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("12.5x"));
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    form->field(QStringLiteral("Purchase Price"))->clear();
    // In binary floating point 0.29 times 100 comes out slightly below 29, so cutting off the
    // fraction would give 28. The check for 29 further down catches that.
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("0.29"));
    QTest::keyClicks(form->field(QStringLiteral("Description")), QStringLiteral("Spare coffee brewer"));
    QTest::keyClicks(form->field(QStringLiteral("VEQ Code")), QStringLiteral("EQ-NEW-1"));
    const auto warehouse = Ridozudo::instance().locationsBySkuLocationId.value()->value(1);
    ASSERT_TRUE(warehouse);
    // The location is set on the bloc, not through a picker. It is location 1, which the refused
    // move below must leave unchanged.
    equipment->changeLocation(*warehouse);
    saveWidgetPng(handle.navigator(), QStringLiteral("equipment_editor"));
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    settlePast(200);
    // Done saves nothing yet; it leads to a confirmation step, and the request goes out only when
    // Apply is pressed there.
    auto* confirmation = handle.navigator()->findChild<EquipmentConfirmationPage*>();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->rowTexts().contains(QStringLiteral("Purchase Price: 0.29")));
    saveWidgetPng(handle.navigator()->window(), QStringLiteral("equipment_confirmation"));
    auto* apply = handle.navigator()->findChild<QPushButton*>(QStringLiteral("applyEquipment"));
    ASSERT_TRUE(apply);
    server().failMethod(kUpsertEquipment, grpc::StatusCode::INTERNAL, "refused");
    QTest::mouseClick(apply, Qt::LeftButton);
    // A recorded call shows only that the request reached the server. The answer may still be on
    // its way, and checking the page before it arrives would pass without testing the refusal.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertEquipment).empty(); }));
    settle(); // the refusal is in
    // The navigator is tested first because the handle can return null once the dialog is gone.
    EXPECT_TRUE(handle.navigator() && handle.navigator()->findChild<EquipmentConfirmationPage*>()) << "a refused save stays on the step";
    server().clearControls();
    // The same button can be pressed again only because the refused save left its page in place.
    QTest::mouseClick(apply, Qt::LeftButton);
    // Waits for the new piece to appear in the bloc's list, not just for the request, because the
    // steps below need the listed copy and its id. The list may have no value yet and a piece may
    // have no code, so both are checked.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& e : equipment->outUiEquipmentList().valueOr({}))
            if (e->code && *e->code == QStringLiteral("EQ-NEW-1"))
                return true;
        return false;
    }, 15000));
    UIEquipmentPtr created;
    for (const auto& e : equipment->outUiEquipmentList().value())
        if (e->code && *e->code == QStringLiteral("EQ-NEW-1"))
            created = e;
    // Prices are kept in whole cents: the typed 0.29 becomes 29.
    EXPECT_EQ(created->costPaid, 29);

    // Moved to the second warehouse, then archived.
    equipment->editEquipment(*created);
    const auto north = Ridozudo::instance().locationsBySkuLocationId.value()->value(2);
    server().failMethod(kUpsertEquipment, grpc::StatusCode::INTERNAL, "refused");
    EXPECT_FALSE(await(equipment->moveEquipmentToWarehouse(*north)));
    EXPECT_EQ(equipment->returnCurrentEquipment()->skuLocationId, 1) << "a refused move keeps the piece where it was";
    server().clearControls();
    EXPECT_TRUE(await(equipment->moveEquipmentToWarehouse(*north)));
    // The refused move also sent a request, so the last one is read to see what the accepted move
    // carried.
    EXPECT_EQ(lastRequest<equipment::UpsertEquipmentRequest>(kUpsertEquipment).equipment(0).sku_location_id(), 2);
    EXPECT_TRUE(await(equipment->archiveEquipment(*created->id), 15000));
    EXPECT_EQ(lastRequest<equipment::ArchiveEquipmentsRequest>(kArchive).ids(0), *created->id);
}

// Checks the unreadable price at three levels: the error shown while typing, the Next step that
// does not open, and the bloc's own upload that returns false.
TEST_F(EditEquipmentDialogTest, AnUnreadablePriceKeepsTheEditorOnTheFormAndSendsNothing)
{
    auto* host = new QWidget;
    nav.push(host);
    auto equipment = blocProvider().equipment();
    equipment->createEquipment();
    auto handle = showEditEquipmentDialog(host, blocs(), QStringLiteral("Create Equipment"));
    settlePast(100);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    const auto warehouse = Ridozudo::instance().locationsBySkuLocationId.value()->value(1);
    ASSERT_TRUE(warehouse);
    // With the location set here and the other fields typed below, the price is the only thing
    // left that can hold the form back.
    equipment->changeLocation(*warehouse);
    // An exponent is no price ("1e5" is not read as 100000.00).
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("1e5"));
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    QTest::keyClicks(form->field(QStringLiteral("Description")), QStringLiteral("Spare coffee brewer"));
    QTest::keyClicks(form->field(QStringLiteral("VEQ Code")), QStringLiteral("EQ-COMMA-1"));
    EXPECT_TRUE(form->errorTexts().isEmpty()) << "typing elsewhere clears the errors shown";
    // Typing elsewhere hid the message but did not mend the price, so pressing Next has to find
    // the problem again.
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    settlePast(100);
    EXPECT_FALSE(handle.navigator()->findChild<EquipmentConfirmationPage*>()) << "Next stays on the form";
    EXPECT_EQ(form->errorTexts(), QStringList{QStringLiteral("Price is not valid")});
    // Goes past the form and asks the bloc directly. The empty call list that follows shows the
    // upload was stopped before any request was sent.
    EXPECT_FALSE(await(equipment->uploadEquipment())) << "the copy holding 0.00 is not saved";
    EXPECT_TRUE(callsOf(kUpsertEquipment).empty());

    // The price mended, Next and Apply go through with it.
    form->field(QStringLiteral("Purchase Price"))->clear();
    QTest::keyClicks(form->field(QStringLiteral("Purchase Price")), QStringLiteral("12.50"));
    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    settlePast(100);
    auto* apply = handle.navigator()->findChild<QPushButton*>(QStringLiteral("applyEquipment"));
    ASSERT_TRUE(apply);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertEquipment).empty(); }));
    // 12.50 is sent as 1250 cents.
    EXPECT_EQ(lastRequest<equipment::UpsertEquipmentRequest>(kUpsertEquipment).equipment(0).cost_paid(), 1250);
}

// A location whose name and code are wider than the dialog's location column: the form
// stays as wide as its dialog, and the confirmation shows the value whole or elided, never
// cut at the dialog's edge.
TEST_F(EditEquipmentDialogTest, ALongLocationFitsTheFormAndTheConfirmation)
{
    auto* host = new QWidget;
    nav.push(host);
    auto equipment = blocProvider().equipment();
    equipment->createEquipment();
    auto handle = showEditEquipmentDialog(host, blocs(), QStringLiteral("Create Equipment"));
    settlePast(100);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    const auto pos = Ridozudo::instance().locationsBySkuLocationId.value()->value(16);
    ASSERT_TRUE(pos);
    const QString title = QStringLiteral("Cedar Point Fitness Center Drink, P2009");
    // Guards the demo data: with a shorter title the width checks below would pass without testing
    // anything.
    ASSERT_EQ(locationTitle(*pos), title);
    equipment->changeLocation(*pos);
    QTest::keyClicks(form->field(QStringLiteral("Description")), QStringLiteral("Spare coffee brewer"));
    QTest::keyClicks(form->field(QStringLiteral("VEQ Code")), QStringLiteral("EQ-LONG-1"));
    settlePast(50);
    QWidget* frame = handle.navigator();
    auto* scroll = form->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "nothing scrolls sideways";
    // A hidden scroll bar alone could also mean content cut off at the side, so the content's
    // width is compared with the viewport as well.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_LE(form->width(), frame->width());
    auto* shownTitle = form->findChild<QWidget*>(QStringLiteral("locationTitle"));
    ASSERT_TRUE(shownTitle);
    // The label's position is translated into viewport coordinates. QRect::right() is left plus
    // width minus 1, so in a viewport 400 wide the last column inside is 399; hence the minus 1 in
    // the check.
    const QRect inForm(shownTitle->mapTo(scroll->viewport(), QPoint(0, 0)), shownTitle->size());
    EXPECT_LE(inForm.right(), scroll->viewport()->width() - 1) << "the location stays inside the form";
    saveWidgetPng(frame->window(), QStringLiteral("equipment_editor_long_location"));

    QTest::mouseClick(static_cast<QPushButton*>(handle.doneButton()), Qt::LeftButton);
    settlePast(100);
    auto* confirmation = frame->findChild<EquipmentConfirmationPage*>();
    ASSERT_TRUE(confirmation);
    EXPECT_LE(confirmation->width(), frame->width());
    ShrinkToFitLabel* value = nullptr;
    // Several rows can share this object name, so the row is found by its text. This relies on
    // text() returning the whole title even when the label draws it smaller or elided.
    for (auto* v : confirmation->findChildren<ShrinkToFitLabel*>(QStringLiteral("confirmationValue")))
        if (v->text() == title)
            value = v;
    ASSERT_TRUE(value);
    const QRect inFrame(value->mapTo(frame, QPoint(0, 0)), value->size());
    EXPECT_GE(inFrame.left(), 0);
    EXPECT_LE(inFrame.right(), frame->width() - 1) << "the value ends inside the dialog";
    saveWidgetPng(frame->window(), QStringLiteral("equipment_confirmation_long_location"));
    // Nothing is applied in this test, so no successful save ends the dialog and it is closed
    // here.
    handle.close();
}

// "Add POS" and "Add Warehouse" open their picker as a page of its own, with the picker's
// own back arrow and no second bar above it; the arrow and Escape lead back to the form.
TEST_F(EditEquipmentDialogTest, TheLocationPickersArePagesWithOneBackArrow)
{
    auto* host = new QWidget;
    nav.push(host);
    blocProvider().equipment()->createEquipment();
    auto handle = showEditEquipmentDialog(host, blocs(), QStringLiteral("Create Equipment"));
    settlePast(100);
    auto* form = handle.navigator()->findChild<EditEquipmentPage*>();
    ASSERT_TRUE(form);
    // One pass leaves by the arrow and the other by Escape, so both ways back are covered on the
    // same open form.
    for (const char* button : {"addPosLocation", "addWarehouseLocation"}) {
        SCOPED_TRACE(button);
        auto* add = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(add);
        // The count is compared with its value before the push, so a page left over by the first
        // pass does not hide a fault in the second.
        const int pagesBefore = handle.navigator()->count();
        add->click();
        settlePast(50);
        QWidget* page = handle.navigator()->top();
        ASSERT_NE(page, form) << "the picker is pushed";
        // The cast is made on the top page itself, not on its children, so a picker wrapped in
        // another page would fail.
        EXPECT_TRUE(qobject_cast<LocationPicker*>(page) || qobject_cast<WarehousePicker*>(page)) << "the page is the picker itself";
        EXPECT_TRUE(page->findChildren<ZizidAppBar*>().isEmpty()) << "no second bar";
        const auto backs = page->findChildren<QPushButton*>(QStringLiteral("pickerBack"));
        // Has to stop the test on failure, because the first button in the list is clicked next.
        ASSERT_EQ(backs.size(), 1);
        if (QString::fromLatin1(button) == QLatin1String("addPosLocation"))
            backs.first()->click();
        else
            QTest::keyClick(page, Qt::Key_Escape);
        settlePast(50);
        EXPECT_EQ(handle.navigator()->count(), pagesBefore) << "the picker's page is gone";
        EXPECT_TRUE(form->isVisible()) << "back on the form";
    }
}

} // namespace OLP_TEST_FILE
