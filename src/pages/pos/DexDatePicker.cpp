/*
 * Shows a day bar over a list of DEX reads and hands the tapped read to the caller. The chosen day
 * lives in the bloc: the arrows and the calendar only send a date there, and the label and the
 * list change when the bloc's streams emit. Each row carries an index into the local copy of the
 * reads, so the copy and the rows are replaced together.
 */
#include "pages/pos/DexDatePicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/pos/PosRules.h"
#include "models/Timestamps.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/DateText.h"
#include "utils/platform/Platform.h"

namespace olp {

DexDatePicker::DexDatePicker(std::shared_ptr<PointOfSalesBloc> poses, std::function<void(const dex::Dex&)> onPicked, QWidget* parent)
    : QWidget(parent), poses_(std::move(poses)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("dexDatePicker"));
    auto* column = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("dexDayBar"));
    bar->setFixedSize(170, 32);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(ZizidTheme::themed(QStringLiteral("#dexDayBar { background:$brand; border-radius:16px; } QPushButton { color:white; border:none; }")));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 0, 4, 0);
    auto* prev = new QPushButton(QStringLiteral("\u2039"), bar);
    prev->setObjectName(QStringLiteral("dexPrevDay"));
    auto* next = new QPushButton(QStringLiteral("\u203A"), bar);
    next->setObjectName(QStringLiteral("dexNextDay"));
    auto* day = new QPushButton(bar);
    day->setObjectName(QStringLiteral("dexDay"));
    day_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 600, QColor(Qt::white)), day);
    auto* dayLayout = new QHBoxLayout(day);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    dayLayout->addWidget(day_, 0, Qt::AlignCenter);
    row->addWidget(prev, 1);
    row->addWidget(day, 3);
    row->addWidget(next, 1);
    column->addWidget(bar, 0, Qt::AlignLeft);
    column->addSpacing(16);
    rows_ = new QWidget(this);
    list_ = new QVBoxLayout(rows_);
    list_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(rows_, 1);
    column->addStretch();
    connect(prev, &QPushButton::clicked, this, &DexDatePicker::previousDay);
    connect(next, &QPushButton::clicked, this, &DexDatePicker::nextDay);
    QPointer<DexDatePicker> self(this);
    connect(day, &QPushButton::clicked, this, [self]() {
        if (!self)
            return;
        // Held by its own shared pointer, so a date picked after this widget is gone still has a
        // bloc to go to.
        auto poses = self->poses_;
        const QDateTime now = platform().clock().now();
        const QDateTime shown = poses->selectedDexPickerDate().valueOr(now);
        // The calendar spans 365 days either side of now and opens on the selected day, or on now
        // if there is none. An empty result leaves the selection as it is.
        showDatePicker(self, now.addDays(-365), shown, now.addDays(365)).then([poses](const std::optional<QDateTime>& picked) {
            if (picked)
                poses->selectDexPickerDate(*picked);
        });
    });
    poses_->selectedDexPickerDate().listen(this, [self](const QDateTime& d) {
        if (self)
            self->day_->setText(dexDayLabel(d, platform().clock().now().toLocalTime().date()));
    });
    poses_->combinedDexList().listen(this, [self](const std::vector<dex::Dex>& reads) {
        if (self) {
            self->reads_ = reads;
            self->rebuildList();
        }
    });
    // With no day selected there is no date to make a label from, so the starting text is set by
    // hand.
    if (!poses_->selectedDexPickerDate().hasValue())
        day_->setText(QStringLiteral("Today"));
    rebuildList();
}

QString DexDatePicker::dayText() const
{
    return day_->text();
}

void DexDatePicker::previousDay()
{
    auto poses = poses_;
    // Stepping starts from the current time while no day is selected, so the first step back lands
    // relative to today.
    poses->selectedDexPickerPrevDate(poses->selectedDexPickerDate().valueOr(platform().clock().now()));
}

void DexDatePicker::nextDay()
{
    auto poses = poses_;
    poses->selectedDexPickerNextDate(poses->selectedDexPickerDate().valueOr(platform().clock().now()));
}

void DexDatePicker::pick(int index)
{
    // Public callers may pass any index: with three reads 0 to 2 are reported, while -1 and 3 do
    // nothing.
    if (index >= 0 && index < static_cast<int>(reads_.size()) && onPicked_)
        onPicked_(reads_[static_cast<std::size_t>(index)]);
}

void DexDatePicker::rebuildList()
{
    // takeAt gives up the layout item but not its widget, so both are released here. The row goes
    // through deleteLater because a rebuild may start while that row's own click is still being
    // handled. The trailing stretch has no widget, hence the check.
    while (auto* item = list_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (reads_.empty()) {
        list_->addWidget(ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(16), rows_), 0, Qt::AlignCenter);
        return;
    }
    QPointer<DexDatePicker> self(this);
    for (int i = 0; i < static_cast<int>(reads_.size()); ++i) {
        const QDateTime at = localFromSeconds(reads_[static_cast<std::size_t>(i)].created_at().seconds());
        auto* row = new QPushButton(datetext::formatIso8601HhMm(at), rows_);
        row->setObjectName(QStringLiteral("dexRead"));
        row->setFixedHeight(45);
        row->setStyleSheet(QStringLiteral("text-align:left; padding:0 16px; font-size:18px; background:white; border:none;"));
        // The index is captured by value and stays right because new reads always bring new rows.
        connect(row, &QPushButton::clicked, this, [self, i]() {
            if (self)
                self->pick(i);
        });
        list_->addWidget(row);
    }
    // The reads stand from the top like a list, however few there are.
    list_->addStretch(1);
}

} // namespace olp
