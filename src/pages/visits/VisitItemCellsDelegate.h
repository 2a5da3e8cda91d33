#pragma once

#include <memory>

#include <QFontMetrics>
#include <QHash>
#include <QMargins>
#include <QPair>
#include <QPixmap>

#include <QStyledItemDelegate>

class QLabel;

namespace olp {

class ZizidDataTable;

// Draws the product cells (thumbnail and title) or the multicolour cells (Start, a
// mismatched Price) of a visit's items table in the table's own paint pass, through one
// kept widget of the kind the table would otherwise make per cell: a sort or another page of
// rows makes no widget, and each cell looks and measures as that widget does. The table's
// delegate draws the row colour and the divider beneath.
class VisitItemCellsDelegate : public QStyledItemDelegate {
public:
    enum class Kind { product, spans };

    // `table` keeps its own delegate for the other columns; this one is given the columns of
    // the kind (setItemDelegateForColumn).
    VisitItemCellsDelegate(ZizidDataTable* table, Kind kind);
    ~VisitItemCellsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The kept widget showing the cell at the index, with the cell's padding as margins;
    // none for a cell that is not a custom one.
    QWidget* showing(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The padding the table gives the cell at the index, as the kept widget's margins.
    QMargins cellMargins(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    ZizidDataTable* table_;
    Kind kind_;
    // The type the table measures a cell's text in.
    QFontMetrics tableText_;
    // Hidden, a child of the table's viewport so that it takes the table's font and palette.
    QWidget* widget_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* title_ = nullptr;
    // Laying out text is the slow part of a cell: its width is measured once per text, and
    // its picture drawn once per text (and product picture), size and row colour.
    mutable QHash<QString, int> spansWidths_;
    mutable QHash<QString, QPixmap> spansPictures_;
    mutable QHash<QPair<int, int>, QMargins> margins_;
};

} // namespace olp
