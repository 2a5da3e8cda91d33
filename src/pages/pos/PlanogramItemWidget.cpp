/*
 * Draws one slot of the planogram in layers: background, picture, plus, red frame and position
 * label. Later layers cover earlier ones, and each sets the pen or brush it needs because the
 * painter keeps the last one. The item is fixed at construction, so a changed slot needs a new
 * widget; repaints come from Qt or from a picture that finished loading.
 */
#include "pages/pos/PlanogramItemWidget.h"

#include <algorithm>

#include <QPainter>
#include <QPointer>

#include "models/UIProduct.h"
#include "ui/Navigator.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

constexpr int kPlanogramCellLabelHeight = 26;
constexpr int kPlanogramCellFrame = 3;

} // namespace

PlanogramItemWidget::PlanogramItemWidget(planogram::PlanogramItem item, int height, int width, bool changed, QWidget* parent)
    : QWidget(parent), item_(std::move(item)), changed_(changed)
{
    setObjectName(QStringLiteral("planogramCell"));
    setFixedSize(std::max(1, width), std::max(1, height));
    setCursor(Qt::PointingHandCursor);
    setToolTip(item_.product ? item_.product->title : QString());
    // Without a parent the cell counts as not being on a phone, which gives the larger plus.
    phone_ = parent && isMobile(parent->window());
    address_ = productThumbnailUrl(item_.product.get());
}

// Checks the stock line's numbers anew on each call; a slot without a line is not refused.
bool PlanogramItemWidget::refused() const
{
    return item_.inventoryItem && !lineNumberErrors(*item_.inventoryItem).empty();
}

PlanogramItemWidget::Picture PlanogramItemWidget::picture() const
{
    if (!address_.isEmpty())
        return Picture::image;
    return item_.product ? Picture::placeholder : Picture::placeholderWithPlus;
}

void PlanogramItemWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect box = rect().adjusted(2, 2, -2, -2);
    p.fillRect(box, changed_ ? QColor(ZizidTheme::kOrangeBright) : QColor(Qt::white));
    // A 60x80 cell has a 56x76 box from (2,2), so the label starts at row 52 and the picture gets
    // 56x50, or 50x44 inside the frame.
    const QRect label(box.left(), box.bottom() - kPlanogramCellLabelHeight + 1, box.width(), kPlanogramCellLabelHeight);
    QRect area(box.left(), box.top(), box.width(), std::max(0, box.height() - kPlanogramCellLabelHeight));
    // A changed slot's orange shows as a frame around its picture.
    area = area.adjusted(kPlanogramCellFrame, kPlanogramCellFrame, -kPlanogramCellFrame, -kPlanogramCellFrame);

    QPixmap shown;
    if (!address_.isEmpty()) {
        QPointer<PlanogramItemWidget> self(this);
        if (auto loaded = networkimage::pixmap(address_, this, [self]() {
                if (self)
                    self->update();
            }))
            shown = *loaded;
    } else {
        shown = networkimage::placeholder();
    }
    if (!shown.isNull() && area.width() > 0 && area.height() > 0) {
        // Keeps the proportions, so one side may fall short of the area: a 200x100 picture in
        // 50x44 becomes 50x25 and is centred.
        const QPixmap scaled = shown.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(area.center() - QPoint(scaled.width() / 2, scaled.height() / 2), scaled);
    }
    if (!item_.product) {
        // The plus of a slot to fill.
        const int size = std::min({phone_ ? 20 : 35, area.width(), area.height()});
        const QRectF circle(area.center().x() - size / 2.0, area.center().y() - size / 2.0, size, size);
        // The line thins with the circle but not below 1.5: size 20 gives about 1.7, size 12 gives
        // 1.5.
        p.setPen(QPen(QColor(ZizidTheme::kBrand), std::max(1.5, size / 12.0)));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(circle);
        const double arm = size * 0.28;
        const QPointF c = circle.center();
        p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
    }
    if (refused()) {
        // A slot whose numbers the backend would refuse: a red frame, the label in red.
        p.setPen(QPen(QColor(ZizidTheme::kBrand), 3));
        // The plus may have left its translucent white brush set, and drawRect() would then fill
        // the whole box over the picture.
        p.setBrush(Qt::NoBrush);
        // Moved in by one pixel because the 3-pixel line is centred on the rectangle's edge.
        p.drawRect(box.adjusted(1, 1, -1, -1));
    }
    // Set again for the label, since the plus and the frame leave their own pens behind.
    p.setPen(refused() ? QColor(ZizidTheme::kBrand) : QColor(Qt::black));
    p.setFont(ZizidTheme::font(18, 500));
    p.drawText(label, Qt::AlignCenter, item_.position);
}

} // namespace olp
