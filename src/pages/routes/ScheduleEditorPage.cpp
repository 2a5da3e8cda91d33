/*
 * Wraps the schedule editor in a page with back and Done buttons and saves through the shared
 * schedules bloc. Done first checks whether the save would drop scheduled days and asks if so;
 * otherwise it goes straight to save(). The page closes itself only after a successful save.
 */
#include "pages/routes/ScheduleEditorPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/SchedulesBloc.h"
#include "pages/routes/EditSchedulePage.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

ScheduleEditorPage::ScheduleEditorPage(std::shared_ptr<SchedulesBloc> schedules, QString posTitle, QString routeTitle, QWidget* parent)
    : QWidget(parent), schedules_(std::move(schedules))
{
    setObjectName(QStringLiteral("scheduleEditorPage"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#scheduleEditorPage { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setObjectName(QStringLiteral("scheduleEditorBack"));
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 24px; padding: 8px; }"));
    // Back leaves the page without calling saveSchedules().
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    bar->addWidget(back);
    auto* title = ZizidTheme::label(QStringLiteral("Edit Schedule"), ZizidTheme::bodyText(20, 500, Qt::black));
    title->setAlignment(Qt::AlignCenter);
    bar->addWidget(title, 1);
    done_ = new QPushButton(QStringLiteral("Done"));
    done_->setObjectName(QStringLiteral("scheduleEditorDone"));
    done_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    connect(done_, &QPushButton::clicked, this, [this]() { done(); });
    bar->addWidget(done_);
    col->addLayout(bar);
    col->addSpacing(8);
    // The editor works on the same bloc that done() and save() use, so no data is copied back from
    // it before saving.
    editor_ = new EditSchedulePage(schedules_, std::move(posTitle), std::move(routeTitle));
    col->addWidget(editor_, 1);
}

void ScheduleEditorPage::done()
{
    auto bloc = schedules_;
    // No schedules being edited counts as an empty list here.
    const int dropped = schedulerules::savedItemsDroppedBySave(bloc->editingSchedules().valueOr({}));
    // Both conditions are needed: changed weeks that drop 3 saved days ask first, while changed
    // weeks that drop none save at once.
    if (bloc->weeksChanged() && dropped > 0) {
        // The page may be gone by the time the dialog is answered, so the callback checks a
        // guarded pointer.
        QPointer<ScheduleEditorPage> self(this);
        showErrorDialogWithActions(
            QStringLiteral("The weeks in rotation changed, so the days of this range have to be set again. Saving now removes %1 "
                           "scheduled day(s) of this range.")
                .arg(dropped),
            this, []() {},
            [self]() {
                if (self)
                    self->save();
            },
            QStringLiteral("Save"));
        // Saving now waits for the dialog's "Save"; the other action does nothing and leaves the
        // edits as they are.
        return;
    }
    save();
}

void ScheduleEditorPage::save()
{
    // Disabling the button does not cover the dialog's path into save(), so this flag stops a
    // second save while one is running.
    if (saving_)
        return;
    saving_ = true;
    done_->setEnabled(false);
    QPointer<ScheduleEditorPage> self(this);
    schedules_->saveSchedules().then([self](bool ok) {
        if (!self)
            return;
        // The flag and the button are restored on failure too, so the user can try again from the
        // page that stays open.
        self->saving_ = false;
        self->done_->setEnabled(true);
        if (ok)
            if (Navigator* nav = Navigator::of(self))
                nav->pop();
    });
}

} // namespace olp
