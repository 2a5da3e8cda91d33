/*
 * Offers the range kinds as buttons, reports the tapped one through a callback and pops the page.
 * The back button pops without reporting, so the caller's kind stays as it was.
 */
#include "pages/routes/ScheduleRangeKindPicker.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/routes/ScheduleRangeFormRules.h"
#include "ui/Navigator.h"

namespace olp {

ScheduleRangeKindPicker::ScheduleRangeKindPicker(routes::ScheduleRangeKind kind, std::function<void(routes::ScheduleRangeKind)> onChanged,
                                                 QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scheduleRangeKindPicker"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(1);
    auto* back = new QPushButton(QStringLiteral("‹"), this);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; text-align: left; }"));
    // Guards the handlers against the page being destroyed before they look for its Navigator.
    QPointer<ScheduleRangeKindPicker> self(this);
    connect(back, &QPushButton::clicked, this, [self]() {
        if (Navigator* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    });
    col->addWidget(back);
    col->addSpacing(16);
    // This order fixes the positions in entries_, which entry() relies on: PickOrderAdjustment at
    // 0, Holiday at 1.
    for (const auto k : {routes::PickOrderAdjustment, routes::Holiday}) {
        auto* entry = new QPushButton(rangeform::kindName(k) + (k == kind ? QStringLiteral("   ✓") : QString()), this);
        entry->setFixedHeight(45);
        entry->setStyleSheet(rangeform::rowStyleSheet());
        connect(entry, &QPushButton::clicked, this, [self, onChanged, k]() {
            // The kind is reported before the page closes, and self is tested only afterwards
            // because the callback may itself have removed the page. Tapping the checked kind
            // reports it too.
            if (onChanged)
                onChanged(k);
            if (Navigator* nav = self ? Navigator::of(self) : nullptr)
                nav->pop();
        });
        entries_.push_back(entry);
        col->addWidget(entry);
    }
    col->addStretch(1);
}

// Any kind but Holiday gives the first button.
QPushButton* ScheduleRangeKindPicker::entry(routes::ScheduleRangeKind kind) const
{
    return entries_[kind == routes::Holiday ? 1 : 0];
}

} // namespace olp
