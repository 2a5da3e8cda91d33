/*
 * Builds a read-only month calendar whose day cells are drawn by a callback that asks isMarked
 * about each day. The items and the two bounds are taken at construction and have no setter, so a
 * different range needs a new page. The decision whether an item falls on a day belongs to the
 * schedule rules, not to this widget.
 */
#include "pages/routes/SchedulePreviewPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Navigator.h"
#include "ui/dates/Calendar.h"

namespace olp {

SchedulePreviewPage::SchedulePreviewPage(UIScheduleItemList schedules, QDateTime start, QDateTime end, QWidget* parent)
    : QWidget(parent), schedules_(std::move(schedules)), start_(std::move(start)), end_(std::move(end))
{
    setObjectName(QStringLiteral("schedulePreviewPage"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#schedulePreviewPage { background: white; }"));
    auto* col = new QVBoxLayout(this);
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setObjectName(QStringLiteral("previewBack"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; padding: 8px; }"));
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    col->addWidget(back);
    // Selection wins over a mark: a selected day is red even when an item falls on it. A marked
    // day is dark grey inside the shown month and light grey outside it.
    calendar_ = new Calendar({}, [this](const QDateTime& day, bool selected, bool inMonth) -> QWidget* {
        auto* label = new QLabel(QString::number(day.date().day()));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(32, 32);
        QString fill = QStringLiteral("white");
        QString color = QStringLiteral("black");
        if (selected) {
            fill = QStringLiteral("#DB2800");
            color = QStringLiteral("white");
        } else if (isMarked(day.date())) {
            fill = inMonth ? QStringLiteral("#616161") : QStringLiteral("#BDBDBD");
        }
        // The radius is half of the fixed 32 pixel size, which makes the cell a circle.
        label->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 16px;").arg(fill, color));
        return label;
    });
    calendar_->setFixedHeight(300);
    col->addWidget(calendar_);
    col->addStretch(1);
}

// The first matching item settles the answer; null items are skipped, and an empty list marks
// nothing.
bool SchedulePreviewPage::isMarked(const QDate& day) const
{
    for (const auto& item : schedules_)
        if (item && schedulerules::previewMarks(*item, day, start_, end_))
            return true;
    return false;
}

} // namespace olp
