#pragma once

// TaxesPicker: one tax, leaving out the taxes to skip; the card closes the picker after the
// pick. Its search text lives in the taxes bloc and is reset when it opens.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/UITax.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/TaxPickerRules.h"

class QLabel;

namespace olp {

class PickerItemsView;

// A tax: code, description and one label per sale type of its rules.
class TaxesPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit TaxesPickerCard(QWidget* parent = nullptr);
    void bind(const UITaxPtr& tax);
    const UITaxPtr& tax() const { return tax_; }

private:
    UITaxPtr tax_;
    QLabel* code_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* labels_ = nullptr;
};

class TaxesPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UITaxPtr&)>;
    TaxesPicker(OnPicked onPicked, std::vector<int> skipTaxIds = {}, std::optional<TaxesPickerFeed> feed = std::nullopt,
                QWidget* parent = nullptr);

    const UITaxList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    std::vector<int> skipTaxIds_;
    TaxesPickerFeed feed_;
    UITaxList shown_;
    PickerItemsView* items_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
