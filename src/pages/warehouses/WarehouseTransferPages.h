#pragma once

// The "Transfers" tab of a warehouse's page and the transfer detail page.
//
// The tab lists the active transfers that leave or enter the warehouse, searchable by the
// other warehouse's code and sorted by a header tap; "New Transfer" asks for the destination
// and opens the move page. A draft row opens the move page with its lines, any other row the
// detail page. The detail page shows the status, the summary and the lines (searchable,
// sortable), exports them as shown, and offers "Edit", "Complete", "Ready To Transfer" and
// "Archive" while the transfer is not completed.

#include <memory>

#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace olp {

class AppSearchBar;
class AppTable;
class PurchaseDocumentList;
class UIInventoryTransfer;
class UIProduct;
class UIWarehouse;
class WarehousesBloc;
class ZizidAppBar;

class WarehouseTransfersPage : public QWidget {
    Q_OBJECT
public:
    explicit WarehouseTransfersPage(std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
    PurchaseDocumentList* list() const { return list_; }
    // "New Transfer": the warehouse picker, then the move page of a new transfer.
    void newTransfer();
    // What a row's tap does.
    void openTransfer(const std::shared_ptr<UIInventoryTransfer>& transfer);

private:
    std::shared_ptr<UIWarehouse> warehouse_;
    std::shared_ptr<WarehousesBloc> bloc_;
    PurchaseDocumentList* list_ = nullptr;
};

class WarehouseTransferDetailPage : public QWidget {
    Q_OBJECT
public:
    // The transfer gives the title and the warehouses; the lines of `outlined`'s product are
    // outlined in green.
    WarehouseTransferDetailPage(std::shared_ptr<UIInventoryTransfer> transfer, std::shared_ptr<UIProduct> outlined = nullptr,
                                QWidget* parent = nullptr);

    ZizidAppBar* appBar() const { return bar_; }
    AppTable* table() const { return table_; }
    AppSearchBar* searchBar() const { return search_; }
    std::shared_ptr<UIInventoryTransfer> shownTransfer() const { return shown_; }
    // The actions the menu offers now ("Edit", "Complete", ...).
    QStringList actionTexts() const;
    void sortBy(int column);
    void edit();
    void changeStatus(const QString& status);
    void archive();
    void exportLines(bool pdf);

private:
    void showTransfer(const std::shared_ptr<UIInventoryTransfer>& transfer);
    void refreshLines();
    void rebuildBar();

    std::shared_ptr<UIInventoryTransfer> opened_;
    std::shared_ptr<UIProduct> outlined_;
    std::shared_ptr<WarehousesBloc> bloc_;
    std::shared_ptr<UIInventoryTransfer> shown_;
    QVBoxLayout* column_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    AppSearchBar* search_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* reason_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
    int sortColumn_ = 0;
    bool ascending_ = false;
    bool busy_ = false;
};

// Shows the transfer (null first, then the loaded one) and pushes its detail page; the
// product history opens its transfer rows so.
void openTransferDetail(QWidget* from, const std::shared_ptr<UIInventoryTransfer>& transfer,
                        const std::shared_ptr<UIProduct>& outlined = nullptr);

} // namespace olp
