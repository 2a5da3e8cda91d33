// The planogram builder's slot editor offscreen: its product row is there once, also after
// keystrokes in its fields and after the product was removed or put back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/TypedNumbers.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemEditor.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Each test puts one planogram slot into the shared planogram bloc, opens the real editor on it
// and compares the widgets with what the bloc holds. open() builds the slot and pushes the editor
// onto the navigator; typeInto() sends real key events, and settle() lets the resulting rebuilds
// and deletions finish before anything is counted. Counting comes in two kinds, visible and merely
// alive, so that a hidden leftover is noticed as well. The bloc belongs to a process-wide
// provider, which is why it is reset before and after each test.
class PlanogramItemEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        nav.resize(450, 800);
        nav.show();
    }
    void TearDown() override
    {
        // The page is taken out before it is deleted, so the count drops with each pass and the
        // loop ends. The pages go before the blocs they were built on are reset below.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // A product with one sku. The sku id 11 must stay the same as the one open() writes to the
    // inventory line and the one passed to replaceProduct().
    static std::shared_ptr<UIProduct> cola()
    {
        auto product = std::make_shared<UIProduct>(QStringLiteral("C1"), QStringLiteral("Cola Classic"));
        product->id = 1;
        // Prices are counted in hundredths, so 150 is 1.50.
        product->price = 150;
        auto sku = std::make_shared<products::ProductSku>();
        sku->set_id(11);
        sku->set_unit_of_measure("Can");
        sku->set_conversion_factor(1);
        product->skus.push_back(sku);
        return product;
    }

    // The slot A1 holding the product (none: an empty slot), opened in the editor.
    PlanogramItemEditor* open(const std::shared_ptr<UIProduct>& product)
    {
        planogram::PlanogramItem item;
        item.position = QStringLiteral("A1");
        item.product = product;
        item.inventoryItem = std::make_shared<locations::InventoryV2>();
        // An empty slot is a line with sku id 0 and no product, not a missing line.
        item.inventoryItem->set_sku_id(product ? 11 : 0);
        item.inventoryItem->set_position("A1");
        item.inventoryItem->set_price(150);
        // The slot goes into the bloc first, so that the editor is built with something to show.
        blocProvider().planogram()->editPlanogramItem(item);
        auto* editor = new PlanogramItemEditor(blocProvider().planogram());
        nav.push(editor);
        settle();
        return editor;
    }

    // Runs the posted events, the deletions the editor asked for included.
    static void settle()
    {
        // Three passes: the first runs queued handlers, which may call deleteLater(); the second
        // delivers those deletions, which processEvents() alone can leave pending; the third
        // handles what the deletions posted in turn.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Counts the children not hidden inside the editor. isVisibleTo() asks relative to the editor,
    // so the answer doesn't depend on the window being on screen.
    template <class W>
    static int shown(const QWidget* editor, const QString& name = QString())
    {
        int n = 0;
        for (auto* w : editor->findChildren<W*>(name))
            if (w->isVisibleTo(editor))
                ++n;
        return n;
    }
    // Counts hidden children too. One visible row with a hidden copy behind it gives shown 1 but
    // alive 2.
    template <class W>
    static int alive(const QWidget* editor, const QString& name = QString())
    {
        return static_cast<int>(editor->findChildren<W*>(name).size());
    }

    // Appends the keys to the field's text one at a time, settling after each, so a rebuild caused
    // by one key is over before the next arrives. The same line edit takes all the keys and
    // therefore has to survive those rebuilds. The keys must be Latin-1 characters.
    static void typeInto(AppTextField* field, const QString& keys)
    {
        QLineEdit* line = field->lineEdit();
        line->setFocus();
        line->end(false);
        for (const QChar key : keys) {
            QTest::keyClick(line, key.toLatin1());
            settle();
        }
    }

    // Declared before the navigator, so it is set up first and torn down after it.
    olp::test::TestPlatformScope scope;
    Navigator nav;
};

TEST_F(PlanogramItemEditorTest, TheProductRowIsThereOnceOnOpeningAndAfterEveryKeystroke)
{
    auto* editor = open(cola());
    EXPECT_EQ(shown<PlanogramItemProductCell>(editor), 1);
    EXPECT_EQ(alive<PlanogramItemProductCell>(editor), 1);
    EXPECT_EQ(alive<QWidget>(editor, QStringLiteral("planogramItemProductRow")), 1);

    // The slot opens as A1 and the keys are appended, which gives A123 below.
    typeInto(editor->positionField(), QStringLiteral("23"));
    typeInto(editor->priceField(), QStringLiteral("5"));
    EXPECT_EQ(blocProvider().planogram()->tempPlanogramItem().value()->position, QStringLiteral("A123"));
    EXPECT_EQ(shown<PlanogramItemProductCell>(editor), 1);
    EXPECT_EQ(alive<PlanogramItemProductCell>(editor), 1) << "no copy behind the row";
    EXPECT_EQ(alive<QWidget>(editor, QStringLiteral("planogramItemProductRow")), 1);
}

TEST_F(PlanogramItemEditorTest, RemovingAndAddingTheProductSwapsTheRowWithoutCopies)
{
    auto* editor = open(cola());
    auto* remove = editor->findChild<QPushButton*>(QStringLiteral("removeProduct"));
    ASSERT_TRUE(remove);
    remove->click();
    settle();
    // None may be alive, so hiding the row is not enough. The remove button is not touched again
    // after the click, as it may have gone too.
    EXPECT_EQ(alive<PlanogramItemProductCell>(editor), 0);
    EXPECT_EQ(shown<QPushButton>(editor, QStringLiteral("addProduct")), 1);
    EXPECT_EQ(alive<QPushButton>(editor, QStringLiteral("addProduct")), 1);

    typeInto(editor->positionField(), QStringLiteral("9"));
    EXPECT_EQ(alive<QPushButton>(editor, QStringLiteral("addProduct")), 1) << "one \"+ Add\" to click";

    // Puts the product back through the bloc, without a picker, so the editor has to follow a
    // change it did not make itself.
    blocProvider().planogram()->replaceProduct(cola(), 11);
    settle();
    EXPECT_EQ(alive<QPushButton>(editor, QStringLiteral("addProduct")), 0);
    EXPECT_EQ(shown<PlanogramItemProductCell>(editor), 1);
    EXPECT_EQ(alive<PlanogramItemProductCell>(editor), 1);
}

TEST_F(PlanogramItemEditorTest, AnEmptySlotOffersOneAdd)
{
    auto* editor = open(nullptr);
    EXPECT_EQ(shown<QPushButton>(editor, QStringLiteral("addProduct")), 1);
    typeInto(editor->positionField(), QStringLiteral("4"));
    EXPECT_EQ(alive<QPushButton>(editor, QStringLiteral("addProduct")), 1);
}

TEST_F(PlanogramItemEditorTest, TypedNumbersAreStoredAsShownNeverAHundredfoldOrCut)
{
    auto* editor = open(cola());
    // Asks the bloc anew at each check, so a line replaced by an edit is not read through an old
    // pointer.
    auto line = []() { return blocProvider().planogram()->tempPlanogramItem().valueOr(nullptr)->inventoryItem; };
    // The field opens with the slot's price, and typed keys would be appended to it.
    editor->priceField()->lineEdit()->clear();
    typeInto(editor->priceField(), QStringLiteral("1,25"));
    EXPECT_EQ(editor->priceField()->text(), QStringLiteral("1.25"));
    EXPECT_EQ(line()->price(), 125) << "a decimal comma is the decimal point, never dropped";
    typeInto(editor->priceField(), QStringLiteral("9"));
    EXPECT_EQ(editor->priceField()->text(), QStringLiteral("1.25")) << "a third decimal is refused";

    // The keystroke past the line's range is refused: the field shows what is stored.
    editor->capField()->lineEdit()->clear();
    // The digits after the ninth change neither the text nor the stored number. Ten nines would
    // exceed 2147483647, the largest signed 32-bit value.
    typeInto(editor->capField(), QStringLiteral("99999999999"));
    EXPECT_EQ(editor->capField()->text(), QStringLiteral("999999999"));
    EXPECT_EQ(line()->capacity(), 999999999);

    // No negative par: the minus is refused at the field.
    typeInto(editor->parField(), QStringLiteral("4"));
    // Kept as text, so the check holds whatever the field showed before the 4 was typed.
    const QString par = editor->parField()->text();
    typeInto(editor->parField(), QStringLiteral("-"));
    EXPECT_EQ(editor->parField()->text(), par);
    EXPECT_EQ(parseTypedQuantity(par).valueIfOk(), line()->par());
}

TEST_F(PlanogramItemEditorTest, ANegativeNumberFromElsewhereIsRefusedAtItsFieldWithItsError)
{
    auto bloc = blocProvider().planogram();
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 50;
    pos->posType = PosType::vending;
    pos->planogram = {{QStringLiteral("A1")}};
    bloc->inCurrentPos(pos);
    LocationInfo info;
    auto location = std::make_shared<locations::Location>();
    // The same id as the point of sale's skuLocationId, which ties the location to it.
    location->set_sku_location_id(50);
    info.location = location;
    info.isLoading = false;
    bloc->inLocationInfo(info);
    bloc->editPlanogram();
    auto* editor = open(cola());
    // Set on the bloc directly, since the field itself refuses a minus. The save then has to catch
    // it: par -3 is refused with an error, while cap 8 gets none.
    bloc->changePar(QStringLiteral("-3"));
    bloc->changeCap(QStringLiteral("8"));
    EXPECT_FALSE(bloc->savePlanogramItem());
    settle();
    EXPECT_EQ(editor->parField()->errorText(), std::optional<QString>(QStringLiteral("Par must not be negative")));
    EXPECT_EQ(editor->capField()->errorText(), std::nullopt);
}

} // namespace OLP_TEST_FILE
