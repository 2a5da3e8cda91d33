/*
 * Builds a fixed-size card from a point of sale and opens that point's page on a tap. The
 * constructor reads the model once and fills the labels; nothing here refreshes them later, so
 * changed data needs a new card. The picture is painted by a child widget that also holds the code
 * and level row in its layout, which puts those texts above the painting. The text accessors read
 * back from the labels.
 */
#include "pages/accounts/PosCard.h"


#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "blocs/accounts/CustomerRules.h"
#include "models/Money.h"
#include "models/UIPos.h"
#include "pages/accounts/LevelBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr int kPictureHeight = 260;
constexpr int kPictureRadius = 16;

// The picture area: the photo cut to the card's width and the area's height, darkened
// along its bottom edge for the texts over it, or "No Photo".
class PosPicture : public QWidget {
public:
    PosPicture(QString address, QWidget* parent) : QWidget(parent), address_(std::move(address))
    {
        setFixedSize(PosCard::kWidth, kPictureHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The same rounded path serves as white background and as clip, so neither photo nor shade
        // reaches into the corners.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), kPictureRadius, kPictureRadius);
        p.fillPath(clip, Qt::white);
        // Without an address nothing is requested, and the shade is left out because the overlay
        // texts are black then.
        if (address_.isEmpty()) {
            p.setPen(QColor(ZizidTheme::kGrey));
            p.setFont(ZizidTheme::font(16, 500));
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No Photo"));
            return;
        }
        p.setClipPath(clip);
        // The callback asks for a repaint, and that paint looks the picture up again. Until a
        // picture is there, the white background shows.
        const auto picture = networkimage::pixmap(address_, this, [this]() { update(); });
        if (picture && !picture->isNull()) {
            // Scaling by expanding covers the whole area and the centred drawing cuts the excess:
            // a 600 x 520 photo becomes 300 x 260 in the 200 x 260 area, is drawn at x = -50 and
            // loses 50 on each side.
            const QPixmap scaled = picture->scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
        }
        // Runs from black at y = 260 up to transparent at y = 200. It is painted even while the
        // picture is missing, because the texts are white as soon as there is an address.
        QLinearGradient shade(0, height(), 0, height() - 60);
        shade.setColorAt(0, Qt::black);
        shade.setColorAt(1, Qt::transparent);
        p.fillRect(QRect(0, height() - 60, width(), 60), shade);
    }

private:
    QString address_;
};

// The red dot after "Inactive".
class InactiveDot : public QWidget {
public:
    explicit InactiveDot(QWidget* parent) : QWidget(parent) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(ZizidTheme::kBrand));
        p.drawEllipse(rect());
    }
};

} // namespace

PosCard::PosCard(std::shared_ptr<UIPos> pos, QWidget* parent) : QWidget(parent), pos_(std::move(pos))
{
    setObjectName(QStringLiteral("posCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#posCard { background: $grey100; border-radius: 16px; }")));
    // Of the height of 325 the picture takes 260, which leaves 65 for title and activity, margins
    // included.
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* picture = new PosPicture(pos_->referenceImageUrl, this);
    col->addWidget(picture);
    // Depends on the address alone, not on whether the photo loads, and must be set before the
    // labels below use it.
    overlay_ = pos_->referenceImageUrl.isEmpty() ? QColor(Qt::black) : QColor(Qt::white);
    auto* over = new QVBoxLayout(picture);
    over->setContentsMargins(8, 8, 8, 8);
    over->addStretch(1);
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    code_ = new ShrinkToFitLabel(pos_->code, ZizidTheme::bodyText(15, 500, overlay_), 2, picture);
    row->addWidget(code_, 1, Qt::AlignBottom);
    // Both branches fill level_, so levelText needs no null check, but just one of bar_ and dot_
    // is created. Callers must check those two.
    if (pos_->active) {
        level_ = ZizidTheme::label(wholePercentText(pos_->productLevel),
                                   ZizidTheme::bodyText(14, 500, overlay_), picture);
        row->addWidget(level_, 0, Qt::AlignBottom);
        bar_ = new LevelBar(pos_->productLevel, picture);
        row->addWidget(bar_, 0, Qt::AlignVCenter);
    } else {
        level_ = ZizidTheme::label(QStringLiteral("Inactive"), ZizidTheme::bodyText(14, 400, overlay_), picture);
        row->addWidget(level_, 0, Qt::AlignBottom);
        dot_ = new InactiveDot(picture);
        row->addWidget(dot_, 0, Qt::AlignVCenter);
    }
    over->addLayout(row);

    auto* texts = new QVBoxLayout();
    texts->setContentsMargins(8, 8, 8, 8);
    texts->setSpacing(2);
    title_ = new ShrinkToFitLabel(pos_->title, ZizidTheme::bodyText(16, 500, Qt::black), 1, this);
    texts->addWidget(title_);
    // The text is worked out against the platform clock's local time at construction and does not
    // age while the card stays open.
    const QString activity = customersrules::lastActivityText(pos_->lastVisitDate, pos_->lastRemoteDexAt,
                                                              Platform::instance().clock().now().toLocalTime());
    activity_ = ZizidTheme::label(activity, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
    // An empty activity hides the label but keeps it, so activityText can still read it.
    activity_->setVisible(!activity.isEmpty());
    texts->addWidget(activity_);
    texts->addStretch(1);
    col->addLayout(texts);
}

QString PosCard::codeText() const
{
    return code_->text();
}

QString PosCard::titleText() const
{
    return title_->text();
}

QString PosCard::levelText() const
{
    return level_->text();
}

bool PosCard::showsPhoto() const
{
    return !pos_->referenceImageUrl.isEmpty();
}

QString PosCard::activityText() const
{
    return activity_->text();
}

void PosCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must lie inside the card, so dragging off it before letting go cancels the tap.
    // If no opener is registered, the tap has no effect.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        if (const auto& open = pageOpeners().openPointOfSale)
            open(this, pos_->id);
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
