// The finished count's page offscreen, wide and phone size: its export in the table's order
// whatever the search, and its shortage's variance cost with the minus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "models/UIProduct.h"
#include "support/WarehouseFixtures.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::warehousecounts::WarehouseCountPagesTest;

TEST_P(WarehouseCountPagesTest, TheExportListsTheProductsInTheTablesOrderWhateverTheSearch)
{
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), {}));
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2);
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    const auto titles = [detail]() {
        QStringList out;
        for (const auto& g : detail->exportGroups())
            out << (g.product ? g.product->title : QString());
        return out;
    };
    ASSERT_EQ(detail->exportGroups().size(), 2u);
    QStringList descending = titles();
    QStringList sorted = descending;
    std::sort(sorted.begin(), sorted.end(), std::greater<QString>());
    EXPECT_EQ(descending, sorted) << "the table's first order: titles descending";
    detail->sortBy(0);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(titles(), sorted) << "a tap on Product turns both";
    detail->searchField()->setText(sorted.front());
    EXPECT_EQ(titles(), sorted) << "the search narrows the table only";
}

TEST_P(WarehouseCountPagesTest, AFinishedCountsShortageShowsItsVarianceCostWithTheMinus)
{
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), {}));
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2);
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    QStringList texts;
    for (auto* label : detail->table()->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    // Product 1: 10 counted of 20 expected at $1.25; product 2: 2 of 10.
    EXPECT_TRUE(texts.contains(QStringLiteral("-$12.50"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("-$10.00"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.count(QStringLiteral("$12.50")), 1) << "only product 1's counted cost; its shortage never reads as a gain";
    EXPECT_TRUE(texts.contains(QStringLiteral("$25.00"))) << "the expected cost stays positive";
}

} // namespace OLP_TEST_FILE
