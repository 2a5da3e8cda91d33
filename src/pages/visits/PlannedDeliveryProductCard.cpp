/*
 * Shows one product as a tappable card and fills it again on each bind(). The title is set at
 * once, while the picture may arrive later through a callback. The last requested address is kept
 * in the card, so a late picture is matched against what the card shows by then.
 */
#include "pages/visits/PlannedDeliveryProductCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "models/ProtoStrings.h"
#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

PlannedDeliveryProductCard::PlannedDeliveryProductCard(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("plannedDeliveryProductCard"));
    setStyleSheet(ZizidTheme::themed(
        QStringLiteral("#plannedDeliveryProductCard { background: white; border: 1px solid $grey300; border-radius: 10px; }")));
    setFixedHeight(110);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(12);
    image_ = new QLabel(this);
    image_->setFixedSize(70, 70);
    image_->setStyleSheet(QStringLiteral("border: none;"));
    row->addWidget(image_);
    title_ = new ShrinkToFitLabel(QString(), ZizidTheme::textStyle(16, QColor(Qt::black), 700), 3, this);
    title_->setMinimumFontSize(12);
    row->addWidget(title_, 1);
    auto* chevron = new QLabel(this);
    chevron->setStyleSheet(QStringLiteral("border: none;"));
    chevron->setPixmap(icons::pixmap(QStringLiteral("chevron_right"), 24));
    row->addWidget(chevron);
}

// A product titled "Water" with unit "CS" and factor 24 gives "Water(CS - 24)", with no space
// before the bracket. Without a SKU the text is just "Water".
QString PlannedDeliveryProductCard::textOf(const products::Product& product, const products::ProductSku* sku)
{
    QString text = qs(product.title());
    if (sku)
        text += QStringLiteral("(") + qs(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor()) +
                QStringLiteral(")");
    return text;
}

void PlannedDeliveryProductCard::bind(const products::Product& product, const products::ProductImage* image,
                                      const products::ProductSku* sku)
{
    title_->setText(textOf(product, sku));
    const QString address = image ? qs(image->url()) + QStringLiteral("/small-") + qs(image->path()) : QString();
    // Stored before the request and also when empty, so a picture still loading for the previous
    // product no longer matches.
    imageAddress_ = address;
    if (address.isEmpty()) {
        image_->setPixmap(networkimage::placeholder().scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    QPointer<PlannedDeliveryProductCard> self(this);
    auto shown = networkimage::pixmap(address, this, [self, address]() {
        // If the card was bound to A and then to B, A's late answer stops here and B's picture
        // stays.
        if (!self || self->imageAddress_ != address)
            return;
        // Asks again by address now that loading has ended, with an empty callback because no
        // further notice is wanted.
        if (auto loaded = networkimage::pixmap(address, self, {}))
            self->image_->setPixmap(loaded->scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    // An empty pixmap clears the previous product's picture while the new one loads.
    image_->setPixmap(shown ? shown->scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation) : QPixmap());
}

QString PlannedDeliveryProductCard::titleText() const
{
    return title_->text();
}

void PlannedDeliveryProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the card cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QFrame::mouseReleaseEvent(event);
}

} // namespace olp
