#pragma once

// The editing copy of one tax (its code, description and whether prices include it) with
// its validation. Its rules are edited one at a time by TaxItemEditState and put back here.

#include <optional>

#include <QString>

#include "blocs/taxes/TaxRules.h"
#include "core/rx/Subject.h"

namespace olp {

class TaxEditState {
public:
    TaxEditState() = default;
    TaxEditState(const TaxEditState&) = delete;
    TaxEditState& operator=(const TaxEditState&) = delete;

    rx::ValueStream<UITaxPtr> taxToEdit() const { return taxToEdit_; }
    rx::ValueStream<std::optional<TaxErrorList>> taxErrors() const { return taxErrors_; }

    void createNewTax();
    void selectTaxToEdit(const UITax& tax);
    // Each change clears the errors.
    void changeTaxCode(const QString& text);
    void changeTaxDescription(const QString& text);
    void changePriceIncludesTax(bool value);
    // False (and the errors published) when the tax is not valid, or without a tax.
    bool validateTax();
    // A saved rule replaces the tax's rule of the same uuid, or is appended.
    void putTaxItem(const UITaxItemPtr& item);

private:
    void republishTax();

    rx::BehaviorSubject<UITaxPtr> taxToEdit_;
    rx::BehaviorSubject<std::optional<TaxErrorList>> taxErrors_;
};

} // namespace olp
