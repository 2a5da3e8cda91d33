#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QPoint>
#include <QWidget>

#include "utils/DatePicking.h"

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace olp {

class ChevronButton;
class DayPicker;
class UiTimer;

struct MonthPickerInputs {
    DatePickerMode mode = DatePickerMode::single_date;
    QDateTime selectedStart; // always given
    std::optional<QDateTime> selectedEnd;
    QDateTime earliestDate;
    QDateTime latestDate;
    std::function<void(const PickedDates&)> onDaysPicked;

    // The inputs of a picker showing `choice` between the two bounds.
    static MonthPickerInputs of(DatePickerMode mode, const dates::PickerChoice& choice, const QDateTime& earliest,
                                const QDateTime& latest, std::function<void(const PickedDates&)> onDaysPicked)
    {
        MonthPickerInputs m;
        m.mode = mode;
        m.selectedStart = choice.start;
        m.selectedEnd = choice.end;
        m.earliestDate = earliest;
        m.latestDate = latest;
        m.onDaysPicked = std::move(onDaysPicked);
        return m;
    }
};

// The month pager of the date picker: one page per month from the month of the earliest
// date to that of the latest, paged by a horizontal drag or by the two arrows, each page
// a DayPicker. It opens on the month of the end (of the start without an end) and, when
// its owner hands it a new selection, moves to the month of the new end, or of the start
// when the end was cleared. Today's mark moves one second after each local midnight.
class MonthPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 336;

    explicit MonthPicker(MonthPickerInputs inputs, QWidget* parent = nullptr);
    ~MonthPicker() override;

    // The owner's new inputs; the pager follows the selection as described above.
    void setInputs(MonthPickerInputs inputs);

    int page() const { return page_; }
    int pageCount() const;
    // Local midnight of the 1st of the month shown.
    QDateTime shownMonth() const;
    // The moment today's mark was last set.
    QDateTime currentDay() const { return currentDay_; }
    DayPicker* dayPicker() const { return pages_[1]; }
    ChevronButton* previousArrow() const { return previous_; }
    ChevronButton* nextArrow() const { return next_; }

    // The arrows' actions: announce the month and slide one page.
    void showPreviousMonth();
    void showNextMonth();
    // Ends a slide under way at once (tests, and a new selection during a slide).
    void settle();
    bool isSliding() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPage(int page);
    void updateCurrentDate();
    void refreshPages();
    void layoutPages();
    void updateArrows();
    void slideTo(double targetOffset);
    void scrollStarted();
    void scrollEnded();
    void watchForDrags(QWidget* widget);
    dates::DaySelection selection() const;
    DayPicker* makePage(int page, std::array<DayPicker*, 3>& reusable);

    MonthPickerInputs inputs_;
    int page_ = 0;
    QDateTime currentDay_;
    std::unique_ptr<UiTimer> todayTimer_;
    QWidget* viewport_ = nullptr;
    std::array<DayPicker*, 3> pages_{}; // the month before, the one shown, the one after
    ChevronButton* previous_ = nullptr;
    ChevronButton* next_ = nullptr;
    QGraphicsOpacityEffect* previousFade_ = nullptr;
    QGraphicsOpacityEffect* nextFade_ = nullptr;
    QVariantAnimation* fade_ = nullptr;
    QVariantAnimation* slide_ = nullptr;
    double offset_ = 0; // > 0: the month before slides in from the left
    double slideTarget_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    bool scrolling_ = false;
    QPoint pressAt_;
};

} // namespace olp
