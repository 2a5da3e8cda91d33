#include "ui/product_card/AppProductCard.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/BoxShadow.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace productcard {

// The product's picture scaled to fit the area, centred; the placeholder without an
// image; nothing while the thumbnail loads (the widget repaints when it is there).
void paintPicture(QPainter& p, const QRectF& area, const UIProduct* product, QWidget* widget)
{
    const QString address = productThumbnailUrl(product);
    std::optional<QPixmap> pm;
    if (address.isEmpty())
        pm = networkimage::placeholder();
    else
        pm = networkimage::pixmap(address, widget, [w = QPointer<QWidget>(widget)]() {
            if (w)
                w->update();
        });
    if (!pm || pm->isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    const QSizeF size = QSizeF(pm->size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(), size.height());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, *pm, QRectF(pm->rect()));
    p.restore();
}

void paintText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style, Qt::Alignment alignment)
{
    p.save();
    p.setFont(style.font);
    p.setPen(style.color);
    p.drawText(box, alignment, QFontMetricsF(style.font).elidedText(text, Qt::ElideRight, box.width()));
    p.restore();
}

constexpr QRgb kGreyText = 0xFF9E9E9E;

} // namespace productcard

// ---- PlanogramItem -------------------------------------------------------------------

PlanogramItem::PlanogramItem(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("planogramItem"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (inputs_.product)
        setAccessibleName(inputs_.positionLabel + QStringLiteral(" ") + inputs_.product->title);
    else
        setAccessibleName(inputs_.positionLabel);
    if (inputs_.canModify && inputs_.onTap && inputs_.inventoryItem)
        setCursor(Qt::PointingHandCursor);
}

PlanogramSlotState PlanogramItem::state() const
{
    PlanogramSlotInputs in;
    in.posType = inputs_.posType;
    in.inventoryItem = inputs_.inventoryItem ? &*inputs_.inventoryItem : nullptr;
    in.itemDex = inputs_.itemDex ? &*inputs_.itemDex : nullptr;
    in.remoteDexAfterVisit = inputs_.remoteDexAfterVisit;
    in.status = inputs_.status;
    in.hightlightStockouts = inputs_.hightlightStockouts;
    in.hightlightMissmatch = inputs_.hightlightMissmatch;
    return planogramSlotState(in);
}

void PlanogramItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (inputs_.canModify && inputs_.onTap && inputs_.inventoryItem)
        inputs_.onTap(*inputs_.inventoryItem);
}

void PlanogramItem::paintEvent(QPaintEvent*)
{
    using namespace productcard;
    const PlanogramSlotState s = state();
    const bool narrow = isNarrow();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ZizidCardStyle card;
    card.color = QColor::fromRgba(s.cardColor);
    card.margin = QMargins(2, 2, 2, 2);
    card.padding = QMargins(4, 4, 4, 4);
    card.shadow = true;
    const QRectF content = ZizidCard::paint(p, QRectF(rect()), card);

    // The lower part has a fixed height; the picture takes the rest.
    constexpr double kTitleH = 22, kNumberH = 40, kCaptionH = 16, kLineH = 4.5, kBottomH = 20;
    const bool withItem = inputs_.inventoryItem.has_value();
    const double lowerH = withItem ? kTitleH + kNumberH + kCaptionH + kLineH + kBottomH : 22;
    const QRectF picture(content.left(), content.top(), content.width(), std::max(0.0, content.height() - lowerH - 4));
    QRectF lower(content.left(), content.bottom() - lowerH, content.width(), lowerH);

    if (!withItem) {
        ShrinkToFitLabel::paintFitted(p, picture.adjusted(5, 5, -5, -5), QStringLiteral("Empty"),
                                      ZizidTheme::textStyle(16, Qt::black), Qt::AlignCenter);
        QFont plain = font();
        plain.setPixelSize(14);
        paintText(p, lower, QStringLiteral("No inventory item"), TextStyle{plain, Qt::black}, Qt::AlignCenter);
    } else {
        paintPicture(p, picture, inputs_.product ? inputs_.product.get() : nullptr, this);
        double y = lower.top();
        ShrinkToFitLabel::paintFitted(p, QRectF(lower.left(), y, lower.width(), kTitleH),
                                      inputs_.product ? inputs_.product->title : QString(),
                                      ZizidTheme::textStyle(16, Qt::black, 500), Qt::AlignCenter);
        y += kTitleH;
        // The number (and its caption) on the left; the grey labels and values on the right.
        const double half = lower.width() / 2;
        const QRectF numberBox(lower.left(), y, narrow ? lower.width() : half, kNumberH);
        ShrinkToFitLabel::paintFitted(p, numberBox, s.numberText, ZizidTheme::textStyle(30, QColor::fromRgba(s.numberColor), 500),
                                      Qt::AlignCenter);
        if (s.caption)
            ShrinkToFitLabel::paintFitted(p, QRectF(numberBox.left(), y + kNumberH, numberBox.width(), kCaptionH), *s.caption,
                                          ZizidTheme::textStyle(10, QColor::fromRgba(s.captionColor)), Qt::AlignCenter);
        const TextStyle grey = ZizidTheme::textStyle(14, QColor(kGreyText), 500);
        const double rowH = (kNumberH + kCaptionH) / 3.0;
        if (!narrow) {
            for (int i = 0; i < s.labels.size(); ++i) {
                const QRectF row(lower.left() + half, y + i * rowH, half / 2 - 2, rowH);
                paintText(p, row, s.labels[i], grey, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        for (int i = 0; i < s.values.size(); ++i) {
            const QRectF row = narrow ? QRectF(lower.right() - 30, y + i * rowH, 30, rowH)
                                      : QRectF(lower.left() + half + half / 2 + 2, y + i * rowH, half / 2 - 2, rowH);
            paintText(p, row, s.values[i], grey, Qt::AlignLeft | Qt::AlignVCenter);
        }
        y += kNumberH + kCaptionH;
        // The grey line: 0.5 high, 4 in from the sides, 2 above and below.
        p.fillRect(QRectF(lower.left() + 4, y + 2, lower.width() - 8, 0.5), QColor(kGreyText));
        y += kLineH;
        const TextStyle black = ZizidTheme::textStyle(14, Qt::black, 500);
        const QRectF bottom(lower.left(), y, lower.width(), kBottomH);
        if (narrow) {
            paintText(p, bottom, s.adsText + QStringLiteral("   ") + s.priceText, black, Qt::AlignCenter);
        } else {
            const double third = bottom.width() / 3;
            paintText(p, QRectF(bottom.left(), y, third, kBottomH), QStringLiteral("ADS"), grey, Qt::AlignCenter);
            paintText(p, QRectF(bottom.left() + third, y, third, kBottomH), s.adsText, black, Qt::AlignCenter);
            paintText(p, QRectF(bottom.left() + 2 * third, y, third, kBottomH), s.priceText, black, Qt::AlignCenter);
        }
    }

    // The position label over the content's top-left corner.
    const TextStyle chipText{ZizidTheme::font(14, 500), Qt::black};
    const QFontMetricsF fm(chipText.font);
    const QRectF chip(content.left(), content.top(), fm.horizontalAdvance(inputs_.positionLabel) + 24, fm.height() + 8);
    QPainterPath chipPath;
    chipPath.addRoundedRect(chip, 16, 16);
    p.fillPath(chipPath, QColor(0xFFEEEEEE));
    paintText(p, chip, inputs_.positionLabel, chipText, Qt::AlignCenter);
}

// ---- InventoryCell -------------------------------------------------------------------

InventoryCell::InventoryCell(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("inventoryCell"));
    const QString title = inputs_.product ? inputs_.product->title : QString();
    setToolTip(title);
    setAccessibleName(title);
    if (inputs_.onTap)
        setCursor(Qt::PointingHandCursor);
}

InventoryCellTexts InventoryCell::texts() const
{
    return inventoryCellTexts(inputs_.inventory, inputs_.product.get(), inputs_.showLimits, inputs_.showSkuInfo, inputs_.posType);
}

void InventoryCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && inputs_.onTap)
        inputs_.onTap();
}

void InventoryCell::paintEvent(QPaintEvent*)
{
    using namespace productcard;
    const InventoryCellTexts t = texts();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The box: a soft grey glow, white, a 1.5 border (red for an inactive product).
    const QRectF box = QRectF(rect()).adjusted(6, 6, -6, -6);
    paintBoxShadow(p, box, CornerRadii::all(12), BoxShadow{QColor(0xFFEEEEEE), QPointF(0, 0), 8, 2});
    const QPainterPath outline = roundedRectPath(box, CornerRadii::all(12));
    p.fillPath(outline, Qt::white);
    p.setPen(QPen(t.inactive ? ZizidTheme::brand() : QColor(Qt::white), 1.5));
    p.drawPath(roundedRectPath(box.adjusted(0.75, 0.75, -0.75, -0.75), CornerRadii::all(11.25)));
    p.setPen(Qt::NoPen);
    const QRectF inner = box.adjusted(3.5, 3.5, -3.5, -3.5);

    // Left to right: 4, the picture (60 wide), 8, the texts, 4, the amount.
    const QRectF picture(inner.left() + 4, inner.center().y() - 30, 60, 60);
    paintPicture(p, picture, inputs_.product.get(), this);
    const TextStyle amountStyle = ZizidTheme::textStyle(27, Qt::black, 400);
    const double amountW = QFontMetricsF(amountStyle.font).horizontalAdvance(t.amountText) + 2;
    const QRectF amount(inner.right() - amountW, inner.top(), amountW, inner.height());
    paintText(p, amount, t.amountText, amountStyle, Qt::AlignCenter);

    const double left = picture.right() + 8;
    const double width = amount.left() - 4 - left;
    const TextStyle titleStyle = ZizidTheme::textStyle(18, Qt::black);
    const TextStyle detail = ZizidTheme::textStyle(14, QColor(kGreyText));
    const QFontMetricsF dm(detail.font);
    const int lines = (t.skuLine ? 1 : 0) + static_cast<int>(t.details.size());
    const double titleH = std::max(24.0, inner.height() - lines * dm.lineSpacing());
    const QFont titleFont = ShrinkToFitLabel::fittedFont(t.title, titleStyle.font, QSizeF(width, titleH), 2);
    const double usedTitleH = std::min(titleH, 2 * QFontMetricsF(titleFont).lineSpacing());
    double y = inner.top() + std::max(0.0, (inner.height() - usedTitleH - lines * dm.lineSpacing()) / 2);
    ShrinkToFitLabel::paintFitted(p, QRectF(left, y, width, usedTitleH), t.title, titleStyle, Qt::AlignLeft | Qt::AlignVCenter, 2);
    y += usedTitleH;
    if (t.skuLine) {
        paintText(p, QRectF(left, y, width, dm.lineSpacing()), *t.skuLine, detail, Qt::AlignLeft | Qt::AlignVCenter);
        y += dm.lineSpacing();
    }
    for (const QStringList& parts : t.details) {
        double x = left;
        for (const QString& part : parts) {
            const double w = dm.horizontalAdvance(part);
            paintText(p, QRectF(x, y, std::max(0.0, left + width - x), dm.lineSpacing()), part, detail,
                      Qt::AlignLeft | Qt::AlignVCenter);
            x += w + 8;
        }
        y += dm.lineSpacing();
    }

    // The selection mark over the top-left 35 x 35.
    if (inputs_.isSelected) {
        const QRectF area(box.left(), box.top(), 35, 35);
        p.setBrush(QColor(0xFF2196F3));
        p.drawRoundedRect(QRectF(area.center() - QPointF(11.75, 11.75), QSizeF(23.5, 23.5)), 15, 15);
        p.setBrush(Qt::white);
        p.drawEllipse(area.center(), 12.5, 12.5);
        QPen check(QColor(0xFF2196F3), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(check);
        p.setBrush(Qt::NoBrush);
        const QPointF c = area.center();
        QPainterPath tick;
        tick.moveTo(c + QPointF(-5.5, 0.5));
        tick.lineTo(c + QPointF(-1.5, 4.5));
        tick.lineTo(c + QPointF(6, -3.5));
        p.drawPath(tick);
    }
}

// ---- factories -----------------------------------------------------------------------

namespace AppProductCard {

PlanogramItem* planogramItem(PlanogramItem::Inputs inputs, QWidget* parent)
{
    return new PlanogramItem(std::move(inputs), parent);
}

InventoryCell* inventoryCell(const UIInventoryCellItem& item, std::function<void()> onTap, bool isSelected, bool showLimits,
                             bool showSkuInfo, std::optional<PosType> posType, QWidget* parent)
{
    InventoryCell::Inputs in;
    in.inventory = item.inventory;
    in.product = item.product;
    in.onTap = std::move(onTap);
    in.isSelected = isSelected;
    in.showLimits = showLimits;
    in.showSkuInfo = showSkuInfo;
    in.posType = posType;
    return new InventoryCell(std::move(in), parent);
}

} // namespace AppProductCard

} // namespace olp
