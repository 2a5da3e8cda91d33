#pragma once

// The two dialogs of the purchase documents: the header form (vendor, date and, for a
// receipt, the order it receives) and the line editor (product and SKU, quantity, cost).
// Both show what the vendors bloc edits and send each change back to it.

#include <functional>
#include <memory>

#include <QWidget>

#include "models/OrderDocument.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTextField;
class VendorsBloc;

// The header form. Its Done (set by the opener) checks the document.
class OrderCreationPage : public QWidget {
    Q_OBJECT
public:
    OrderCreationPage(std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, QWidget* parent = nullptr);

    QPushButton* vendorButton() const { return vendor_; }
    QPushButton* dateButton() const { return date_; }
    // What "OK" after a successful archive runs (set by the opener).
    void setOnArchived(std::function<void()> run) { onArchived_ = std::move(run); }
    QLabel* vendorError() const { return vendorError_; }
    QLabel* dateError() const { return dateError_; }

private:
    void show();

    std::shared_ptr<VendorsBloc> bloc_;
    OrderDocumentType type_;
    QPushButton* vendor_ = nullptr;
    QPushButton* order_ = nullptr;
    QPushButton* date_ = nullptr;
    std::function<void()> onArchived_;
    QLabel* vendorError_ = nullptr;
    QLabel* dateError_ = nullptr;
};

// The line editor, on the line the bloc holds for editing.
class OrderItemEditor : public QWidget {
    Q_OBJECT
public:
    OrderItemEditor(std::shared_ptr<VendorsBloc> bloc, QWidget* parent = nullptr);

    AppTextField* quantityField() const { return quantity_; }
    AppTextField* costField() const { return cost_; }
    QLabel* productError() const { return productError_; }
    QPushButton* productButton() const { return product_; }
    // The picked product: its picture, title and package; a distributor line's card has a
    // remove icon.
    QWidget* productCard() const { return productCard_; }
    bool showsLastPurchaseCost() const { return showsLastPurchaseCost_; }

private:
    void show();
    bool isDistributorLine() const;
    std::shared_ptr<UIVendor> documentVendor() const;

    std::shared_ptr<VendorsBloc> bloc_;
    bool showsLastPurchaseCost_ = false;
    QPushButton* product_ = nullptr;
    QWidget* productCard_ = nullptr;
    QLabel* productImage_ = nullptr;
    QLabel* productTitle_ = nullptr;
    QLabel* productPackage_ = nullptr;
    QPushButton* removeProduct_ = nullptr;
    QLabel* productError_ = nullptr;
    AppTextField* quantity_ = nullptr;
    AppTextField* cost_ = nullptr;
};

// Opens the header form for the document being edited: Done takes the choices and, for a
// new document (`onCreated` given), checks it and calls `onCreated` once it passes.
void openOrderCreation(QWidget* from, OrderDocumentType type, std::function<void(QWidget* from)> onCreated);
// Opens the line editor on a new line (none) or a copy of the line. Done runs every check
// before the document changes and stays open on a refusal.
void openOrderItemEditor(QWidget* from, OrderDocumentType type, const std::shared_ptr<OrderDocumentItem>& line);

} // namespace olp
