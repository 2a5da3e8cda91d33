#pragma once

// The small cards of one tax and of one tax rule, as the entity pickers list them. A tax
// card shows "Code: " and "Description: "; a rule card "Rate: ", "Sale type: " and
// "Rule type: ", captions in grey. A tap calls the given function with the record, and
// does nothing without one.

#include <functional>

#include "models/UITax.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class TaxCard : public PickerCard {
    Q_OBJECT
public:
    using OnTap = std::function<void(const UITaxPtr&)>;
    explicit TaxCard(UITaxPtr tax, OnTap onTap = {}, QWidget* parent = nullptr);
    // The values shown, top to bottom.
    QStringList shownValues() const;

private:
    UITaxPtr tax_;
    QLabel* code_ = nullptr;
    QLabel* description_ = nullptr;
};

class TaxItemCard : public PickerCard {
    Q_OBJECT
public:
    using OnTap = std::function<void(const UITaxItemPtr&)>;
    explicit TaxItemCard(UITaxItemPtr item, OnTap onTap = {}, QWidget* parent = nullptr);
    QStringList shownValues() const;

private:
    UITaxItemPtr item_;
    QLabel* rate_ = nullptr;
    QLabel* saleType_ = nullptr;
    QLabel* ruleType_ = nullptr;
};

} // namespace olp
