#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace olp {

// A figure cell of the visits table: its text centred on one line at 14 pixels, made
// smaller until it fits the cell ("Scheduled" in a narrow Status column, a date), and only
// below the floor size cut with an ellipsis.
class VisitValueCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kPadding = 2;
    static constexpr int kFloorPixels = 8;

    // The font the cell's text is drawn at.
    static QFont cellFont(const QString& text, const QFont& base, const QSize& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace olp
