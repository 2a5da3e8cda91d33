#pragma once

#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

class AppTextField;
class PlanogramBloc;
class UIProduct;

// One slot of the planogram being built: position, product and SKU, price, par, cap,
// restock, remove-before-replacement, "Prev" and "Next" (each saves the slot first) and
// "Delete Item". It edits the planogram bloc's temporary item.
class PlanogramItemEditor : public QWidget {
    Q_OBJECT
public:
    explicit PlanogramItemEditor(std::shared_ptr<PlanogramBloc> planogram, QWidget* parent = nullptr);

    AppTextField* positionField() const { return position_; }
    AppTextField* priceField() const { return price_; }
    AppTextField* parField() const { return par_; }
    AppTextField* capField() const { return cap_; }
    void moveTo(bool next);
    void deleteItem();

private:
    void fill();
    void showErrors();
    // The product row: the product's cell, or "+ Add" without one. Made again only when
    // the product or its SKU changed (a keystroke in a field leaves it as it is); the old
    // row goes at once for the user and is deleted once the event loop comes back.
    void rebuildProduct();

    AppTextField* position_ = nullptr;
    AppTextField* price_ = nullptr;
    AppTextField* par_ = nullptr;
    AppTextField* cap_ = nullptr;
    AppTextField* restock_ = nullptr;
    QWidget* product_ = nullptr;
    QVBoxLayout* productBox_ = nullptr;
    QWidget* productRow_ = nullptr;
    std::shared_ptr<UIProduct> rowProduct_;
    std::shared_ptr<PlanogramBloc> planogram_;
    int rowSkuId_ = 0;
    QWidget* prev_ = nullptr;
    QWidget* next_ = nullptr;
};

} // namespace olp
