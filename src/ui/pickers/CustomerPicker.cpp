/*
 * Lets the user choose one customer: a search over the customer feed fills shown_, a grid draws
 * one card per entry, and a tap passes that card's customer to the callback. The grid's factory
 * makes empty cards and its binder fills them by index from shown_, so the list is stored before
 * the item count is set. The picker does not close itself after a tap.
 */
#include "ui/pickers/CustomerPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

CustomerPickerCard::CustomerPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // This stretch and the equal one below the labels keep the text vertically centred in the
    // card.
    column->addStretch(1);
    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("customerTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title_);
    address_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, QColor(0xFF757575), 500), 2, content);
    address_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    column->addWidget(address_);
    column->addStretch(1);
    setChild(content);
}

// The customer must not be null, as its title and address are read at once. The shared pointer is
// kept so that a later tap can hand over the same object.
void CustomerPickerCard::bind(const std::shared_ptr<UICustomer>& customer)
{
    customer_ = customer;
    title_->setText(customer->title);
    address_->setText(customerAddressLine(*customer));
}

CustomerPicker::CustomerPicker(OnPicked onPicked, std::optional<CustomersPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("customerPicker"));
    // A feed passed by the caller takes the place of the shared one.
    const CustomersPickerFeed source = feed ? *feed : pickerFeeds().customers;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.5}, true, 90), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new CustomerPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // A card has no customer before its first bind, and a tap then reports nothing.
            if (onPicked_ && card->customer())
                onPicked_(card->customer());
        });
        return card;
    });
    // The index is not checked here: it must lie below the count last given to setItemCount.
    items_->setBinder([this](QWidget* w, int i) { static_cast<CustomerPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(i)]); });
    items_->hide();
    search_ = makePickerSearch<UICustomer>(
        items_, source.customers,
        [this](const UICustomerList& list) {
            shown_ = list;
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
