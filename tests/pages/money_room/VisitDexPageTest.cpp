/*
 * Feeds one record through a BehaviorSubject into a VisitDexPage and checks its body before and
 * after. The page is built while the subject is empty, so the record reaches it through the stream
 * and not through the constructor. The subject is declared before the page and so outlives it.
 */
#include <gtest/gtest.h>

#include "core/rx/Subject.h"
#include "pages/money_room/DexDetailsWidget.h"
#include "pages/money_room/PosDexPage.h"
#include "pages/money_room/VisitDexPage.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;

const QString kDexText = test::sampleDexText();

TEST(DexPages, TheVisitPageShowsGroupsProductsAndItsSections)
{
    test::TestPlatformScope scope;
    rx::BehaviorSubject<dex::Dex> record;
    VisitDexPage page(record.stream(), {});
    page.resize(1280, 900);
    EXPECT_FALSE(page.body()->hasRecord());
    dex::Dex d;
    d.set_serial_number("SN880000");
    d.set_data(kDexText.toStdString());
    d.set_log("read in 4.2 s");
    record.add(d);
    auto* body = page.body();
    ASSERT_TRUE(body->hasRecord());
    EXPECT_FALSE(body->groupTitles().contains(QStringLiteral("Products")));
    ASSERT_EQ(body->productRows().size(), 2u);
    EXPECT_EQ(body->productRows()[0].value(1), QStringLiteral("$1.25"));
    EXPECT_EQ(body->productRows()[1].value(1), QStringLiteral("$0.00")) << "the visit's rule for a missing price";
    const QStringList events = body->groupRows(QStringLiteral("Events"));
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.front(), QStringLiteral("Events: EA2"));
    test::saveWidgetPng(&page, QStringLiteral("dex_visit_page"));
    // One toggle ends with the raw text closed, so the page has it open once a record is shown.
    body->toggleRawText();
    EXPECT_FALSE(body->rawTextOpen());
    EXPECT_EQ(PosDexPage::titleFor(std::nullopt), QStringLiteral("POS DEX "));
}

} // namespace OLP_TEST_FILE
