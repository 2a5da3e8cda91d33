#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

namespace olp {

// The tab bar of the warehouse page: "Stock Balances", "Pick Orders", "Purchase Orders",
// "Receiving", "Transfers", "Inventory", then "Active Inventory" while a count runs.
class WarehouseNavigation : public QWidget {
    Q_OBJECT
public:
    WarehouseNavigation(int shown, bool activeInventory, std::function<void(int)> onTab, QWidget* parent = nullptr);
    static const std::vector<QString>& tabTitles();
};

} // namespace olp
