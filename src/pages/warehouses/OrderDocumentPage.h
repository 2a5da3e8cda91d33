#pragma once

// The detail page of a purchase order or a receipt. It shows the document the vendors bloc
// edits (a loading text until there is one): a summary card (totals, purchase number, date,
// vendor, the "Quantity:" unit chips, the header's "Edit" link), the vendor's number and the
// notes, the save and status actions, and the lines table with its search, header sorts and
// selection mode for removing lines. A successful save, confirmation or completion closes
// the page; a failed one keeps it open with the edit. The back arrow saves a draft; a changed
// document that is no draft asks first.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QWidget>

#include "blocs/vendors/OrderLinesRules.h"
#include "models/OrderDocument.h"
#include "pages/warehouses/WarehousePageBlocs.h"
#include "ui/table/AppTableModels.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace olp {

class AppTable;
class UIProduct;
class UIWarehouse;
class VendorsBloc;
class ZizidAppBar;

// The lines as the exports and older callers read them: product, SKU, quantity, cost,
// total; a line of a SKU no product has is marked and read-only.
struct OrderLineTexts {
    QString product;
    QString code;
    QString sku;
    QString quantity;
    QString cost;
    QString total;
    bool readOnly = false;
};
OrderLineTexts orderLineTexts(const OrderDocumentItem& line);

// What an opener knows besides the document type and warehouse.
struct OrderDocumentPageInputs {
    // The order the page was opened for: its purchase number titles the page. None for a
    // new order.
    std::shared_ptr<UIPurchaseOrder> openedOrder;
    // A product whose receipt lines carry a green outline (opened from its history).
    std::shared_ptr<UIProduct> markedProduct;
};

// The confirmation alert of the detail pages: the text with "Confirm" (runs onConfirm) and
// "Cancel" (runs onClosePage, which closes the page under it); with isSave "Save" and
// "Don't save". A tap beside it only closes it and runs onDismissed.
void showErrorDialogWarehouse(QWidget* context, const QString& text, std::function<void()> onConfirm, std::function<void()> onClosePage,
                              bool isSave = false, std::function<void()> onDismissed = {});

class OrderDocumentPage : public QWidget {
    Q_OBJECT
public:
    OrderDocumentPage(WarehousePageBlocs blocs, OrderDocumentType type, std::shared_ptr<UIWarehouse> warehouse, OrderDocumentPageInputs inputs = {},
                      QWidget* parent = nullptr);

    OrderDocumentType type() const { return type_; }
    QString titleText() const;
    AppTable* table() const { return table_; }
    QLabel* errorText() const { return error_; }
    QLineEdit* notesField() const { return notes_; }
    QLineEdit* numberField() const { return number_; }
    QLineEdit* searchField() const { return search_; }
    // A control of the page or its app bar by object name (also one folded into the menu).
    QPushButton* action(const QString& name) const;
    // The lines the table shows, in its order (what an order's exports get).
    const OrderDocumentItems& shownLines() const { return shown_; }
    bool isSelecting() const { return selecting_; }
    const orderlines::LineSort& sort() const { return sort_; }

    // The actions, as their buttons run them.
    void save();
    void confirmOrComplete();
    void sortBy(int column);
    // The shown document differs from the one loaded or last saved, or a field was typed in.
    bool hasChanges() const;
    // The page's leave guard: proceed(true) leaves, proceed(false) stays.
    void leave(std::function<void(bool)> proceed);

private:
    void showDocument();
    void showSummary();
    void showLines();
    void rebuildAppBar();
    bool statusIs(const char* status) const;
    OrderDocument* document() const;
    OrderDocumentItems* lines() const;
    int vendorId() const;
    void writeDone(bool ok, const QString& failure);
    QByteArray documentState() const;
    void keepState();
    // Saving as "Save Order" / "Save Draft" do it; done(true) when the page is to close.
    void saveDraft(std::function<void(bool)> done);
    void saveAnyway(std::function<void(bool)> done);
    void saveToLeave(std::function<void(bool)> proceed);
    void showZeroDialog(const OrderDocumentItems& zeroLines, std::function<void(bool)> done);
    void closePage();
    void openLine(const std::shared_ptr<OrderDocumentItem>& line);
    void addLine();
    void exportDocument(bool pdf);

    OrderDocumentType type_;
    std::shared_ptr<UIWarehouse> warehouse_;
    OrderDocumentPageInputs inputs_;
    std::shared_ptr<VendorsBloc> bloc_;
    // The stock refresh, the shelf sequences, the pickers' vendor; handed on to the editors.
    WarehousePageBlocs blocs_;
    QString shownUuid_;
    QByteArray keptState_;
    bool typed_ = false;
    // A save on leaving failed: the next back asks instead of saving again.
    bool leaveSaveFailed_ = false;
    bool selecting_ = false;
    bool showAllUnits_ = false;
    orderlines::LineSort sort_;
    OrderDocumentItems shown_;
    // Shelf sequence numbers of the warehouse's products, by product id.
    std::map<int, std::optional<int>> sequenceByProduct_;
    QString appBarKey_;
    QVBoxLayout* column_ = nullptr;
    ZizidAppBar* appBar_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* loading_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* summary_ = nullptr;
    QLineEdit* notes_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* noLines_ = nullptr;
    QWidget* tools_ = nullptr;
    AppTable* table_ = nullptr;
};

// Opens the detail page of the document the bloc edits, on the navigator of `from`.
void openOrderDocumentPage(QWidget* from, WarehousePageBlocs blocs, OrderDocumentType type, const std::shared_ptr<UIWarehouse>& warehouse,
                           OrderDocumentPageInputs inputs = {});

} // namespace olp
