#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "core/rx/Future.h"
#include "models/UIEnums.h"
#include "models/UIPickOrder.h"
#include "ui/EditDialog.h"
#include "ui/pickers/PickerFeeds.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CupertinoAlert;
class PaginatedZizidDataTable;
class PickOrdersBloc;
class UIVisit;
class VisitsBloc;

// The pick order of one point of sale as a table: whatever the pick-orders bloc edits, in
// the sort the user chose (kept across every new value of the order). With `isEditable`
// the bar below offers "Create Pick Order" for a new order, or "+ Add Product" for a
// delivery point of sale; a tap on a product opens its setup, or its log for a picked
// order. Every change is saved at once; after a failed save the order is loaded again, so
// the table shows what the backend holds.
class VisitPickOrderListWidget : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::optional<PosType> posType;
        bool isEditable = false;
        // The header with the point of sale and its route above the table.
        bool showPosInfo = false;
        // Loads the order again after a failed save when it has no id on the backend yet
        // (the visit page loads its visit's order); an order with an id is loaded by its id.
        std::function<void()> reloadNewOrder;
        // Writes and offers the PDF of the order (createPickOrderPdf unless given).
        std::function<rx::Future<rx::Unit>(const UIPickOrder&, std::optional<PosType>)> writePdf;
        // The products of the pickers (the registry's unless given).
        std::optional<ProductsPickerFeed> productsFeed;
    };

    VisitPickOrderListWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders, Options options, QWidget* parent = nullptr);
    ~VisitPickOrderListWidget() override;

    // The visit page shows one list for every visit it is given.
    void setPosType(std::optional<PosType> posType);
    void setEditable(bool editable);

    bool isDelivery() const { return options_.posType == PosType::delivery; }
    int sortColumnIndex() const { return sortColumnIndex_; }
    bool sortAscending() const { return sortAscending_; }
    // The order last received from the bloc.
    const UIPickOrderPtr& pickOrder() const { return pickOrder_; }

    // A heading's sort (what a tap on a sortable heading does).
    void sortBy(int column, bool ascending);
    // The row action of the Product cell.
    void openItem(const UIPickOrderItemPtr& item);
    // "+ Add Product".
    void openAdd();
    // "Create Pick Order": the alert with the previous visit's order offered when there is one.
    CupertinoAlert* showCreatePickOrderDialog(const std::shared_ptr<UIVisit>& previousVisit);
    void exportPdf();

    // Parts, for tests (null when not shown).
    PaginatedZizidDataTable* table() const { return table_; }
    QPushButton* exportButton() const { return exportButton_; }
    QPushButton* creationButton() const { return creationButton_; }
    QWidget* posInfo() const { return posInfo_; }
    QWidget* progress() const { return progress_; }
    const EditDialogHandle& editorHandle() const { return editor_; }
    const EditDialogHandle& logHandle() const { return log_; }

private:
    void rebuild();
    void buildPosInfo(const UIPickOrder& order);
    void buildTable(const UIPickOrder& order);
    void buildCreationBar(const UIPickOrder& order);
    // The visits lists of the operations page recompute after a saved change.
    void refreshVisits();
    // Saves the order; on success refreshes the visits and runs `done`, otherwise loads the
    // order again and runs `failed`.
    void upload(std::function<void()> done, std::function<void()> failed = {});
    void reloadAfterFailedUpload();
    void showLog(const UIPickOrderItem& item);
    void changeSku();
    std::shared_ptr<PickOrdersBloc> sharedBloc() const;

    VisitsBloc& visits_;
    PickOrdersBloc& pickOrders_;
    Options options_;
    bool sortAscending_ = true;
    int sortColumnIndex_ = 0;
    bool loading_ = false;
    UIPickOrderPtr pickOrder_;
    std::shared_ptr<UIVisit> previousVisit_;

    QVBoxLayout* layout_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* posInfo_ = nullptr;
    QWidget* exportRow_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QWidget* tableArea_ = nullptr;
    PaginatedZizidDataTable* table_ = nullptr;
    QWidget* creationBar_ = nullptr;
    QPushButton* creationButton_ = nullptr;
    EditDialogHandle editor_;
    EditDialogHandle log_;
};

} // namespace olp
