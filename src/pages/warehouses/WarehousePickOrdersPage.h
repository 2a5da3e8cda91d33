#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "models/UIPickOrder.h"
#include "pages/warehouses/WarehousePageBlocs.h"
#include "ui/table/AppTableModels.h"

class QLabel;
class QLineEdit;

namespace olp {

class AppTable;
class UIWarehouse;
class WarehousesBloc;

// One pick order of the table: picker, point of sale (opens the pick order), route, items
// picked, status and the point of sale's last visit (opens the visit).
class WarehousePickOrderRow : public AppTableGroup {
public:
    WarehousePickOrderRow(UIPickOrderPtr order, QWidget* context, std::shared_ptr<VisitsBloc> visits, std::shared_ptr<PickOrdersBloc> pickOrders);
    std::vector<AppTableItem> data() const override;
    const UIPickOrderPtr& order() const { return order_; }

    // The titles of the table with the sorting's arrow; a tap sets the column's sorting.
    static std::vector<AppTableItem> titles(PickOrdersTableSorting sorting, const std::function<void(PickOrdersTableSorting)>& sortBy);
    // The cells' actions, as a tap runs them.
    static void openPickOrder(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const std::shared_ptr<PickOrdersBloc>& pickOrders,
                              const UIPickOrder& order);
    static void openLastVisit(QWidget* from, const std::shared_ptr<VisitsBloc>& visits, const UIPickOrder& order);

private:
    UIPickOrderPtr order_;
    QPointer<QWidget> context_;
    std::shared_ptr<VisitsBloc> visits_;
    std::shared_ptr<PickOrdersBloc> pickOrders_;
};

// The warehouse's pick orders of the bloc's day: a search, the header figures and the
// sortable table; "There are no pick orders" for an empty day, progress while the day loads
// and the reason when it could not be loaded.
class WarehousePickOrdersPage : public QWidget {
    Q_OBJECT
public:
    WarehousePickOrdersPage(const WarehousePageBlocs& blocs, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    AppTable* table() const { return table_; }
    QWidget* progress() const { return progress_; }
    QLabel* emptyText() const { return empty_; }
    QLabel* errorText() const { return error_; }
    QWidget* header() const { return header_; }
    const std::vector<UIPickOrderPtr>& shownOrders() const { return orders_; }
    void scrollToTop();

private:
    void rebuild();

    std::shared_ptr<WarehousesBloc> bloc_;
    // What the rows open.
    std::shared_ptr<VisitsBloc> visits_;
    std::shared_ptr<PickOrdersBloc> pickOrders_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::optional<std::vector<UIPickOrderPtr>> list_;
    QString loadError_;
    std::vector<UIPickOrderPtr> orders_;
    PickOrdersTableSorting sorting_ = PickOrdersTableSorting::StatusAsc;
    QWidget* progress_ = nullptr;
    QWidget* searchRow_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* error_ = nullptr;
    QWidget* headerHolder_ = nullptr;
    QWidget* header_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
