#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "pages/warehouses/WarehousePageBlocs.h"

class QDateTime;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace olp {

class AppMultiDatePicker;
class UIWarehouse;
class WarehousesBloc;
class ZizidAppBar;

// The warehouse page: "Warehouse CODE" with Edit, Archive and Pin, the stock date picker on
// the stock tab, the tab bar and the shown tab. Follows the bloc's fresh copy of the
// warehouse; shows an empty area while there is none.
class WarehouseStatePage : public QWidget {
    Q_OBJECT
public:
    WarehouseStatePage(WarehousePageBlocs blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);

    int shownTab() const { return tab_; }
    void showTab(int tab);
    QWidget* tabPage(int tab) const;
    ZizidAppBar* appBar() const { return bar_; }
    AppMultiDatePicker* stockDatePicker() const { return stockDate_; }
    AppMultiDatePicker* pickOrdersDatePicker() const { return pickOrdersDate_; }
    // Edit: the editor on a copy; it closes once the save succeeded.
    void editWarehouse();
    void archive();

private:
    void rebuildTabs();
    void showStockDate(const QDateTime& date);
    void showPickOrdersDate(const QDateTime& date);
    // The running count's tab lives only while it is shown (its page reloads the count).
    void placeRunningCount();

    std::shared_ptr<UIWarehouse> opened_;
    std::shared_ptr<UIWarehouse> shown_;
    std::shared_ptr<WarehousesBloc> bloc_;
    // Handed on to the tabs.
    WarehousePageBlocs blocs_;
    int tab_ = 0;
    bool lastCostsLoaded_ = false;
    ZizidAppBar* bar_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* navigationHolder_ = nullptr;
    QHBoxLayout* navigationLayout_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* emptyArea_ = nullptr;
    AppMultiDatePicker* stockDate_ = nullptr;
    AppMultiDatePicker* pickOrdersDate_ = nullptr;
    bool countRunning_ = false;
    QWidget* runningCount_ = nullptr;
};

} // namespace olp
