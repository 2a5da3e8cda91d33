#pragma once

#include <vector>

#include <QStyledItemDelegate>

#include "ui/theme/ZizidTheme.h"

namespace olp {

class UIVisit;

// The point-of-sale card of a row of the visits table (its model is a VisitsTableModel):
// the type badge, the filter mark, the POS title over the customer and location, the code
// and the route.
class VisitPosCardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width of the right-hand column with the code and the route.
    static constexpr int kSideWidth = 96;

    // One text of the card: it shrinks to fit its box down to minSize, on at most maxLines
    // lines, then ends with an ellipsis (never cut at its start).
    struct Text {
        QString text;
        QRectF box;
        TextStyle style;
        Qt::Alignment alignment;
        int maxLines = 1;
        int minSize = 8;
    };
    // The card's texts for the visit in the cell: title, customer and location, code (not
    // for a micromarket), route.
    static std::vector<Text> texts(const UIVisit& visit, const QRect& cell, const QFont& font);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace olp
