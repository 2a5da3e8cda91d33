#include <gtest/gtest.h>

#include <QStringList>

#include "models/UIProduct.h"
#include "support/WidgetSnapshot.h"
#include "ui/product_card/AppProductCard.h"
#include "ui/product_card/PlanogramCellLayout.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

PlanogramCellMeasures slotMeasures(bool narrow, bool withItem = true)
{
    PlanogramCellMeasures m;
    m.chip = QSizeF(44, 25);
    m.withItem = withItem;
    m.narrow = narrow;
    m.numberWidth = 56; // "Telemetry" under a small number
    m.labelsWidth = narrow ? 0 : 30;
    m.valuesWidth = 18;
    m.adsLabelWidth = narrow ? 0 : 28;
    m.adsWidth = 30;
    m.priceWidth = 38;
    return m;
}

std::string rectText(const QRectF& r)
{
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

} // namespace

TEST(PlanogramCellLayout, NoPartCoversAnotherInAnyCellSize)
{
    struct Case {
        const char* name;
        QSizeF content;
        bool narrow;
    };
    // The content box of cells from a 12-slot row on a 1024 × 768 screen up to a row of 4
    // on a large one.
    const Case cases[] = {
        {"twelve slots, small screen", {86, 106}, true},
        {"ten slots, 1440 wide", {130, 188}, true},
        {"twelve slots, 1440 wide", {106, 148}, true},
        {"four slots, large", {340, 248}, false},
        {"wide and short", {220, 110}, false},
        {"very short", {120, 70}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF content(QPointF(6, 6), c.content);
        const PlanogramCellGeometry g = planogramCellGeometry(content, slotMeasures(c.narrow));
        std::vector<std::pair<const char*, QRectF>> parts{{"title", g.title}, {"number", g.number}, {"caption", g.caption},
                                                         {"values", g.values}, {"line", g.line}, {"ads", g.ads}, {"price", g.price}};
        if (!c.narrow) {
            parts.emplace_back("labels", g.labels);
            parts.emplace_back("adsLabel", g.adsLabel);
        }
        // A square picture and a wide one, wherever the room lets them land.
        for (const QSizeF image : {QSizeF(120, 120), QSizeF(200, 80)}) {
            const QRectF picture = planogramPictureRect(g.pictureArea, g.chip, image);
            EXPECT_FALSE(picture.intersects(g.chip)) << rectText(picture);
            EXPECT_FALSE(picture.intersects(g.lower)) << rectText(picture);
        }
        parts.emplace_back("chip", g.chip);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const QRectF& a = parts[i].second;
            EXPECT_TRUE(content.adjusted(-0.01, -0.01, 0.01, 0.01).contains(a)) << parts[i].first << " " << rectText(a);
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(a.intersects(parts[j].second)) << parts[i].first << " and " << parts[j].first << " " << rectText(a) << " "
                                                            << rectText(parts[j].second);
        }
        EXPECT_LE(g.scale, 1.0);
    }
}

TEST(PlanogramCellLayout, FullSizeWhenThereIsRoomAndThePictureCentredWhenItIsClearOfTheChip)
{
    const QRectF content(0, 0, 300, 260);
    const PlanogramCellGeometry g = planogramCellGeometry(content, slotMeasures(false));
    EXPECT_DOUBLE_EQ(g.scale, 1.0);
    EXPECT_DOUBLE_EQ(g.lower.height(), 102.5);
    EXPECT_DOUBLE_EQ(g.pictureArea.bottom(), g.lower.top() - 4);
    // A square picture in a wide area sits in the middle, away from the chip: as laid out
    // without any chip.
    const QRectF centred = planogramPictureRect(g.pictureArea, g.chip, QSizeF(100, 100));
    EXPECT_DOUBLE_EQ(centred.center().x(), g.pictureArea.center().x());
    EXPECT_DOUBLE_EQ(centred.height(), g.pictureArea.height());
    // In a narrow, tall area it would reach the corner: it moves below the chip.
    const QRectF tall(0, 0, 80, 140);
    const QRectF moved = planogramPictureRect(tall, QRectF(0, 0, 44, 25), QSizeF(100, 100));
    EXPECT_GE(moved.top(), 25.0);
    EXPECT_DOUBLE_EQ(moved.width(), 80.0);

    // A slot without a stock line keeps a 22-high lower part for "No inventory item".
    const PlanogramCellGeometry empty = planogramCellGeometry(content, slotMeasures(false, false));
    EXPECT_DOUBLE_EQ(empty.lower.height(), 22.0);
    EXPECT_TRUE(empty.title.isNull());
}

TEST(PlanogramCellLayout, RowsSpreadTheirChildrenEvenlyAndNarrowTheFirstWhenCrowded)
{
    const auto even = planogramSpreadEvenly(0, 100, {20, 20});
    ASSERT_EQ(even.size(), 2u);
    EXPECT_DOUBLE_EQ(even[0].first, 20.0);
    EXPECT_DOUBLE_EQ(even[1].first, 60.0);
    const auto crowded = planogramSpreadEvenly(0, 60, {50, 20});
    EXPECT_DOUBLE_EQ(crowded[1].second, 20.0);
    EXPECT_LE(crowded[0].first + crowded[0].second, crowded[1].first - 2);
    EXPECT_LE(crowded[1].first + crowded[1].second, 60.0);
}

TEST(PlanogramCellLayout, CellsFromNarrowToWideOnScreen)
{
    // Cells as a 12-slot row on a small screen, a 12-slot and a 10-slot row on a 1440-wide
    // one, and a 4-slot row; the empty slot at the narrowest size.
    QWidget strip;
    strip.resize(980, 270);
    auto product = std::make_shared<UIProduct>();
    product->title = QStringLiteral("Sparkling Water 500ml");
    product->price = 175;
    int x = 0;
    const QSize sizes[] = {{98, 118}, {118, 160}, {142, 200}, {352, 260}};
    std::vector<PlanogramItem*> cells;
    for (const QSize size : sizes) {
        PlanogramItem::Inputs in;
        in.posType = PosType::vending;
        in.positionLabel = QStringLiteral("A12");
        in.product = product;
        locations::InventoryV2 line;
        line.set_position("A12");
        line.set_amount(14);
        line.set_capacity(20);
        line.set_par(16);
        in.inventoryItem = line;
        in.status = QStringLiteral("stockout");
        in.hightlightStockouts = true;
        auto* cell = AppProductCard::planogramItem(std::move(in), &strip);
        cell->setGeometry(x, 0, size.width(), size.height());
        x += size.width() + 4;
        cells.push_back(cell);
    }
    PlanogramItem::Inputs none;
    none.posType = PosType::vending;
    none.positionLabel = QStringLiteral("B7");
    auto* empty = AppProductCard::planogramItem(std::move(none), &strip);
    empty->setGeometry(x, 0, 98, 118);
    strip.show();
    EXPECT_TRUE(cells[0]->isNarrow());
    EXPECT_TRUE(cells[2]->isNarrow());
    EXPECT_FALSE(cells[3]->isNarrow());
    test::saveWidgetPng(&strip, QStringLiteral("planogram_cells_sizes"));
}

} // namespace OLP_TEST_FILE
} // namespace olp
