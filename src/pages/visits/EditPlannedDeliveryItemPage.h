#pragma once

// The editor of one planned-delivery line: product and SKU, quantity and unit price, then
// "Done ", which checks the line and puts it into the delivery. It edits the bloc's copy
// of the line, so the back arrow leaves the delivery as it was.

#include <optional>

#include <QWidget>

#include "models/UIProduct.h"
#include "models/UIVisit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class DeliveryPlanningState;
class PlannedDeliveryProductCard;
class VisitsBloc;

class EditPlannedDeliveryItemPage : public QWidget {
    Q_OBJECT
public:
    EditPlannedDeliveryItemPage(VisitsBloc& visits, const std::optional<UIVisitItem>& item, QWidget* parent = nullptr);
    ~EditPlannedDeliveryItemPage() override;

    QPushButton* backButton() const { return back_; }
    QPushButton* addProductCard() const { return addProduct_; }
    PlannedDeliveryProductCard* productCard() const { return productCard_; }
    QLabel* productError() const { return productError_; }
    QLineEdit* quantityField() const { return quantity_; }
    QLabel* quantityError() const { return quantityError_; }
    QLineEdit* priceField() const { return price_; }
    QLabel* priceError() const { return priceError_; }
    QPushButton* doneButton() const { return done_; }

    // What the SKU picker hands back: the price field takes the SKU's price, the line its product.
    void applyPicked(const UIProduct& product, const products::ProductSku& sku);
    void openPicker(bool showVendor);
    void done();

private:
    void refresh();

    VisitsBloc& visits_;
    DeliveryPlanningState& planning_;
    std::optional<products::ProductSku> sku_;
    QPushButton* back_ = nullptr;
    QPushButton* addProduct_ = nullptr;
    PlannedDeliveryProductCard* productCard_ = nullptr;
    QLabel* productError_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QLabel* quantityError_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLabel* priceError_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace olp
