// The planogram builder offscreen: its cells show the product's picture, the placeholder or
// the plus, rows take a tenth of the window, and a cell dragged along its row moves its slot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramBuilder.h"
#include "pages/pos/PlanogramItemWidget.h"
#include "pages/pos/PlanogramReordableRow.h"
#include "pages/pos/PosPages.h"
#include "support/TestPlatform.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

locations::InventoryV2 line(const char* position, int skuId, int price)
{
    locations::InventoryV2 l;
    l.set_position(position);
    l.set_sku_id(skuId);
    l.set_price(price);
    l.set_par(5);
    l.set_capacity(8);
    return l;
}

// Without a picture the image stays unset, which is what makes a cell fall back to the
// placeholder.
std::shared_ptr<UIProduct> product(int skuId, bool withImage)
{
    auto p = std::make_shared<UIProduct>();
    p->title = QStringLiteral("Product ") + QString::number(skuId);
    if (withImage) {
        products::ProductImage image;
        image.set_url("https://images.test/static");
        image.set_path("cola.jpeg");
        p->image = image;
    }
    return p;
}

// Sends the mouse event to the cell as a pointer at that point of the row would, with the
// buttons held (the cell follows a drag, so the point is turned into the cell's own each time).
void mouse(QWidget* cell, QEvent::Type type, QPoint inRow, Qt::MouseButtons held)
{
    const QPointF at = cell->mapFrom(cell->parentWidget(), inRow);
    QMouseEvent e(type, at, cell->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so a test can check the state of a drag
    // straight after each step.
    QApplication::sendEvent(cell, &e);
}

} // namespace

// Loads the planogram bloc with one vending machine of two rows and opens its builder in a
// navigator. The first row has a line for every slot and the second has none, so the tests have
// full and empty cells side by side. Drags are checked in the bloc's edited copy and in the cells
// on screen.
class PlanogramBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        auto bloc = blocProvider().planogram();
        auto products = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        products->insert(11, product(11, true));
        products->insert(12, product(12, false));
        products->insert(13, product(13, false));
        bloc->inProductsBySkuId(products);
        auto pos = std::make_shared<UIPos>();
        pos->id = 5;
        // The same number as the location's sku_location_id below, which ties the stock lines to
        // this machine.
        pos->skuLocationId = 50;
        pos->posType = PosType::vending;
        // B1 is a named slot that gets no line, and "-" stands for a slot that is empty. Both end
        // up as a cell with the plus.
        pos->planogram = {{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}, {QStringLiteral("B1"), QStringLiteral("-")}};
        bloc->inCurrentPos(pos);
        LocationInfo info;
        auto location = std::make_shared<locations::Location>();
        location->set_sku_location_id(50);
        info.location = location;
        info.inventory = {line("A1", 11, 100), line("A2", 12, 110), line("A3", 13, 120)};
        info.isLoading = false;
        bloc->inLocationInfo(info);
        // Comes after the products, the point of sale and the stock, because it takes the copy to
        // edit from them. Changes are counted from this state.
        bloc->editPlanogram();
        nav.resize(1280, 800);
        nav.show();
    }
    void TearDown() override
    {
        // The builder is deleted before the blocs are reset, since it still listens to them.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    PlanogramBuilder* open()
    {
        auto* builder = new PlanogramBuilder(posPageBlocs());
        nav.push(builder);
        QApplication::processEvents();
        // The second round handles what the first one queued, such as layouts asked for while the
        // rows were being built.
        QApplication::processEvents();
        return builder;
    }

    static std::vector<PlanogramReordableRow*> rows(QWidget* builder)
    {
        std::vector<PlanogramReordableRow*> out;
        // Rows replaced by a rebuild may still be children of the builder, so only visible ones
        // are kept. They are then sorted by their own index, as the order of children need not be
        // that of the rows.
        for (auto* r : builder->findChildren<PlanogramReordableRow*>())
            if (r->isVisible())
                out.push_back(r);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->rowIndex() < b->rowIndex(); });
        return out;
    }

    static QStringList firstRowLabels()
    {
        // Read from the bloc and not from the screen, so it tells whether a drag reached the
        // edited copy. Missing data gives an empty list.
        const auto data = blocProvider().planogram()->editingPlanogram().valueOr(nullptr);
        return data && data->planogram && !data->planogram->empty() ? data->planogram->front() : QStringList();
    }

    // Declared before the navigator, so it is still there while the navigator is destroyed.
    olp::test::TestPlatformScope scope;
    Navigator nav;
};

TEST_F(PlanogramBuilderTest, CellsShowThePictureThePlaceholderOrThePlusAndRowsATenthOfTheWindow)
{
    PlanogramBuilder* builder = open();
    const auto shown = rows(builder);
    ASSERT_EQ(shown.size(), 2u);
    const auto& first = shown[0]->cells();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->picture(), PlanogramItemWidget::Picture::image);
    // The cell asks for the small picture: "small-" is put before the file name, so cola.jpeg
    // becomes small-cola.jpeg.
    EXPECT_EQ(first[0]->imageAddress(), QStringLiteral("https://images.test/static/small-cola.jpeg"));
    EXPECT_EQ(first[1]->picture(), PlanogramItemWidget::Picture::placeholder);
    ASSERT_EQ(shown[1]->cells().size(), 2u);
    EXPECT_EQ(shown[1]->cells()[0]->picture(), PlanogramItemWidget::Picture::placeholderWithPlus) << "B1 has no line";
    EXPECT_EQ(shown[1]->cells()[1]->picture(), PlanogramItemWidget::Picture::placeholderWithPlus) << "an empty slot";
    // (1280 - 56) / 10, and the row's width shared by its cells.
    EXPECT_EQ(builder->rowHeight(), 122);
    EXPECT_EQ(first[0]->height(), 122);
    // Of the 1280 wide window, 100 are not shared by cells: 1180 / 3 gives 393 for a row of three,
    // and 1180 / 2 gives 590 for a row of two.
    EXPECT_EQ(first[0]->width(), (1280 - 100) / 3);
    EXPECT_EQ(shown[1]->cells()[0]->width(), (1280 - 100) / 2);
    EXPECT_TRUE(builder->findChild<QWidget*>(QStringLiteral("planogramToTop")));

    // A taller window gives taller rows.
    nav.resize(800, 1400);
    QApplication::processEvents();
    // The window is now 800 by 1400 and (1400 - 56) / 10 gives 134. Both this and the 122 above
    // come from the longer side; the width of 800 would have given 74.
    EXPECT_EQ(builder->rowHeight(), 134);
}

TEST_F(PlanogramBuilderTest, DraggingTheFirstCellToTheEndMovesItsSlotAndMarksTheMovedSlots)
{
    PlanogramBuilder* builder = open();
    EXPECT_EQ(builder->changedCells(), 0);
    auto* row = rows(builder)[0];
    PlanogramItemWidget* a1 = row->cells()[0];
    // A point 10 pixels inside the cell, in the row's coordinates, which is what mouse() takes.
    const QPoint grip = a1->geometry().topLeft() + QPoint(10, 10);
    mouse(a1, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // Along the row to the third cell's place: the drag starts at once.
    const int third = row->cells()[2]->x() + 20;
    mouse(a1, QEvent::MouseMove, grip + QPoint(40, 0), Qt::LeftButton);
    EXPECT_EQ(row->draggedIndex(), 0);
    mouse(a1, QEvent::MouseMove, QPoint(third, 10), Qt::LeftButton);
    mouse(a1, QEvent::MouseButtonRelease, QPoint(third, 10), Qt::NoButton);
    // The drop is carried to the bloc and back to the builder here. The rows may be new ones
    // afterwards, so they are fetched again before their cells are read.
    QApplication::processEvents();
    // The slot is taken out of place 0 and put in at the end, so the others move up by one: a move
    // and not a swap, which would have given A3, A2, A1.
    EXPECT_EQ(firstRowLabels(), (QStringList{QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A1")}));
    // The labels of both rows come in one list, so the first three are those of the first row.
    EXPECT_EQ(builder->cellLabels().mid(0, 3), (QStringList{QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A1")}));
    // Each slot now stands where the edit began with another one.
    EXPECT_EQ(builder->changedCells(), 3);
    const auto moved = rows(builder)[0]->cells();
    EXPECT_TRUE(moved[0]->changed());
    EXPECT_EQ(moved[2]->item().position, QStringLiteral("A1"));
    EXPECT_FALSE(builder->itemEditorHandle().isOpen()) << "a drag is no tap";
}

TEST_F(PlanogramBuilderTest, APressWithoutAMoveOpensTheSlotsEditorAndADropInPlaceMovesNothing)
{
    PlanogramBuilder* builder = open();
    auto* row = rows(builder)[0];
    PlanogramItemWidget* a2 = row->cells()[1];
    const QPoint grip = a2->geometry().topLeft() + QPoint(10, 10);
    mouse(a2, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The cells are 393 wide, so 10 + 40 pixels from its left edge the pointer is still in A2's
    // own place. A drag took place, but its drop changes no order.
    mouse(a2, QEvent::MouseMove, grip + QPoint(40, 0), Qt::LeftButton);
    mouse(a2, QEvent::MouseButtonRelease, grip + QPoint(40, 0), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(firstRowLabels(), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
    EXPECT_EQ(builder->changedCells(), 0);

    // Fetched again, since the drop before may have replaced the row and its cells.
    row = rows(builder)[0];
    PlanogramItemWidget* a1 = row->cells()[0];
    // The press and the release are at the same point with no move between them, which is what
    // makes this a tap on A1.
    mouse(a1, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    mouse(a1, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_TRUE(builder->itemEditorHandle().isOpen());
    EXPECT_EQ(blocProvider().planogram()->editingPlanogramItem().valueOr(nullptr)->position, QStringLiteral("A1"));
}

TEST(PlanogramReordableRowTest, ADropBeyondEitherEndTakesTheFirstOrTheLastPlace)
{
    std::vector<PlanogramItemWidget*> cells;
    for (int i = 0; i < 3; ++i) {
        planogram::PlanogramItem item;
        item.position = QStringLiteral("A") + QString::number(i + 1);
        item.indexInRow = i;
        cells.push_back(new PlanogramItemWidget(item, 100, 100, false));
    }
    // Three cells of 100 share a row of 300, so 150 lies in the second cell and 299 in the last.
    PlanogramReordableRow row(cells, 0, 300);
    // A place left of the row is held to the first index, and 900, far beyond the end, to the last
    // one, so a drop always has a valid slot.
    EXPECT_EQ(row.dropIndexAt(-40), 0);
    EXPECT_EQ(row.dropIndexAt(150), 1);
    EXPECT_EQ(row.dropIndexAt(299), 2);
    EXPECT_EQ(row.dropIndexAt(900), 2);
}

TEST_F(PlanogramBuilderTest, LeavingWithAChangedPlanogramAsksAndWithoutAChangeLeavesAtOnce)
{
    // The alert is a window of its own and not a child of the navigator, so it is searched among
    // the top-level widgets. Null means that nothing is being asked.
    const auto shownAlert = []() -> QWidget* {
        for (auto* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(kLeaveAlertName))
                return w;
        return nullptr;
    };
    const auto press = [](QWidget* in, const QString& text) {
        for (auto* b : in->findChildren<QPushButton*>())
            if (b->text() == text) {
                b->click();
                QApplication::processEvents();
                // Returns right after the click, because the answer may close the alert and take
                // its buttons with it.
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
    // A plain page beneath the builder, so that leaving has something to go back to.
    nav.push(new QWidget());
    // Both ways out must ask alike: going back in the navigator and the builder's own Cancel
    // button. Each is tried without a change, then with a change and each of the two answers.
    for (const bool withCancel : {false, true}) {
        SCOPED_TRACE(withCancel ? "Cancel" : "Escape");
        const auto leave = [&](PlanogramBuilder* builder) {
            if (withCancel) {
                for (auto* b : builder->findChildren<QPushButton*>())
                    if (b->text() == QLatin1String("Cancel") && b->isVisible()) {
                        b->click();
                        break;
                    }
            } else {
                nav.goBack();
            }
            QApplication::processEvents();
        };
        blocProvider().planogram()->editPlanogram();
        // A QPointer turns null when its widget is deleted, so it can be checked after leaving,
        // where a plain pointer could dangle.
        QPointer<PlanogramBuilder> untouched = open();
        leave(untouched);
        EXPECT_EQ(shownAlert(), nullptr) << "nothing changed: nothing to ask";
        EXPECT_FALSE(nav.holds(untouched));

        for (const QString& answer : {QStringLiteral("Keep Editing"), QStringLiteral("Discard")}) {
            // Every round starts a new edited copy; otherwise the slot added in the round before
            // would still count.
            blocProvider().planogram()->editPlanogram();
            QPointer<PlanogramBuilder> builder = open();
            // The change is made in the bloc and not by a click, so the builder has to notice it
            // through the stream.
            blocProvider().planogram()->addSlot(0);
            QApplication::processEvents();
            ASSERT_TRUE(builder->hasUnsavedChanges());
            leave(builder);
            QWidget* alert = shownAlert();
            ASSERT_NE(alert, nullptr) << "a changed planogram asks first";
            EXPECT_TRUE(nav.holds(builder)) << "the builder waits for the answer";
            press(alert, answer);
            EXPECT_EQ(nav.holds(builder), answer == QLatin1String("Keep Editing")) << answer.toStdString();
            // "Keep Editing" leaves the builder open, so it is taken out here and the next round
            // again starts from the plain page.
            if (builder && nav.holds(builder))
                nav.removeRoute(builder);
            // Deferred deletes are sent by hand, as processEvents() does not carry them out here.
            // An old alert or builder left over could be mistaken for that of the next round.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(PlanogramBuilderTest, ASlotWithANegativeNumberIsMarkedAndThePlanogramIsNotSent)
{
    auto bloc = blocProvider().planogram();
    // The pointer leads to the bloc's own edited copy, so the -1 written through it is seen by the
    // builder opened later and by savePlanogram().
    auto data = bloc->editingPlanogram().valueOr(nullptr);
    ASSERT_TRUE(data && data->inventory);
    (*data->inventory)[1].set_par(-1);
    EXPECT_EQ(positionsWithRefusedNumbers(*data), QStringList{QStringLiteral("A2")});
    PlanogramBuilder* builder = open();
    const auto shown = rows(builder);
    ASSERT_FALSE(shown.empty());
    const auto& first = shown[0]->cells();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FALSE(first[0]->refused());
    EXPECT_TRUE(first[1]->refused());
    // The save answers false because of the one refused slot: a single bad number holds back the
    // whole planogram.
    EXPECT_FALSE(bloc->savePlanogram().value()) << "the backend would refuse it with a message that names no slot";
}

} // namespace OLP_TEST_FILE
