/*
 * Paints a delivery line straight from the model's UIVisitItem, not through data() roles, using
 * the rectangles that also decide what a press hits. The background goes first, then picture,
 * texts and counter, and last the delete button if the view marks the cell as hovered. When
 * networkimage::pixmap returns nothing, the picture's place stays blank and the callback given to
 * it asks the view to update.
 */
#include "pages/visits/PlanDeliveryLineDelegate.h"

#include <QPainter>
#include <QPointer>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "pages/visits/PlanDeliveryItemsRules.h"
#include "pages/visits/PlanDeliveryLinesModel.h"
#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

void PlanDeliveryLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = qobject_cast<const PlanDeliveryLinesModel*>(index.model());
    // The cast fails for an index of another model, a proxy included, and then nothing is drawn.
    if (!model)
        return;
    const UIVisitItem& line = model->lineAt(index.row());
    const auto r = plandelivery::lineCellRectsOf(option.rect);
    // The view shares one painter among its cells, so pen, font, brush and antialiasing are put
    // back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, Qt::white);
    painter->setPen(QPen(QColor(ZizidTheme::kGrey300), 1));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    // Picture: the product image's small version, the placeholder without one.
    QPixmap picture;
    if (line.product && line.productImage) {
        const QString address = qs(line.productImage->url()) + QStringLiteral("/small-") + qs(line.productImage->path());
        // A callback that runs after the view is destroyed finds a null pointer and does nothing.
        QPointer<QWidget> view(qobject_cast<QWidget*>(parent()));
        if (auto loaded = networkimage::pixmap(address, parent(), [view]() {
                if (view)
                    view->update();
            }))
            picture = *loaded;
    } else {
        picture = networkimage::placeholder();
    }
    if (!picture.isNull())
        painter->drawPixmap(r.image, picture.scaled(r.image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Title, up to three lines and shrunk to 12 pixels at the least, then the SKU text.
    const QString title = line.product ? qs(line.product->title()) : QString();
    const QString skuText = plannedLineSkuText(line);
    // The lowest 20 pixels are left to the price: in a 90 pixel row the texts get 74 and the title
    // 54.
    QRect titleBox(r.texts.left(), r.texts.top(), r.texts.width(), r.texts.height() - 20);
    QFont titleFont = ZizidTheme::font(16, 700);
    // Takes the first of 16, 15, 14, 13 and 12 at which the wrapped text fits; if none does, the
    // font stays at 12 and the eliding below limits the text.
    for (int size = 16; size >= 12; --size) {
        titleFont.setPixelSize(size);
        const QFontMetrics fm(titleFont);
        if (fm.boundingRect(titleBox, Qt::TextWordWrap, title + QStringLiteral("  ") + skuText).height() <= titleBox.height())
            break;
    }
    painter->setFont(titleFont);
    painter->setPen(Qt::black);
    const QFontMetrics titleMetrics(titleFont);
    const QString shownTitle = skuText.isEmpty() ? title : title + QStringLiteral(" ") + skuText;
    // Elides as if the text ran on one line three boxes wide, 432 pixels for a box of 144, and
    // then wraps it.
    painter->drawText(titleBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      titleMetrics.elidedText(shownTitle, Qt::ElideRight, titleBox.width() * 3));
    painter->setFont(ZizidTheme::font(13, 400));
    painter->setPen(QColor(ZizidTheme::kGrey700));
    // A price that tests false becomes a plain 0 without currency formatting.
    const QString price = line.price ? currencyTextFromCents(line.price) : QStringLiteral("0");
    painter->drawText(QRect(r.texts.left(), r.texts.bottom() - 18, r.texts.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, price);

    // Counter.
    painter->setPen(QPen(QColor(ZizidTheme::kGrey), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(r.minus.adjusted(1, 1, -1, -1));
    painter->drawEllipse(r.plus.adjusted(1, 1, -1, -1));
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(24);
    painter->setFont(mono);
    painter->setPen(Qt::black);
    painter->drawText(r.minus, Qt::AlignCenter, QString(QChar(0x2013)));
    painter->drawText(r.plus, Qt::AlignCenter, QStringLiteral("+"));
    painter->setFont(ZizidTheme::font(18, 600));
    // The question mark stands for a quantity that is not set, as opposed to a real 0.
    painter->drawText(r.count, Qt::AlignCenter, line.addActual ? QString::number(*line.addActual) : QStringLiteral("?"));

    // The delete button of the hovered line.
    if (option.state & QStyle::State_MouseOver)
        painter->drawPixmap(r.remove.adjusted(4, 4, -4, -4), icons::pixmap(QStringLiteral("delete"), 24, ZizidTheme::brand()));
    painter->restore();
}

QSize PlanDeliveryLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}

} // namespace olp
