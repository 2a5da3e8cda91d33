/*
 * Mirrors the query's data, date kind, date range and filters in members, and builds one chip for
 * the date and one for each filter marked as a parameter. Each stream listener stores its value
 * and asks for a rebuild, which runs once from the event loop however many values arrived. Chip
 * actions don't touch the members: they open a picker or edit in place and send the result to the
 * bloc, whose streams then bring the new state back. The pickers answer later, so their callbacks
 * hold their own copies of what they need.
 */
#include "pages/reports/ReportParameterBar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>

#include "blocs/reports/ReportsBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "pages/reports/DateRangePickerDialog.h"
#include "pages/reports/EntityPicker.h"
#include "pages/reports/ReportsPageRules.h"
#include "pages/reports/StaticEntityPicker.h"
#include "ui/EditDialog.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/RequestChip.h"

namespace olp {

namespace {

RequestChip::Inputs redChip(const QString& label)
{
    RequestChip::Inputs inputs;
    inputs.label = label;
    inputs.background = QColor(ZizidTheme::kBrand);
    inputs.cornerRadius = 16;
    return inputs;
}

// Drops the time of day and keeps the picked date, as a local time.
QDateTime localMidnight(const QDateTime& picked)
{
    return QDateTime(picked.date(), QTime(0, 0));
}

} // namespace

ReportParameterBar::ReportParameterBar(ReportPageBlocs blocs, QWidget* editToolbar, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), bloc_(blocs_.reports)
{
    setObjectName(QStringLiteral("reportParameterBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    chipsArea_ = new QWidget(this);
    flow_ = new FlowLayout(chipsArea_, 8);
    flow_->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chipsArea_, 1);
    if (editToolbar)
        row->addWidget(editToolbar, 0, Qt::AlignTop);

    // The listeners only store and schedule, so a burst of changes is drawn from the latest values
    // together.
    bloc_->query().data().listen(this, [this](const ReportData& d) {
        data_ = d;
        hasData_ = true;
        scheduleRebuild();
    });
    bloc_->query().dateRangeType().listen(this, [this](DateRangeType t) {
        kind_ = t;
        scheduleRebuild();
    });
    bloc_->query().dateRange().listen(this, [this](const std::optional<UIDateRange>& r) {
        range_ = r;
        scheduleRebuild();
    });
    bloc_->query().filters().listen(this, [this](const std::vector<UIReportFilter>& f) {
        filters_ = f;
        scheduleRebuild();
    });
}

std::vector<RequestChip*> ReportParameterBar::chips() const
{
    std::vector<RequestChip*> out;
    for (int i = 0; i < flow_->count(); ++i)
        if (auto* chip = qobject_cast<RequestChip*>(flow_->itemAt(i)->widget()))
            out.push_back(chip);
    return out;
}

void ReportParameterBar::scheduleRebuild()
{
    // One queued rebuild covers all changes that arrive before it runs.
    if (pending_)
        return;
    pending_ = true;
    // The zero timer also lets a chip's own callback return before the rebuild discards that chip.
    // With this as its context, the timer does nothing once the bar is gone.
    QTimer::singleShot(0, this, [this]() { rebuild(); });
}

void ReportParameterBar::rebuild()
{
    // Reset first, so that a change arriving from here on schedules a rebuild of its own.
    pending_ = false;
    while (auto* item = flow_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // The old date chip has just been marked for deletion, so the pointer must not outlive it,
    // even when no new one is built below.
    dateChip_ = nullptr;
    if (!hasData_)
        return;
    const ReportDateType dateType = data_.reportDateType();
    if (dateType != ReportDateType::None) {
        auto inputs = redChip(reportspage::dateChipText(dateType, kind_, range_));
        const bool rangeForm = dateType == ReportDateType::Range;
        inputs.onTap = [this, rangeForm]() { chooseDate(rangeForm); };
        dateChip_ = new RequestChip(std::move(inputs), chipsArea_);
        flow_->addWidget(dateChip_);
    }
    auto bloc = bloc_;
    // The index is the place in the full filter list, not among the chips: if filter 0 is no
    // parameter and filter 1 is, the first parameter chip carries 1. replaceReportFilter() and
    // chooseValue() both rely on this.
    for (int i = 0; i < static_cast<int>(filters_.size()); ++i) {
        const UIReportFilter filter = filters_[static_cast<std::size_t>(i)];
        if (!filter.asParameter)
            continue;
        auto inputs = redChip(reportspage::parameterLabel(filter));
        // The delete action replaces the filter with its cleared form rather than removing it, and
        // is left out when there is no such form.
        if (const auto cleared = reportspage::clearedParameter(filter))
            inputs.onDelete = [bloc, i, c = *cleared]() { bloc->query().replaceReportFilter(i, c); };
        // Plain values are typed straight into the chip; the other kinds are chosen in a dialog,
        // so their chip gets a tap instead of a rename.
        if (reportspage::parameterKind(filter) == reportspage::ParameterKind::plain) {
            inputs.value = filter.value.value_or(QString());
            inputs.onRename = [bloc, i, filter](const QString& text) { bloc->query().replaceReportFilter(i, reportspage::withTypedValue(filter, text)); };
        } else {
            inputs.value = designer::filterValuePart(filter);
            inputs.onTap = [this, i]() { chooseValue(i); };
        }
        flow_->addWidget(new RequestChip(std::move(inputs), chipsArea_));
    }
}

void ReportParameterBar::chooseDate(bool rangeForm)
{
    // The pickers answer asynchronously, and the bar may be destroyed by then. The guarded pointer
    // is checked before the bar is used as a parent, while the shared bloc needs no such check.
    QPointer<ReportParameterBar> self(this);
    auto bloc = bloc_;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime earliest = now.addDays(-731);
    auto pickDay = [self, bloc, earliest, now](bool withEnd) {
        if (!self)
            return;
        showDatePicker(self, earliest, now, now).then([bloc, withEnd](const std::optional<QDateTime>& day) {
            if (!day)
                return;
            const QDateTime start = localMidnight(*day);
            bloc->query().changeDateRangeType(DateRangeType::fixedDay);
            // A pick on the 5th at 14:30 starts at 00:00 on the 5th and, with an end, runs to
            // 23:59:59.999 that day. The simple form sends no end.
            bloc->query().changeDateRange(start, withEnd ? std::optional<QDateTime>(start.addDays(1).addMSecs(-1)) : std::nullopt);
        });
    };
    if (!rangeForm) {
        pickDay(false);
        return;
    }
    DateRangePickerDialog::open(this).then([self, bloc, earliest, now, pickDay](const std::optional<DateRangeType>& kind) {
        if (!kind || !self)
            return;
        if (*kind == DateRangeType::fixedRange) {
            showDateRangePicker(self, earliest, now, now, now).then([bloc](const std::optional<std::vector<QDateTime>>& dates) {
                // A dismissed picker, or one that gives anything but two dates, leaves the query
                // as it was.
                if (!dates || dates->size() != 2)
                    return;
                auto sorted = *dates;
                // The days may come in either order: the 9th then the 3rd becomes the 3rd to the
                // 9th.
                std::sort(sorted.begin(), sorted.end());
                bloc->query().changeDateRangeType(DateRangeType::fixedRange);
                bloc->query().changeDateRange(localMidnight(sorted[0]), localMidnight(sorted[1]));
            });
            return;
        }
        if (*kind == DateRangeType::fixedDay) {
            pickDay(true);
            return;
        }
        // The remaining kinds need no dates, so only the kind is sent.
        bloc->query().changeDateRangeType(*kind);
    });
}

void ReportParameterBar::chooseValue(int filterIndex)
{
    // filters_ is updated before the chips are rebuilt, so a tap on an older chip can carry an
    // index past the end of a shorter list.
    if (filterIndex < 0 || filterIndex >= static_cast<int>(filters_.size()))
        return;
    // Copied, because the dialog's callbacks run later, when filters_ may have been replaced.
    const UIReportFilter filter = filters_[static_cast<std::size_t>(filterIndex)];
    auto bloc = bloc_;
    // The callbacks need a handle to close the dialog, but it exists only once the dialog is
    // shown. They share this empty one, which the last line of the method fills in.
    auto editor = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.onDoneText = QStringLiteral("Done");
    QWidget* content = nullptr;
    switch (reportspage::parameterKind(filter)) {
    case reportspage::ParameterKind::tag: {
        // Selects the record kind whose tags the picker is to list, so it comes before the picker
        // is created.
        blocs_.settings->tagCategories().selectModel(filter.valueTitle.value_or(QString()));
        // Collects the latest selection while the dialog is open; the filter changes only on Done.
        // It starts empty, so Done without a choice applies an empty selection.
        auto chosen = std::make_shared<designer::TagSelection>();
        content = new StaticEntityPicker(filter.grpcName, blocs_.settings, [chosen](const std::optional<QString>&, const std::optional<designer::TagSelection>& tags) {
            if (tags)
                *chosen = *tags;
        });
        options.onDone = [bloc, filterIndex, filter, chosen, editor]() {
            bloc->query().replaceReportFilter(filterIndex, reportspage::withTags(filter, *chosen));
            editor->close();
        };
        break;
    }
    case reportspage::ParameterKind::entity: {
        // A pick applies and closes at once, so Done below has nothing left to save.
        auto* picker = new EntityPicker(filter.entityName.value_or(QString()), [bloc, filterIndex, filter, editor](int id, const std::optional<QString>& title) {
            bloc->query().replaceReportFilter(filterIndex, reportspage::withEntity(filter, id, title));
            editor->close();
        }, feeds_ ? entitypicker::Feeds(*feeds_) : entitypicker::Feeds::of(pickerFeeds(), blocs_.commissions, blocs_.taxes));
        picker->setRecordPagesFrom(this);
        content = picker;
        options.onDone = [editor]() { editor->close(); };
        break;
    }
    case reportspage::ParameterKind::posType:
        content = new StaticEntityPicker(filter.grpcName, blocs_.settings, [bloc, filterIndex, filter, editor](const std::optional<QString>& type, const std::optional<designer::TagSelection>&) {
            // Without a type there is nothing to apply, and the dialog stays open.
            if (!type)
                return;
            bloc->query().replaceReportFilter(filterIndex, reportspage::withPosType(filter, *type));
            editor->close();
        });
        options.onDone = [editor]() { editor->close(); };
        break;
    case reportspage::ParameterKind::plain:
        // Plain values are edited in the chip itself, so no dialog is opened.
        return;
    }
    options.titleText = filter.fieldName;
    *editor = showEditDialog(content, this, std::move(options));
}

} // namespace olp
