/*
 * Lists the ranges held by a ScheduleRangesController and edits them there; nothing is sent until
 * the dialog's own Done. openEditor() pushes an editor for a copy of one range, and its callbacks
 * store or remove the range in the controller, redraw the list and pop the editor.
 * showEditScheduleRangesDialog() fills the controller before creating the page, because the page
 * draws from it at once. The page and the dialog's callbacks share that controller, so edits,
 * pending removals and the save all work on the same state.
 */
#include "pages/routes/EditScheduleRangesDialog.h"

#include <algorithm>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/routes/CalendarEditRules.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "pages/routes/AddScheduleRanges.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// ---- the list page ----------------------------------------------------------------------------

EditScheduleRanges::EditScheduleRanges(std::shared_ptr<ScheduleRangesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller))
{
    setObjectName(QStringLiteral("editScheduleRanges"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 500, Qt::black), this);
    header_->setObjectName(QStringLiteral("rangesHeader"));
    col->addWidget(header_);
    col->addWidget(ZizidTheme::label(QStringLiteral("Ranges:"), ZizidTheme::bodyText(16, 600, Qt::black), this));
    auto* listBox = new QWidget(this);
    list_ = new QVBoxLayout(listBox);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0);
    col->addWidget(listBox);
    add_ = new QPushButton(QStringLiteral("+ Add Range"), this);
    add_->setObjectName(QStringLiteral("rangesAdd"));
    add_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; text-align: left; padding: 8px 0; }")));
    connect(add_, &QPushButton::clicked, this, [this]() { openEditor(nullptr); });
    col->addWidget(add_, 0, Qt::AlignLeft);
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, QColor(0xFFDB2800)), this);
    error_->setObjectName(QStringLiteral("rangesError"));
    error_->setWordWrap(true);
    error_->hide();
    col->addWidget(error_);
    col->addStretch(1);
    redraw();
}

QList<RangeRow*> EditScheduleRanges::rangeRows() const
{
    // This searches the child widgets, not the layout, so rows replaced by redraw() still turn up
    // until the event loop has deleted them.
    return findChildren<RangeRow*>();
}

void EditScheduleRanges::showError(const QString& text)
{
    error_->setText(text);
    // An empty text hides the label, which is how a new save attempt clears the old message.
    error_->setVisible(!text.isEmpty());
}

void EditScheduleRanges::redraw()
{
    const auto& c = *controller_;
    QString header;
    if (c.isStop && c.selectedStop)
        header = QString::fromStdString(c.selectedStop->customerLocation.title()) + QStringLiteral(" (")
                 + QString::number(c.selectedStop->poses().size()) + QStringLiteral(" POS)");
    else if (!c.isStop && c.selectedPos && c.selectedPos->pos)
        header = c.selectedPos->pos->code + QStringLiteral(" (") + c.selectedPos->pos->title + QStringLiteral(")");
    header_->setText(header);
    header_->setVisible(!header.isEmpty());
    // takeAt() only detaches the layout item, so the item and its widget are released separately.
    // The widget goes through deleteLater(), which lets an event it is still handling finish
    // first.
    while (auto* item = list_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // A separate list, so that adding the virtual ranges for display leaves the controller's own
    // ranges unchanged. They come after the others.
    std::vector<RangePtr> shown = c.ranges;
    shown.insert(shown.end(), c.virtualRanges.begin(), c.virtualRanges.end());
    if (shown.empty()) {
        list_->addWidget(ZizidTheme::label(QStringLiteral("Not set"), ZizidTheme::bodyText(16, 400, Qt::gray)));
        return;
    }
    QPointer<EditScheduleRanges> self(this);
    for (std::size_t i = 0; i < shown.size(); ++i)
        list_->addWidget(new RangeRow(shown[i], [self](const RangePtr& r) {
            if (self)
                self->openEditor(r);
        }, i + 1 == shown.size()));
}

EditScheduleRange* EditScheduleRanges::openEditor(const RangePtr& range)
{
    Navigator* nav = Navigator::of(this);
    // With no range given, the editor starts from the controller's new one; either way it works on
    // a value, and the list changes only through storeRange().
    const routes::ScheduleRange copy = range ? *range : controller_->newRange();
    QPointer<EditScheduleRanges> self(this);
    // The callbacks are built before the page exists, so they share this holder, which is filled
    // right after. Its QPointer becomes null once the editor is destroyed, so a late callback does
    // not pop some other page.
    auto editor = std::make_shared<QPointer<EditScheduleRange>>();
    auto* page = new EditScheduleRange(
        copy,
        [self, range, editor](const routes::ScheduleRange& edited) {
            if (!self)
                return;
            self->controller_->storeRange(range, edited);
            self->redraw();
            if (Navigator* n = Navigator::of(self); n && *editor)
                n->pop();
        },
        [self, range, editor]() {
            if (!self)
                return;
            // A refused removal leaves both the list and the editor as they are and only explains
            // why.
            if (!self->controller_->removeRange(range)) {
                showErrorDialog(QStringLiteral("You can only delete this range from the stop level."), self);
                return;
            }
            self->redraw();
            if (Navigator* n = Navigator::of(self); n && *editor)
                n->pop();
        });
    *editor = page;
    // With no navigator the page is still returned, without a parent, and the caller then owns it.
    if (nav)
        nav->push(page);
    return page;
}

EditScheduleRanges* showEditScheduleRangesDialog(bool isStop, const std::shared_ptr<CalendarScheduleBloc>& bloc, QWidget* from)
{
    auto controller = std::make_shared<ScheduleRangesController>(isStop);
    // A stream with no value yet counts as an empty list.
    controller->init(bloc->selection().selectedStops().valueOr({}), bloc->selection().selectedPoses().valueOr({}),
                     bloc->currentMonthScheduleStops().valueOr({}));
    auto* page = new EditScheduleRanges(controller);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Edit Ranges");
    options.appBarBackgroundColor = QColor(0xFFEEEEEE);
    // Shared because onDone needs the handle before showEditDialog() has returned it; the callback
    // reads it only when Done is tapped.
    auto handle = std::make_shared<EditDialogHandle>();
    options.onCancel = [controller]() { controller->clearRangesToRemove(); };
    // The open dialog does not keep the bloc alive; if the bloc is gone, Done does nothing.
    std::weak_ptr<CalendarScheduleBloc> weak = bloc;
    QPointer<EditScheduleRanges> p(page);
    options.onDone = [weak, controller, handle, p]() {
        auto b = weak.lock();
        if (!b)
            return;
        if (p)
            p->showError(QString());
        // The pending removals are cleared only on success, so after a failure the next Done sends
        // them again with the list.
        b->ranges().saveScheduleRanges(controller->idsToRemove(), controller->rangesToUpsert()).then([controller, handle, p](bool ok) {
            if (ok) {
                controller->clearRangesToRemove();
                handle->close();
            } else if (p) {
                // The list stays as it is for another try.
                p->showError(QStringLiteral("The ranges could not be saved. Try again."));
            }
        });
    };
    *handle = showEditDialog(page, from, options);
    return page;
}

} // namespace olp
