#include "pages/schedule/NewCalendarSchedulePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/RangesBuilder.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/StickyHeadersTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

QString chipStyle()
{
    return QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 16px; padding: 6px 14px; font-size: 14px; background: white; }");
}

constexpr int kCellWidth = 36;
constexpr int kRowHeight = 73;

// The bars of a row's ranges, adjustments first and holidays over them, each in a
// 36-pixel-high band whose bottom is `bottom`.
void paintRangeBars(QPainter& p, const RangesBuilder& ranges, int bottom)
{
    constexpr double w = kCellWidth;
    constexpr double h = 36;
    QFont textFont = p.font();
    textFont.setPointSizeF(11);
    textFont.setWeight(QFont::Medium);
    std::vector<RangeItem> items = ranges.adjustmentItems();
    items.insert(items.end(), ranges.holidayItems().begin(), ranges.holidayItems().end());
    for (const auto& item : items) {
        const QColor colour(item.kind == routes::Holiday ? 0xFF4CAF50 : 0xFFFFD180);
        const double left = item.startPosition * w;
        const double top = bottom - h;
        const int columns = std::max(1, item.endPosition - item.startPosition);
        const double right = left + columns * w - 4;
        const double mid = top + h / 2;
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(left + 4, mid), QPointF(right, mid));
        if (!item.continuesBefore)
            p.drawLine(QPointF(left + 4, top + h - 15), QPointF(left + 4, top + 15));
        if (!item.continuesAfter)
            p.drawLine(QPointF(right, top + h - 15), QPointF(right, top + 15));
        else {
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            const QPointF arrow[3] = {QPointF(right, mid - 6), QPointF(right + 6, mid), QPointF(right, mid + 6)};
            p.drawPolygon(arrow, 3);
        }
        if (!item.continuesBefore) {
            p.setPen(QColor(0xFF9E9E9E));
            p.setFont(textFont);
            p.drawText(QRectF(left + 8, mid, 4 * w, h / 2), Qt::AlignLeft | Qt::AlignTop, item.rangeText());
        }
    }
}

// A stop's own row: an empty strip under its range bars.
class StopStrip : public QWidget {
public:
    StopStrip(RangesBuilder ranges, int width, QWidget* parent = nullptr) : QWidget(parent), ranges_(std::move(ranges))
    {
        setFixedSize(width, kRowHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintRangeBars(p, ranges_, height());
    }

private:
    RangesBuilder ranges_;
};

// A point-of-sale row's day cells, painted in one go: a 32-pixel square per date in the
// colours of its visit, the visit count above 1, the skipped pick order struck through, and
// every date but the selected one faded.
class DayStrip : public QWidget {
public:
    DayStrip(std::shared_ptr<SchedulePos1> row, std::vector<QDateTime> dates, std::optional<QDateTime> selected, RangesBuilder ranges,
             QWidget* parent = nullptr)
        : QWidget(parent), row_(std::move(row)), dates_(std::move(dates)), selected_(std::move(selected)), ranges_(std::move(ranges))
    {
        setFixedSize(static_cast<int>(dates_.size()) * kCellWidth, kRowHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        QFont countFont = font();
        countFont.setPointSizeF(10);
        countFont.setWeight(QFont::Medium);
        for (std::size_t i = 0; i < dates_.size(); ++i) {
            const auto look = calendarmonth::cellLook(*row_, dates_[i]);
            const bool faded = selected_ && *selected_ != dates_[i];
            QColor fill(look.fill);
            QColor border(look.border);
            if (faded) {
                fill.setAlphaF(0.2);
                border.setAlphaF(0.2);
            }
            const int x = static_cast<int>(i) * kCellWidth;
            const QRectF square(x + 2, 12, 32, 32);
            p.setPen(QPen(border, 0.5));
            p.setBrush(fill);
            p.drawRoundedRect(square, 4, 4);
            if (look.skipPickOrder) {
                p.setPen(QPen(Qt::white, 2));
                p.drawLine(QPointF(square.right() - 22, square.top() + 28), QPointF(square.right() - 6, square.top() + 20));
            }
            if (look.count > 1) {
                p.setPen(Qt::black);
                p.setFont(countFont);
                p.drawText(QRectF(x, 0, kCellWidth - 2, 12), Qt::AlignRight | Qt::AlignTop, QString::number(look.count));
            }
        }
        paintRangeBars(p, ranges_, height() - 24);
    }

private:
    std::shared_ptr<SchedulePos1> row_;
    std::vector<QDateTime> dates_;
    std::optional<QDateTime> selected_;
    RangesBuilder ranges_;
};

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
    bloc_->selectedDate().listen(this, refresh);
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
    in.tableDimensions.rowExtent = kRowHeight;
    in.tableDimensions.contentWidth = kCellWidth;
    auto dates = dates_;
    auto rows = rows_;
    const auto selected = bloc_->selectedDate().valueOr(std::nullopt);
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    in.columnTitleBuilder = [dates, counts, selected, weak](int column) -> QWidget* {
        const auto& d = dates[static_cast<std::size_t>(column)];
        // A tap selects the day (its visits alone), a second tap lets it go.
        auto* title = new QPushButton(d.toString(QStringLiteral("ddd")).left(2) + QLatin1Char('\n') + QString::number(d.date().day())
                                      + QLatin1Char('\n') + QString::number(counts.value(d.toMSecsSinceEpoch())));
        title->setObjectName(QStringLiteral("calendarDayTitle"));
        const bool isSelected = selected && *selected == d;
        title->setStyleSheet(isSelected ? ZizidTheme::themed(QStringLiteral("QPushButton { border: none; font-size: 11px; color: white; background: $brand; border-radius: 4px; }"))
                                        : QStringLiteral("QPushButton { border: none; font-size: 11px; }"));
        QObject::connect(title, &QPushButton::clicked, title, [weak, d, isSelected]() {
            if (auto b = weak.lock())
                b->selectDate(isSelected ? std::nullopt : std::optional<QDateTime>(d));
        });
        return title;
    };
    QPointer<NewCalendarSchedulePage> self(this);
    in.rowTitleBuilder = [rows, self](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        if (!r.pos) {
            const QString customer = QString::fromStdString(r.stop->customer.title());
            const QString location = QString::fromStdString(r.stop->customerLocation.title());
            auto* box = new QWidget;
            box->setObjectName(QStringLiteral("calendarStopTitle"));
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(8, 0, 0, 0);
            column->setSpacing(0);
            column->addStretch();
            if (customer.trimmed().isEmpty() && location.trimmed().isEmpty()) {
                column->addWidget(ZizidTheme::label(QStringLiteral("No customer location"), ZizidTheme::bodyText(13, 600, Qt::black), box));
            } else {
                // The customer's title opens its account page.
                const int customerId = r.stop->customer.id();
                auto* link = new LinkText(titleCase(customer), ZizidTheme::bodyText(16, 600, Qt::black), [self, customerId]() {
                    if (self && customerId && pageOpeners().openCustomer)
                        pageOpeners().openCustomer(self, customerId);
                }, box);
                link->setObjectName(QStringLiteral("calendarCustomerLink"));
                column->addWidget(link, 0, Qt::AlignLeft);
                if (location != customer)
                    column->addWidget(ZizidTheme::label(titleCase(location), ZizidTheme::bodyText(14, 400, Qt::gray), box));
            }
            column->addStretch();
            return box;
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
    auto stops = std::make_shared<const ScheduleStopList>(bloc_->currentMonthScheduleStops().valueOr({}));
    in.rowContentBuilder = [rows, dates, selected, stops](int row) -> QWidget* {
        const auto& r = rows[static_cast<std::size_t>(row)];
        if (!r.pos)
            return new StopStrip(RangesBuilder(dates, r.stop->ranges), static_cast<int>(dates.size()) * kCellWidth);
        return new DayStrip(r.pos, dates, selected, RangesBuilder(dates, r.pos->ranges, r.pos, *stops));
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
