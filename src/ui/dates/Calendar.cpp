/*
 * Shows one month as a grid of tiles and derives all of it from a single selected day. Picking a
 * tile, paging and "Today" each set that day and then call rebuild(), which recomputes the grid
 * days, the title and the tiles. Picking and "Today" also tell the owner, while paging changes the
 * selected day silently. An event filter on the grid, its tiles and their content turns horizontal
 * drags into paging, so a drag that starts on a day does not pick it.
 */
#include "ui/dates/Calendar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ChevronButton.h"
#include "utils/DatePicking.h"
#include "utils/DateText.h"
#include "utils/platform/Platform.h"

namespace olp {

// The layout makes the content a child of the tile, so it goes when the tile is deleted. Null
// content leaves the plain cursor and makes the release handler ignore clicks.
CalendarTile::CalendarTile(std::function<void()> onTileTap, QWidget* tileContent, QWidget* parent)
    : QWidget(parent), onTileTap_(std::move(onTileTap)), content_(tileContent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content_) {
        layout->addWidget(content_);
        setCursor(Qt::PointingHandCursor);
    }
}

void CalendarTile::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the tile does not count, so a press can be abandoned by moving off it. The
    // action runs last because picking a day replaces this tile.
    if (content_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTileTap_)
        onTileTap_();
}

Calendar::Calendar(std::function<void(const QDateTime&)> onDayPicked, DayViewBuilder dayViewBuilder, QWidget* parent)
    : QWidget(parent), onDayPicked_(std::move(onDayPicked)), dayViewBuilder_(std::move(dayViewBuilder)),
      selectedDay_(platform().clock().now())
{
    setObjectName(QStringLiteral("calendar"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // The five parts of the header spread with equal gaps.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    previous_ = new ChevronButton(ChevronButton::Shape::chevronLeft, Qt::black, 24, this);
    previous_->setObjectName(QStringLiteral("calendarPrevious"));
    previous_->setAccessibleName(QStringLiteral("Previous month"));
    next_ = new ChevronButton(ChevronButton::Shape::chevronRight, Qt::black, 24, this);
    next_->setObjectName(QStringLiteral("calendarNext"));
    next_->setAccessibleName(QStringLiteral("Next month"));
    auto* today = new QPushButton(QStringLiteral("Today"), this);
    today->setObjectName(QStringLiteral("calendarToday"));
    today->setFlat(true);
    today->setCursor(Qt::PointingHandCursor);
    today->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 4px; font-size: 14px; }"));
    today_ = today;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("calendarTitle"));
    connect(previous_, &QAbstractButton::clicked, this, &Calendar::previousMonth);
    connect(next_, &QAbstractButton::clicked, this, &Calendar::nextMonth);
    connect(today, &QPushButton::clicked, this, &Calendar::resetToToday);
    header->addStretch(1);
    header->addWidget(previous_);
    header->addStretch(1);
    header->addWidget(today);
    header->addStretch(1);
    header->addWidget(title_);
    header->addStretch(1);
    // The zero spacer still has a stretch on either side, so the gap before the next arrow is
    // double the others: with 120 spare pixels each of the six stretches takes 20, and 40 lie
    // between title and arrow.
    header->addSpacing(0); // the empty spacer of the header
    header->addStretch(1);
    header->addWidget(next_);
    header->addStretch(1);
    col->addLayout(header);

    auto* weekdays = new QHBoxLayout;
    weekdays->setContentsMargins(0, 4, 0, 4);
    weekdays->setSpacing(0);
    // Sunday comes first to match the grid, where column 0 is Sunday. Equal stretches without
    // spacing keep the names above their columns.
    for (const char* name : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
        auto* l = new QLabel(QString::fromLatin1(name), this);
        l->setAlignment(Qt::AlignCenter);
        ZizidTheme::textStyle(14, Qt::black, 500).applyTo(l);
        weekdays->addWidget(l, 1);
    }
    col->addLayout(weekdays);

    grid_ = new QWidget(this);
    grid_->setObjectName(QStringLiteral("calendarGrid"));
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    gridLayout_->setSpacing(0);
    col->addWidget(grid_, 1);
    // The empty grid is watched here and each tile as it is made. rebuild() comes last because it
    // needs the title, the grid and its layout.
    watch(grid_);
    rebuild();
}

// Gives null outside the grid. A returned tile is current only until the next rebuild, which
// replaces them all.
CalendarTile* Calendar::tile(int index) const
{
    if (index < 0 || index >= static_cast<int>(tiles_.size()))
        return nullptr;
    return tiles_[static_cast<std::size_t>(index)];
}

void Calendar::rebuild()
{
    // The selected day decides the month shown, so it must be set before this runs.
    gridDays_ = dates::calendarGridDays(selectedDay_);
    monthTitle_ = formatDatePattern(selectedDay_, QStringLiteral("MMMM yyyy"));
    title_->setText(monthTitle_);
    // A tile may be replaced from inside its own tap: delete the old ones afterwards.
    for (auto* t : tiles_) {
        // Deferred deletion leaves the old tile alive until control returns to the event loop, so
        // it is taken out of the layout and hidden now; otherwise it would show together with its
        // replacement.
        gridLayout_->removeWidget(t);
        t->hide();
        t->deleteLater();
    }
    tiles_.clear();
    const auto inMonth = dates::inShownMonthFlags(gridDays_);
    // Compared by date, not by moment: the selected day carries a time of day at the start and
    // after "Today", while the grid days are midnights.
    const QDate selected = selectedDay_.date();
    for (std::size_t i = 0; i < gridDays_.size(); ++i) {
        const QDateTime day = gridDays_[i];
        QWidget* content = nullptr;
        // Without a builder, or where it returns null, the tile stays empty and cannot be tapped.
        if (dayViewBuilder_)
            content = dayViewBuilder_(day, day.date() == selected, inMonth[i]);
        auto* tile = new CalendarTile([this, day]() { pick(day); }, content, grid_);
        // Seven days to a row: index 9 lands in row 1, column 2, a Tuesday.
        const int row = static_cast<int>(i / 7), column = static_cast<int>(i % 7);
        gridLayout_->addWidget(tile, row, column);
        // Must follow the tile's construction, which adopts the content, so that the content's own
        // children are found and watched too.
        watch(tile);
        tiles_.push_back(tile);
    }
    // The layout is reused from month to month, so the stretch of unused rows has to be cleared.
    // With 35 days rows 0 to 4 share the height and row 5 gets none; a 31-day month starting on a
    // Saturday needs all six.
    const int rows = static_cast<int>(gridDays_.size() / 7);
    for (int r = 0; r < 6; ++r)
        gridLayout_->setRowStretch(r, r < rows ? 1 : 0);
    for (int c = 0; c < 7; ++c)
        gridLayout_->setColumnStretch(c, 1);
}

// The argument refers to the copy held by the tapped tile's action. The rebuild only schedules
// that tile for deletion, so the reference still holds when the owner is called.
void Calendar::pick(const QDateTime& day)
{
    selectedDay_ = day;
    rebuild();
    if (onDayPicked_)
        onDayPicked_(day);
}

void Calendar::previousMonth()
{
    selectedDay_ = dates::calendarPage(selectedDay_, -1);
    rebuild();
}

void Calendar::nextMonth()
{
    selectedDay_ = dates::calendarPage(selectedDay_, 1);
    rebuild();
}

void Calendar::resetToToday()
{
    selectedDay_ = platform().clock().now();
    rebuild();
    if (onDayPicked_)
        onDayPicked_(selectedDay_);
}

void Calendar::beginSwipe(double windowX)
{
    swipeStartX_ = windowX;
}

// Compares with the start of the drag, not with the last position: from 300 to 200 and back to 250
// is still rightToLeft. Exactly at the start counts as leftToRight.
void Calendar::updateSwipe(double windowX)
{
    swipeDirection_ = windowX < swipeStartX_ ? QStringLiteral("rightToLeft") : QStringLiteral("leftToRight");
}

// A leftward drag goes to the next month. With no direction recorded yet the comparison is false,
// and the calendar pages back.
void Calendar::endSwipe()
{
    // The direction of the latest drag counts, also for a drag that ended without moving.
    if (swipeDirection_ == QStringLiteral("rightToLeft"))
        nextMonth();
    else
        previousMonth();
}

// Reaches all descendants present now; widgets added to the content later are not covered.
// Installing the same filter twice does not make it run twice.
void Calendar::watch(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

// One left-button drag is tracked from press to release across all watched widgets. The press is
// passed on, so tiles still work; moves and the release are swallowed only once the drag has
// become a swipe.
bool Calendar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            pressed_ = true;
            swiping_ = false;
            pressAt_ = e->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(e->buttons() & Qt::LeftButton))
            break;
        // Global coordinates, because the event's local ones depend on which watched widget
        // received it.
        const QPoint at = e->globalPosition().toPoint();
        // Only horizontal travel counts. With a drag distance of 10, a press at x 100 becomes a
        // swipe at 110 or 90; below that it remains a tap. The swipe is measured from the press,
        // not from where the threshold was passed.
        if (!swiping_ && std::abs(at.x() - pressAt_.x()) >= QApplication::startDragDistance()) {
            swiping_ = true;
            beginSwipe(window()->mapFromGlobal(pressAt_).x());
        }
        if (swiping_) {
            updateSwipe(window()->mapFromGlobal(at).x());
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || !pressed_)
            break;
        // An unhandled release goes on to the parent widgets and may come through this filter
        // again; with the flag cleared it then passes untouched to the tile.
        pressed_ = false;
        if (swiping_) {
            swiping_ = false;
            endSwipe();
            return true; // a drag is no tap
        }
        break;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
