#include "pages/visits/VisitsTableHeaderWidget.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>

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
    // The title shrinks to 12 pixels, then ends with an ellipsis.
    QPushButton* cell = cells_[static_cast<std::size_t>(column)];
    cell->setGeometry(r);
    const QString title = visitColumnTitle(column);
    QFont f = cell->font();
    int size = 14;
    for (; size > 12; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(title) <= r.width() - 4)
            break;
    }
    f.setPixelSize(size);
    cell->setFont(f);
    cell->setText(QFontMetrics(f).elidedText(title, Qt::ElideRight, std::max(0, r.width() - 4)));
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
