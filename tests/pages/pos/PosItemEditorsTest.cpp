// The stock-line editors of a point of sale's planogram and of the inventory builder, offscreen:
// numbers typed as a user types them reach the edited line, every keystroke.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "blocs/inventory/InventoryBloc.h"
#include "blocs/planogram/PlanogramBloc.h"
#include "pages/pos/InventoryItemEditor.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

class PosItemEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The blocs are reset first and the products are fed to the new planogram bloc afterwards;
        // the other way round the reset would drop them. The map is empty, so the line's SKU 11
        // has no product behind it in these tests.
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        blocProvider().planogram()->inProductsBySkuId(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        nav.resize(450, 800);
        nav.show();
    }
    void TearDown() override
    {
        // The editors hold blocs, so they are taken out and deleted before BlocProvider is reset.
        // The loop takes index 0 until none is left, because each removal shifts the others down.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The line opened as a page opens it: the edit started, its errors checked and none.
    locations::InventoryV2 openLine() const
    {
        // Par 12 and capacity 20 differ from the numbers typed later (34 and 40) and from 0, so a
        // stored value that never changed cannot pass for a typed or a cleared one.
        locations::InventoryV2 line;
        line.set_sku_id(11);
        line.set_position("A1");
        line.set_par(12);
        line.set_capacity(20);
        auto inventory = blocProvider().inventory();
        // The edit is started first and the line put into it second. From then on the tests read
        // the edited line back from the bloc; the returned copy only serves to build the editor
        // and does not change.
        inventory->addInventoryItem();
        inventory->editInventoryItem(line);
        return line;
    }

    // Selects the field's whole text and types the keys one by one, with events between them.
    static void selectAllAndType(QWidget* page, const QString& field, const QString& keys)
    {
        // ASSERT_TRUE needs a function that returns void. A failure leaves this helper only; the
        // test that called it goes on.
        auto* f = page->findChild<AppTextField*>(field);
        ASSERT_TRUE(f) << field.toStdString();
        QLineEdit* line = f->lineEdit();
        line->setFocus();
        // The focus events run before the text is selected, so handling them cannot change the
        // selection made on the next line.
        QApplication::processEvents();
        line->selectAll();
        for (const QChar key : keys) {
            // The focused widget is asked for again before each key, as real keys go wherever the
            // focus is. If the editor rebuilt its field or selected the text again after the first
            // key, typing 34 would end as 4 or stop here, and the test would notice.
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused) << "nothing has the focus before " << QString(key).toStdString();
            QTest::keyClick(focused, key.toLatin1());
            QApplication::processEvents();
        }
    }

    static QString shownText(QWidget* page, const QString& field)
    {
        // Several fields may carry the same object name, so the first visible one counts. The text
        // returned when none is visible can never equal a typed number.
        for (auto* f : page->findChildren<AppTextField*>(field))
            if (f->isVisible())
                return f->text();
        return QStringLiteral("(none shown)");
    }

    // Members are built in this order and destroyed in reverse, so the platform scope is in place
    // before the navigator exists and lasts until it is gone.
    olp::test::TestPlatformScope scope;
    Navigator nav;
};

TEST_F(PosItemEditorsTest, TheSlotEditorsParKeepsEveryDigitTypedAfterSelectAll)
{
    const auto line = openLine();
    auto* editor = new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, line, {});
    nav.push(editor);
    QApplication::processEvents();
    selectAllAndType(editor, QStringLiteral("fieldPar"), QStringLiteral("34"));
    // The stored number and the shown one are checked apart: the bloc could hold 34 while the
    // field was redrawn with something else, or the reverse.
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPar")), QStringLiteral("34"));
    selectAllAndType(editor, QStringLiteral("fieldCap"), QStringLiteral("40"));
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->capacity(), 40);
    // Par is read again after the capacity was typed. An editor that wrote back its original line
    // with each change would pass the capacity check but return par to 12.
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
}

TEST_F(PosItemEditorsTest, TheInventoryBuildersLineEditorKeepsEveryDigitTypedAfterSelectAll)
{
    const auto line = openLine();
    // This editor takes its two blocs one by one instead of the bundle of page blocs, and has its
    // own fields, so the typing is checked here separately.
    auto* editor = new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), line, PosType::vending, {});
    nav.push(editor);
    QApplication::processEvents();
    selectAllAndType(editor, QStringLiteral("fieldPar"), QStringLiteral("34"));
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPar")), QStringLiteral("34"));
}

// Clearing a number stores 0; once the field is left it shows that 0 instead of staying empty.
TEST_F(PosItemEditorsTest, AClearedNumberFieldShowsTheStoredZeroOnceLeft)
{
    // One case is an editor, a field in it and the number of the line that field writes to. The
    // editor comes from a function because it may be built only after openLine has started the
    // edit for that case.
    struct Case {
        const char* name;
        std::function<QWidget*(const locations::InventoryV2&)> make;
        QString field;
        std::function<int(const locations::InventoryV2&)> stored;
    };
    // The same stored capacity is reached through a field of another name by kind: fieldCap was
    // used for a vending machine above, fieldMax for a micromarket here.
    const std::vector<Case> cases = {
        {"slot editor par", [](const auto& l) -> QWidget* { return new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, l, {}); },
         QStringLiteral("fieldPar"), [](const auto& l) { return l.par(); }},
        {"slot editor max", [](const auto& l) -> QWidget* { return new PosPlanogramItemEditor(posPageBlocs(), PosType::micromarket, l, {}); },
         QStringLiteral("fieldMax"), [](const auto& l) { return l.capacity(); }},
        {"line editor par", [](const auto& l) -> QWidget* { return new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), l, PosType::vending, {}); },
         QStringLiteral("fieldPar"), [](const auto& l) { return l.par(); }},
        {"line editor max", [](const auto& l) -> QWidget* { return new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), l, PosType::micromarket, {}); },
         QStringLiteral("fieldMax"), [](const auto& l) { return l.capacity(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line for each case brings back par 12 and capacity 20; otherwise the 0 stored by
        // the case before could satisfy this one.
        const auto line = openLine();
        QWidget* editor = c.make(line);
        nav.push(editor);
        QApplication::processEvents();
        auto* f = editor->findChild<AppTextField*>(c.field);
        ASSERT_TRUE(f);
        f->lineEdit()->setFocus();
        QApplication::processEvents();
        f->lineEdit()->selectAll();
        // With the whole text selected one Backspace empties the field, so no half-deleted number
        // such as 1 is stored on the way.
        QTest::keyClick(f->lineEdit(), Qt::Key_Backspace);
        QApplication::processEvents();
        EXPECT_EQ(c.stored(*blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)), 0);
        EXPECT_EQ(f->text(), QString()) << "while typing the field keeps what was typed";
        // Leaving the field is what writes the 0 into it. Done at the first keystroke, it would
        // put a 0 in front of the user who is about to type a new number.
        f->lineEdit()->clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->text(), QStringLiteral("0"));
        // The editor leaves the navigator before the next case opens its own line, so two editors
        // are not on the stack over one edit.
        nav.pop();
        QApplication::processEvents();
    }
}

TEST(InventoryErrorsRulesTest, OnlyAMissingProductAsksForOne)
{
    // nullopt and an empty list are different inputs, no list of errors and a list without any,
    // and neither asks for a product.
    EXPECT_FALSE(asksForProduct(std::nullopt));
    EXPECT_FALSE(asksForProduct(std::vector<EditingInventoryItemError>()));
    EXPECT_TRUE(asksForProduct(std::vector<EditingInventoryItemError>{EditingInventoryItemError::emptyProduct}));
}

} // namespace OLP_TEST_FILE
