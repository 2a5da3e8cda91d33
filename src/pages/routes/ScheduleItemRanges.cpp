/*
 * Shows the date ranges held by the schedules bloc as a column of tappable rows and rebuilds that
 * column whenever the grouped ranges change. Both ways into the editor first put the bloc on a
 * range, an existing one or a new one, and then push the editor page, which works on the same
 * bloc. Clearing goes through the routes bloc instead and takes effect only once the dialog is
 * confirmed. The bloc's stream is the single source for the rows, the texts and the clear button's
 * visibility.
 */
#include "pages/routes/ScheduleItemRanges.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/EditSchedulePage.h"
#include "pages/routes/ScheduleEditorPage.h"
#include "pages/routes/ScheduleItemRangesRules.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

ScheduleItemRanges::ScheduleItemRanges(RoutePageBlocs blocs, QString posTitle, std::shared_ptr<UIPos> pos, QString routeTitle, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), posTitle_(std::move(posTitle)), pos_(std::move(pos)), routeTitle_(std::move(routeTitle))
{
    setObjectName(QStringLiteral("scheduleItemRanges"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(QStringLiteral("Schedules:"), ZizidTheme::bodyText(16, 400, Qt::black)));
    rows_ = new QVBoxLayout();
    col->addLayout(rows_);
    auto* add = new QPushButton(QStringLiteral("+ Add Schedule"));
    add->setObjectName(QStringLiteral("addSchedule"));
    add->setMinimumHeight(44);
    add->setStyleSheet(QStringLiteral("QPushButton { background: white; border-radius: 10px; border: 1px solid #E0E0E0; color: #DB2800; font-size: 16px; }"));
    // The new range must exist in the bloc before the editor opens, because the editor is passed
    // the bloc and no range.
    connect(add, &QPushButton::clicked, this, [this]() {
        blocs_.schedules->addDateRange();
        pushScheduleEditor();
    });
    col->addWidget(add);
    col->addStretch(1);
    clear_ = new QPushButton(QStringLiteral("Clear Schedules"));
    clear_->setObjectName(QStringLiteral("clearSchedules"));
    clear_->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 16px; }"));
    clear_->setVisible(false);
    connect(clear_, &QPushButton::clicked, this, [this]() { clearAll(); });
    col->addWidget(clear_);

    // The stream's callback goes through a QPointer, so a value that arrives once this widget is
    // gone does nothing.
    QPointer<ScheduleItemRanges> self(this);
    blocs_.schedules->schedulesGroupedByRange().listen(this, [self](const SchedulesByRange&) {
        if (self)
            self->rebuild();
    });
    // Fills the page from the value the stream holds now, or with "Not set" when it holds none.
    rebuild();
}

// Reads the stream rather than the row buttons, so the list is empty while the page shows "Not
// set", and the texts lack the arrow the rows append.
QStringList ScheduleItemRanges::rangeTexts() const
{
    QStringList out;
    for (const auto& group : blocs_.schedules->schedulesGroupedByRange().valueOr({}))
        out << scheduleRangeText(group.range.start, group.range.end);
    return out;
}

void ScheduleItemRanges::rebuild()
{
    // takeAt hands the layout item to the caller, and deleting that item does not delete its
    // widget, so the two are released separately.
    while (auto* item = rows_->takeAt(0)) {
        if (auto* w = item->widget()) {
            // Unparenting takes the old row off the page at once, while deleteLater keeps the
            // object alive until control returns to the event loop, in case the rebuild runs
            // inside that row's own click.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const auto groups = blocs_.schedules->schedulesGroupedByRange().valueOr({});
    if (groups.empty()) {
        auto* none = ZizidTheme::label(QStringLiteral("Not set"), ZizidTheme::bodyText(18, 500, Qt::black));
        none->setObjectName(QStringLiteral("schedulesNotSet"));
        none->setAlignment(Qt::AlignCenter);
        rows_->addWidget(none);
    } else {
        auto* content = new QWidget();
        auto* list = new QVBoxLayout(content);
        list->setContentsMargins(0, 0, 0, 0);
        for (const auto& group : groups) {
            auto* row = new QPushButton(scheduleRangeText(group.range.start, group.range.end) + QStringLiteral("   ›"));
            row->setObjectName(QStringLiteral("scheduleRangeRow"));
            row->setMinimumHeight(50);
            row->setStyleSheet(QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #E0E0E0; font-size: 18px; text-align: left; }"));
            // Each row keeps its own copy, since the groups are local to this call and the tap
            // comes later.
            const UIDateRange range = group.range;
            connect(row, &QPushButton::clicked, this, [this, range]() {
                blocs_.schedules->selectDateRange(range);
                pushScheduleEditor();
            });
            list->addWidget(row);
        }
        ZizidCardStyle s;
        s.shadow = true;
        rows_->addWidget(new ZizidCard(content, s));
    }
    // Without a point of sale there is no id to clear by, so the button stays hidden even when
    // ranges exist.
    clear_->setVisible(pos_ && !groups.empty());
}

// Outside a Navigator nothing opens, but the range selected or added just before stays so in the
// bloc.
void ScheduleItemRanges::pushScheduleEditor()
{
    if (Navigator* nav = Navigator::of(this))
        nav->push(new ScheduleEditorPage(blocs_.schedules, posTitle_, routeTitle_));
}

void ScheduleItemRanges::clearAll()
{
    if (!pos_)
        return;
    // The confirm action captures the blocs, the route and the id by value and not this widget, so
    // it does not depend on the page still existing.
    auto routes = blocs_.routes;
    auto schedules = blocs_.schedules;
    // Acts on the route shown: the editor gets that route first.
    const auto shown = schedules->currentRoute().valueOr(nullptr);
    if (!shown)
        return;
    const int posId = pos_->id;
    const QString text = QStringLiteral("Remove every schedule of %1 from route %2?").arg(posTitle_, routeTitle_);
    showErrorDialogWithActions(
        text, this, []() {},
        [routes, shown, posId]() {
            routes->editRoute(*shown);
            routes->clearPosId(posId);
            routes->uploadRoute();
        },
        QStringLiteral("Clear"));
}

} // namespace olp
