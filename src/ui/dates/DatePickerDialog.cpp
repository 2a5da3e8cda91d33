/*
 * Shows the month picker in a dialog over a window and delivers the outcome as a future. Taps in
 * the grid go through handleDayChanged into choice_, and refresh() redraws the pager and header
 * from it and switches "Done" on or off. The buttons first settle result_ and then close the
 * surrounding BarrierDialog, whose finished signal makes open() resolve the future from result_.
 * The two free functions at the end only prepare the inputs for one day or for a range.
 */
#include "ui/dates/DatePickerDialog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Accessibility.h"
#include "ui/dates/DatePickerHeader.h"
#include "ui/dates/MonthPicker.h"
#include "ui/dates/PickerStyle.h"
#include "ui/widgets/BarrierDialog.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {
// A QPointer clears itself when the content is destroyed, so current() gives null afterwards and
// not a dangling pointer. Opening another dialog overwrites it.
QPointer<DatePickerDialog>& openDatePickerDialog()
{
    static QPointer<DatePickerDialog> dialog;
    return dialog;
}
} // namespace

DatePickerDialog::DatePickerDialog(const Inputs& inputs, QWidget* parent)
    : QWidget(parent), inputs_(inputs), choice_{inputs.initialStart, inputs.initialEnd}
{
    setObjectName(QStringLiteral("datePickerDialog"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 0);
    cancel_ = pickerstyle::barButton(QStringLiteral("Cancel"), bar);
    cancel_->setObjectName(QStringLiteral("datePickerCancel"));
    done_ = pickerstyle::barButton(QStringLiteral("Done"), bar);
    done_->setObjectName(QStringLiteral("datePickerDone"));
    connect(cancel_, &QPushButton::clicked, this, &DatePickerDialog::handleCancel);
    connect(done_, &QPushButton::clicked, this, &DatePickerDialog::handleOk);
    row->addWidget(cancel_);
    row->addStretch(1);
    row->addWidget(done_);
    col->addWidget(bar);
    col->addSpacing(16);
    monthPicker_ = new MonthPicker(monthInputs(), this);
    col->addWidget(monthPicker_);
    col->addSpacing(16);
    header_ = new DatePickerHeader(this);
    col->addWidget(header_);
    col->addStretch(1);
    refresh();
}

// Works only while the content is a direct child of a BarrierDialog. Without such a parent it
// gives null, which is why the handlers test it before closing.
BarrierDialog* DatePickerDialog::dialog() const
{
    return qobject_cast<BarrierDialog*>(parentWidget());
}

DatePickerDialog* DatePickerDialog::current()
{
    return openDatePickerDialog().data();
}

MonthPickerInputs DatePickerDialog::monthInputs()
{
    return MonthPickerInputs::of(inputs_.mode, choice_, inputs_.earliestDate, inputs_.latestDate,
                                 [this](const PickedDates& picked) { handleDayChanged(picked); });
}

void DatePickerDialog::refresh()
{
    monthPicker_->setInputs(monthInputs());
    header_->setSelection(inputs_.mode, choice_.start, choice_.end);
    // A range with only its first day, say 6 March and no end, keeps "Done" off until an end is
    // chosen.
    pickerstyle::setBarButtonEnabled(done_, choice_.start.isValid() && choice_.end.has_value());
}

void DatePickerDialog::handleDayChanged(const PickedDates& picked)
{
    choice_ = dates::applyPicked(inputs_.mode, choice_, picked);
    refresh();
}

void DatePickerDialog::handleOk()
{
    // Repeats the check for the end because this method is public and can be called without the
    // button.
    if (!choice_.end)
        return;
    // Stored before accept(), because the finished handler in open() reads result_; set
    // afterwards, it could come too late for the future.
    result_ = dates::doneResult(choice_);
    if (auto* d = dialog())
        d->accept();
}

void DatePickerDialog::handleCancel()
{
    result_.reset();
    if (auto* d = dialog())
        d->reject();
}

// Speaks the start and then the end, if there is one. The flag makes a second call silent.
void DatePickerDialog::announceOpening()
{
    if (announced_)
        return;
    announced_ = true;
    announceForAccessibility(dates::fullDateText(choice_.start));
    if (choice_.end)
        announceForAccessibility(dates::fullDateText(*choice_.end));
}

void DatePickerDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(box, Qt::white);
}

rx::Future<std::optional<std::vector<QDateTime>>> DatePickerDialog::open(QWidget* context, const Inputs& inputs)
{
    // The content is made without a parent and handed to the BarrierDialog. The finished handler
    // is connected before present(), so no way of closing can be missed, and the dates are
    // announced only once the dialog has been presented.
    rx::Promise<std::optional<std::vector<QDateTime>>> result;
    auto* content = new DatePickerDialog(inputs);
    auto* dialog = new BarrierDialog(context, content, kSize);
    dialog->setObjectName(QStringLiteral("datePickerBarrier"));
    openDatePickerDialog() = content;
    QObject::connect(dialog, &BarrierDialog::finished, dialog, [result, content](int code) {
        // A list counts only with the Accepted code. Closing by any other code gives none,
        // whatever result_ holds.
        result.resolve(code == BarrierDialog::Accepted ? content->result_ : std::nullopt);
    });
    dialog->present();
    content->announceOpening();
    return result.future();
}

rx::Future<std::optional<QDateTime>> showDatePicker(QWidget* context, const QDateTime& earliestDate,
                                                    const QDateTime& initialDay, const QDateTime& latestDate)
{
    DatePickerDialog::Inputs in;
    in.mode = DatePickerMode::single_date;
    in.initialStart = initialDay;
    // The end is the moment of opening, so "Done" is always enabled and the dialog opens
    // on the current month.
    in.initialEnd = platform().clock().now();
    in.earliestDate = earliestDate;
    in.latestDate = latestDate;
    // The dialog answers with a list in both modes; here only its first date, the start, is
    // wanted. The end set above is dropped, and a missing or empty list becomes none.
    return DatePickerDialog::open(context, in).map([](const std::optional<std::vector<QDateTime>>& list) {
        return list && !list->empty() ? std::optional<QDateTime>(list->front()) : std::nullopt;
    });
}

rx::Future<std::optional<std::vector<QDateTime>>> showDateRangePicker(QWidget* context, const QDateTime& earliestDate,
                                                                      const QDateTime& initialStart,
                                                                      const std::optional<QDateTime>& initialEnd,
                                                                      const QDateTime& latestDate)
{
    DatePickerDialog::Inputs in;
    in.mode = DatePickerMode::date_range;
    in.initialStart = initialStart;
    // May be empty: the dialog then opens with "Done" disabled until the user completes the range.
    in.initialEnd = initialEnd;
    in.earliestDate = earliestDate;
    in.latestDate = latestDate;
    return DatePickerDialog::open(context, in);
}

} // namespace olp
