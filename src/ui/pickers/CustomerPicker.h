/*
 * Declares a card that holds one customer, and the picker widget that keeps the latest search
 * result and draws it as a grid of such cards.
 */
#pragma once

// CustomerPicker: exactly one customer; the caller closes it after the pick.

#include <functional>
#include <optional>

#include <QWidget>

#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// A customer: the title over the address line, centred.
class CustomerPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit CustomerPickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UICustomer>& customer);
    // The reference is to the card's own field, so a later bind changes what it shows; copy the
    // pointer to keep a customer.
    const std::shared_ptr<UICustomer>& customer() const { return customer_; }

private:
    // Null until the first bind.
    std::shared_ptr<UICustomer> customer_;
    QLabel* title_ = nullptr;
    ShrinkToFitLabel* address_ = nullptr;
};

class CustomerPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UICustomer>&)>;
    // Without a feed the picker uses the shared customer feed. An empty onPicked is accepted, and
    // taps then have no effect.
    explicit CustomerPicker(OnPicked onPicked, std::optional<CustomersPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UICustomerList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    // The search's latest list in the order it arrived; grid indexes point into it.
    UICustomerList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UICustomer>* search_ = nullptr;
};

} // namespace olp
