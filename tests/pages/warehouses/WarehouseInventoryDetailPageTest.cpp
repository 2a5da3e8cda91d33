// The finished count's page offscreen, wide and phone size: its export in the table's order
// whatever the search, and its shortage's variance cost with the minus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "support/WarehousesFixtures.h"
#include "ui/Navigator.h"
#include "ui/table/AppTable.h"
#include "ui/widgets/ShrinkToFitLabel.h"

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

// Two long names on one product: each on a line of its own, the two within the 55-high row,
// never wrapping into the rows above and below.
TEST_P(WarehouseCountPagesTest, TwoCountingUsersReadOneALineWithinTheRow)
{
    WarehouseUserList users;
    for (const auto& [id, name] : {std::pair<int, const char*>{1, "Maria Fernanda Gonzalez-Whitfield"}, {2, "Christopher Alexander Montgomery"}}) {
        auto u = std::make_shared<UIUser>();
        u->id = id;
        u->name = QString::fromUtf8(name);
        users.push_back(u);
    }
    f.bloc->inUsers(users);
    auto* page = show(new WarehouseInventoriesPage(bloc(), f.warehouse(11), {}));
    page->openCount(page->shownCounts()[1]);
    ASSERT_EQ(nav.count(), 2);
    auto* detail = qobject_cast<WarehouseInventoryDetailPage*>(nav.widget(1));
    ASSERT_TRUE(detail);
    QApplication::processEvents();
    // Product 1's cell (the one naming Christopher, who counted nothing else). What its names
    // need: a wrapping label its height for its width, a one-line text its line.
    QWidget* cell = nullptr;
    for (auto* label : detail->table()->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("Christopher")))
            cell = label->parentWidget();
    for (auto* line : detail->table()->findChildren<ShrinkToFitLabel*>())
        if (line->isVisible() && line->text().contains(QStringLiteral("Christopher")))
            cell = line->parentWidget();
    ASSERT_TRUE(cell);
    int needed = 0;
    int shown = 0;
    for (auto* label : cell->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) {
            needed += label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            shown += static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
        }
    for (auto* line : cell->findChildren<ShrinkToFitLabel*>())
        if (line->isVisible()) {
            needed += line->sizeHint().height();
            ++shown;
        }
    EXPECT_EQ(shown, 2) << "both names of product 1";
    EXPECT_LE(needed, 55) << "the names stay within their row";
}

} // namespace OLP_TEST_FILE
