#pragma once

#include <QStyledItemDelegate>

namespace olp {

// Draws a line: picture, title with its SKU text, unit price, the "–" quantity "+" counter
// and, while hovered, the delete button.
class PlanDeliveryLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 90;
    explicit PlanDeliveryLineDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace olp
