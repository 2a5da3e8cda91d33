#pragma once

#include <QStyledItemDelegate>

namespace olp {

// The point-of-sale card of a row of the visits table (its model is a VisitsTableModel):
// the type badge, the filter mark, the POS title over the customer and location, the code
// and the route.
class VisitPosCardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace olp
