/*
 * Hosts a one-day or a range picker, with an optional switch and quick-span chips, and passes
 * picks straight to the owner's callback. rebuild() creates the controls from the options, the
 * page's dates and the current view index; the constructor and setViewIndex() both go through it.
 * The page keeps no record of what was picked, so the owner must store what it hears. A chip goes
 * through rangeChanged(), which calls two callbacks in a fixed order.
 */
#include "ui/dates/CombinedDatePickerPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dates/DatePicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// 64-bit on purpose: 360 days are 31,104,000,000 ms, beyond the range of a 32-bit integer.
constexpr qint64 kMsPerDay = 24LL * 3600 * 1000;

QPushButton* segmentButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    // Keeps Enter in a surrounding dialog from pressing this button.
    b->setAutoDefault(false);
    b->setMinimumHeight(30);
    b->setFont(ZizidTheme::font(14, 500));
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 7px; background: transparent; color: black; }"
                                    "QPushButton:checked { background: white; }"));
    return b;
}

QPushButton* chipButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    // chips() finds the chips by this name, so the two must change together.
    b->setObjectName(QStringLiteral("fastDateChip"));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid ") + ZizidTheme::brand().name() +
                     QStringLiteral("; border-radius: 12px; padding: 4px 12px; min-height: 18px; background: white; ") +
                     ZizidTheme::textStyle(14).css() + QStringLiteral(" } QPushButton:pressed { background: #FBE6E0; }"));
    return b;
}

} // namespace

// The end date comes before the start date in the arguments.
CombinedDatePickerPage::CombinedDatePickerPage(std::optional<QDateTime> endDate, std::optional<QDateTime> startDate,
                                               std::function<void(const PickedDates&)> onSelected,
                                               CombinedDatePickerOptions options, QWidget* parent)
    : QWidget(parent), endDate_(std::move(endDate)), startDate_(std::move(startDate)), onSelected_(std::move(onSelected)),
      options_(std::move(options))
{
    setObjectName(QStringLiteral("combinedDatePickerPage"));
    // The default applies only when no list was given; an empty list is kept as it is.
    modes_ = options_.modes.value_or(std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay, AvailablePickerMode::range});
    viewIndex_ = options_.selectViewIndex;
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(8, 8, 8, 0);
    layout_->setSpacing(8);
    rebuild();
}

bool CombinedDatePickerPage::offers(AvailablePickerMode mode) const
{
    return std::find(modes_.begin(), modes_.end(), mode) != modes_.end();
}

// Empty when no chip box was built and also when the quick spans are switched off, since the box
// then has no buttons.
QList<QAbstractButton*> CombinedDatePickerPage::chips() const
{
    QList<QAbstractButton*> out;
    if (chips_)
        for (auto* b : chips_->findChildren<QPushButton*>(QStringLiteral("fastDateChip")))
            out << b;
    return out;
}

// The same index is ignored, so clicking the active segment does not throw away what the picker
// shows. With a single mode the index has no effect on which picker is built.
void CombinedDatePickerPage::setViewIndex(int index)
{
    if (index == viewIndex_)
        return;
    viewIndex_ = index;
    rebuild();
}

void CombinedDatePickerPage::rebuild()
{
    // Each picker is made anew under its own key, starting from the page's dates.
    for (QWidget* w : {segments_, chips_, static_cast<QWidget*>(picker_)}) {
        if (w) {
            layout_->removeWidget(w);
            // Deletion waits for the event loop, so the old control is hidden at once to keep it
            // from showing beside the new one.
            w->hide();
            w->deleteLater(); // the switch may be in the middle of its own click
        }
    }
    segments_ = nullptr;
    // The group is a child of the segments widget and is deleted with it; only the pointer needs
    // clearing.
    segmentGroup_ = nullptr;
    chips_ = nullptr;
    picker_ = nullptr;

    const QDateTime now = platform().clock().now();
    // Both option sets are filled in and one is used at the end. Only the range picker is given
    // bounds here.
    DatePickerWidgetOptions one;
    one.singleDate = true;
    one.pickerKey = QStringLiteral("one_day_picker");
    one.initialStart = startDate_;
    one.initialEnd = endDate_;
    one.onDaysPicked = onSelected_;
    DatePickerWidgetOptions range;
    range.singleDate = false;
    range.pickerKey = QStringLiteral("range_day_picker");
    range.initialStart = startDate_;
    range.initialEnd = endDate_;
    // The bounds count whole 24-hour steps from the current moment: with the default of 92 the
    // earliest is this time of day 92 days ago.
    range.earliestDate = now.addMSecs(-kMsPerDay * options_.maxDaysInPast.value_or(kDefaultMaxDaysInPast));
    range.latestDate = now.addMSecs(kMsPerDay * 360);
    range.onDaysPicked = onSelected_;

    bool showRange = false;
    if (modes_.size() < 2) {
        // With fewer than two modes there is no switch, and the list decides rather than the view
        // index. One day alone gets no chips; anything else here shows the range picker with them.
        showRange = !offers(AvailablePickerMode::oneDay);
        if (showRange) {
            chips_ = buildChips();
            layout_->addWidget(chips_);
        }
    } else {
        segments_ = new QWidget(this);
        segments_->setObjectName(QStringLiteral("pickerSegments"));
        segments_->setStyleSheet(QStringLiteral("#pickerSegments { background: #EEEEEE; border-radius: 9px; }"));
        auto* row = new QHBoxLayout(segments_);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(2);
        segmentGroup_ = new QButtonGroup(segments_);
        segmentGroup_->setExclusive(true);
        if (offers(AvailablePickerMode::oneDay)) {
            auto* b = segmentButton(QStringLiteral("One Day"), segments_);
            // The button ids 0 and 1 are the view indexes that setViewIndex() receives.
            segmentGroup_->addButton(b, 0);
            row->addWidget(b, 1);
        }
        if (offers(AvailablePickerMode::range)) {
            auto* b = segmentButton(QStringLiteral("Range"), segments_);
            segmentGroup_->addButton(b, 1);
            row->addWidget(b, 1);
        }
        // Any index other than 0 means the range. The lookup gives null if that mode has no
        // button, as when a list names one day twice.
        if (auto* current = segmentGroup_->button(viewIndex_ != 0 ? 1 : 0))
            current->setChecked(true);
        // idClicked comes from clicks only, so checking the current button above does not start
        // another rebuild.
        connect(segmentGroup_, &QButtonGroup::idClicked, this, [this](int id) { setViewIndex(id); });
        layout_->addWidget(segments_);
        chips_ = buildChips();
        layout_->addWidget(chips_);
        showRange = viewIndex_ != 0;
    }
    picker_ = new DatePickerWidget(showRange ? range : one, this);
    layout_->addWidget(picker_, 1);
}

QWidget* CombinedDatePickerPage::buildChips()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("fastDateChips"));
    auto* flow = new FlowLayout(box, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // An empty hidden box is returned rather than null, so callers can add it to the layout either
    // way.
    if (!options_.showFastDate) {
        box->hide();
        return box;
    }
    const auto given = options_.filters.value_or(
        std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year});
    // The helper decides the order of the chips, not the order in which the filters were given.
    for (FastDateFilter filter : dates::fastDateFiltersInChipOrder(given)) {
        auto* chip = chipButton(dates::fastDateFilterLabel(filter), box);
        // Today is read at the click, so a page left open past midnight still gives a span ending
        // on the current day.
        connect(chip, &QPushButton::clicked, this, [this, filter]() { rangeChanged(dates::fastDateRange(filter, dates::today())); });
        flow->addWidget(chip);
    }
    return box;
}

// Both callbacks must be set, or the chip does nothing. onSelected_ goes first so that the owner
// has stored the span before the second callback, which may commit it and close the editor around
// this page.
void CombinedDatePickerPage::rangeChanged(const std::vector<QDateTime>& dates)
{
    if (!onSelected_ || !options_.onDateFrameSelected)
        return;
    PickedDates picked(dates.begin(), dates.end());
    onSelected_(picked);
    options_.onDateFrameSelected(dates);
}

} // namespace olp
