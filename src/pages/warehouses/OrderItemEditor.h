#pragma once

// The line editor of a purchase document: product and SKU, quantity, cost. It shows the line
// the vendors bloc holds for editing and sends each change back to it.

#include <memory>

#include <QWidget>

#include "models/OrderDocument.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTextField;
class ProductsBloc;
class VendorsBloc;

// The line editor, on the line the bloc holds for editing.
class OrderItemEditor : public QWidget {
    Q_OBJECT
public:
    // The products bloc takes the document's vendor as the product picker's vendor choice.
    OrderItemEditor(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, QWidget* parent = nullptr);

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
    std::shared_ptr<ProductsBloc> products_;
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

// Opens the line editor on a new line (none) or a copy of the line. Done runs every check
// before the document changes and stays open on a refusal.
void openOrderItemEditor(QWidget* from, std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, OrderDocumentType type,
                         const std::shared_ptr<OrderDocumentItem>& line);

} // namespace olp
