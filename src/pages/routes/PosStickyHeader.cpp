/*
 * Builds one point-of-sale row title by hand-placing two children, a check box and a block whose
 * texts and optional gauge sit in a horizontal layout. The constructor reads the row once and
 * copies the callbacks into the click handlers, so later changes to the row's data don't reach the
 * labels. Everything that moves goes through place(), which runs at the end of construction, after
 * each setSlide() and on each resize, and derives the geometry from slide_ and the current size
 * alone.
 */
#include "pages/routes/PosStickyHeader.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "pages/routes/CalendarRowCheckBox.h"
#include "pages/routes/PosStickyHeaderRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// An 80-pixel rounded track with a green bar to the ratio and the ratio written over it.
class FillGauge : public QWidget {
public:
    FillGauge(double ratio, QWidget* parent) : QWidget(parent), ratio_(ratio)
    {
        setObjectName(QStringLiteral("calendarPosFill"));
        setFixedSize(80, 20);
        setToolTip(fillGaugeText(ratio));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 8, 8);
        p.setClipPath(clip);
        p.fillRect(rect(), QColor(ZizidTheme::kGrey300));
        // The bar needs a finite value within 0 to 1, while the text gets the raw ratio. A ratio
        // of 0.25 fills 20 of the 80 pixels, 1.4 fills the whole track, and NaN or infinity leaves
        // it empty.
        const double value = std::isfinite(ratio_) ? std::clamp(ratio_, 0.0, 1.0) : 0.0;
        p.fillRect(QRectF(0, 0, width() * value, height()), QColor(ZizidTheme::kGreen));
        p.setClipping(false);
        p.setPen(Qt::white);
        p.setFont(ZizidTheme::font(11, 400));
        p.drawText(rect(), Qt::AlignCenter, fillGaugeText(ratio_));
    }

private:
    double ratio_;
};

} // namespace

PosStickyHeader::PosStickyHeader(std::shared_ptr<SchedulePos1> row, bool isEditingRanges, bool isSelected, Actions actions, QWidget* parent)
    : QWidget(parent), row_(std::move(row)), slide_(isEditingRanges ? 1.0 : 0.0)
{
    setObjectName(QStringLiteral("calendarPosTitle"));
    setFixedHeight(kHeight);
    check_ = calendarRowCheckBox(isSelected, isEditingRanges, this);
    // Without a border an unselected box shows nothing.
    check_->setVisible(isEditingRanges || isSelected);
    // The tap handler captures this value at construction, so a header built selected reports
    // false on every tap; showing a changed selection takes a new header.
    const bool selected = isSelected;
    connect(check_, &QPushButton::clicked, this, [onSelect = actions.onSelect, selected]() {
        if (onSelect)
            onSelect(!selected);
    });
    block_ = new QWidget(this);
    block_->setObjectName(QStringLiteral("calendarPosTitleBlock"));
    auto* line = new QHBoxLayout(block_);
    line->setContentsMargins(0, 0, kRightMargin, 0);
    line->setSpacing(0);
    const auto& pos = row_ ? row_->pos : nullptr;
    title_ = ZizidTheme::label(pos ? pos->title : QString(), ZizidTheme::bodyText(14, 500, Qt::black), block_);
    title_->setObjectName(QStringLiteral("calendarPosTitleText"));
    // A long title gives way to the code, the route and the gauge.
    title_->setMinimumWidth(1);
    line->addWidget(title_, 0);
    // Zero stands for no point of sale, and the link's handler then ignores the tap.
    const int posId = pos ? pos->id : 0;
    code_ = new LinkText(QStringLiteral("  ") + (pos ? pos->code : QString()), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)),
                         [onPos = actions.onPos, posId]() {
                             if (onPos && posId)
                                 onPos(posId);
                         },
                         block_);
    code_->setObjectName(QStringLiteral("calendarPosLink"));
    line->addWidget(code_, 0);
    route_ = ZizidTheme::label(row_ ? posRowRouteText(*row_) : QString(), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), block_);
    route_->setObjectName(QStringLiteral("calendarPosRoute"));
    line->addWidget(route_, 0);
    // The free space puts the gauge at the row's end.
    line->addStretch(1);
    // gauge_ stays null when the row shows no fill.
    if (row_ && posRowShowsFill(*row_)) {
        gauge_ = new FillGauge(pos->productLevel, block_);
        line->addWidget(gauge_, 0, Qt::AlignVCenter);
    }
    place();
}

QSize PosStickyHeader::sizeHint() const
{
    // Counts the left edge used in range editing even while the block is at rest, so the hint
    // stays the same as it slides.
    return QSize(kTitleLeftEditingRanges + block_->sizeHint().width(), kHeight);
}

void PosStickyHeader::setSlide(double slide)
{
    slide_ = std::clamp(slide, 0.0, 1.0);
    place();
}

void PosStickyHeader::place()
{
    check_->move(kCheckLeft, (height() - check_->height()) / 2);
    // Linear between the two edges: a slide of 0.5 gives 4 + 28 * 0.5 = 18. The block then takes
    // the remaining width, or zero if the header is narrower than that edge.
    const int left = static_cast<int>(std::lround(kTitleLeft + (kTitleLeftEditingRanges - kTitleLeft) * slide_));
    block_->setGeometry(left, 0, std::max(0, width() - left), height());
}

void PosStickyHeader::resizeEvent(QResizeEvent*)
{
    place();
}

} // namespace olp
