#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include <QFontMetrics>
#include <QHash>
#include <QMargins>
#include <QPair>
#include <QPixmap>

#include <QStyledItemDelegate>

#include "models/ZizidTableData.h"
#include "ui/table/MeasuredAhead.h"

class QLabel;

namespace olp {

class ShapedTexts;
class ZizidDataTable;

// Draws the product cells (thumbnail and title) or the multicolour cells (Start, a
// mismatched Price) of a visit's items table in the table's own paint pass, as the widget
// the table would otherwise make per cell draws them: one kept widget of the kind gives the
// fonts, palette and places, and the text is drawn and measured with the font's metrics,
// not laid out as a document per cell. A sort or another page of rows makes no widget and
// lays out no text document; each cell looks and measures as that widget does. The table's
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
    // Measures the cells of these columns of rows the table will be shown later on worker
    // threads (ZizidDataTable::measureAhead), so that sizing them lays out no text.
    void measureAhead(const ZizidDataTableSource& rows, const std::vector<int>& columns) const;

private:
    // The padding the table gives the cell at the index, as the kept widget's margins.
    QMargins cellMargins(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintProduct(QPainter* painter, const QRect& rect, const QMargins& margins, const ZizidDataCell& cell) const;
    void paintSpans(QPainter* painter, const QRect& rect, const QMargins& margins, const ZizidDataCell& cell) const;
    // The product widget's width but for its title.
    int untitledWidth() const;
    // The width of a cell's content, without its padding.
    int contentWidth(const ZizidDataCell& cell) const;
    // The product's picture as the thumbnail shows it (scaled to its place), the placeholder
    // when it has none; none while it loads.
    std::optional<QPixmap> productPicture(const ZizidDataCell& cell, QSize size, qreal ratio) const;

    // The kind's texts (spans, or product titles) in the kept widget's font, shaped once.
    const ShapedTexts& spanTexts() const;
    const ShapedTexts& titleTexts() const;

    ZizidDataTable* table_;
    Kind kind_;
    // The type the table measures a cell's text in.
    QFontMetrics tableText_;
    // Hidden, a child of the table's viewport so that it takes the table's font and palette.
    QWidget* widget_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* title_ = nullptr;
    // Where the kept product widget puts its picture and title in a cell of a size and padding.
    struct ProductPlaces {
        QRect image;
        QRect title;
    };
    // The product widget's width but for its title's text, and the titles' widths.
    mutable std::optional<int> untitledWidth_;
    mutable QHash<QString, int> titleWidths_;
    mutable MeasuredAhead<QHash<QString, int>> titlesAhead_;
    mutable std::map<std::array<int, 4>, ProductPlaces> productPlaces_; // width, height, left, right
    mutable QHash<qint64, QPixmap> scaledPictures_;
    mutable QHash<QPair<int, int>, QMargins> margins_;
    mutable std::unique_ptr<ShapedTexts> texts_;
};

} // namespace olp
