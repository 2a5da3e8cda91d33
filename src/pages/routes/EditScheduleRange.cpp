/*
 * Edits a copy of one schedule range, range_, and gives it to onDone_ once both dates are present.
 * The constructor builds the rows and ends in refresh(), which draws them from range_; the setters
 * write to range_ and call refresh() again, so the rows follow the data. Taps on the date and kind
 * rows open pickers that answer later, so their callbacks check a QPointer before touching the
 * editor. Closing the page after Done or Remove is left to the two callbacks; only the back button
 * pops it from here.
 */
#include "pages/routes/EditScheduleRange.h"

#include <algorithm>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/CalendarEditRules.h"
#include "pages/routes/ScheduleRangeFormRules.h"
#include "pages/routes/ScheduleRangeKindPicker.h"
#include "ui/Navigator.h"
#include "ui/animations/ShakeWidget.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// Each case returns a complete style sheet, so setting the plain one again also takes away the red
// line and text.
QString rangeRowStyle(bool missing = false)
{
    return missing ? QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #DB2800; background: white; text-align: left;"
                                    " font-size: 18px; color: #DB2800; padding: 10px 12px; }")
                   : QStringLiteral("QPushButton { border: none; background: white; text-align: left; font-size: 18px; color: black;"
                                    " padding: 10px 12px; }");
}

} // namespace

// range is copied into range_, so the caller's object stays as it was whatever happens in the
// editor.
EditScheduleRange::EditScheduleRange(const routes::ScheduleRange& range, std::function<void(const routes::ScheduleRange&)> onDone,
                                     std::function<void()> onRemove, QWidget* parent)
    : QWidget(parent), range_(range), onDone_(std::move(onDone)), onRemove_(std::move(onRemove))
{
    setObjectName(QStringLiteral("editScheduleRange"));
    // A plain child widget paints no background of its own; without this, whatever lies beneath
    // the page would show through.
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 8, 12, 12);
    auto* back = new QPushButton(QStringLiteral("‹"), this);
    back->setObjectName(QStringLiteral("rangeEditorBack"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; }"));
    QPointer<EditScheduleRange> self(this);
    // Going back calls neither onDone_ nor onRemove_, so the changes made to range_ are dropped.
    connect(back, &QPushButton::clicked, this, [self]() {
        if (Navigator* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    });
    col->addWidget(back, 0, Qt::AlignLeft);
    auto* form = new QWidget();
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    start_ = new QPushButton(form);
    start_->setObjectName(QStringLiteral("rangeStart"));
    end_ = new QPushButton(form);
    end_->setObjectName(QStringLiteral("rangeEnd"));
    kind_ = new QPushButton(form);
    kind_->setObjectName(QStringLiteral("rangeKind"));
    for (auto* b : {start_, end_, kind_})
        b->setCursor(Qt::PointingHandCursor);
    // A day still missing when "Done" is tapped shakes its row (half a second, 20 pixels).
    startShake_ = new ShakeWidget(start_, false, 500, 20.0, QEasingCurve(QEasingCurve::OutBounce), form);
    endShake_ = new ShakeWidget(end_, false, 500, 20.0, QEasingCurve(QEasingCurve::OutBounce), form);
    rows->addWidget(startShake_);
    rows->addWidget(endShake_);
    rows->addWidget(kind_);
    // The kind row is never marked as missing, so it gets its style once here and refresh()
    // changes only its text.
    kind_->setStyleSheet(rangeRowStyle());
    connect(start_, &QPushButton::clicked, this, [this]() { pickDay(true); });
    connect(end_, &QPushButton::clicked, this, [this]() { pickDay(false); });
    connect(kind_, &QPushButton::clicked, this, [this, self]() {
        auto* picker = new ScheduleRangeKindPicker(range_.kind(), [self](routes::ScheduleRangeKind k) {
            if (self)
                self->setKind(k);
        });
        // The picker has no parent until a navigator takes it; with none found it must be deleted
        // here or it would leak.
        if (Navigator* nav = Navigator::of(this))
            nav->push(picker);
        else
            delete picker;
    });
    adjustmentRow_ = new QWidget(form);
    auto* adjLine = new QHBoxLayout(adjustmentRow_);
    adjLine->setContentsMargins(12, 4, 12, 4);
    adjLine->addWidget(ZizidTheme::label(QStringLiteral("Adjustment"), ZizidTheme::bodyText(17, 400, Qt::black), adjustmentRow_));
    adjustment_ = new QLineEdit(editrules::adjustmentText(range_.pick_order_adjustment().adjustment()), adjustmentRow_);
    adjustment_->setObjectName(QStringLiteral("rangeAdjustment"));
    adjustment_->setStyleSheet(QStringLiteral("QLineEdit { font-size: 17px; font-weight: 500; color: black; }"));
    adjLine->addWidget(adjustment_, 1);
    adjLine->addWidget(ZizidTheme::label(QStringLiteral("%"), ZizidTheme::bodyText(17, 500, Qt::black), adjustmentRow_));
    // Connected after the field got its first text, so merely opening the editor writes nothing.
    // The mutable_ call creates the adjustment message when it is absent, which would otherwise
    // happen for a holiday too.
    connect(adjustment_, &QLineEdit::textChanged, this, [this](const QString& text) {
        range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(editrules::parsedAdjustment(text)));
    });
    rows->addWidget(adjustmentRow_);
    col->addWidget(new ZizidCard(form, ZizidCardStyle{}));
    auto* buttons = new QHBoxLayout();
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setObjectName(QStringLiteral("rangeEditorDone"));
    remove_ = new QPushButton(QStringLiteral("Remove"), this);
    remove_->setObjectName(QStringLiteral("rangeEditorRemove"));
    done_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 4px;"
                                                           " font-size: 16px; padding: 8px 24px; }")));
    remove_->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #DB2800; border: 1px solid #DB2800; border-radius: 4px;"
                                          " font-size: 16px; padding: 8px 24px; }"));
    connect(done_, &QPushButton::clicked, this, [this]() { done(); });
    connect(remove_, &QPushButton::clicked, this, [this]() {
        if (onRemove_)
            onRemove_();
    });
    buttons->addWidget(done_);
    buttons->addWidget(remove_);
    col->addLayout(buttons);
    col->addStretch(1);
    // Has to come last: refresh() uses all three rows and adjustmentRow_, which must exist by
    // then.
    refresh();
}

void EditScheduleRange::refresh()
{
    // An unset date reads as 0 seconds, so zero and anything below count as missing.
    const bool noStart = range_.start_at().seconds() <= 0;
    const bool noEnd = range_.end_at().seconds() <= 0;
    start_->setText(rangeform::dayText(range_.start_at(), QStringLiteral("Start at")) + QStringLiteral("  ›"));
    end_->setText(rangeform::dayText(range_.end_at(), QStringLiteral("End at")) + QStringLiteral("  ›"));
    // triedDone_ keeps a new range free of red until the first "Done"; after that a row turns
    // plain as soon as its date is set.
    start_->setStyleSheet(rangeRowStyle(triedDone_ && noStart));
    end_->setStyleSheet(rangeRowStyle(triedDone_ && noEnd));
    kind_->setText(QStringLiteral("Kind:  ") + rangeform::kindName(range_.kind()) + QStringLiteral("  ›"));
    adjustmentRow_->setVisible(range_.kind() == routes::PickOrderAdjustment);
}

void EditScheduleRange::setStart(const QDateTime& day)
{
    // Neither setter compares the two dates; their order comes from the limits pickDay() gives the
    // picker. Midnight UTC on 1 March 2024 is stored as 1709251200.
    range_.mutable_start_at()->set_seconds(day.toSecsSinceEpoch());
    refresh();
}

void EditScheduleRange::setEnd(const QDateTime& day)
{
    range_.mutable_end_at()->set_seconds(day.toSecsSinceEpoch());
    refresh();
}

void EditScheduleRange::setKind(routes::ScheduleRangeKind kind)
{
    range_.set_kind(kind);
    // mutable_holiday() is called for its effect alone: it makes the empty holiday message
    // present. Any other kind takes the adjustment from the text field, which keeps its text while
    // its row is hidden, so switching to Holiday and back restores the typed percentage.
    if (kind == routes::Holiday)
        range_.mutable_holiday();
    else
        range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(editrules::parsedAdjustment(adjustment_->text())));
    refresh();
}

bool EditScheduleRange::done()
{
    // Set before refresh(), so the missing rows turn red in this same call.
    triedDone_ = true;
    refresh();
    const bool noStart = range_.start_at().seconds() <= 0;
    const bool noEnd = range_.end_at().seconds() <= 0;
    if (noStart)
        startShake_->rebuild(true);
    if (noEnd)
        endShake_->rebuild(true);
    // The return comes after both checks, so a range with neither date shakes both rows at once.
    if (noStart || noEnd)
        return false;
    // The callback may close this editor, so no member is used after it.
    if (onDone_)
        onDone_(range_);
    return true;
}

void EditScheduleRange::pickDay(bool start)
{
    // Days are built and read back in UTC. Read in a zone behind UTC, 1709251200 would show as 29
    // February instead of 1 March.
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    const auto& at = start ? range_.start_at() : range_.end_at();
    const QDateTime initial = at.seconds() > 0 ? QDateTime::fromSecsSinceEpoch(at.seconds(), Qt::UTC) : today;
    // The start stays on or before the end.
    QDateTime earliest = today.addYears(-5);
    QDateTime latest = today.addYears(5);
    // The other date, when set, replaces one side of the ten-year window: with an end on 10 May
    // the start picker stops at 10 May.
    if (start && range_.end_at().seconds() > 0)
        latest = QDateTime::fromSecsSinceEpoch(range_.end_at().seconds(), Qt::UTC);
    if (!start && range_.start_at().seconds() > 0)
        earliest = QDateTime::fromSecsSinceEpoch(range_.start_at().seconds(), Qt::UTC);
    QPointer<EditScheduleRange> self(this);
    // The first day shown must lie within the limits: with no start, an end on 10 May and today 20
    // May, it becomes 10 May. An empty answer changes nothing.
    showDatePicker(this, earliest, std::clamp(initial, earliest, latest), latest).then([self, start](const std::optional<QDateTime>& day) {
        if (!self || !day)
            return;
        start ? self->setStart(*day) : self->setEnd(*day);
    });
}

} // namespace olp
