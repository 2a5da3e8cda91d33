/*
 * Builds one tappable row for each SKU of a product inside a scroll area, over a rounded ground
 * painted by the picker itself. The rows are made once, in the picker's constructor, so a product
 * whose SKUs change later needs a new picker. A tap goes from the row's release handler through
 * the lambda given to the row and on to the caller's pick action.
 */
#include "ui/pickers/MarketsSkuPicker.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QLabel* marketsSkuLine(QWidget* parent, const QString& label, const QString& value)
{
    auto* line = new QLabel(parent);
    line->setTextFormat(Qt::RichText);
    // The row takes the tap, not the label.
    line->setTextInteractionFlags(Qt::NoTextInteraction);
    // Both texts are escaped because the label reads rich text: a unit such as "<5 kg" would
    // otherwise be taken for a tag.
    line->setText(QStringLiteral("<span style=\"color:#9E9E9E\">") + label.toHtmlEscaped() +
                  QStringLiteral("</span><span style=\"color:black\">") + value.toHtmlEscaped() + QStringLiteral("</span>"));
    ZizidTheme::appText(15, Qt::black, 500).applyTo(line);
    return line;
}

} // namespace

MarketsSkuCell::MarketsSkuCell(ProductSkuPtr sku, std::function<void(const ProductSkuPtr&)> onTap, QWidget* parent)
    : QWidget(parent), sku_(std::move(sku)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("marketsSkuCell"));
    setCursor(Qt::PointingHandCursor);
    // Margins of 6 above and below and the spacing of 2 leave 46 of the 60 pixels, 23 for each
    // line.
    setFixedHeight(60);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 6, 16, 6);
    column->setSpacing(2);
    // Reads the member, since the parameter was already moved from in the initialiser list. The
    // SKU must not be null.
    column->addWidget(marketsSkuLine(this, QStringLiteral("Unit of Measure: "), qs(sku_->unit_of_measure())));
    column->addWidget(marketsSkuLine(this, QStringLiteral("Conversion Factor: "), QString::number(sku_->conversion_factor())));
}

void MarketsSkuCell::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt still delivers the release after a drag off the row, so the position is checked: letting
    // go at y = 70 picks nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(sku_);
}

MarketsSkuPicker::MarketsSkuPicker(UIProductPtr product, OnPicked onPicked, QWidget* parent)
    : QWidget(parent), product_(std::move(product)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("marketsSkuPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The panel's grey shows through the list.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    if (product_) {
        for (const auto& sku : product_->skus) {
            // A divider goes before each row but the first: three SKUs get two dividers.
            if (!cells_.empty()) {
                auto* divider = new QFrame(list);
                divider->setFrameShape(QFrame::HLine);
                divider->setStyleSheet(QStringLiteral("color: #D6D6D6;"));
                rows->addWidget(divider);
            }
            auto* cell = new MarketsSkuCell(sku, [this](const ProductSkuPtr& picked) {
                if (onPicked_)
                    onPicked_(picked);
            }, list);
            cells_.push_back(cell);
            rows->addWidget(cell);
        }
    }
    // Takes up the spare height, so a short list stays at the top.
    rows->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
}

void MarketsSkuPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(panel, QColor(0xEE, 0xEE, 0xEE));
}

} // namespace olp
