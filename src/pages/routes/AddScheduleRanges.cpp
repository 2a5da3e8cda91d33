/*
 * Edits one schedule range in a form that is shared by stops and point-of-sale rows; the two
 * factories differ only in the lines naming the targets. range_ is the single source of truth: the
 * setters write to it and refresh() copies it back to the rows. Days and kinds are picked
 * elsewhere and come back later through callbacks that check the form still exists. done() checks
 * the range before handing it on.
 */
#include "pages/routes/AddScheduleRanges.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/CalendarEditRules.h"
#include "models/UIPos.h"
#include "pages/routes/ScheduleRangeFormRules.h"
#include "pages/routes/ScheduleRangeKindPicker.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// Null stops are skipped. A stop titled "Harbour" with three points of sale gives the line
// "Harbour (3 POS)".
AddScheduleRanges* AddScheduleRanges::forStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops, OnDone onDone,
                                               QWidget* parent)
{
    QStringList lines;
    for (const auto& s : stops)
        if (s)
            lines << QString::fromStdString(s->customerLocation.title()) + QStringLiteral(" (") + QString::number(s->poses().size())
                         + QStringLiteral(" POS)");
    return new AddScheduleRanges(lines, std::move(onDone), parent);
}

// Rows that are null or have no point of sale are skipped; the others are named by code.
AddScheduleRanges* AddScheduleRanges::forPoses(const std::vector<std::shared_ptr<SchedulePos1>>& rows, OnDone onDone, QWidget* parent)
{
    QStringList lines;
    for (const auto& r : rows)
        if (r && r->pos)
            lines << r->pos->code;
    return new AddScheduleRanges(lines, std::move(onDone), parent);
}

AddScheduleRanges::AddScheduleRanges(const QStringList& targets, OnDone onDone, QWidget* parent)
    : QWidget(parent), onDone_(std::move(onDone))
{
    setObjectName(QStringLiteral("addScheduleRanges"));
    // Set before refresh() at the end, so the form opens with the adjustment row visible.
    range_.set_kind(routes::PickOrderAdjustment);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    for (const auto& t : targets)
        col->addWidget(ZizidTheme::label(t, ZizidTheme::bodyText(16, 500, Qt::black), this));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    col->addWidget(line);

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
    for (auto* b : {start_, end_, kind_}) {
        b->setStyleSheet(rangeform::rowStyleSheet());
        b->setCursor(Qt::PointingHandCursor);
        rows->addWidget(b);
    }
    connect(start_, &QPushButton::clicked, this, [this]() { pickDay(true); });
    connect(end_, &QPushButton::clicked, this, [this]() { pickDay(false); });
    connect(kind_, &QPushButton::clicked, this, [this]() {
        // The picker lives in the navigator and may call back after this form is gone, so it holds
        // a guarded pointer.
        QPointer<AddScheduleRanges> self(this);
        auto* picker = new ScheduleRangeKindPicker(range_.kind(), [self](routes::ScheduleRangeKind k) {
            if (self)
                self->setKind(k);
        });
        if (Navigator* nav = Navigator::of(this))
            nav->push(picker);
        else
            delete picker;
    });
    adjustmentRow_ = new QWidget(form);
    auto* adjLine = new QHBoxLayout(adjustmentRow_);
    adjLine->setContentsMargins(12, 4, 12, 4);
    adjustment_ = new QLineEdit(adjustmentRow_);
    adjustment_->setObjectName(QStringLiteral("rangeAdjustment"));
    adjustment_->setPlaceholderText(QStringLiteral("Adjustment"));
    adjustment_->setStyleSheet(QStringLiteral("QLineEdit { font-size: 17px; font-weight: 500; color: black; }"));
    adjLine->addWidget(adjustment_, 1);
    adjLine->addWidget(ZizidTheme::label(QStringLiteral("%"), ZizidTheme::bodyText(17, 500, Qt::black), adjustmentRow_));
    // Writes straight to range_ without refresh(), as no row text depends on the percentage.
    connect(adjustment_, &QLineEdit::textChanged, this,
            [this](const QString& text) { range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(rangeform::adjustmentOf(text))); });
    rows->addWidget(adjustmentRow_);
    ZizidCardStyle cardStyle;
    col->addWidget(new ZizidCard(form, cardStyle));
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kBrand)), this);
    error_->setObjectName(QStringLiteral("rangeError"));
    error_->setWordWrap(true);
    error_->hide();
    col->addWidget(error_);
    col->addStretch(1);
    // Comes last because refresh() uses the three buttons and the adjustment row.
    refresh();
}

// Leaves the text of the adjustment field alone, so switching kinds does not lose what was typed.
void AddScheduleRanges::refresh()
{
    start_->setText(rangeform::dayText(range_.start_at(), QStringLiteral("Start at")) + QStringLiteral("  ›"));
    end_->setText(rangeform::dayText(range_.end_at(), QStringLiteral("End at")) + QStringLiteral("  ›"));
    kind_->setText(QStringLiteral("Kind:  ") + rangeform::kindName(range_.kind()) + QStringLiteral("  ›"));
    adjustmentRow_->setVisible(range_.kind() == routes::PickOrderAdjustment);
}

// Stores whole seconds since the epoch: midnight UTC one day after the epoch becomes 86400. An
// error on display may no longer apply after the change, so it is hidden until done() checks
// again.
void AddScheduleRanges::setStart(const QDateTime& day)
{
    range_.mutable_start_at()->set_seconds(day.toSecsSinceEpoch());
    error_->hide();
    refresh();
}

void AddScheduleRanges::setEnd(const QDateTime& day)
{
    range_.mutable_end_at()->set_seconds(day.toSecsSinceEpoch());
    error_->hide();
    refresh();
}

// The mutable_ accessors mark the matching sub-message as present even if nothing is written into
// it. Going back to the adjustment takes the percentage from the field, which kept its text while
// hidden.
void AddScheduleRanges::setKind(routes::ScheduleRangeKind kind)
{
    range_.set_kind(kind);
    if (kind == routes::Holiday)
        range_.mutable_holiday();
    else
        range_.mutable_pick_order_adjustment()->set_adjustment(static_cast<float>(rangeform::adjustmentOf(adjustment_->text())));
    refresh();
}

void AddScheduleRanges::pickDay(bool start)
{
    // An unset day reads as the default message with 0 seconds, so 0 means "not chosen" and the
    // picker opens on today.
    const auto& at = start ? range_.start_at() : range_.end_at();
    // Takes the local calendar day but places it at midnight UTC, the zone in which stored seconds
    // are read back. Mixing zones could shift the day by one.
    const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    const QDateTime initial = at.seconds() > 0 ? QDateTime::fromSecsSinceEpoch(at.seconds(), Qt::UTC) : today;
    QPointer<AddScheduleRanges> self(this);
    showDatePicker(this, today.addYears(-5), initial, today.addYears(5)).then([self, start](const std::optional<QDateTime>& day) {
        // No day in the answer leaves the range as it was.
        if (!self || !day)
            return;
        start ? self->setStart(*day) : self->setEnd(*day);
    });
}

// Returns false and shows the reason while the range is invalid, without calling onDone_. True
// means the range passed the check, even if no callback was given.
bool AddScheduleRanges::done()
{
    if (const auto error = rangeform::rangeError(range_)) {
        error_->setText(*error);
        error_->show();
        return false;
    }
    if (onDone_)
        onDone_(range_);
    return true;
}

} // namespace olp
