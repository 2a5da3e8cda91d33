#include "pages/visits/VisitsTableHeaderWidget.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>

#include "pages/visits/VisitsTableHeaderRules.h"
#include "pages/visits/VisitsTableModel.h"
#include "pages/visits/VisitsTableRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

VisitsTableHeaderWidget::VisitsTableHeaderWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitsTableHeader"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    for (int column = 0; column < kVisitColumnCount; ++column) {
        auto* cell = new QPushButton(visitColumnTitle(column), this);
        cell->setObjectName(QStringLiteral("pinnedHeaderCell"));
        cell->setToolTip(visitColumnTitle(column));
        cell->setFlat(true);
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setStyleSheet(ZizidTheme::themed(column % 2 == 0
                                                   ? QStringLiteral("QPushButton { border: none; color: black; background: $grey100; }")
                                                   : QStringLiteral("QPushButton { border: none; color: black; background: $grey200; }")));
        connect(cell, &QPushButton::clicked, this, [this, column]() { Q_EMIT sortTapped(column); });
        cells_.push_back(cell);
    }
    fitted_.resize(cells_.size());
    placeCells();
}

QPushButton* VisitsTableHeaderWidget::cell(int column) const
{
    return column >= 0 && column < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(column)] : nullptr;
}

void VisitsTableHeaderWidget::alignTo(const QHeaderView* header)
{
    if (header_ == header)
        return;
    if (header_)
        disconnect(header_, nullptr, this, nullptr);
    header_ = header;
    if (header) {
        connect(header, &QHeaderView::sectionResized, this, [this]() { placeCells(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this]() { placeCells(); });
    }
    placeCells();
}

void VisitsTableHeaderWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void VisitsTableHeaderWidget::placeCell(int column, const QRect& r)
{
    // The same heading as the table's own row: shrunk to 12 pixels on up to two lines, then
    // ended with an ellipsis.
    QPushButton* cell = cells_[static_cast<std::size_t>(column)];
    cell->setGeometry(r);
    // The table lays its columns out one by one, and each one moves every cell: a heading
    // is fitted again only when its cell's size or the font changed.
    const QString fontKey = font().key();
    Fitted& fitted = fitted_[static_cast<std::size_t>(column)];
    if (fitted.size == r.size() && fitted.fontKey == fontKey)
        return;
    fitted.size = r.size();
    fitted.fontKey = fontKey;
    const VisitHeading heading = fitVisitHeading(visitColumnTitle(column), font(), r.size());
    cell->setFont(heading.font);
    cell->setText(heading.lines.join(QLatin1Char('\n')));
}

void VisitsTableHeaderWidget::placeCells()
{
    const int first = VisitsTableModel::kFirstValueColumn;
    if (header_ && header_->count() >= first + kVisitColumnCount && header_->width() > 0) {
        // Where the table's own header draws each column, in this widget's coordinates.
        for (int column = 0; column < kVisitColumnCount; ++column) {
            const int section = first + column;
            const int x = header_->mapTo(header_->window(), QPoint(header_->sectionViewportPosition(section), 0)).x()
                - mapTo(window(), QPoint(0, 0)).x();
            placeCell(column, QRect(x, 0, header_->sectionSize(section), kHeight));
        }
        return;
    }
    // The table's sizing rule: the point-of-sale card 300 wide, the 8-pixel gap, then the
    // columns share the rest.
    const int left = kInset + 300 + 8;
    const int rest = std::max(0, width() - kInset - left);
    for (int column = 0; column < kVisitColumnCount; ++column) {
        const int x0 = left + rest * column / kVisitColumnCount;
        const int x1 = left + rest * (column + 1) / kVisitColumnCount;
        placeCell(column, QRect(x0, 0, x1 - x0, kHeight));
    }
}

} // namespace olp
