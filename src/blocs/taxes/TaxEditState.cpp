/*
 * Keeps one tax under edit as a shared object: starting an edit replaces it, the change methods
 * alter it in place, and republishTax emits it again and clears the errors. Without a tax, changes
 * do nothing and validation fails.
 */
#include "blocs/taxes/TaxEditState.h"

namespace olp {

void TaxEditState::republishTax()
{
    taxToEdit_.refresh();
    taxErrors_.add(std::nullopt);
}

void TaxEditState::createNewTax()
{
    taxToEdit_.add(std::make_shared<UITax>());
    taxErrors_.add(std::nullopt);
}

void TaxEditState::selectTaxToEdit(const UITax& tax)
{
    // Edits go to a copy, so the tax passed in stays as it was.
    taxToEdit_.add(taxrules::editingCopyOf(tax));
    taxErrors_.add(std::nullopt);
}

void TaxEditState::changeTaxCode(const QString& text)
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->code = text;
        republishTax();
    }
}

void TaxEditState::changeTaxDescription(const QString& text)
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->description = text;
        republishTax();
    }
}

void TaxEditState::changePriceIncludesTax(bool value)
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->priceIncludesTax = value;
        republishTax();
    }
}

bool TaxEditState::validateTax()
{
    const auto tax = taxToEdit_.valueOr(nullptr);
    if (!tax)
        return false;
    const auto errors = taxrules::validateTax(*tax);
    if (errors.empty())
        return true;
    taxErrors_.add(errors);
    return false;
}

void TaxEditState::putTaxItem(const UITaxItemPtr& item)
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        taxrules::putTaxItem(*tax, item);
        // Only the tax is emitted again here; errors already published for its code or description
        // stay.
        taxToEdit_.refresh();
    }
}

} // namespace olp
