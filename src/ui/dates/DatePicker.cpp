/*
 * Builds the inline month picker and the white box that can also run it as a page. A list from the
 * grid reaches handleDayChanged, is merged into choice_, and refresh() hands the result back down
 * to the month pager and the header before the owner is told. "Done" and the back arrow both leave
 * through onClose, with a list or with none. DatePickerWidget fills in missing dates and decides
 * whether a rebuild keeps the picker or replaces it; push() turns onClose into a future for the
 * caller.
 */
#include "ui/dates/DatePicker.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerHeader.h"
#include "ui/dates/MonthPicker.h"
#include "ui/dates/PickerStyle.h"
#include "utils/platform/Platform.h"

namespace olp {

// choice_ is built from inputs_, not from the parameter, which has been moved from by then;
// inputs_ is declared first, so it is ready.
DatePicker::DatePicker(DatePickerInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), choice_{inputs_.initialStart, inputs_.initialEnd}
{
    setObjectName(QStringLiteral("datePicker"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    if (inputs_.standalone) {
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("datePickerBar"));
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 4, 4, 0);
        auto* back = new QToolButton(bar);
        back->setObjectName(QStringLiteral("datePickerBack"));
        back->setIcon(icons::icon(QStringLiteral("arrow_back")));
        back->setIconSize(QSize(24, 24));
        back->setAutoRaise(true);
        back->setCursor(Qt::PointingHandCursor);
        back->setAccessibleName(QStringLiteral("Back"));
        connect(back, &QToolButton::clicked, this, &DatePicker::handleCancel);
        auto* done = pickerstyle::barButton(QStringLiteral("Done"), bar);
        connect(done, &QPushButton::clicked, this, &DatePicker::handleOk);
        row->addWidget(back);
        row->addStretch(1);
        row->addWidget(done);
        col->addWidget(bar);
        back_ = back;
        done_ = done;
    }
    col->addSpacing(16);
    monthPicker_ = new MonthPicker(monthInputs(), this);
    col->addWidget(monthPicker_);
    col->addSpacing(16);
    header_ = new DatePickerHeader(this);
    col->addWidget(header_);
    col->addStretch(1);
    // Uses both monthPicker_ and header_, so it has to stay after both are made.
    refresh();
}

void DatePicker::setInputs(DatePickerInputs inputs)
{
    // Carried over so that inputs_ still tells what the picker opened on. choice_ is not touched:
    // with 10 March tapped, a rebuild that passes 1 March still shows 10 March.
    inputs.initialStart = inputs_.initialStart;
    inputs.initialEnd = inputs_.initialEnd;
    inputs.standalone = inputs_.standalone; // the bar is made once
    inputs_ = std::move(inputs);
    refresh();
}

MonthPickerInputs DatePicker::monthInputs()
{
    return MonthPickerInputs::of(inputs_.mode, choice_, inputs_.earliestDate, inputs_.latestDate,
                                 [this](const PickedDates& picked) { handleDayChanged(picked); });
}

void DatePicker::refresh()
{
    monthPicker_->setInputs(monthInputs());
    header_->setSelection(inputs_.mode, choice_.start, choice_.end);
}

// The choice and the view are updated before the owner is called, so an owner that reads
// selection() or calls setInputs() from its callback meets the new choice. It receives the list as
// the grid gave it, not the merged choice.
void DatePicker::handleDayChanged(const PickedDates& picked)
{
    // The short vibration of a tap exists on Android only; the desktop has none.
    choice_ = dates::applyPicked(inputs_.mode, choice_, picked);
    refresh();
    if (inputs_.onDaysPicked)
        inputs_.onDaysPicked(picked);
}

void DatePicker::handleOk()
{
    std::vector<QDateTime> result = dates::doneResult(choice_);
    // The choice may hold an end in this mode too, since resolve() passes one. With 6 March as
    // start and 10 March as end, only 6 March is handed over.
    if (inputs_.mode == DatePickerMode::single_date)
        result.resize(1);
    if (inputs_.onClose)
        inputs_.onClose(result);
}

// Passes no list at all, which the owner can tell from any picked list. The choice itself is not
// rolled back.
void DatePicker::handleCancel()
{
    if (inputs_.onClose)
        inputs_.onClose(std::nullopt);
}

DatePickerWidget::DatePickerWidget(DatePickerWidgetOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options))
{
    setObjectName(QStringLiteral("datePickerWidget"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    picker_ = new DatePicker(resolve(options_), this);
    layout_->addWidget(picker_);
}

DatePickerInputs DatePickerWidget::resolve(const DatePickerWidgetOptions& o) const
{
    // Read once, so the dates that default to it agree to the millisecond. With nothing given on 6
    // March 2026 the bounds are 6 March 2025 and 6 March 2027.
    const QDateTime now = platform().clock().now();
    DatePickerInputs in;
    in.mode = o.singleDate ? DatePickerMode::single_date : DatePickerMode::date_range;
    in.initialStart = o.initialStart.value_or(now);
    // A range opens as a one-day range at its start.
    in.initialEnd = o.singleDate ? o.initialEnd.value_or(now) : in.initialStart;
    in.earliestDate = o.earliestDate.value_or(now.addDays(-365));
    in.latestDate = o.latestDate.value_or(now.addDays(365));
    in.standalone = o.standalone;
    in.onDaysPicked = o.onDaysPicked;
    in.onClose = o.onClose;
    return in;
}

void DatePickerWidget::rebuild(DatePickerWidgetOptions options)
{
    // Has to be worked out before options_ is overwritten. A change of standalone also calls for a
    // new picker, because the bar is made only in the DatePicker constructor.
    const bool fresh = options.pickerKey != options_.pickerKey || options.standalone != options_.standalone;
    options_ = std::move(options);
    if (!fresh) {
        picker_->setInputs(resolve(options_));
        update();
        return;
    }
    // The new picker takes the old one's place in the layout. The old one is hidden at once but
    // deleted later, as this call may come from one of its own callbacks.
    auto* old = picker_;
    picker_ = new DatePicker(resolve(options_), this);
    delete layout_->replaceWidget(old, picker_); // the old widget's layout item is ours to free
    old->hide();
    old->deleteLater();
    update();
}

void DatePickerWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    const double radius = options_.standalone && !isMobile(this) ? 16.0 : 0.0;
    box.addRoundedRect(QRectF(rect()), radius, radius);
    p.fillPath(box, Qt::white);
}

rx::Future<PickerPageResult> DatePickerWidget::push(QWidget* context, DatePickerWidgetOptions options)
{
    rx::Promise<PickerPageResult> result;
    Navigator* navigator = Navigator::of(context);
    if (!navigator) {
        result.resolve(std::nullopt);
        return result.future();
    }
    // The page needs the bar, whose buttons call onClose. An onClose set by the caller is replaced
    // below; the future takes its place.
    options.standalone = true;
    // The handler must be in the options before the widget exists, so it shares this slot, which
    // is filled right after construction and turns null if the page is destroyed.
    auto page = std::make_shared<QPointer<DatePickerWidget>>();
    options.onClose = [result, page, navigator = QPointer<Navigator>(navigator)](const PickerPageResult& picked) {
        if (result.isDone())
            return;
        // Pops only while this page is on top; otherwise the pop would take away some other page.
        if (navigator && *page && navigator->top() == page->data())
            navigator->pop();
        result.resolve(picked);
    };
    auto* widget = new DatePickerWidget(std::move(options));
    *page = widget;
    // A page closed some other way (the navigator's own back) ends without a result.
    QObject::connect(widget, &QObject::destroyed, [result]() { result.resolve(std::nullopt); });
    navigator->push(widget);
    return result.future();
}

} // namespace olp
