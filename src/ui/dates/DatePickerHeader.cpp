/*
 * Shows the chosen dates as text in two columns, the start on the left and the end on the right.
 * The labels are made once in the constructor; setSelection() then only rewrites their texts, and
 * the owner calls it after each change of its choice.
 */
#include "ui/dates/DatePickerHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dates/PickerStyle.h"

namespace olp {

DatePickerHeader::DatePickerHeader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("datePickerHeader"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    left_ = makeColumn(Qt::AlignLeft);
    right_ = makeColumn(Qt::AlignRight);
    row->addWidget(left_.box, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(right_.box, 0, Qt::AlignRight | Qt::AlignTop);
}

DatePickerHeader::Column DatePickerHeader::makeColumn(Qt::Alignment alignment)
{
    Column c;
    c.box = new QWidget(this);
    auto* col = new QVBoxLayout(c.box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // Each line is a white surface with 8 of padding left and right; it has no action.
    auto line = [&](const TextStyle& style, bool selected) {
        auto* l = new QLabel(c.box);
        style.applyTo(l);
        l->setContentsMargins(8, 0, 8, 0);
        // 1.4 times the font size, rounded to the nearest pixel: a 17 pixel font gives 23.8, so
        // 24. The height also holds for an empty line.
        l->setMinimumHeight(static_cast<int>(style.font.pixelSize() * 1.4 + 0.5));
        l->setAlignment(alignment | Qt::AlignVCenter);
        l->setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
        col->addWidget(l, 0, alignment);
        return l;
    };
    c.year = line(pickerstyle::headerYear(), false);
    c.day = line(pickerstyle::headerDay(), true);
    return c;
}

// Without a date the labels stay in place and only their texts are cleared. A screen reader gets
// the full date instead of the shortened one on show.
void DatePickerHeader::show(Column& column, const std::optional<QDateTime>& date)
{
    column.year->setText(date ? dates::yearText(*date) : QString());
    column.day->setText(date ? dates::mediumDateText(*date) : QString());
    column.year->setAccessibleName(column.year->text());
    column.day->setAccessibleName(date ? dates::fullDateText(*date) : QString());
}

void DatePickerHeader::setSelection(DatePickerMode mode, const QDateTime& start, const std::optional<QDateTime>& end)
{
    show(left_, start);
    // An end can be present in single-date mode as well; the mode check keeps it off the screen.
    show(right_, mode == DatePickerMode::date_range ? end : std::nullopt);
}

QStringList DatePickerHeader::leftTexts() const
{
    return {left_.year->text(), left_.day->text()};
}

QStringList DatePickerHeader::rightTexts() const
{
    return {right_.year->text(), right_.day->text()};
}

} // namespace olp
