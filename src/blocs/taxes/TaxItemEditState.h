#pragma once

// The editing copy of one rule of the tax being edited: its rate, rule type, sale type and
// what it applies to (everything, a product family or a product), with its validation. A
// valid rule is handed to the tax.

#include <functional>
#include <optional>

#include <QString>

#include "blocs/taxes/TaxRules.h"
#include "core/rx/Subject.h"
#include "products.pb.h"

namespace olp {

struct TaxItemEditBackend {
    // Takes a saved rule into the tax being edited.
    std::function<void(const UITaxItemPtr&)> itemSaved;
};

class TaxItemEditState {
public:
    explicit TaxItemEditState(TaxItemEditBackend backend);
    TaxItemEditState(const TaxItemEditState&) = delete;
    TaxItemEditState& operator=(const TaxItemEditState&) = delete;

    rx::ValueStream<UITaxItemPtr> selectedUITaxItem() const { return selectedUITaxItem_; }
    rx::ValueStream<std::optional<TaxItemErrorList>> taxItemErrors() const { return taxItemErrors_; }

    void createNewTaxItem();
    // An active copy of the rule.
    void selectUiTaxItem(const UITaxItem& item);
    // Each change clears the errors.
    void changeSelectedTaxItemRate(const QString& text);
    void changeSelectedTaxItemRuleType(const QString& text);
    void changeSelectedTaxItemSaleType(const QString& text);
    void setSelectedTaxItemItemTypeToAll();
    void setSelectedTaxItemProductFamily(const products::ProductFamily& family);
    // Item type "Product" with that product (its id; the product when it is loaded), no family.
    void setSelectedTaxItemProduct(int productId, const UIProductPtr& product);
    // Hands a valid rule to the tax; false (and the errors published) otherwise.
    bool saveTaxItem();

private:
    void republishItem();

    TaxItemEditBackend backend_;
    rx::BehaviorSubject<UITaxItemPtr> selectedUITaxItem_;
    rx::BehaviorSubject<std::optional<TaxItemErrorList>> taxItemErrors_;
};

} // namespace olp
