#pragma once

// SequencePosesPicker: the stops of one route on one weekday in visiting order, numbered
// from 1; a stop is dragged to another place. It reads and writes the calendar's
// stop-sequence state and picks nothing for a caller.

#include <functional>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UIScheduleItem.h"
#include "ui/pickers/PickerFeeds.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace olp {

// "Route" without a route, else "Route: " and its code.
QString sequenceRouteChipText(const UIRoute* route);
// "Today" for no date or one within today (its UTC bounds formed from the local date
// `today`), else "Tue, Mar 05 2024".
QString sequenceDateChipText(const std::optional<QDateTime>& date, const QDate& today);
// The UTC midnight of a picked day.
QDateTime sequenceDateOf(const QDate& picked);

// "Customer - Location" in title case ("No title" without a customer location).
QString sequenceStopTitle(const UIScheduleItemStop& stop);
// The location's address in title case ("No address" without a customer location).
QString sequenceStopAddress(const UIScheduleItemStop& stop);

// The cards per row: as many 180-wide cards as the width holds, at least 1, at most 5.
int sequenceColumns(double width, double spacing);

// Where a dragged card lands: the index of the card position nearest to the drop point,
// for `count` cards laid out in rows of `columns`; the position the stop has after the move.
int sequenceDropIndex(double x, double y, int columns, double cellWidth, double cellHeight, int count);

// A stop: its number in a dark circle, the customer and location titles and the address.
class SequenceStopCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 100;
    explicit SequenceStopCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIScheduleItemStop>& stop, int number);
    int number() const { return number_; }
    QString titleText() const;
    QString addressText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_ = 0;
    QLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
};

// The stops in rows that wrap (at most five a row); a card is dragged to another place, at
// once with a mouse on large windows, after a long press on small ones.
class SequenceStopsArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacing = 8;
    explicit SequenceStopsArea(std::function<void(int, int)> onMove, QWidget* parent = nullptr);
    void setStops(const UIScheduleItemStopList& stops);
    QList<SequenceStopCard*> cards() const { return cards_; }
    int columns() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The long press on small windows, in milliseconds.
    static constexpr int kLongPressMs = 500;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place();
    QPoint slot(int index) const;
    int cardAt(const QPoint& pos) const;

    std::function<void(int, int)> onMove_;
    QList<SequenceStopCard*> cards_;
    int dragIndex_ = -1;
    bool dragging_ = false;
    QPoint grabOffset_;
    QPoint pressPos_;
    QTimer* longPress_ = nullptr;
};

class SequencePosesPicker : public QWidget {
    Q_OBJECT
public:
    explicit SequencePosesPicker(std::optional<CalendarSequencePickerFeed> feed = std::nullopt,
                                 std::optional<RoutesPickerFeed> routesFeed = std::nullopt, QWidget* parent = nullptr);

    QPushButton* routeChip() const { return routeChip_; }
    QPushButton* routeClear() const { return routeClear_; }
    QPushButton* dateChip() const { return dateChip_; }
    // The centred text in place of the stops ("" while the stops show).
    QString message() const;
    SequenceStopsArea* stopsArea() const { return area_; }

private:
    void openRoutes();
    void openDate();
    void showStops();

    CalendarSequencePickerFeed feed_;
    std::optional<RoutesPickerFeed> routesFeed_;
    std::shared_ptr<UIRoute> route_;
    std::optional<UIScheduleItemStopList> stops_;
    QPushButton* routeChip_ = nullptr;
    QPushButton* routeClear_ = nullptr;
    QPushButton* dateChip_ = nullptr;
    QLabel* message_ = nullptr;
    SequenceStopsArea* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
