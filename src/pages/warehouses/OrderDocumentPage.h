#pragma once

// The detail page of a purchase order or a receipt: its header (vendor, date, status, notes
// and the vendor's number), its lines with checkboxes, and the actions of its status: save,
// confirm or complete, create a receipt, archive. It shows the document the vendors bloc
// edits (a loading text until there is one) and keeps the local edit when a write fails.
// Leaving it (the back arrow, Escape) with changes no save kept saves a draft first, and
// stays with the error when that save fails; a changed receipt that is no draft asks
// "Save Completed?", a changed order that is no draft whether to keep editing.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QWidget>

#include "models/OrderDocument.h"
#include "ui/table/AppTableModels.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace olp {

class AppTable;
class DetailsPageCheckbox;
class UIWarehouse;
class VendorsBloc;

// The lines as the table shows them: product, SKU, quantity, cost, total; a line of a SKU
// no product has is marked and read-only.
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

class OrderDocumentPage : public QWidget {
    Q_OBJECT
public:
    OrderDocumentPage(OrderDocumentType type, std::shared_ptr<UIWarehouse> warehouse, QWidget* parent = nullptr);

    OrderDocumentType type() const { return type_; }
    AppTable* table() const { return table_; }
    QLabel* errorText() const { return error_; }
    QLineEdit* notesField() const { return notes_; }
    QLineEdit* numberField() const { return number_; }
    QPushButton* action(const QString& name) const;

    // The actions, as their buttons run them.
    void save();
    void confirmOrComplete();
    // The shown document differs from the one loaded or last saved.
    bool hasChanges() const;
    // The page's leave guard: proceed(true) leaves, proceed(false) stays.
    void leave(std::function<void(bool)> proceed);

private:
    void showDocument();
    void showLines();
    bool editable() const;
    OrderDocument* document() const;
    OrderDocumentItems* lines() const;
    void writeDone(bool ok, const QString& failure);
    // The document as it would be sent.
    QByteArray documentState() const;
    void keepState();
    void saveToLeave(std::function<void(bool)> proceed);

    OrderDocumentType type_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::shared_ptr<VendorsBloc> bloc_;
    QString shownUuid_;
    // The document as loaded or last saved; a save on leaving that failed asks next time.
    QByteArray keptState_;
    bool leaveSaveFailed_ = false;
    QLabel* loading_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* header_ = nullptr;
    QWidget* statusHolder_ = nullptr;
    QHBoxLayout* statusLayout_ = nullptr;
    QLineEdit* notes_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* noLines_ = nullptr;
    DetailsPageCheckbox* selectAll_ = nullptr;
    AppTable* table_ = nullptr;
    QWidget* actions_ = nullptr;
};

// Opens the detail page of the document the bloc edits, on the navigator of `from`.
void openOrderDocumentPage(QWidget* from, OrderDocumentType type, const std::shared_ptr<UIWarehouse>& warehouse);

} // namespace olp
