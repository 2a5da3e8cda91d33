/*
 * Shows the stops of a chosen route as numbered cards and lets the user drag them into another
 * order. The feed holds the real state: the chips and a finished drag only call into it, and the
 * listeners set up in the constructor bring back the route, date and stops to display. Within the
 * stops area a press chooses a card, moves carry it, and the release turns its position into an
 * index for the move callback. Cards are placed by grid arithmetic instead of a layout, so the
 * column, slot and drop calculations must agree on card size and spacing.
 */
#include "ui/pickers/SequencePosesPicker.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "models/UIRoute.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/DateText.h"
#include "utils/ReCase.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

bool sequenceStopHasLocation(const UIScheduleItemStop& stop)
{
    // Any one of the three is enough, so a stop with both ids 0 but a location title still counts
    // as having a location.
    return stop.customerLocationId != 0 || stop.customerLocation.id() != 0 || !stop.customerLocation.title().empty();
}

} // namespace

QString sequenceRouteChipText(const UIRoute* route)
{
    return route ? QStringLiteral("Route: ") + route->code : QStringLiteral("Route");
}

QString sequenceDateChipText(const std::optional<QDateTime>& date, const QDate& today)
{
    if (!date)
        return QStringLiteral("Today");
    // The bounds are inclusive and carry the local day's number in UTC. sequenceDateOf builds
    // dates the same way, so picking today lands exactly on start and reads "Today", while the
    // next day's midnight is past end and is written out.
    const QDateTime start(today, QTime(0, 0), Qt::UTC);
    const QDateTime end(today, QTime(23, 59, 59), Qt::UTC);
    const QDateTime at = date->toUTC();
    if (at >= start && at <= end)
        return QStringLiteral("Today");
    return formatDatePattern(at, QStringLiteral("ddd, MMM dd yyyy"));
}

QDateTime sequenceDateOf(const QDate& picked)
{
    // The picked day keeps its number whatever the local time zone, because no conversion takes
    // place.
    return QDateTime(picked, QTime(0, 0), Qt::UTC);
}

QString sequenceStopTitle(const UIScheduleItemStop& stop)
{
    const QString location = sequenceStopHasLocation(stop) ? qs(stop.customerLocation.title()) : QStringLiteral("No title");
    return titleCase(qs(stop.customer.title()) + QStringLiteral(" - ") + location);
}

QString sequenceStopAddress(const UIScheduleItemStop& stop)
{
    // The fallback depends on the location, not on the address: a stop with a location but an
    // empty address does not get "No address".
    return titleCase(sequenceStopHasLocation(stop) ? qs(stop.customerLocation.address()) : QStringLiteral("No address"));
}

int sequenceColumns(double width, double spacing)
{
    // This 180 has to match SequenceStopCard::kWidth, which slot() uses to place the cards.
    const double stride = 180 + spacing;
    // The last card in a row needs no gap after it, hence the added spacing. With spacing 8, a
    // width of 744 gives 752 / 188 = 4 columns, and 743 gives 3.
    const int fit = width > 0 ? static_cast<int>(std::floor((width + spacing) / stride)) : 0;
    // The lower bound of 1 also covers zero width, so callers can divide by the result.
    return std::clamp(fit, 1, 5);
}

int sequenceDropIndex(double x, double y, int columns, double cellWidth, double cellHeight, int count)
{
    // Needed before the final clamp, whose upper bound of count - 1 would otherwise fall below 0.
    if (count <= 0)
        return 0;
    const int cols = std::max(1, columns);
    // With 3 columns, cells of 188 by 108 and 7 cards, the point (400, 150) is column 2, row 1, so
    // index 5. The point (400, 250) gives 2 * 3 + 2 = 8, which is clamped to the last index, 6.
    const int column = std::clamp(static_cast<int>(std::floor(x / std::max(1.0, cellWidth))), 0, cols - 1);
    const int row = std::max(0, static_cast<int>(std::floor(y / std::max(1.0, cellHeight))));
    return std::clamp(row * cols + column, 0, count - 1);
}

// ---- the picker ------------------------------------------------------------------------

SequenceStopCard::SequenceStopCard(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    // Mouse events pass through to the area behind, which does the hit testing and dragging for
    // all cards.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    // The left margin of 46 clears the number circle, which is painted from x 10 to 38.
    row->setContentsMargins(46, 8, 8, 8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("stopTitle"));
    title_->setWordWrap(true);
    ZizidTheme::appText(13, Qt::black, 600).applyTo(title_);
    address_ = new QLabel(this);
    address_->setWordWrap(true);
    ZizidTheme::appText(12, QColor(pickerColors::kSecondary), 600).applyTo(address_);
    column->addWidget(title_);
    column->addWidget(address_);
    column->addStretch(1);
    row->addLayout(column, 1);
}

void SequenceStopCard::bind(const std::shared_ptr<UIScheduleItemStop>& stop, int number)
{
    number_ = number;
    title_->setText(sequenceStopTitle(*stop));
    address_->setText(sequenceStopAddress(*stop));
    // Setting the labels does not redraw the painted number, so ask for it here.
    update();
}

QString SequenceStopCard::titleText() const
{
    return title_->text();
}

QString SequenceStopCard::addressText() const
{
    return address_->text();
}

void SequenceStopCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the shadow, because painting is clipped to the widget. In a card
    // of 180 by 100 the box ends at (177, 97) and its shadow at (178, 98.5).
    const QRectF box = QRectF(rect()).adjusted(2, 2, -3, -3);
    QPainterPath shadow;
    shadow.addRoundedRect(box.translated(1, 1.5), 8, 8);
    painter.fillPath(shadow, QColor(0, 0, 0, 30));
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    painter.fillPath(path, Qt::white);
    const QRectF circle(10, height() / 2.0 - 14, 28, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF424242));
    painter.drawEllipse(circle);
    // The circle was drawn with no pen, and text needs one to be visible.
    painter.setPen(Qt::white);
    painter.setFont(ZizidTheme::font(13, 600));
    painter.drawText(circle, Qt::AlignCenter, QString::number(number_));
}

SequenceStopsArea::SequenceStopsArea(std::function<void(int, int)> onMove, QWidget* parent) : QWidget(parent), onMove_(std::move(onMove))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The area has no layout of its own, so the resizable scroll area looks at this policy flag to
    // decide whether to ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    longPress_ = new QTimer(this);
    longPress_->setSingleShot(true);
    longPress_->setInterval(kLongPressMs);
    connect(longPress_, &QTimer::timeout, this, [this]() {
        // The timer only arms the drag; the card starts to follow with the next move.
        if (dragIndex_ >= 0)
            dragging_ = true;
    });
}

void SequenceStopsArea::setStops(const UIScheduleItemStopList& stops)
{
    // Existing cards are reused and only the difference is deleted or created, so cards_ ends up
    // as long as stops.
    while (cards_.size() > static_cast<int>(stops.size()))
        delete cards_.takeLast();
    while (cards_.size() < static_cast<int>(stops.size())) {
        auto* card = new SequenceStopCard(this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        card->show();
        cards_ << card;
    }
    for (std::size_t i = 0; i < stops.size(); ++i)
        cards_[static_cast<int>(i)]->bind(stops[i], static_cast<int>(i) + 1);
    // The height depends on the number of cards, so the layout must ask again. place() is called
    // as well, since an unchanged size brings no resizeEvent.
    updateGeometry();
    place();
}

int SequenceStopsArea::columns() const
{
    return sequenceColumns(width(), kSpacing);
}

int SequenceStopsArea::heightForWidth(int width) const
{
    const int cols = sequenceColumns(width, kSpacing);
    // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and a height of 3 *
    // 108 - 8 = 316.
    const int rows = cards_.isEmpty() ? 0 : (static_cast<int>(cards_.size()) + cols - 1) / cols;
    return rows == 0 ? 0 : rows * (SequenceStopCard::kHeight + kSpacing) - kSpacing;
}

QSize SequenceStopsArea::sizeHint() const
{
    const int w = width() > 0 ? width() : 5 * (SequenceStopCard::kWidth + kSpacing);
    return QSize(w, heightForWidth(w));
}

QPoint SequenceStopsArea::slot(int index) const
{
    const int cols = columns();
    // In 3 columns, index 5 is column 2, row 1, which is the point (376, 108).
    return QPoint((index % cols) * (SequenceStopCard::kWidth + kSpacing), (index / cols) * (SequenceStopCard::kHeight + kSpacing));
}

void SequenceStopsArea::place()
{
    for (int i = 0; i < cards_.size(); ++i)
        if (!(dragging_ && i == dragIndex_))
            cards_[i]->move(slot(i));
}

void SequenceStopsArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

int SequenceStopsArea::cardAt(const QPoint& pos) const
{
    // Tests the slots, so a press in the gap between cards hits nothing. sequenceDropIndex differs
    // here: it counts a gap as part of the cell before it.
    for (int i = 0; i < cards_.size(); ++i)
        if (QRect(slot(i), QSize(SequenceStopCard::kWidth, SequenceStopCard::kHeight)).contains(pos))
            return i;
    return -1;
}

void SequenceStopsArea::mousePressEvent(QMouseEvent* event)
{
    dragIndex_ = event->button() == Qt::LeftButton ? cardAt(event->position().toPoint()) : -1;
    dragging_ = false;
    pressPos_ = event->position().toPoint();
    if (dragIndex_ < 0)
        return;
    // Remembers where in the card the press fell, so the card does not jump to put its corner
    // under the pointer.
    grabOffset_ = pressPos_ - slot(dragIndex_);
    if (isMobile(this))
        longPress_->start();
    else
        dragging_ = true;
}

void SequenceStopsArea::mouseMoveEvent(QMouseEvent* event)
{
    if (dragIndex_ < 0)
        return;
    if (!dragging_) {
        // A move before the long press ends is a scroll, not a drag.
        if ((event->position().toPoint() - pressPos_).manhattanLength() > 8) {
            longPress_->stop();
            // With no index left, the remaining moves of this gesture are ignored and its release
            // moves no stop.
            dragIndex_ = -1;
        }
        return;
    }
    auto* card = cards_[dragIndex_];
    card->raise();
    card->move(event->position().toPoint() - grabOffset_);
}

void SequenceStopsArea::mouseReleaseEvent(QMouseEvent* event)
{
    longPress_->stop();
    const int from = dragIndex_;
    const bool dropped = dragging_ && from >= 0;
    // The drag state is cleared before place(), which would otherwise skip the dragged card, and
    // before onMove_, which may lead to new stops being set.
    dragIndex_ = -1;
    dragging_ = false;
    if (!dropped) {
        place();
        return;
    }
    // Pointer minus grab offset is the card's top left corner; adding (90, 50) gives its centre. A
    // click without movement therefore resolves to the card's own index and reports no move.
    const QPoint centre = event->position().toPoint() - grabOffset_ + QPoint(SequenceStopCard::kWidth / 2, SequenceStopCard::kHeight / 2);
    const int to = sequenceDropIndex(centre.x(), centre.y(), columns(), SequenceStopCard::kWidth + kSpacing,
                                     SequenceStopCard::kHeight + kSpacing, static_cast<int>(cards_.size()));
    // Puts the card back in its old slot. The new order appears only when setStops is called with
    // the reordered stops.
    place();
    if (to != from && onMove_)
        onMove_(from, to);
}

SequencePosesPicker::SequencePosesPicker(std::optional<CalendarSequencePickerFeed> feed, std::optional<RoutesPickerFeed> routesFeed,
                                         QWidget* parent)
    : QWidget(parent), feed_(feed ? *feed : pickerFeeds().calendarSequence), routesFeed_(std::move(routesFeed))
{
    setObjectName(QStringLiteral("sequencePosesPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    const QString chipCss = QStringLiteral("QPushButton { background: #DB2800; border: none; border-radius: 16px; padding: 6px 14px; %1 }")
                                .arg(ZizidTheme::appText(16, Qt::white, 500).css());
    routeChip_ = new QPushButton(QStringLiteral("Route"), this);
    routeChip_->setObjectName(QStringLiteral("sequenceRouteChip"));
    routeChip_->setCursor(Qt::PointingHandCursor);
    routeChip_->setStyleSheet(chipCss);
    connect(routeChip_, &QPushButton::clicked, this, &SequencePosesPicker::openRoutes);
    routeClear_ = new QPushButton(QStringLiteral("\u2715"), this);
    routeClear_->setObjectName(QStringLiteral("sequenceRouteClear"));
    routeClear_->setCursor(Qt::PointingHandCursor);
    routeClear_->setStyleSheet(chipCss);
    routeClear_->hide();
    connect(routeClear_, &QPushButton::clicked, this, [this]() {
        // The sequence route and the route filter change together here, as they do after a pick in
        // openRoutes. The chips update through the listener.
        feed_.clearSequenceRoute();
        feed_.changeRouteFilter({});
    });
    dateChip_ = new QPushButton(QStringLiteral("Today"), this);
    dateChip_->setObjectName(QStringLiteral("sequenceDateChip"));
    dateChip_->setCursor(Qt::PointingHandCursor);
    dateChip_->setStyleSheet(chipCss);
    connect(dateChip_, &QPushButton::clicked, this, &SequencePosesPicker::openDate);
    chips->addWidget(routeChip_);
    chips->addWidget(routeClear_);
    chips->addWidget(dateChip_);
    chips->addStretch(1);
    column->addLayout(chips);

    message_ = new QLabel(QStringLiteral("Select Route"), this);
    message_->setObjectName(QStringLiteral("sequenceMessage"));
    message_->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(20, Qt::black, 500).applyTo(message_);
    column->addWidget(message_, 1);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    area_ = new SequenceStopsArea([this](int from, int to) { feed_.updateSequence(from, to); });
    scroll_->setWidget(area_);
    scroll_->hide();
    column->addWidget(scroll_, 1);

    subscriptions_ += feed_.sequenceRoute.listen([this](const std::shared_ptr<UIRoute>& route) {
        // route_ must be set before showStops, which uses it to choose the message.
        route_ = route;
        routeChip_->setText(sequenceRouteChipText(route.get()));
        routeClear_->setVisible(static_cast<bool>(route));
        showStops();
    });
    subscriptions_ += feed_.sequenceDate.listen([this](const QDateTime& date) {
        dateChip_->setText(sequenceDateChipText(date, platform().clock().now().date()));
    });
    subscriptions_ += feed_.combinedSequenceCurrentMonthScheduleStopsUI.listen([this](const UIScheduleItemStopList& stops) {
        // Until the first list arrives stops_ holds no value, which showStops tells apart from an
        // empty list.
        stops_ = stops;
        showStops();
    });
}

void SequencePosesPicker::showStops()
{
    if (!stops_ || stops_->empty()) {
        // "No Items to Show" needs both a list and a route; with either missing the user is asked
        // to select a route.
        message_->setText(stops_ && route_ ? QStringLiteral("No Items to Show") : QStringLiteral("Select Route"));
        message_->show();
        scroll_->hide();
        return;
    }
    message_->hide();
    area_->setStops(*stops_);
    scroll_->show();
}

QString SequencePosesPicker::message() const
{
    // isHidden reports the explicit hide, so the answer is right even before the window itself is
    // on screen.
    return message_->isHidden() ? QString() : message_->text();
}

void SequencePosesPicker::openRoutes()
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator)
        return;
    // The callback works on a copy of the feed and does not refer to this picker, so it does not
    // depend on the picker's lifetime.
    const auto feed = feed_;
    // The routes page closes itself after the pick; its callback needs the page.
    auto page = std::make_shared<QPointer<QWidget>>();
    // The callback is built before the page exists, so it holds a shared slot that is filled in
    // just after. The QPointer inside reads as null once the page is destroyed.
    auto* routes = RoutesPicker::single(
        [feed, page](const std::shared_ptr<UIRoute>& route) {
            feed.changeSequenceRoute(route);
            feed.changeRouteFilter({route});
            if (*page)
                closeTopmost(*page);
        },
        true, routesFeed_);
    *page = routes;
    navigator->push(routes);
}

void SequencePosesPicker::openDate()
{
    const QDateTime now = platform().clock().now();
    const QDateTime initial = feed_.currentSequenceDate().value_or(now);
    // The result arrives later, when this picker may be gone; the QPointer then reads as null and
    // the pick is dropped.
    QPointer<SequencePosesPicker> self(this);
    showDatePicker(this, now.addDays(-365), initial, now.addDays(365)).then([self](const std::optional<QDateTime>& picked) {
        if (!self || !picked)
            return;
        // Only the calendar day of the result is used, and it is stored as that day's UTC
        // midnight.
        self->feed_.changeSequenceDate(sequenceDateOf(picked->date()));
    });
}

} // namespace olp
