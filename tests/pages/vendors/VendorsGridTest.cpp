// The vendors list: a long text wraps in its column and its row grows to hold it.
#include <gtest/gtest.h>

#include <QLabel>

#include "blocs/products/ProductsBloc.h"
#include "models/UIVendor.h"
#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/VendorsPage.h"
#include "support/VendorsFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks the vendors list by measuring its labels: one vendor gets a long title and a long
// contact, the page is laid out in a 900 pixel window, and the labels are found by their text.
// Each must be tall enough for its wrapped text, stay inside its column and push the next row
// down.
class VendorsGridTest : public VendorPagesTest {};

TEST_F(VendorsGridTest, ALongTextWrapsInItsColumnAndItsRowGrowsToHoldIt)
{
    auto map = std::make_shared<IdMap<vendors::Vendor>>();
    // Two neighbouring columns are long at once, so the test covers wrapping and also one text
    // running into the other.
    auto longOne = listedVendorRecord(1, "Prairie Wholesale Distribution Company of the Greater Lakes Region and Beyond", "(555) 020-1100");
    longOne.set_contact_person_name("Alexandra Montgomery-Fitzgerald of the purchasing department, weekdays only");
    for (const auto& v : {longOne, listedVendorRecord(2, "bluewater Supply", ""), listedVendorRecord(5, "Zephyr Foods", "")})
        map->insert(v.id(), std::make_shared<vendors::Vendor>(v));
    // Has to come before the page is built, so that its first layout already holds the long texts.
    Ridozudo::instance().cachesForTests().vendors.add(map);
    nav.resize(900, 700);
    auto* page = push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("vendors-long-texts"));
    QLabel* title = nullptr;
    QLabel* contact = nullptr;
    for (auto* l : page->findChildren<QLabel*>()) {
        // Labels hidden on the page are skipped, as their geometry says nothing about the shown
        // row.
        if (!l->isVisibleTo(page))
            continue;
        if (l->text() == QString::fromStdString(longOne.title()))
            title = l;
        if (l->text() == QString::fromStdString(longOne.contact_person_name()))
            contact = l;
    }
    ASSERT_TRUE(title && contact);
    for (QLabel* l : {title, contact}) {
        // Asks how tall the text is when wrapped at the label's present width; the height of 1 <<
        // 20 is only a bound that is never reached.
        const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 1 << 20), Qt::TextWordWrap, l->text());
        EXPECT_LE(needed.height(), l->height()) << l->text().toStdString() << ": the whole text shows, wrapped";
        // Guards the test itself: if the text fitted on one line, the check above would pass
        // without any wrapping.
        EXPECT_GT(needed.height(), QFontMetrics(l->font()).height()) << "it takes more than one line at that width";
    }
    // The right edge of the title against the left edge of the contact, both in page coordinates.
    EXPECT_LE(title->mapTo(page, QPoint(title->width(), 0)).x(), contact->mapTo(page, QPoint(0, 0)).x()) << "no text runs into its neighbour";
    // The next row starts below the tall one.
    QLabel* next = nullptr;
    // By title, ignoring case, the order is bluewater, Prairie, Zephyr, so "Zephyr Foods" is the
    // row directly under the tall one.
    for (auto* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && l->text() == QStringLiteral("Zephyr Foods"))
            next = l;
    ASSERT_TRUE(next);
    EXPECT_GE(next->mapTo(page, QPoint(0, 0)).y(), contact->mapTo(page, QPoint(0, contact->height())).y());
}

} // namespace OLP_TEST_FILE
