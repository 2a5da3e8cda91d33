/*
 * Pages through months with three DayPicker slots side by side in a viewport: the month shown in
 * the middle and its neighbours, null past either bound. A page is a month count from the earliest
 * date. The arrows and the drags both move one shared pixel offset and end in slideTo(); when that
 * animation finishes, the sign of its target picks the new page, and setPage() puts the slots back
 * around it at offset zero. New inputs and a timer for today's mark reach the grids as a fresh
 * DaySelection.
 */
#include "ui/dates/MonthPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QVariantAnimation>

#include "ui/Accessibility.h"
#include "ui/dates/DayPicker.h"
#include "ui/dates/PickerStyle.h"
#include "ui/widgets/ChevronButton.h"
#include "ui/widgets/UiTimers.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {
constexpr int kSlideMs = 200;
constexpr int kFadeMs = 250;
constexpr int kArrowSize = 48;
} // namespace

MonthPicker::MonthPicker(MonthPickerInputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("monthPicker"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pickerstyle::dialogBackground());
    setPalette(pal);

    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("monthPager"));
    watchForDrags(viewport_);

    previous_ = new ChevronButton(ChevronButton::Shape::chevronLeft, QColor::fromRgba(0x8A000000), 24, this);
    previous_->setObjectName(QStringLiteral("previousMonth"));
    next_ = new ChevronButton(ChevronButton::Shape::chevronRight, QColor::fromRgba(0x8A000000), 24, this);
    next_->setObjectName(QStringLiteral("nextMonth"));
    for (auto* arrow : {previous_, next_})
        arrow->setFixedSize(kArrowSize, kArrowSize);
    connect(previous_, &QAbstractButton::clicked, this, &MonthPicker::showPreviousMonth);
    connect(next_, &QAbstractButton::clicked, this, &MonthPicker::showNextMonth);
    // Screen readers reach the previous arrow, then the next arrow, then the month.
    setTabOrder(previous_, next_);
    previousFade_ = new QGraphicsOpacityEffect(previous_);
    nextFade_ = new QGraphicsOpacityEffect(next_);
    previousFade_->setOpacity(1.0);
    nextFade_->setOpacity(1.0);
    previous_->setGraphicsEffect(previousFade_);
    next_->setGraphicsEffect(nextFade_);

    // One animation serves both ways: forward takes the arrows from opaque to invisible when
    // paging starts, backward brings them back when it ends.
    fade_ = new QVariantAnimation(this);
    fade_->setDuration(kFadeMs);
    fade_->setEasingCurve(QEasingCurve::InOutCubic);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        previousFade_->setOpacity(v.toDouble());
        nextFade_->setOpacity(v.toDouble());
    });

    slide_ = new QVariantAnimation(this);
    slide_->setDuration(kSlideMs);
    slide_->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        offset_ = v.toDouble();
        layoutPages();
    });
    // The page changes once the neighbour has slid fully into view: with a width of 360, a target
    // of 360 means the month before, -360 the month after and 0 a drag that sprang back. setPage()
    // then makes that neighbour the middle slot at offset 0, where it already stands on screen, so
    // nothing jumps.
    connect(slide_, &QVariantAnimation::finished, this, [this]() {
        const double target = slideTarget_;
        offset_ = 0;
        if (target > 0)
            setPage(page_ - 1);
        else if (target < 0)
            setPage(page_ + 1);
        else
            layoutPages();
        scrollEnded();
    });

    todayTimer_ = makeUiTimer();
    // One day opens on its own month (its "end" is only the moment the picker opened); a
    // range on the month of its end.
    const QDateTime& opensOn = inputs_.mode == DatePickerMode::single_date || !inputs_.selectedEnd ? inputs_.selectedStart
                                                                                                  : *inputs_.selectedEnd;
    // The grids are built here while currentDay_ is still null; updateCurrentDate() then sets it,
    // passes it to them and starts the timer.
    setPage(dates::monthPageOf(inputs_.earliestDate, inputs_.latestDate, opensOn));
    updateCurrentDate();
}

// Defined here because the unique_ptr needs UiTimer complete to delete it. The timer's callback
// captures this, so it is stopped first.
MonthPicker::~MonthPicker()
{
    if (todayTimer_)
        todayTimer_->stop();
}

int MonthPicker::pageCount() const
{
    return dates::monthPageCount(inputs_.earliestDate, inputs_.latestDate);
}

QDateTime MonthPicker::shownMonth() const
{
    return dates::addMonthsToMonthDate(inputs_.earliestDate, page_);
}

dates::DaySelection MonthPicker::selection() const
{
    dates::DaySelection s;
    s.mode = inputs_.mode;
    s.start = inputs_.selectedStart;
    s.end = inputs_.selectedEnd;
    s.currentDay = currentDay_;
    s.earliest = inputs_.earliestDate;
    s.latest = inputs_.latestDate;
    return s;
}

void MonthPicker::setInputs(MonthPickerInputs inputs)
{
    const std::optional<QDateTime> previousEnd = inputs_.selectedEnd;
    inputs_ = std::move(inputs);
    // A slide under way is ended now, so that its own page change comes before the choice below
    // and cannot undo it.
    settle();
    // For an unchanged end the page number stays, cut to the new page count, so an owner that
    // sends the same end again does not pull the user off a month they paged to. setPage() still
    // runs, as it passes the new selection on to the kept grids.
    if (!inputs_.selectedEnd)
        setPage(dates::monthPageOf(inputs_.earliestDate, inputs_.latestDate, inputs_.selectedStart));
    else if (!(previousEnd && *previousEnd == *inputs_.selectedEnd))
        setPage(dates::monthPageOf(inputs_.earliestDate, inputs_.latestDate, *inputs_.selectedEnd));
    else
        setPage(std::min(page_, pageCount() - 1));
}

// Takes the month's grid out of the old ones or builds one; a page out of range gives null. A kept
// grid's slot is nulled so that setPage() deletes just the leftovers: going from page 4 to 5, the
// grids of 4 and 5 are kept, 6 is built and 3 is left over.
DayPicker* MonthPicker::makePage(int page, std::array<DayPicker*, 3>& reusable)
{
    if (page < 0 || page >= pageCount())
        return nullptr;
    const QDateTime month = dates::addMonthsToMonthDate(inputs_.earliestDate, page);
    for (auto& old : reusable) {
        if (old && old->shownMonth() == month) {
            DayPicker* kept = old;
            old = nullptr;
            kept->setSelection(selection());
            return kept;
        }
    }
    // The callback is looked up in inputs_ at the tap, so a grid kept across setInputs() calls the
    // new one.
    auto* picker = new DayPicker(selection(), month, [this](const PickedDates& picked) {
        if (inputs_.onDaysPicked)
            inputs_.onDaysPicked(picked);
    }, viewport_);
    watchForDrags(picker);
    picker->show();
    return picker;
}

void MonthPicker::setPage(int page)
{
    // Needs at least one page: std::clamp is undefined when the upper bound falls below the lower
    // one.
    page_ = std::clamp(page, 0, pageCount() - 1);
    std::array<DayPicker*, 3> old = pages_;
    std::array<DayPicker*, 3> fresh{};
    for (int i = 0; i < 3; ++i)
        fresh[static_cast<std::size_t>(i)] = makePage(page_ - 1 + i, old);
    // A page may be dropped from inside its own tap: delete it once the tap is over.
    for (DayPicker* unused : old) {
        if (unused) {
            unused->hide();
            unused->deleteLater();
        }
    }
    pages_ = fresh;
    offset_ = 0;
    layoutPages();
    updateArrows();
}

void MonthPicker::refreshPages()
{
    for (DayPicker* p : pages_)
        if (p)
            p->setSelection(selection());
}

void MonthPicker::updateCurrentDate()
{
    const QDateTime now = platform().clock().now().toLocalTime();
    currentDay_ = now;
    refreshPages();
    todayTimer_->start(dates::msUntilTodayRefresh(now), false, [this]() { updateCurrentDate(); });
}

void MonthPicker::updateArrows()
{
    const bool first = page_ <= 0;
    const bool last = page_ >= pageCount() - 1;
    previous_->setEnabled(!first);
    next_->setEnabled(!last);
    const QString before = dates::monthYearText(dates::addMonthsToMonthDate(inputs_.earliestDate, page_ - 1));
    const QString after = dates::monthYearText(dates::addMonthsToMonthDate(inputs_.earliestDate, page_ + 1));
    previous_->setToolTip(first ? QString() : QStringLiteral("Previous month ") + before);
    next_->setToolTip(last ? QString() : QStringLiteral("Next month ") + after);
    previous_->setAccessibleName(first ? QStringLiteral("Previous month") : QStringLiteral("Previous month ") + before);
    next_->setAccessibleName(last ? QStringLiteral("Next month") : QStringLiteral("Next month ") + after);
}

void MonthPicker::showPreviousMonth()
{
    // Until a slide ends page_ is still the old page, so a second click would announce the same
    // month again; it is ignored.
    if (page_ <= 0 || isSliding())
        return;
    announceForAccessibility(dates::monthYearText(dates::addMonthsToMonthDate(inputs_.earliestDate, page_ - 1)));
    scrollStarted();
    slideTo(viewport_->width());
}

void MonthPicker::showNextMonth()
{
    if (page_ >= pageCount() - 1 || isSliding())
        return;
    announceForAccessibility(dates::monthYearText(dates::addMonthsToMonthDate(inputs_.earliestDate, page_ + 1)));
    scrollStarted();
    slideTo(-viewport_->width());
}

void MonthPicker::slideTo(double targetOffset)
{
    slideTarget_ = targetOffset;
    slide_->stop();
    slide_->setStartValue(offset_);
    slide_->setEndValue(targetOffset);
    slide_->start();
}

bool MonthPicker::isSliding() const
{
    return slide_->state() == QAbstractAnimation::Running;
}

// Jumping to the last moment runs the finished handler before this returns, so callers then see
// the new page_ and an offset_ of 0. A stop() midway would end the slide without that handler.
void MonthPicker::settle()
{
    if (!isSliding())
        return;
    slide_->setCurrentTime(slide_->duration()); // runs the end of the slide
}

void MonthPicker::scrollStarted()
{
    if (scrolling_)
        return;
    scrolling_ = true;
    fade_->setDirection(QAbstractAnimation::Forward);
    if (fade_->state() != QAbstractAnimation::Running)
        fade_->start();
}

void MonthPicker::scrollEnded()
{
    if (!scrolling_)
        return;
    scrolling_ = false;
    // A running fade is only turned around and goes on from its present opacity. That is the usual
    // case for an arrow: the slide takes 200 ms and the fade 250, so the arrows come back before
    // they have quite vanished.
    fade_->setDirection(QAbstractAnimation::Backward);
    if (fade_->state() != QAbstractAnimation::Running)
        fade_->start();
}

void MonthPicker::layoutPages()
{
    const int w = viewport_->width(), h = viewport_->height();
    // With w = 360 and offset_ = -90 the slots start at -450, -90 and 270: a quarter of the next
    // month shows on the right.
    for (int i = 0; i < 3; ++i) {
        DayPicker* p = pages_[static_cast<std::size_t>(i)];
        if (p)
            p->setGeometry(static_cast<int>((i - 1) * w + offset_), 0, w, h);
    }
}

void MonthPicker::resizeEvent(QResizeEvent*)
{
    viewport_->setGeometry(rect());
    layoutPages();
    previous_->move(8, 0);
    next_->move(width() - 8 - kArrowSize, 0);
    previous_->raise();
    next_->raise();
}

// A mouse press goes to the innermost widget under the pointer, so the filter sits on each
// descendant too; widgets added later need another call.
void MonthPicker::watchForDrags(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool MonthPicker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // A drag sets offset_ straight from the pointer's distance, so it has to begin with no
            // slide moving it.
            settle();
            pressed_ = true;
            dragging_ = false;
            pressAt_ = e->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(e->buttons() & Qt::LeftButton))
            break;
        const int dx = e->globalPosition().toPoint().x() - pressAt_.x();
        if (!dragging_ && std::abs(dx) >= QApplication::startDragDistance()) {
            dragging_ = true;
            scrollStarted();
            // The day under the pointer is not tapped by a drag.
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                button->setDown(false);
        }
        if (dragging_) {
            const double w = viewport_->width();
            // On the last page the offset cannot go below 0 and on the first not above it, so an
            // empty slot is not pulled in; elsewhere the limit is one width.
            const double lo = page_ >= pageCount() - 1 ? 0.0 : -w;
            const double hi = page_ <= 0 ? 0.0 : w;
            offset_ = std::clamp(static_cast<double>(dx), lo, hi);
            layoutPages();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || !pressed_)
            break;
        pressed_ = false;
        if (!dragging_)
            break;
        dragging_ = false;
        // One page at a time: a quarter of the width turns the page, less springs back.
        const double w = viewport_->width();
        // With a width of 360, an offset of 91 turns to the month before and 90 springs back.
        if (offset_ > w / 4)
            slideTo(w);
        else if (offset_ < -w / 4)
            slideTo(-w);
        else
            slideTo(0);
        // The button under the pointer does not see this release, so it emits no click.
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
