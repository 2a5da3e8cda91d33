#pragma once

// The transfer detail page: the status, the summary and the lines (searchable, sortable),
// exported as shown, with "Edit", "Complete", "Ready To Transfer" and "Archive" while the
// transfer is not completed.

#include <memory>

#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace olp {

class AppSearchBar;
class AppTable;
class UIInventoryTransfer;
class UIProduct;
class WarehousesBloc;
class ZizidAppBar;

class WarehouseTransferDetailPage : public QWidget {
    Q_OBJECT
public:
    // The transfer gives the title and the warehouses; the lines of `outlined`'s product are
    // outlined in green.
    WarehouseTransferDetailPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIInventoryTransfer> transfer,
                                std::shared_ptr<UIProduct> outlined = nullptr, QWidget* parent = nullptr);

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
void openTransferDetail(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, const std::shared_ptr<UIInventoryTransfer>& transfer,
                        const std::shared_ptr<UIProduct>& outlined = nullptr);

} // namespace olp
