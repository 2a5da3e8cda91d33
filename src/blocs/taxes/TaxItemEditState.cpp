/*
 * Edits one tax rule on a shared object that is changed in place and emitted again after each
 * change. Creating or selecting a rule starts the edit, the setters fill it, and saveTaxItem
 * validates it and passes it on through the backend callback. Without a rule, the setters do
 * nothing and saving returns false.
 */
#include "blocs/taxes/TaxItemEditState.h"

namespace olp {

TaxItemEditState::TaxItemEditState(TaxItemEditBackend backend) : backend_(std::move(backend)) {}

void TaxItemEditState::republishItem()
{
    selectedUITaxItem_.refresh();
    taxItemErrors_.add(std::nullopt);
}

void TaxItemEditState::createNewTaxItem()
{
    selectedUITaxItem_.add(std::make_shared<UITaxItem>());
    taxItemErrors_.add(std::nullopt);
}

void TaxItemEditState::selectUiTaxItem(const UITaxItem& item)
{
    // The copy keeps the rule's uuid, by which taxrules::putTaxItem finds the rule to replace.
    auto copy = std::make_shared<UITaxItem>(item);
    copy->active = true;
    selectedUITaxItem_.add(copy);
    taxItemErrors_.add(std::nullopt);
}

void TaxItemEditState::changeSelectedTaxItemRate(const QString& text)
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        // Kept as typed, even when it is no number; the text is checked only in saveTaxItem.
        item->rate = text;
        republishItem();
    }
}

void TaxItemEditState::changeSelectedTaxItemRuleType(const QString& text)
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->taxType = text;
        republishItem();
    }
}

void TaxItemEditState::changeSelectedTaxItemSaleType(const QString& text)
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->saleType = text;
        republishItem();
    }
}

void TaxItemEditState::setSelectedTaxItemItemTypeToAll()
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        // Product and family are both cleared, so that no earlier target remains beside "All".
        item->product = nullptr;
        item->productId = 0;
        item->productFamily.reset();
        item->productFamilyId = 0;
        item->itemType = QStringLiteral("All");
        republishItem();
    }
}

void TaxItemEditState::setSelectedTaxItemProductFamily(const products::ProductFamily& family)
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        // A rule has one target: choosing a family drops the product, and choosing a product drops
        // the family.
        item->product = nullptr;
        item->productId = 0;
        item->productFamily = family;
        item->productFamilyId = family.id();
        item->itemType = QStringLiteral("ProductFamily");
        republishItem();
    }
}

void TaxItemEditState::setSelectedTaxItemProduct(int productId, const UIProductPtr& product)
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->product = product;
        item->productId = productId;
        item->productFamily.reset();
        item->productFamilyId = 0;
        item->itemType = QStringLiteral("Product");
        republishItem();
    }
}

bool TaxItemEditState::saveTaxItem()
{
    const auto item = selectedUITaxItem_.valueOr(nullptr);
    if (!item)
        return false;
    // An invalid rule stays selected with its errors published, and the tax does not receive it.
    const auto errors = taxrules::validateTaxItem(*item);
    if (!errors.empty()) {
        taxItemErrors_.add(errors);
        return false;
    }
    if (backend_.itemSaved)
        backend_.itemSaved(item);
    return true;
}

} // namespace olp
