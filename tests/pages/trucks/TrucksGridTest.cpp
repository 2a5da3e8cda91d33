// The trucks list offscreen: a long text wraps in its column and its row grows to hold it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "pages/trucks/TrucksPage.h"
#include "support/TrucksFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Measures the list's real labels after layout: a truck with a very long plate is put in the
// cache, the page is shown in a narrower window, and the plate's label is compared with the height
// its text needs and with the row below.
class TrucksGridTest : public TrucksPagesFixture {};

TEST_F(TrucksGridTest, ALongTextWrapsInItsColumnAndItsRowGrowsToHoldIt)
{
    auto map = std::make_shared<IdMap<locations::Location>>();
    auto longOne = truckLocation(3, 1, "T101", 5, true);
    longOne.mutable_truck()->set_license_plate("Temporary plate issued by the county office, awaiting the permanent one");
    // The map is keyed by location id, so 3 and 4 must differ for both rows to exist.
    for (const auto& l : {longOne, truckLocation(4, 2, "T102", 0, true)})
        map->insert(l.sku_location_id(), std::make_shared<locations::Location>(l));
    // The cache is filled before the page is built, so the list is laid out with the long plate.
    Ridozudo::instance().cachesForTests().locationsBySkuLocationId.add(map);
    nav.resize(900, 700);
    auto* page = push(new TrucksPage(blocs()));
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("trucks-long-texts"));
    QLabel* plate = nullptr;
    QLabel* below = nullptr;
    for (auto* l : page->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(page))
            continue;
        if (l->text() == QString::fromStdString(longOne.truck().license_plate()))
            plate = l;
        if (l->text() == QStringLiteral("T102"))
            below = l;
    }
    ASSERT_TRUE(plate && below);
    // The rectangle has the label's own width and a practically unlimited height (1 << 20), so the
    // result's height is what the wrapped text needs in that column.
    const QRect needed = QFontMetrics(plate->font()).boundingRect(QRect(0, 0, plate->width(), 1 << 20), Qt::TextWordWrap, plate->text());
    EXPECT_GT(needed.height(), QFontMetrics(plate->font()).height()) << "more than one line at that width";
    EXPECT_LE(needed.height(), plate->height()) << "the whole plate shows, wrapped";
    // Labels in different rows can have different parents, so both positions are mapped to the
    // page before they are compared.
    EXPECT_GE(below->mapTo(page, QPoint(0, 0)).y(), plate->mapTo(page, QPoint(0, plate->height())).y()) << "the next row starts below it";
}

} // namespace OLP_TEST_FILE
