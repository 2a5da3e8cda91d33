/*
 * Paints two kinds of product cell, a planogram slot and an inventory cell, each as one widget
 * without children, and offers a function to create either. The inputs are fixed at construction,
 * and each paint derives texts and colours from them through planogramSlotState or
 * inventoryCellTexts. The slot measures its texts first, passes the sizes to planogramCellGeometry
 * and paints into the boxes that come back; the inventory cell works out its own boxes from left
 * to right. Both draw the picture with paintPicture and act on a left button release inside the
 * cell.
 */
#include "ui/product_card/AppProductCard.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "ui/product_card/PlanogramCellLayout.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/BoxShadow.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace productcard {

// The product's picture scaled to fit the area, centred and clear of the chip; the
// placeholder without an image; nothing while the thumbnail loads (the widget repaints when
// it is there).
void paintPicture(QPainter& p, const QRectF& area, const QRectF& chip, const UIProduct* product, QWidget* widget)
{
    // The product may be null, as for a slot whose product is not known, and is passed on as it
    // is.
    const QString address = productThumbnailUrl(product);
    std::optional<QPixmap> pm;
    if (address.isEmpty())
        pm = networkimage::placeholder();
    else
        pm = networkimage::pixmap(address, widget, [w = QPointer<QWidget>(widget)]() {
            // The guarded pointer turns null when the widget is destroyed, so a thumbnail arriving
            // after that does not touch a deleted cell.
            if (w)
                w->update();
        });
    if (!pm || pm->isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    const QRectF target = planogramPictureRect(area, chip, QSizeF(pm->size()));
    if (target.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, *pm, QRectF(pm->rect()));
    p.restore();
}

void paintText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style, Qt::Alignment alignment)
{
    // Saved and restored so that the font and pen do not reach later drawing; InventoryCell counts
    // on its pen staying off after its texts.
    p.save();
    p.setFont(style.font);
    p.setPen(style.color);
    // A text too wide for the box keeps its font size and ends in an ellipsis, whereas paintFitted
    // makes the font smaller.
    p.drawText(box, alignment, QFontMetricsF(style.font).elidedText(text, Qt::ElideRight, box.width()));
    p.restore();
}

constexpr QRgb kGreyText = 0xFF9E9E9E;

} // namespace productcard

// ---- PlanogramItem -------------------------------------------------------------------

PlanogramItem::PlanogramItem(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("planogramItem"));
    // The card leaves a margin around itself, so the widget does not cover all its pixels and the
    // parent's background has to be drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (inputs_.product)
        setAccessibleName(inputs_.positionLabel + QStringLiteral(" ") + inputs_.product->title);
    else
        setAccessibleName(inputs_.positionLabel);
    // The same three conditions as in mouseReleaseEvent, so the hand shows just where a tap has an
    // effect. Change both together.
    if (inputs_.canModify && inputs_.onTap && inputs_.inventoryItem)
        setCursor(Qt::PointingHandCursor);
}

PlanogramSlotState PlanogramItem::state() const
{
    PlanogramSlotInputs in;
    in.posType = inputs_.posType;
    // The pointers lead into inputs_ and serve only this call; null stands for a slot without an
    // item or without a DEX record.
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
    // Releasing outside the cell is no tap, so a press can be cancelled by dragging away.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (inputs_.canModify && inputs_.onTap && inputs_.inventoryItem)
        inputs_.onTap(*inputs_.inventoryItem);
}

void PlanogramItem::paintEvent(QPaintEvent*)
{
    using namespace productcard;
    // Worked out once per paint, so the texts measured below are the same ones that are drawn.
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

    // Every part gets its own box (PlanogramCellLayout): the position chip in the top-left
    // corner, the picture in the room the lower part leaves and clear of the chip, the
    // lower part's rows spread evenly.
    const TextStyle chipText{ZizidTheme::font(14, 500), Qt::black};
    const QFontMetricsF chipMetrics(chipText.font);
    const bool withItem = inputs_.inventoryItem.has_value();
    const TextStyle numberStyle = ZizidTheme::textStyle(30, QColor::fromRgba(s.numberColor), 500);
    const TextStyle captionStyle = ZizidTheme::textStyle(10, QColor::fromRgba(s.captionColor));
    const TextStyle grey = ZizidTheme::textStyle(14, QColor(kGreyText), 500);
    const TextStyle black = ZizidTheme::textStyle(14, Qt::black, 500);
    // Rounds up and adds one pixel, so a fraction of a pixel does not make paintFitted shrink a
    // text that should fit: 41.3 gives 43. An empty list gives 1.
    auto widest = [](const QFont& font, const QStringList& texts) {
        const QFontMetricsF fm(font);
        double w = 0;
        for (const QString& t : texts)
            w = std::max(w, fm.horizontalAdvance(t));
        return std::ceil(w) + 1;
    };
    PlanogramCellMeasures m;
    // Leaves 12 on either side of the label and 4 above and below: a label 18 wide in a font 17
    // high gives a chip of 42 x 25.
    m.chip = QSizeF(chipMetrics.horizontalAdvance(inputs_.positionLabel) + 24, chipMetrics.height() + 8);
    m.withItem = withItem;
    m.narrow = narrow;
    if (withItem) {
        m.numberWidth = std::max(widest(numberStyle.font, {s.numberText}),
                                 s.caption ? widest(ZizidTheme::textStyle(12, Qt::black).font, {*s.caption}) : 0.0);
        // A narrow cell gives up the labels and "ADS" but keeps the values. The zero widths here
        // go with the narrow checks before drawing, so both have to change together.
        m.labelsWidth = narrow ? 0 : widest(grey.font, s.labels);
        m.valuesWidth = widest(grey.font, s.values);
        m.adsLabelWidth = narrow ? 0 : widest(grey.font, {QStringLiteral("ADS")});
        m.adsWidth = widest(black.font, {s.adsText});
        m.priceWidth = widest(black.font, {s.priceText});
    }
    const PlanogramCellGeometry g = planogramCellGeometry(content, m);

    if (!withItem) {
        const TextStyle emptyStyle = ZizidTheme::textStyle(16, Qt::black);
        // The word "Empty" is placed like a picture: its text size goes in as the picture size, so
        // it too is centred and kept clear of the chip.
        const QRectF emptyArea = g.pictureArea.adjusted(5, 5, -5, -5);
        const QSizeF emptySize(widest(emptyStyle.font, {QStringLiteral("Empty")}), QFontMetricsF(emptyStyle.font).height());
        ShrinkToFitLabel::paintFitted(p, planogramPictureRect(emptyArea, g.chip, emptySize), QStringLiteral("Empty"), emptyStyle,
                                      Qt::AlignCenter);
        // This message uses the widget's own font at 14 pixels, not a theme style, and is elided
        // in a small cell.
        QFont plain = font();
        plain.setPixelSize(14);
        paintText(p, g.lower, QStringLiteral("No inventory item"), TextStyle{plain, Qt::black}, Qt::AlignCenter);
    } else {
        // An item without a product still shows its numbers; only the title stays empty.
        paintPicture(p, g.pictureArea, g.chip, inputs_.product ? inputs_.product.get() : nullptr, this);
        ShrinkToFitLabel::paintFitted(p, g.title, inputs_.product ? inputs_.product->title : QString(),
                                      ZizidTheme::textStyle(16, Qt::black, 500), Qt::AlignCenter);
        ShrinkToFitLabel::paintFitted(p, g.number, s.numberText, numberStyle, Qt::AlignCenter);
        if (s.caption)
            ShrinkToFitLabel::paintFitted(p, g.caption, *s.caption, captionStyle, Qt::AlignCenter);
        // The grey labels and values, three rows in the height of the number and caption.
        auto column = [&p, &grey](const QRectF& box, const QStringList& texts, Qt::Alignment alignment) {
            if (box.isEmpty())
                return;
            // Always a third of the height, whatever the number of texts, so each label is level
            // with its value: a box 36 high has rows at 0, 12 and 24. A fourth text would fall
            // below the box.
            const double rowH = box.height() / 3.0;
            for (int i = 0; i < texts.size(); ++i)
                ShrinkToFitLabel::paintFitted(p, QRectF(box.left(), box.top() + i * rowH, box.width(), rowH), texts[i], grey,
                                              alignment | Qt::AlignVCenter);
        };
        if (!narrow)
            column(g.labels, s.labels, Qt::AlignRight);
        column(g.values, s.values, Qt::AlignLeft);
        p.fillRect(g.line, QColor(kGreyText));
        if (!narrow)
            ShrinkToFitLabel::paintFitted(p, g.adsLabel, QStringLiteral("ADS"), grey, Qt::AlignCenter);
        ShrinkToFitLabel::paintFitted(p, g.ads, s.adsText, black, Qt::AlignCenter);
        ShrinkToFitLabel::paintFitted(p, g.price, s.priceText, black, Qt::AlignCenter);
    }

    // The position label over the content's top-left corner.
    QPainterPath chipPath;
    // Painted last so that the chip lies on top in both cases. Qt limits a radius to half the
    // side, so a chip 25 high gets 12.5 vertically and its ends have no straight edge.
    chipPath.addRoundedRect(g.chip, 16, 16);
    p.fillPath(chipPath, QColor(0xFFEEEEEE));
    paintText(p, g.chip, inputs_.positionLabel, chipText, Qt::AlignCenter);
}

// ---- InventoryCell -------------------------------------------------------------------

InventoryCell::InventoryCell(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("inventoryCell"));
    // Always its own height: in a grid that scrolls, the rows would otherwise be squeezed into
    // the visible height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QString title = inputs_.product ? inputs_.product->title : QString();
    // The painted title may be shrunk to fit, so the tooltip gives it at normal size.
    setToolTip(title);
    setAccessibleName(title);
    if (inputs_.onTap)
        setCursor(Qt::PointingHandCursor);
}

InventoryCellTexts InventoryCell::texts() const
{
    InventoryCellTexts t = inventoryCellTexts(inputs_.inventory, inputs_.product.get(), inputs_.showLimits, inputs_.showSkuInfo, inputs_.posType);
    // An empty amount also gets no width in paintEvent, so the texts take over its room.
    if (!inputs_.showAmount)
        t.amountText.clear();
    return t;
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
    // An active product gets a white border on the white box, so none is seen, yet the layout is
    // the same for both.
    p.setPen(QPen(t.inactive ? ZizidTheme::brand() : QColor(Qt::white), 1.5));
    // A pen is centred on its path. Moving the path in by half the pen width, 0.75, keeps the
    // border inside the box, and the radius drops from 12 to 11.25 to follow the same curve.
    p.drawPath(roundedRectPath(box.adjusted(0.75, 0.75, -0.75, -0.75), CornerRadii::all(11.25)));
    // Switched off so that the shapes of the selection mark do not get an outline in the border's
    // colour.
    p.setPen(Qt::NoPen);
    const QRectF inner = box.adjusted(3.5, 3.5, -3.5, -3.5);

    // Left to right: 4, the picture (60 wide), 8, the texts, 4, the amount.
    const QRectF picture(inner.left() + 4, inner.center().y() - 30, 60, 60);
    // There is no position label here, so the chip to keep clear of is an empty rectangle.
    paintPicture(p, picture, QRectF(), inputs_.product.get(), this);
    const TextStyle amountStyle = ZizidTheme::textStyle(27, Qt::black, 400);
    // The extra 2 keep rounding from eliding the amount, as paintText cuts any text wider than its
    // box.
    const double amountW = t.amountText.isEmpty() ? 0.0 : QFontMetricsF(amountStyle.font).horizontalAdvance(t.amountText) + 2;
    const QRectF amount(inner.right() - amountW, inner.top(), amountW, inner.height());
    paintText(p, amount, t.amountText, amountStyle, Qt::AlignCenter);

    const double left = picture.right() + 8;
    // In a cell 320 wide the inner box runs from 9.5 to 310.5 and the texts start at 81.5. That
    // leaves 225 without an amount, or 185 when the amount takes 40.
    const double width = amount.left() - 4 - left;
    const TextStyle titleStyle = ZizidTheme::textStyle(18, Qt::black);
    const TextStyle detail = ZizidTheme::textStyle(14, QColor(kGreyText));
    const QFontMetricsF dm(detail.font);
    const int lines = (t.skuLine ? 1 : 0) + static_cast<int>(t.details.size());
    // The title gets the height the detail lines leave, but at least 24. With 73 inside and lines
    // of 17, two lines leave 39; four would leave 5, so the title takes 24 and the last line runs
    // past the inner box.
    const double titleH = std::max(24.0, inner.height() - lines * dm.lineSpacing());
    const QFont titleFont = ShrinkToFitLabel::fittedFont(t.title, titleStyle.font, QSizeF(width, titleH), 2);
    // The font is fitted here just to learn the height; paintFitted fits the title again when
    // drawing. Room for two lines is kept even if the title needs one.
    const double usedTitleH = std::min(titleH, 2 * QFontMetricsF(titleFont).lineSpacing());
    // Centres title and lines as one block: a title of 44 and one line of 17 in 73 start 6 below
    // the top. When they do not fit, the block starts at the top.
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
            // A part may use all the room up to the right edge and is elided there. With 225 in
            // all, a first part 100 wide puts the second at 108 with 117 left. Beyond the edge the
            // width is held at zero, not negative.
            paintText(p, QRectF(x, y, std::max(0.0, left + width - x), dm.lineSpacing()), part, detail,
                      Qt::AlignLeft | Qt::AlignVCenter);
            x += w + 8;
        }
        y += dm.lineSpacing();
    }

    // The selection mark over the top-left 35 x 35.
    if (inputs_.isSelected) {
        // Painted after the picture because it overlaps the picture's corner.
        const QRectF area(box.left(), box.top(), 35, 35);
        p.setBrush(QColor(0xFF2196F3));
        p.drawRoundedRect(QRectF(area.center() - QPointF(11.75, 11.75), QSizeF(23.5, 23.5)), 15, 15);
        p.setBrush(Qt::white);
        p.drawEllipse(area.center(), 12.5, 12.5);
        QPen check(QColor(0xFF2196F3), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(check);
        // drawPath also fills with the current brush, so it is cleared to leave just the two
        // strokes.
        p.setBrush(Qt::NoBrush);
        const QPointF c = area.center();
        QPainterPath tick;
        // The points are offsets from the centre of the 35 x 35 area, so the tick moves with it.
        // Its farthest end is about 7 from the centre, well inside the disc of radius 12.5.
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
    // As usual in Qt, the parent owns the cell; without a parent the caller has to delete it.
    return new PlanogramItem(std::move(inputs), parent);
}

InventoryCell* inventoryCell(const UIInventoryCellItem& item, std::function<void()> onTap, bool isSelected, bool showLimits,
                             bool showAmount, bool showSkuInfo, std::optional<PosType> posType, QWidget* parent)
{
    InventoryCell::Inputs in;
    // The cell keeps its own copy of the inventory and shares the product, so the item need not
    // outlive this call.
    in.inventory = item.inventory;
    in.product = item.product;
    in.onTap = std::move(onTap);
    in.isSelected = isSelected;
    in.showLimits = showLimits;
    in.showAmount = showAmount;
    in.showSkuInfo = showSkuInfo;
    in.posType = posType;
    return new InventoryCell(std::move(in), parent);
}

} // namespace AppProductCard

} // namespace olp
