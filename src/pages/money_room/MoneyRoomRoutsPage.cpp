/*
 * Puts the route grid, unassigned-bags tile, totals and date field on one page and connects each
 * to a stream of the shared bloc. The page keeps no dates or routes of its own. A date picked in
 * the field goes to the bloc through selectDates, and showDates rebuilds the field whenever the
 * bloc's selected dates arrive. The three open methods first set the bloc's route or range
 * selection and then push the next page, so that page is built against a selection already in
 * place.
 */
#include "pages/money_room/MoneyRoomRoutsPage.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/UIRoute.h"
#include "pages/money_room/BluetoothStatusWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "pages/money_room/MoneyRoomUnassignegBagsPage.h"
#include "pages/money_room/RawDataPage.h"
#include "pages/money_room/RouteCardWidget.h"
#include "pages/money_room/RouteTotalsWidget.h"
#include "pages/money_room/UnassignedBagsTileWidget.h"
#include "ui/widgets/LoadFailedView.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/dates/DateFields.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr int kTileWidth = 250;
constexpr int kTileHeight = 105;
constexpr int kTileSpacing = 4;

// Rounding the column count up makes cards shrink to fill the row instead of leaving a gap. For a
// width of 800 on a non-mobile page, 784 is available, 784 / 254 is 3.09, so there are 4 columns
// of (784 - 12) / 4 = 193 pixels. A mobile page gets one column over the full available width.
LazyGridLayout routesGridLayout(const QWidget* page, int width)
{
    LazyGridLayout l;
    l.horizontalSpacing = kTileSpacing;
    l.verticalSpacing = kTileSpacing;
    l.padding = QMargins(8, 4, 8, 8);
    l.itemHeight = kTileHeight;
    // Keeps the width positive when the grid is narrower than its padding: width 0 gives 1
    // available pixel, hence one column and an item width of 1.
    const int available = std::max(1, width - l.padding.left() - l.padding.right());
    l.columns = isMobile(page) ? 1 : std::max(1, static_cast<int>(std::ceil(static_cast<double>(available) / (kTileWidth + kTileSpacing))));
    l.itemWidth = (available - kTileSpacing * (l.columns - 1)) / l.columns;
    return l;
}

QDateTime nowLocal()
{
    return Platform::instance().clock().now();
}

} // namespace

MoneyRoomRoutsPage::MoneyRoomRoutsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, QWidget* parent)
    : ShellPage(parent), bloc_(std::move(bloc)), visits_(std::move(visits))
{
    setObjectName(QStringLiteral("moneyRoomRoutsPage"));
    bloc_->resyncData();

    auto* title = ZizidTheme::label(QStringLiteral("Money Room"), ZizidTheme::appText(20, Qt::black, 500));
    // The navigator is looked up at the click, not here, because the page has not been placed
    // under one while it is being constructed.
    bluetooth_ = new BluetoothStatusWidget(bloc_->bags().bleStatus(), [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->push(new RawDataPage(bloc_->bags().bleLog()));
    });
    setBar(title, {bluetooth_});

    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    tile_ = new UnassignedBagsTileWidget(bloc_->collectVisits().outAbandonedCountOperations(),
                                         [this](const SharedCountOperations& ops) { openUnassigned(ops); }, content);
    col->addWidget(tile_);

    auto* prefix = new QWidget();
    auto* prefixRow = new QHBoxLayout(prefix);
    prefixRow->setContentsMargins(0, 0, 0, 0);
    dateField_ = new AppMultiDatePicker({}, prefix);
    prefixRow->addWidget(dateField_);
    allRoutes_ = new QPushButton(QStringLiteral("All Routes"), prefix);
    allRoutes_->setObjectName(QStringLiteral("allRoutes"));
    allRoutes_->setCursor(Qt::PointingHandCursor);
    allRoutes_->setStyleSheet(
        ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border-radius: 16px; padding: 6px 18px; "
                                          "font-size: 15px; font-weight: 600; }")));
    connect(allRoutes_, &QPushButton::clicked, this, [this]() { openAllRoutes(); });
    prefixRow->addWidget(allRoutes_);

    totals_ = new RouteTotalsWidget(*bloc_);
    grid_ = new LazyGridView();
    grid_->setLayoutFunction([this](int width) { return routesGridLayout(this, width); });
    // The first lambda makes a card without a route and the second binds a route to it. The tap
    // callback therefore takes the route and label from the card as arguments rather than
    // capturing them, so it follows whatever the card is bound to.
    auto body = CategorySearchBody<UIRouteWithDate>::lazy<RouteCardWidget>(
        grid_,
        [this](QWidget* parent) {
            return new RouteCardWidget([this](const std::shared_ptr<UIRouteWithDate>& s, const QString& label) { openBags(s, label); },
                                       parent);
        },
        [](RouteCardWidget* card, const std::shared_ptr<UIRouteWithDate>& s) { card->bind(s); });
    // The builder's own callback is copied before body.setShown is replaced below. The replacement
    // calls it first, so the cards are updated before the placeholder is decided.
    auto setShown = body.setShown;
    // The callback below can be called after the grid is gone; the QPointer then reads as null and
    // the callback stops.
    QPointer<LazyGridView> grid = grid_;
    // "No Data" is made when the list turns empty: the grid owns it from then and deletes it
    // when it lets go of it, so a label made beforehand would outlive the page unplaced. Days
    // whose visits could not be loaded say so instead.
    auto roomBloc = bloc_;
    // Chooses between three states: cards, the load failure view and "No Data". Each placeholder
    // is recognised by its object name, so repeated calls in the same state keep the existing
    // widget and only a change of state builds or removes one.
    body.setShown = [setShown, grid, roomBloc](const CategorySearch<UIRouteWithDate>& s) {
        setShown(s);
        if (!grid)
            return;
        // A stream without a value yet counts as not failed.
        const bool failed = roomBloc->collectVisits().loadFailed().valueOr(false);
        const bool failedShown = grid->placeholder() && grid->placeholder()->objectName() == QLatin1String("routesLoadFailed");
        // The failure view needs an empty result. If some routes are shown while a load has
        // failed, the cards stay and no failure text replaces them.
        if (s.shownCount() == 0 && failed) {
            if (!failedShown) {
                auto* view = new LoadFailedView(QStringLiteral("the routes' visits"), [roomBloc]() { roomBloc->collectVisits().resync(); });
                view->setObjectName(QStringLiteral("routesLoadFailed"));
                grid->setPlaceholder(view, 2.0 / 3.0);
            }
            return;
        }
        // The failure view goes before "No Data" is considered, so a successful reload that finds
        // nothing passes on to the branch below and gets its own label.
        if (failedShown)
            grid->setPlaceholder(nullptr);
        const bool shown = grid->placeholder() && grid->placeholder()->objectName() == QLatin1String("routesNoData");
        if (s.shownCount() == 0 && !shown) {
            auto* noData = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(18, 500, Qt::black));
            noData->setObjectName(QStringLiteral("routesNoData"));
            noData->setAlignment(Qt::AlignCenter);
            grid->setPlaceholder(noData, 2.0 / 3.0);
        } else if (s.shownCount() > 0 && shown) {
            grid->setPlaceholder(nullptr);
        }
    };
    CategorySearchBuilder<UIRouteWithDate>::Options options;
    options.chips = {totals_};
    options.isLoading = bloc_->collectVisits().isLoading();
    options.prefixWidget = prefix;
    search_ = new CategorySearchBuilder<UIRouteWithDate>(body, bloc_->routeSummaries().allUIRoutesWithUIVisitsOnDateRange(), options,
                                                         content);
    col->addWidget(search_, 1);
    setBody(content);

    // Bound last because showDates writes to dateField_, which has to exist by then.
    bloc_->collectVisits().outSelectedRoutesDate().listen(this, [this](const moneyroom::DateList& dates) { showDates(dates); });
}

// Turns the selected dates into a complete set of inputs for the date field. Invalid dates are
// dropped. If none remain, the calendar starts at the current day, while the label is still made
// from the empty list, so datesLabel can tell "nothing chosen" from "today chosen".
void MoneyRoomRoutsPage::showDates(const moneyroom::DateList& value)
{
    AppMultiDatePicker::Inputs inputs;
    const QDateTime now = nowLocal();
    moneyroom::DateList dates;
    for (const auto& d : value)
        if (d.isValid())
            dates.push_back(d);
    inputs.initialDates = dates.empty() ? moneyroom::DateList{now} : dates;
    inputs.dateLabel = moneyroompages::datesLabel(dates, now);
    inputs.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::last30days, FastDateFilter::year};
    inputs.showFastDate = false;
    inputs.navigationContext = this;
    // The previous and next steps exist only for a single day. With nothing chosen the step starts
    // from now, so Previous selects the moment 24 hours ago. With two or more dates both callbacks
    // stay unset.
    if (inputs.initialDates.size() <= 1) {
        const QDateTime first = inputs.initialDates.front();
        inputs.onPrevious = [this, first]() { bloc_->collectVisits().selectDates({first.addMSecs(-24LL * 3600 * 1000)}); };
        inputs.onNext = [this, first]() { bloc_->collectVisits().selectDates({first.addMSecs(24LL * 3600 * 1000)}); };
    }
    inputs.onDaysPicked = [this](const std::vector<QDateTime>& picked) { bloc_->collectVisits().selectDates(picked); };
    dateField_->setInputs(inputs);
}

// A route without an id is turned away here because openRouteBags treats an empty id as the
// request for all routes, as openAllRoutes uses it.
void MoneyRoomRoutsPage::openBags(const std::shared_ptr<UIRouteWithDate>& summary, const QString& dateLabel)
{
    if (!summary || !summary->route || !summary->route->id)
        return;
    bloc_->bags().openRouteBags(summary->route->id);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new MoneyRoomBagsPage(bloc_, visits_,
                                        QStringLiteral("Route: ") + summary->route->code + QStringLiteral(" - Date: ") + dateLabel,
                                        summary->dates, summary->route->id));
}

void MoneyRoomRoutsPage::openAllRoutes()
{
    bloc_->bags().openRouteBags(std::nullopt);
    // The bags page gets the dates as they are at this moment, or an empty list if none have been
    // selected yet.
    if (Navigator* nav = Navigator::of(this))
        nav->push(new MoneyRoomBagsPage(bloc_, visits_, QStringLiteral("All Routes"),
                                        bloc_->collectVisits().outSelectedRoutesDate().valueOr({}), std::nullopt));
}

void MoneyRoomRoutsPage::openUnassigned(const SharedCountOperations& operations)
{
    if (!operations)
        return;
    // The range is set before the page is pushed, since that page takes its date chip from the
    // bloc's range. When the operations yield no range, the bloc's current one stays. The pushed
    // page resets the range when it goes.
    if (const auto range = moneyroom::unassignedTileRange(*operations))
        bloc_->routeSummaries().setUnassignedRange(*range);
    if (Navigator* nav = Navigator::of(this))
        nav->push(new MoneyRoomUnassignegBagsPage(bloc_, visits_));
}

} // namespace olp
