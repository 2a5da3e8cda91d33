#include "pages/schedule/NewCalendarSchedulePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/StickyHeadersTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString chipStyle()
{
    return QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 16px; padding: 6px 14px; font-size: 14px; background: white; }");
}

QColor cellColour(const QString& text)
{
    if (text.endsWith(QLatin1Char('C')))
        return QColor(0xFFA0719B);
    if (text.endsWith(QLatin1Char('P')))
        return QColor(0xFF32CD32);
    if (text.endsWith(QLatin1Char('S')))
        return QColor(0xFFF7996E);
    return Qt::white;
}

} // namespace

NewCalendarSchedulePage::NewCalendarSchedulePage(bool openedWithRoutes, QWidget* parent)
    : ShellPage(parent), bloc_(blocProvider().calendarSchedule())
{
    setObjectName(QStringLiteral("calendarSchedulePage"));
    bloc_->resetForOpening();
    auto* title = new QLabel(QStringLiteral("Schedule"));
    QList<QWidget*> actions;
    if (openedWithRoutes) {
        auto* close = new QPushButton(QStringLiteral("✕"));
        close->setObjectName(QStringLiteral("calendarClose"));
        close->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 18px; padding: 8px; }"));
        connect(close, &QPushButton::clicked, this, [this]() {
            if (Navigator* nav = Navigator::of(this))
                nav->pop();
        });
        actions << close;
    }
    setBar(title, actions);

    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout();
    routesChip_ = new QPushButton();
    routesChip_->setObjectName(QStringLiteral("calendarRoutesChip"));
    routesChip_->setStyleSheet(chipStyle());
    connect(routesChip_, &QPushButton::clicked, this, [this]() { pickRoutes(); });
    posTypesChip_ = new QPushButton();
    posTypesChip_->setObjectName(QStringLiteral("calendarPosTypesChip"));
    posTypesChip_->setStyleSheet(chipStyle());
    connect(posTypesChip_, &QPushButton::clicked, this, [this]() { pickPosTypes(); });
    top->addWidget(routesChip_);
    top->addWidget(posTypesChip_);
    top->addStretch(1);
    auto* prev = new QPushButton(QStringLiteral("‹"));
    prev->setObjectName(QStringLiteral("calendarPrevMonth"));
    auto* next = new QPushButton(QStringLiteral("›"));
    next->setObjectName(QStringLiteral("calendarNextMonth"));
    for (auto* b : {prev, next})
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 22px; padding: 4px 10px; }"));
    connect(prev, &QPushButton::clicked, this, [this]() { bloc_->prevMonth(); });
    connect(next, &QPushButton::clicked, this, [this]() { bloc_->nextMonth(); });
    monthTitle_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black));
    monthTitle_->setObjectName(QStringLiteral("calendarMonthTitle"));
    top->addWidget(prev);
    top->addWidget(monthTitle_);
    top->addWidget(next);
    col->addLayout(top);
    table_ = new StickyHeadersTable(StickyHeadersTableInputs{});
    table_->setObjectName(QStringLiteral("calendarMonthTable"));
    col->addWidget(table_, 1);
    setBody(body);

    QPointer<NewCalendarSchedulePage> self(this);
    auto refresh = [self](const auto&) {
        if (self)
            self->rebuild();
    };
    bloc_->currentMonthScheduleStops().listen(this, refresh);
    bloc_->filterRoutes().listen(this, refresh);
    bloc_->filterPosTypes().listen(this, refresh);
    bloc_->currentMonthStart().listen(this, refresh);
    rebuild();
}

void NewCalendarSchedulePage::rebuild()
{
    routesChip_->setText(calendarmonth::routesChipLabel(bloc_->filterRoutes().valueOr({})));
    posTypesChip_->setText(calendarmonth::posTypesChipLabel(bloc_->filterPosTypes().valueOr({})));
    monthTitle_->setText(bloc_->shownMonth().toString(QStringLiteral("MMMM yyyy")));
    rows_ = calendarmonth::rowsOf(bloc_->currentMonthScheduleStops().valueOr({}));
    dates_ = calendarmonth::windowDates(bloc_->currentMonthStart().value(), bloc_->currentMonthEnd().value());
    const auto counts = bloc_->visitsCountByDate().valueOr({});

    StickyHeadersTableInputs in;
    in.rowCount = static_cast<int>(rows_.size());
    in.columnCount = static_cast<int>(dates_.size());
    in.tableDimensions.rowExtent = 56;
    in.tableDimensions.contentWidth = 40;
    auto dates = dates_;
    auto rows = rows_;
    in.columnTitleBuilder = [dates, counts](int column) -> QWidget* {
        const auto& d = dates[static_cast<std::size_t>(column)];
        auto* label = new QLabel(d.toString(QStringLiteral("ddd")).left(2) + QLatin1Char('\n') + QString::number(d.date().day())
                                 + QLatin1Char('\n') + QString::number(counts.value(d.toMSecsSinceEpoch())));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 11px;"));
        return label;
    };
    QPointer<NewCalendarSchedulePage> self(this);
    in.rowTitleBuilder = [rows, self](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        if (!r.pos) {
            const QString text = QString::fromStdString(r.stop->customer.title()) + QStringLiteral("  ")
                                 + QString::fromStdString(r.stop->customerLocation.title());
            auto* label = ZizidTheme::label(text.trimmed().isEmpty() ? QStringLiteral("No customer location") : text,
                                            ZizidTheme::bodyText(13, 600, Qt::black));
            label->setObjectName(QStringLiteral("calendarStopTitle"));
            return label;
        }
        const auto pos = r.pos->pos;
        auto* link = new QPushButton(pos ? pos->title + QStringLiteral(", ") + pos->code : QString());
        link->setObjectName(QStringLiteral("calendarPosLink"));
        link->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #1565C0; font-size: 13px; text-align: left; }"));
        const int id = pos ? pos->id : 0;
        QObject::connect(link, &QPushButton::clicked, link, [self, id]() {
            if (self && pageOpeners().openPointOfSale)
                pageOpeners().openPointOfSale(self, id);
        });
        return link;
    };
    in.rowContentBuilder = [rows, dates](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        auto* strip = new QWidget();
        auto* line = new QHBoxLayout(strip);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        for (const auto& d : dates) {
            const QString text = r.pos ? calendarmonth::cellText(*r.pos, d) : QString();
            auto* cell = new QLabel(text);
            cell->setFixedSize(40, 28);
            cell->setAlignment(Qt::AlignCenter);
            cell->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: 600; border: 1px solid #EEEEEE;")
                                    .arg(cellColour(text).name()));
            line->addWidget(cell);
        }
        return strip;
    };
    if (rows_.empty())
        in.replacementBody = []() -> QWidget* {
            auto* label = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
    table_->setInputs(std::move(in));
}

void NewCalendarSchedulePage::pickRoutes()
{
    // The picker works on a copy: Done without a change keeps the filter.
    auto routesCopy = std::make_shared<UIRouteList>(bloc_->filterRoutes().valueOr({}));
    RoutesPickerTags tags;
    tags.tagCategory = QStringLiteral("Division");
    auto* picker = RoutesPicker::multiple([routesCopy](const UIRouteList& r) { *routesCopy = r; }, *routesCopy, tags);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Division");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, routesCopy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterRoutes(*routesCopy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void NewCalendarSchedulePage::pickPosTypes()
{
    auto typesCopy = std::make_shared<std::vector<PosType>>(bloc_->filterPosTypes().valueOr({}));
    auto* picker = new PosTypePicker(*typesCopy, [typesCopy](const std::vector<PosType>& t) { *typesCopy = t; });
    EditDialogOptions options;
    options.titleText = QStringLiteral("POS Types");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, typesCopy, handle]() {
        if (auto b = weak.lock())
            b->selectFilterPosTypes(*typesCopy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

} // namespace olp
