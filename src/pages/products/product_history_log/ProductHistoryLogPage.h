#pragma once

// ProductHistoryLogPage ("Product History Log" of the product hub): what happened to the
// product at one warehouse over a day or a range: filtered by warehouse, route, event type
// and text. Opening resets the history bloc's filters to today, the given warehouse (none
// shows "No Data" until one is picked), the product, every event type and no route.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIProductHistory.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace olp {

class AppMultiDatePicker;
class ProductHistoryBloc;
class ProductHistoryTable;
class RequestChip;
class ToTopButton;
class UIProduct;
class UIRoute;
class UIWarehouse;

class ProductHistoryLogPage : public QWidget {
    Q_OBJECT
public:
    ProductHistoryLogPage(std::shared_ptr<ProductHistoryBloc> bloc, std::shared_ptr<UIProduct> product,
                          std::shared_ptr<UIWarehouse> warehouse = nullptr, QWidget* parent = nullptr);
    ~ProductHistoryLogPage() override;

    // What the page shows: 0 progress, 1 the table, 2 "No Data", 3 the failure text.
    int shownState() const;
    ProductHistoryTable* table() const { return table_; }
    AppMultiDatePicker* datePicker() const { return datePicker_; }
    RequestChip* warehouseChip() const { return warehouseChip_; }
    RequestChip* routeChip() const { return routeChip_; }
    RequestChip* eventTypeChip() const { return eventTypeChip_; }
    QLineEdit* searchField() const { return search_; }
    const std::shared_ptr<UIWarehouse>& shownWarehouse() const { return warehouse_; }
    EditDialogHandle dialog() const { return dialog_; }
    // The filter actions, as the chips and the date field run them.
    void pickWarehouse(int skuLocationId);
    void clearWarehouse();
    void pickRoute(const std::shared_ptr<UIRoute>& route);
    void clearRoute();
    void openEventTypePicker();
    void pickEventType(const HistoryEventType& type);
    void pickDays(const std::vector<QDateTime>& days);
    void previousDay();
    void nextDay();
    void scrollToTop();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDates(const std::optional<std::vector<QDateTime>>& dates);
    void showHistory();
    void openWarehousePicker();
    void openRoutePicker();
    void back();

    std::shared_ptr<ProductHistoryBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::vector<QDateTime> dates_;
    std::optional<std::vector<UIProductHistory>> history_;
    std::optional<HistoryEventType> eventType_;
    bool loadFailed_ = false;
    AppMultiDatePicker* datePicker_ = nullptr;
    RequestChip* warehouseChip_ = nullptr;
    RequestChip* routeChip_ = nullptr;
    RequestChip* eventTypeChip_ = nullptr;
    QLineEdit* search_ = nullptr;
    QStackedLayout* body_ = nullptr;
    ProductHistoryTable* table_ = nullptr;
    ToTopButton* toTop_ = nullptr;
    EditDialogHandle dialog_;
};

} // namespace olp
