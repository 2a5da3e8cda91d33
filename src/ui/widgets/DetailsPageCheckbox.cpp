#include "ui/widgets/DetailsPageCheckbox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kCircle = 25;
constexpr int kMargin = 4;
constexpr double kRing = 1.5;
constexpr QRgb kRingGrey = 0xFF9E9E9E;

} // namespace

DetailsPageCheckbox::DetailsPageCheckbox(bool checked, std::function<void()> onToggle, QWidget* parent)
    : QCheckBox(parent), onToggle_(std::move(onToggle))
{
    setObjectName(QStringLiteral("detailsPageCheckbox"));
    setChecked(checked);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DetailsPageCheckbox::sizeHint() const
{
    return QSize(kCircle + 2 * kMargin, kCircle + 2 * kMargin);
}

void DetailsPageCheckbox::nextCheckState()
{
    // The owner decides the state; the box keeps showing the old one until it does. The wish
    // is reported after the click, as the owner may rebuild the row that holds this box.
    if (onToggle_)
        QTimer::singleShot(0, QCoreApplication::instance(), onToggle_);
}

void DetailsPageCheckbox::focusInEvent(QFocusEvent* event)
{
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QCheckBox::focusInEvent(event);
}

void DetailsPageCheckbox::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus_ = false;
    QCheckBox::focusOutEvent(event);
}

bool DetailsPageCheckbox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void DetailsPageCheckbox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double radius = kCircle / 2.0;
    const QRectF circle(centre.x() - radius, centre.y() - radius, kCircle, kCircle);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ZizidTheme::brand());
        p.drawEllipse(circle);
        // The check mark: a short stroke down to the lower middle and a long one up to the right.
        QPainterPath mark;
        mark.moveTo(circle.left() + kCircle * 0.27, circle.top() + kCircle * 0.52);
        mark.lineTo(circle.left() + kCircle * 0.43, circle.top() + kCircle * 0.68);
        mark.lineTo(circle.left() + kCircle * 0.74, circle.top() + kCircle * 0.35);
        QPen pen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
    } else {
        p.setPen(QPen(QColor::fromRgba(kRingGrey), kRing));
        p.setBrush(Qt::white);
        p.drawEllipse(circle.adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2));
    }
    if (hasFocus() && keyboardFocus_) {
        p.setPen(QPen(ZizidTheme::brand(), 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle.adjusted(-2, -2, 2, 2));
    }
}

} // namespace olp
