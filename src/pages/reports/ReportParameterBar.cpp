#include "pages/reports/ReportParameterBar.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/ReportsBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "pages/reports/ReportEntityPickers.h"
#include "pages/reports/ReportsPageRules.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/RequestChip.h"

namespace olp {

// ---- DateRangePickerDialog --------------------------------------------------------------

DateRangePickerDialog::DateRangePickerDialog(std::function<void(std::optional<DateRangeType>)> onClose, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose))
{
    setObjectName(QStringLiteral("dateRangeKindDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#dateRangeKindDialog { background: rgba(0, 0, 0, 138); }"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("dateRangeKindPanel"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(QStringLiteral("#dateRangeKindPanel { background: white; border-radius: 16px; }"
                                         "QPushButton { border: none; text-align: left; padding: 16px 32px; font-size: 16px; font-weight: 500; }"
                                         "QPushButton:hover { background: #F5F5F5; }"));
    panel_->setFixedWidth(400);
    auto* rows = new QVBoxLayout(panel_);
    rows->setContentsMargins(0, 8, 0, 8);
    rows->setSpacing(0);
    for (const auto& [kind, label] : reportspage::dateRangeChoices()) {
        auto* row = new QPushButton(label, panel_);
        row->setCursor(Qt::PointingHandCursor);
        const DateRangeType k = kind;
        connect(row, &QPushButton::clicked, this, [this, k]() {
            auto onClose = onClose_;
            onClose(k);
        });
        rows->addWidget(row);
    }
    outer->addWidget(panel_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

void DateRangePickerDialog::mousePressEvent(QMouseEvent* event)
{
    if (!panel_->geometry().contains(event->position().toPoint())) {
        auto onClose = onClose_;
        onClose(std::nullopt);
        return;
    }
    QWidget::mousePressEvent(event);
}

rx::Future<std::optional<DateRangeType>> DateRangePickerDialog::open(QWidget* from)
{
    rx::Promise<std::optional<DateRangeType>> result;
    auto route = std::make_shared<ModalRouteHandle>();
    auto* dialog = new DateRangePickerDialog([result, route](std::optional<DateRangeType> kind) {
        // The answer first: closing answers "none" to whoever has not had one.
        result.resolve(kind);
        route->close();
    });
    *route = showModalRoute(dialog, from);
    route->removed().then([result](const rx::Unit&) { result.resolve(std::nullopt); });
    return result.future();
}

bool DateRangePickerDialog::tapOpen(QWidget* from, const QString& label)
{
    Navigator* root = Navigator::rootOf(from);
    if (!root)
        return false;
    for (auto* route : root->modalRoutes())
        if (auto* dialog = qobject_cast<DateRangePickerDialog*>(route))
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == label) {
                    button->click();
                    return true;
                }
    return false;
}

// ---- ReportParameterBar -----------------------------------------------------------------

namespace {

RequestChip::Inputs redChip(const QString& label)
{
    RequestChip::Inputs inputs;
    inputs.label = label;
    inputs.background = QColor(ZizidTheme::kBrand);
    inputs.cornerRadius = 16;
    return inputs;
}

QDateTime localMidnight(const QDateTime& picked)
{
    return QDateTime(picked.date(), QTime(0, 0));
}

} // namespace

ReportParameterBar::ReportParameterBar(std::shared_ptr<ReportsBloc> bloc, QWidget* editToolbar, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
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
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this]() { rebuild(); });
}

void ReportParameterBar::rebuild()
{
    pending_ = false;
    while (auto* item = flow_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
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
    for (int i = 0; i < static_cast<int>(filters_.size()); ++i) {
        const UIReportFilter filter = filters_[static_cast<std::size_t>(i)];
        if (!filter.asParameter)
            continue;
        auto inputs = redChip(reportspage::parameterLabel(filter));
        if (const auto cleared = reportspage::clearedParameter(filter))
            inputs.onDelete = [bloc, i, c = *cleared]() { bloc->query().replaceReportFilter(i, c); };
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
                if (!dates || dates->size() != 2)
                    return;
                auto sorted = *dates;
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
        bloc->query().changeDateRangeType(*kind);
    });
}

void ReportParameterBar::chooseValue(int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= static_cast<int>(filters_.size()))
        return;
    const UIReportFilter filter = filters_[static_cast<std::size_t>(filterIndex)];
    auto bloc = bloc_;
    auto editor = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.onDoneText = QStringLiteral("Done");
    QWidget* content = nullptr;
    switch (reportspage::parameterKind(filter)) {
    case reportspage::ParameterKind::tag: {
        blocProvider().settings()->tagCategories().selectModel(filter.valueTitle.value_or(QString()));
        auto chosen = std::make_shared<designer::TagSelection>();
        content = new StaticEntityPicker(filter.grpcName, bloc, [chosen](const std::optional<QString>&, const std::optional<designer::TagSelection>& tags) {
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
        auto* picker = new EntityPicker(filter.entityName.value_or(QString()), [bloc, filterIndex, filter, editor](int id, const std::optional<QString>& title) {
            bloc->query().replaceReportFilter(filterIndex, reportspage::withEntity(filter, id, title));
            editor->close();
        }, feeds_ ? entitypicker::Feeds(*feeds_) : entitypicker::Feeds::ofRegistry());
        picker->setRecordPagesFrom(this);
        content = picker;
        options.onDone = [editor]() { editor->close(); };
        break;
    }
    case reportspage::ParameterKind::posType:
        content = new StaticEntityPicker(filter.grpcName, bloc, [bloc, filterIndex, filter, editor](const std::optional<QString>& type, const std::optional<designer::TagSelection>&) {
            if (!type)
                return;
            bloc->query().replaceReportFilter(filterIndex, reportspage::withPosType(filter, *type));
            editor->close();
        });
        options.onDone = [editor]() { editor->close(); };
        break;
    case reportspage::ParameterKind::plain:
        return;
    }
    options.titleText = filter.fieldName;
    *editor = showEditDialog(content, this, std::move(options));
}

// ---- ReportColumnSearch -----------------------------------------------------------------

ReportColumnSearch::ReportColumnSearch(std::shared_ptr<ReportsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("reportColumnSearch"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 6);
    column->setSpacing(6);
    heading_ = ZizidTheme::label(QStringLiteral("Search By"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
    column->addWidget(heading_);
    chips_ = new QWidget(this);
    flow_ = new FlowLayout(chips_, 8);
    flow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chips_);
    fieldRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(fieldRow_);
    row->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(fieldRow_);
    field_->setObjectName(QStringLiteral("searchTerm"));
    field_->setFixedWidth(400);
    field_->addAction(icons::icon(QStringLiteral("search"), QColor(ZizidTheme::kGrey)), QLineEdit::LeadingPosition);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: #EEEEEE; border: none; border-radius: 16px; padding: 8px 16px; font-size: 14px; color: black; }"));
    auto* remove = new QToolButton(fieldRow_);
    remove->setText(QStringLiteral("✕"));
    remove->setAutoRaise(true);
    remove->setAccessibleName(QStringLiteral("Remove search"));
    row->addWidget(field_);
    row->addWidget(remove);
    row->addStretch(1);
    column->addWidget(fieldRow_);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& t) { bloc_->layout().changeColumnSearchTerm(t); });
    connect(remove, &QToolButton::clicked, this, &ReportColumnSearch::clear);

    bloc_->query().view().listen(this, [this](const std::vector<UIReportView>& v) {
        views_ = v;
        rebuild();
    });
    bloc_->layout().columnSearchTitle().listen(this, [this](const QString& t) {
        title_ = t;
        rebuild();
    });
    rebuild();
}

QStringList ReportColumnSearch::chipLabels() const
{
    QStringList out;
    for (int i = 0; i < flow_->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(flow_->itemAt(i)->widget()))
            out << b->text();
    return out;
}

void ReportColumnSearch::chooseColumn(const QString& grpcName)
{
    bloc_->layout().changeColumnSearchTitle(grpcName);
    field_->setFocus();
}

void ReportColumnSearch::clear()
{
    bloc_->layout().changeColumnSearchTerm(QString());
    bloc_->layout().changeColumnSearchTitle(QString());
    const QSignalBlocker quiet(field_);
    field_->clear();
    field_->clearFocus();
}

void ReportColumnSearch::rebuild()
{
    while (auto* item = flow_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (title_.isEmpty()) {
        heading_->setText(QStringLiteral("Search By"));
        for (const auto& view : views_) {
            auto* chip = new QPushButton(view.fieldName, chips_);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(QStringLiteral("QPushButton { background: #EEEEEE; color: black; border: none; border-radius: 14px; padding: 6px 12px; font-size: 12px; font-weight: 500; }"));
            const QString grpcName = view.grpcName;
            connect(chip, &QPushButton::clicked, this, [this, grpcName]() {
                QMetaObject::invokeMethod(this, [this, grpcName]() { chooseColumn(grpcName); }, Qt::QueuedConnection);
            });
            flow_->addWidget(chip);
        }
        chips_->setVisible(!views_.empty());
        fieldRow_->hide();
        return;
    }
    // A column that left the view keeps its address as its name.
    QString name = title_;
    for (const auto& view : views_)
        if (view.grpcName == title_)
            name = view.fieldName;
    heading_->setText(QStringLiteral("Search By ") + name);
    chips_->hide();
    fieldRow_->show();
}

} // namespace olp
