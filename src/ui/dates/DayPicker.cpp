/*
 * Lays out one month as a title, a row of weekday letters and a button for each day, and reports
 * taps on the days. The look of each cell is worked out from selection_ by the functions in dates.
 * A tap does not change selection_: it sends a new list to the owner, and the grid changes only
 * when setSelection() brings the answer back. The month is fixed at construction.
 */
#include "ui/dates/DayPicker.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "ui/dates/PickerStyle.h"

namespace olp {

DayPickerCell::DayPickerCell(QDate day, QWidget* parent) : QAbstractButton(parent), day_(day)
{
    setText(QString::number(day.day()));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The screen reader reads the day number and the whole date; start and end are "checked".
    setAccessibleName(QString::number(day.day()) + QStringLiteral(", ") + dates::fullDateText(dates::dayValue(day)));
    setCheckable(true);
}

void DayPickerCell::setLook(dates::DayLook look, bool disabled)
{
    look_ = look;
    setEnabled(!disabled);
    setCursor(disabled ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The checked state is there for the screen reader; paintEvent draws from look_ alone.
    setChecked(look == dates::DayLook::startCircle || look == dates::DayLook::startBand || look == dates::DayLook::endBand);
    update();
}

void DayPickerCell::paintEvent(QPaintEvent*)
{
    using dates::DayLook;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const QColor accent = pickerstyle::accent();
    // Half the height makes the outer side a full half circle, up to 50: a cell 42 high gets 21.
    const double radius = std::min(50.0, r.height() / 2.0);
    p.setPen(Qt::NoPen);
    switch (look_) {
    case DayLook::startCircle: {
        p.setBrush(accent);
        const double d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        break;
    }
    case DayLook::startBand:
    case DayLook::endBand: {
        // A rounded side toward the outside of the range, a square side toward its inside.
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        const QRectF square = look_ == DayLook::startBand ? QRectF(r.center().x(), r.top(), r.width() / 2, r.height())
                                                         : QRectF(r.left(), r.top(), r.width() / 2, r.height());
        path.addRect(square);
        // The square half overlaps the rounded shape. Under the default odd-even rule the overlap
        // would stay unpainted; with the winding rule both merge into one solid band.
        path.setFillRule(Qt::WindingFill);
        p.fillPath(path.simplified(), accent);
        break;
    }
    case DayLook::inside:
        p.fillRect(r, pickerstyle::insideBand());
        break;
    default: break;
    }
    const TextStyle style = pickerstyle::dayText(look_);
    p.setFont(style.font);
    p.setPen(style.color);
    p.drawText(r, Qt::AlignCenter, text());
}

DayPicker::DayPicker(const dates::DaySelection& selection, const QDateTime& shownMonth,
                     std::function<void(const PickedDates&)> onDaysPicked, QWidget* parent)
    : QWidget(parent), selection_(selection), shownMonth_(shownMonth), onDaysPicked_(std::move(onDaysPicked))
{
    setObjectName(QStringLiteral("dayPicker"));
    // Any day of the month will do as input: 17 March becomes 1 March.
    const QDate month(shownMonth.date().year(), shownMonth.date().month(), 1);
    title_ = new QLabel(dates::monthYearText(dates::localMidnight(month)), this);
    title_->setAlignment(Qt::AlignCenter);
    pickerstyle::monthTitle().applyTo(title_);
    title_->setAccessibleName(QString()); // the arrows and cells say the month already

    static const char* const kLetters[] = {"S", "M", "T", "W", "T", "F", "S"};
    for (const char* letter : kLetters) {
        auto* h = new QLabel(QString::fromLatin1(letter), this);
        h->setAlignment(Qt::AlignCenter);
        pickerstyle::weekdayLetter().applyTo(h);
        headers_.push_back(h);
    }
    // The number of empty places before day 1 in a week that starts on Sunday.
    offset_ = dates::firstDayOffset(month.year(), month.month());
    const int days = dates::daysInMonth(month.year(), month.month());
    for (int d = 1; d <= days; ++d) {
        auto* c = new DayPickerCell(QDate(month.year(), month.month(), d), this);
        connect(c, &QAbstractButton::clicked, this, [this, c]() {
            // A checkable button has already flipped its mark when clicked arrives. Flipping it
            // back leaves the mark as setLook() set it, even if the owner ignores the tap.
            c->setChecked(!c->isChecked()); // the look decides the mark, not the click
            tap(c->day());
        });
        cells_.push_back(c);
    }
    refresh();
}

void DayPicker::setSelection(const dates::DaySelection& selection)
{
    selection_ = selection;
    refresh();
}

// Days count from 1 and the vector from 0, so day 1 is cells_[0]. Day 0, or day 31 in a month of
// 30, gives null.
DayPickerCell* DayPicker::cell(int day) const
{
    if (day < 1 || day > static_cast<int>(cells_.size()))
        return nullptr;
    return cells_[static_cast<std::size_t>(day - 1)];
}

QString DayPicker::title() const
{
    return title_->text();
}

void DayPicker::refresh()
{
    for (auto* c : cells_) {
        const auto flags = dates::dayFlags(c->day(), selection_);
        c->setLook(dates::dayLook(flags), flags.disabled);
    }
}

void DayPicker::tap(QDate day)
{
    // Worked out afresh from the current selection_, so a disabled day reports nothing whatever
    // state its button is in.
    const auto flags = dates::dayFlags(day, selection_);
    if (flags.disabled)
        return;
    if (onDaysPicked_)
        onDaysPicked_(dates::tapResult(day, selection_));
}

void DayPicker::resizeEvent(QResizeEvent*)
{
    constexpr int kPad = 8;
    constexpr int kTitle = 42;
    title_->setGeometry(kPad, 0, width() - 2 * kPad, kTitle);
    const double cellW = (width() - 2.0 * kPad) / 7.0;
    // Seven rows share the height: one of letters and up to six of days. At a height of 300 a row
    // gets 258 / 7, about 36.9; from 336 on it stays at 42.
    const double rowH = std::min(42.0, (height() - kTitle) / 7.0);
    auto place = [&](QWidget* w, int index) {
        const int row = index / 7, col = index % 7;
        // Both edges are rounded from the same formula, so each cell begins exactly where its
        // neighbour ends and a range shows no gaps. At a width of 400 the first column runs from 8
        // to 62 and the second from 62 to 117.
        const int x0 = kPad + static_cast<int>(col * cellW), x1 = kPad + static_cast<int>((col + 1) * cellW);
        const int y0 = kTitle + static_cast<int>(row * rowH), y1 = kTitle + static_cast<int>((row + 1) * rowH);
        w->setGeometry(x0, y0, x1 - x0, y1 - y0);
    };
    for (int i = 0; i < 7; ++i)
        place(headers_[static_cast<std::size_t>(i)], i);
    // The 7 skips the row of letters. With an offset of 3, day 1 has index 10, which is row 1,
    // column 3; with an offset of 6, day 31 has index 43, in row 6, the last one.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        place(cells_[i], 7 + offset_ + static_cast<int>(i));
}

} // namespace olp
