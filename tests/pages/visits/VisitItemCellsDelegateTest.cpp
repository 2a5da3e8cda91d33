#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QThreadPool>

#include "pages/visits/VisitItemCellsDelegate.h"
#include "pages/visits/VisitItemsTableWidget.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

UIVisitItem cellsLine(int n, const std::string& title)
{
    UIVisitItem item;
    item.position = QStringLiteral("A") + QString::number(n);
    auto product = std::make_shared<products::Product>();
    product->set_title(title);
    item.product = product;
    item.prev = n;
    item.current = 5 + n;
    item.currentActual = n % 2 ? -1 : 3;
    item.add = 4;
    item.addActual = n % 3 ? -1 : 2;
    item.qtySold = 3;
    item.productSales = 2.5 * n;
    item.capacity = 12;
    item.par = 10;
    item.price = 125;
    item.dexPrice = n % 2 ? 150 : 125;
    item.dexPriceMismatch = item.dexPrice != item.price;
    item.stockout = n % 3 == 0;
    return item;
}

// The columns whose cells the delegate draws.
std::vector<int> delegatedColumns(ZizidDataTable* view)
{
    std::vector<int> columns;
    for (int c = 0; c < view->tableModel()->columnCount(); ++c)
        if (dynamic_cast<VisitItemCellsDelegate*>(view->itemDelegateForColumn(c)))
            columns.push_back(c);
    return columns;
}

QImage cellPixels(ZizidDataTable* view, int row, int column)
{
    // The cell above its bottom divider.
    const QRect rect = view->cellRect(row, column).adjusted(0, 0, 0, -1);
    return view->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace {

// The painted product and multicolour cells look as the widgets the table made per cell
// did (a thumbnail and a title; coloured spans over white and amber rows), and measure as
// they do, so that painting them changed nothing on the screen. measuredAhead: the texts'
// widths measured on the workers when the rows were bound are all in before the table is
// first sized.
void expectCellsLookAndMeasureAsTheirWidgets(bool measuredAhead)
{
    UIVisit visit;
    visit.posType = PosType::vending;
    std::vector<UIVisitItem> items;
    const char* titles[] = {"Sparkling Water", "M&M's Peanut 1.74oz", "Chips – Sea Salt & Vinegar", "Tea", "A very long product title for the column"};
    for (int n = 1; n <= 10; ++n)
        items.push_back(cellsLine(n, titles[n % 5]));
    VisitItemsTableWidget list(visit, items, false, [](const UIVisitItem&) {});
    if (measuredAhead)
        QThreadPool::globalInstance()->waitForDone();
    list.resize(1400, 700);
    list.show();
    QApplication::processEvents();
    ZizidDataTable* view = list.table()->table();
    const std::vector<int> columns = delegatedColumns(view);
    ASSERT_EQ(columns.size(), 3u);
    const int rows = static_cast<int>(items.size());

    // Widths: the delegate's measure of a cell is the widget's.
    QStyleOptionViewItem option;
    option.initFrom(view);
    for (const int c : columns) {
        auto* delegate = view->itemDelegateForColumn(c);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = view->tableModel()->index(r, c);
            const ZizidDataCell& cell = view->tableModel()->cellAt(r, c);
            if (cell.kind != ZizidDataCell::Kind::Custom)
                continue;
            std::unique_ptr<QWidget> widget(c == columns.front() ? visitItemProductCell(cell, view->viewport())
                                                                 : visitItemSpansCell(cell, view->viewport()));
            widget->setContentsMargins(0, 0, 8, 0);
            const int want = std::max(view->itemDelegate()->sizeHint(option, index).width(), widget->sizeHint().width());
            EXPECT_EQ(delegate->sizeHint(option, index).width(), want) << "row " << r << " column " << c << " " << cell.text.toStdString();
        }
    }

    // Looks: each cell as the delegate paints it, then as the per-cell widget drew it over the
    // row the table paints.
    std::map<std::pair<int, int>, QImage> painted;
    for (const int c : columns)
        for (int r = 0; r < rows; ++r)
            painted[{r, c}] = cellPixels(view, r, c);
    for (const int c : columns)
        view->setItemDelegateForColumn(c, nullptr);
    QApplication::processEvents();
    for (const int c : columns)
        for (int r = 0; r < rows; ++r) {
            // The row's colour as the table paints it, and the widget over it.
            const ZizidDataCell& cell = view->tableModel()->cellAt(r, c);
            if (cell.kind != ZizidDataCell::Kind::Custom)
                continue;
            QImage want = cellPixels(view, r, c);
            std::unique_ptr<QWidget> widget(c == columns.front() ? visitItemProductCell(cell, view->viewport())
                                                                 : visitItemSpansCell(cell, view->viewport()));
            widget->setContentsMargins(0, 0, 8, 0);
            widget->setGeometry(QRect(QPoint(0, 0), view->cellRect(r, c).size()));
            if (widget->layout())
                widget->layout()->activate();
            {
                QPainter painter(&want);
                widget->render(&painter, QPoint(0, 0), QRegion(0, 0, want.width(), want.height()), QWidget::DrawChildren);
            }
            const QImage& got = painted[{r, c}];
            ASSERT_EQ(got.size(), want.size());
            int differing = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    differing += got.pixel(x, y) != want.pixel(x, y);
            EXPECT_EQ(differing, 0) << "row " << r << " column " << c << " " << view->tableModel()->cellAt(r, c).text.toStdString();
            if (differing) {
                got.save(QStringLiteral("/tmp/cell_got_%1_%2.png").arg(r).arg(c));
                want.save(QStringLiteral("/tmp/cell_want_%1_%2.png").arg(r).arg(c));
            }
        }
}

} // namespace

TEST(VisitItemCellsDelegate, CellsLookAndMeasureAsTheirWidgets)
{
    expectCellsLookAndMeasureAsTheirWidgets(false);
}

TEST(VisitItemCellsDelegate, CellsMeasuredAheadLookAndMeasureAsTheirWidgets)
{
    expectCellsLookAndMeasureAsTheirWidgets(true);
}

} // namespace OLP_TEST_FILE
