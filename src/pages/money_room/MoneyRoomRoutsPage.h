#pragma once

// "Money Room": the routes of the chosen days with their bags, the totals, the date field,
// "All Routes" and the unassigned-bags line. A route card or "All Routes" opens the bags
// page; the line opens the unassigned bags page.

#include <memory>

#include "blocs/money_room/MoneyRoomBloc.h"
#include "ui/shell/ShellPage.h"

class QPushButton;

namespace olp {

class AppMultiDatePicker;
class BluetoothStatusWidget;
class LazyGridView;
class RouteTotalsWidget;
class UnassignedBagsTileWidget;
class VisitsBloc;
class UIRouteWithDate;
template <class T>
class CategorySearchBuilder;

class MoneyRoomRoutsPage : public ShellPage {
    Q_OBJECT
public:
    // The visits bloc goes on to the bag editors of the pages it opens.
    MoneyRoomRoutsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, QWidget* parent = nullptr);

    BluetoothStatusWidget* bluetooth() const { return bluetooth_; }
    UnassignedBagsTileWidget* tile() const { return tile_; }
    RouteTotalsWidget* totals() const { return totals_; }
    AppMultiDatePicker* dateField() const { return dateField_; }
    QPushButton* allRoutesButton() const { return allRoutes_; }
    CategorySearchBuilder<UIRouteWithDate>* search() const { return search_; }
    LazyGridView* grid() const { return grid_; }

    // What a route card's tap does (none: "All Routes").
    void openBags(const std::shared_ptr<UIRouteWithDate>& summary, const QString& dateLabel);
    void openAllRoutes();
    void openUnassigned(const SharedCountOperations& operations);

private:
    void showDates(const moneyroom::DateList& dates);

    std::shared_ptr<MoneyRoomBloc> bloc_;
    std::shared_ptr<VisitsBloc> visits_;
    BluetoothStatusWidget* bluetooth_ = nullptr;
    UnassignedBagsTileWidget* tile_ = nullptr;
    RouteTotalsWidget* totals_ = nullptr;
    AppMultiDatePicker* dateField_ = nullptr;
    QPushButton* allRoutes_ = nullptr;
    CategorySearchBuilder<UIRouteWithDate>* search_ = nullptr;
    LazyGridView* grid_ = nullptr;
};

} // namespace olp
