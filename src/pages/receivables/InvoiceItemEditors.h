#pragma once

// The invoice page's line editors. "Product Setup" edits a line's count and unit price on
// the keypad and deletes the line after a confirmation; "Pick Product" picks a product,
// then one of its SKUs, then takes the new line's count and price. The keys go to the
// invoice bloc, which keeps the values; the editors keep only the field being typed.

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIPickOrder.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"

class QLabel;

namespace olp {

class InvoiceBloc;
class UnderlinedInput;

// A product's picture, title, code and the unit and factor of one of its SKUs.
class InvoiceProductCard : public QWidget {
    Q_OBJECT
public:
    // The line form: the line's product and SKU.
    explicit InvoiceProductCard(const UIVisitItem& item, QWidget* parent = nullptr);
    // The new-line form: the product and the chosen SKU.
    InvoiceProductCard(const UIProduct& product, int skuId, QWidget* parent = nullptr);
};

// "Count" and "Price" over the keypad; the selected field starts at "Count".
class InvoiceKeypadFields : public QWidget {
    Q_OBJECT
public:
    using OnKey = std::function<void(int field, const QString& key)>;
    InvoiceKeypadFields(OnKey onKey, QWidget* parent = nullptr);
    // 0 = "Count", 1 = "Price".
    int selectedField() const { return selected_; }
    void select(int field);
    void setValues(const QString& count, const QString& price);
    QString countText() const;
    QString priceText() const;

private:
    OnKey onKey_;
    int selected_ = 0;
    UnderlinedInput* count_ = nullptr;
    UnderlinedInput* price_ = nullptr;
};

class InvoiceItemSetup : public QWidget {
    Q_OBJECT
public:
    InvoiceItemSetup(std::shared_ptr<InvoiceBloc> bloc, const UIVisitItem& item, std::function<void()> onDelete, QWidget* parent = nullptr);
    InvoiceKeypadFields* fields() const { return fields_; }
    // The remove-circle button's alert ("Delete Pick Order Item").
    void askDelete();

private:
    void show(const UIVisitItem& item);

    std::shared_ptr<InvoiceBloc> bloc_;
    std::function<void()> onDelete_;
    InvoiceKeypadFields* fields_ = nullptr;
};

// The new line's count and price, with "Cancel" (back to the SKUs) and "Add".
class InvoiceProductSetupPage : public QWidget {
    Q_OBJECT
public:
    InvoiceProductSetupPage(std::shared_ptr<InvoiceBloc> bloc, std::shared_ptr<UIPickOrderItem> item, std::function<void()> onAdd,
                            QWidget* parent = nullptr);
    InvoiceKeypadFields* fields() const { return fields_; }

private:
    void show(const UIPickOrderItem& item);

    std::shared_ptr<InvoiceBloc> bloc_;
    InvoiceKeypadFields* fields_ = nullptr;
};

// The SKUs of the picked product under a bar with its title and a back arrow.
class InvoiceSkuPage : public QWidget {
    Q_OBJECT
public:
    InvoiceSkuPage(UIProductPtr product, std::function<void(const ProductSkuPtr&)> onPicked, QWidget* parent = nullptr);
};

// The product picker; a product opens its SKUs, a SKU the new line's setup.
class InvoiceAddNewItem : public QWidget {
    Q_OBJECT
public:
    InvoiceAddNewItem(std::shared_ptr<InvoiceBloc> bloc, std::function<void()> onAdd, QWidget* parent = nullptr);
    void pickProduct(const UIProductPtr& product);
    void pickSku(const UIProductPtr& product, const ProductSkuPtr& sku);

private:
    std::shared_ptr<InvoiceBloc> bloc_;
    std::function<void()> onAdd_;
};

} // namespace olp
