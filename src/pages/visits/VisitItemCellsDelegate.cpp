#include "pages/visits/VisitItemCellsDelegate.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include "pages/visits/VisitItemsTableWidget.h"
#include "ui/ZizidDataTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

VisitItemCellsDelegate::VisitItemCellsDelegate(ZizidDataTable* table, Kind kind)
    : QStyledItemDelegate(table), table_(table), kind_(kind), tableText_(ZizidTheme::font(13, 400))
{
    const ZizidDataCell blank = ZizidDataCell::custom(QString());
    widget_ = kind_ == Kind::product ? visitItemProductCell(blank, table_->viewport()) : visitItemSpansCell(blank, table_->viewport());
    widget_->hide();
    if (kind_ == Kind::product) {
        title_ = widget_->findChild<QLabel*>(QStringLiteral("visitItemProductTitle"));
        image_ = widget_->findChild<QLabel*>(QStringLiteral("visitItemProductImage"));
    }
}

VisitItemCellsDelegate::~VisitItemCellsDelegate() = default;

QMargins VisitItemCellsDelegate::cellMargins(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The padding of the column, as the table gives a cell's widget: the table's delegate
    // measures a custom cell as its padding and its text in the table's type.
    const auto* model = table_->tableModel();
    const int columns = model->columnCount();
    const auto known = margins_.constFind(qMakePair(index.column(), columns));
    if (known != margins_.constEnd())
        return *known;
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    const int spacing = table_->options().columnSpacing;
    const int half = spacing / 2;
    const int trailing = std::max(half, 8 - half);
    const int padding = table_->itemDelegate()->sizeHint(option, index).width() -
                        tableText_.horizontalAdvance(cell.text);
    int left = half;
    int right = trailing;
    if (index.column() == 0)
        left = padding - right;
    if (index.column() == columns - 1)
        right = padding - left;
    return *margins_.insert(qMakePair(index.column(), columns), QMargins(left, 0, right, 0));
}

QWidget* VisitItemCellsDelegate::showing(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = table_->tableModel();
    if (model->isLoadingRow(index.row()))
        return nullptr;
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    if (cell.kind != ZizidDataCell::Kind::Custom)
        return nullptr;
    widget_->setContentsMargins(cellMargins(option, index));
    if (kind_ == Kind::product) {
        title_->setText(cell.text);
        const QString address = cell.value.toString();
        if (address.isEmpty()) {
            image_->setPixmap(networkimage::placeholder());
        } else {
            QPointer<QWidget> viewport(table_->viewport());
            if (auto picture = networkimage::pixmap(address, table_->viewport(), [viewport]() {
                    if (viewport)
                        viewport->update();
                }))
                image_->setPixmap(*picture);
            else
                image_->clear();
        }
    } else {
        showVisitItemSpans(static_cast<QLabel*>(widget_), cell);
    }
    return widget_;
}

void VisitItemCellsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    table_->itemDelegate()->paint(painter, option, index);
    const auto* model = table_->tableModel();
    const ZizidDataRow& row = model->rows()[static_cast<std::size_t>(index.row())];
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    if (cell.kind == ZizidDataCell::Kind::Custom && row.color && qAlpha(*row.color) == 255 && !model->isLoadingRow(index.row())) {
        // The widget drawn over the row's colour once; the cell's bottom line stays the divider
        // the table drew. A product's picture that is still loading is drawn again once it is in.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QString key = QStringLiteral("%1,%2,%3,%4,%5,").arg(option.rect.width()).arg(option.rect.height()).arg(*row.color).arg(ratio).arg(index.column());
        QWidget* widget = nullptr;
        if (kind_ == Kind::product) {
            widget = showing(option, index);
            key += QString::number(image_->pixmap().cacheKey()) + QLatin1Char(',') + cell.text;
        } else {
            key += visitItemSpansHtml(cell);
        }
        auto found = spansPictures_.constFind(key);
        if (found == spansPictures_.constEnd()) {
            if (!widget)
                widget = showing(option, index);
            if (!widget)
                return;
            widget->setGeometry(QRect(QPoint(0, 0), option.rect.size()));
            if (widget->layout())
                widget->layout()->activate();
            QPixmap picture(option.rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(QColor::fromRgba(*row.color));
            widget->render(&picture, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
            // A few pages of pictures at most.
            if (spansPictures_.size() > 400)
                spansPictures_.clear();
            found = spansPictures_.insert(key, picture);
        }
        const QRect above(option.rect.topLeft(), QSize(option.rect.width(), option.rect.height() - 1));
        painter->drawPixmap(above, *found, QRectF(QPointF(0, 0), QSizeF(above.size()) * ratio));
        return;
    }
    QWidget* widget = showing(option, index);
    if (!widget)
        return;
    widget->setGeometry(QRect(QPoint(0, 0), option.rect.size()));
    if (widget->layout())
        widget->layout()->activate();
    painter->save();
    widget->render(painter, option.rect.topLeft(), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

QSize VisitItemCellsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = table_->itemDelegate()->sizeHint(option, index);
    {
        const auto* model = table_->tableModel();
        if (model->isLoadingRow(index.row()))
            return base;
        const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
        if (cell.kind != ZizidDataCell::Kind::Custom)
            return base;
        // A product cell's width does not hang on its picture (the image has a fixed size).
        const QString html = kind_ == Kind::product ? cell.text : visitItemSpansHtml(cell);
        auto found = spansWidths_.constFind(html);
        const QMargins margins = cellMargins(option, index);
        if (found == spansWidths_.constEnd()) {
            QWidget* widget = showing(option, index);
            if (spansWidths_.size() > 4000)
                spansWidths_.clear();
            found = spansWidths_.insert(html, widget->sizeHint().width() - margins.left() - margins.right());
        }
        return QSize(std::max(base.width(), *found + margins.left() + margins.right()), base.height());
    }
}

} // namespace olp
