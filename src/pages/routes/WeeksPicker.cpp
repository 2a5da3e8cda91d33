/*
 * Lists the week counts in a scrolling column and writes the tapped one straight to the schedules
 * bloc before popping the page. The back button leaves the bloc untouched.
 */
#include "pages/routes/WeeksPicker.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/routes/SchedulesBloc.h"
#include "ui/Navigator.h"

namespace olp {

WeeksPicker::WeeksPicker(std::shared_ptr<SchedulesBloc> schedules, int weeks, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weeksPicker"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; padding: 8px; }"));
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    col->addWidget(back);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    // The grey shows through the 1 pixel spacing between the white rows and so draws the
    // separators.
    list->setStyleSheet(QStringLiteral("background: #EEEEEE;"));
    auto* rows = new QVBoxLayout(list);
    rows->setSpacing(1);
    // A current value outside 1 to 24 simply leaves every row unchecked.
    for (int n = 1; n <= 24; ++n) {
        const QString text = n == 1 ? QStringLiteral("1 week") : QStringLiteral("%1 weeks").arg(n);
        auto* row = new QPushButton(n == weeks ? text + QStringLiteral("   ✓") : text);
        row->setObjectName(QStringLiteral("weeks%1").arg(n));
        row->setMinimumHeight(45);
        row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; font-size: 18px; text-align: left; padding: 0 12px; }"));
        // Each handler holds the shared pointer, which keeps the bloc alive as long as the row.
        // Tapping the checked row sets the same count again.
        connect(row, &QPushButton::clicked, this, [this, schedules, n]() {
            schedules->changeWeeksInRotation(n);
            if (Navigator* nav = Navigator::of(this))
                nav->pop();
        });
        rows->addWidget(row);
    }
    // The scroll area takes ownership of the list here.
    scroll->setWidget(list);
    col->addWidget(scroll, 1);
}

} // namespace olp
