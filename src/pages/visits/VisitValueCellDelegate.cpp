/*
 * Paints the columns from kFirstValueColumn on and leaves those before it to the standard
 * delegate. The text and colours come from the model's roles, and cellFont chooses the size for
 * the text and cell before paint draws it.
 */
#include "pages/visits/VisitValueCellDelegate.h"

#include <algorithm>

#include <QPainter>

#include "pages/visits/VisitsTableModel.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

QFont VisitValueCellDelegate::cellFont(const QString& text, const QFont& base, const QSize& cell)
{
    QFont font = base;
    font.setPixelSize(14);
    // Leaves out the padding on both sides, as paint does: a cell 60 wide gives 56. A cell
    // narrower than the padding gives 0, not a negative width.
    const QSizeF box(std::max(0, cell.width() - 2 * kPadding), cell.height());
    return ShrinkToFitLabel::fittedFont(text, font, box, 1, kFloorPixels);
}

void VisitValueCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() < VisitsTableModel::kFirstValueColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect cell = option.rect;
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QColor>())
        painter->fillRect(cell, background.value<QColor>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QFont font = cellFont(text, option.font, cell.size());
        const QVariant foreground = index.data(Qt::ForegroundRole);
        painter->setPen(foreground.canConvert<QColor>() ? foreground.value<QColor>() : QColor(Qt::black));
        painter->setFont(font);
        const QRect inner = cell.adjusted(kPadding, 0, -kPadding, 0);
        // Cuts the text only if it is still too wide at the fitted font.
        painter->drawText(inner, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, inner.width()));
    }
    painter->restore();
}

} // namespace olp
