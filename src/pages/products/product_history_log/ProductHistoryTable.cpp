/*
 * Lays a fixed header over a scrolling list of history rows. The constructor builds the frame
 * once, and setRows() then replaces the list's whole content with new row widgets in the order
 * given, without sorting them.
 */
#include "pages/products/product_history_log/ProductHistoryTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/products/product_history_log/HistoryCell.h"
#include "pages/products/product_history_log/ProductHistoryRow.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// One title per column, in the order in which a row adds its cells. The header loop reads nine
// entries here and in kHistoryColumnFlex, so a new column has to be added in all these places.
const char* const kHistoryTitles[] = {"", "Transaction", "Transaction Time", "Package", "Position", "Before", "Transaction", "After", "Active"};

} // namespace

ProductHistoryTable::ProductHistoryTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("productHistoryTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(2);
    auto* header = new QWidget();
    header->setFixedHeight(45);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(1);
    for (int i = 0; i < 9; ++i) {
        auto* cell = new HistoryCell(QColor(ZizidTheme::kGrey200));
        cell->column()->addWidget(centredHistoryLabel(QString::fromLatin1(kHistoryTitles[i]), ZizidTheme::bodyText(13, 600, Qt::black)));
        // Same stretch factors and 1 px spacing as the cells of a row, so that titles and values
        // share their column proportions.
        headerRow->addWidget(cell, kHistoryColumnFlex[i]);
    }
    column->addWidget(header);
    scroll_ = new QScrollArea();
    scroll_->setObjectName(QStringLiteral("productHistoryScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget();
    list_ = new QVBoxLayout(body);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(2);
    // The trailing stretch takes the spare height, so a few rows stay at the top instead of
    // spreading out.
    list_->addStretch(1);
    scroll_->setWidget(body);
    column->addWidget(scroll_, 1);
}

// Pointers obtained earlier from rows() must not be kept past this call, as those widgets are
// queued for deletion. Rows that were expanded come back closed.
void ProductHistoryTable::setRows(const std::vector<UIProductHistory>& rows, const std::shared_ptr<UIProduct>& product,
                                  const std::shared_ptr<UIWarehouse>& warehouse)
{
    for (auto* r : rows_) {
        list_->removeWidget(r);
        r->hide();
        r->deleteLater();
    }
    rows_.clear();
    int at = 0;
    for (const auto& r : rows) {
        auto* row = new ProductHistoryRow(r, product, warehouse);
        // Inserting by index from 0 puts each row before the stretch, which stays the last item.
        list_->insertWidget(at++, row);
        rows_.push_back(row);
    }
}

} // namespace olp
