#pragma once

// The "Transfers" tab of a warehouse's page: the active transfers that leave or enter the
// warehouse, searchable by the other warehouse's code and sorted by a header tap; "New
// Transfer" asks for the destination and opens the move page. A draft row opens the move
// page with its lines, any other row the transfer's detail page.

#include <memory>

#include <QWidget>

namespace olp {

class PurchaseDocumentList;
class UIInventoryTransfer;
class UIWarehouse;
class WarehousesBloc;

class WarehouseTransfersPage : public QWidget {
    Q_OBJECT
public:
    WarehouseTransfersPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);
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

} // namespace olp
