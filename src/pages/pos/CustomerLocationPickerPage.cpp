/*
 * Shows a customer list and, once a customer is tapped, pushes a second page listing the locations
 * of that customer's point-of-sale groups. The chosen location goes to the caller's callback
 * together with its customer.
 */
#include "pages/pos/CustomerLocationPickerPage.h"

#include <vector>

#include <QPointer>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "ui/Navigator.h"
#include "ui/pickers/CustomerLocationPicker.h"
#include "ui/pickers/CustomerPicker.h"

namespace olp {

CustomerLocationPickerPage::CustomerLocationPickerPage(OnPicked onPicked, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("customerLocationPickerPage"));
    auto* outer = new QVBoxLayout(this);
    QPointer<CustomerLocationPickerPage> self(this);
    outer->addWidget(new CustomerPicker([self](const std::shared_ptr<UICustomer>& customer) {
        if (self && customer)
            self->pickCustomer(customer);
    }));
}

void CustomerLocationPickerPage::pickCustomer(const std::shared_ptr<UICustomer>& customer)
{
    Navigator* nav = Navigator::of(this);
    if (!nav || !customer)
        return;
    std::vector<customers::Location> locations;
    // Groups without a location are skipped: three groups, one of them without, give two entries.
    for (const auto& group : customer->posGroups())
        if (group.location)
            locations.push_back(*group.location);
    // Copied so that the pushed page's callback needs nothing from this widget.
    auto onPicked = onPicked_;
    nav->push(new CustomerLocationPicker(std::move(locations), [onPicked, customer](const customers::Location& l) {
        if (onPicked)
            onPicked(customer, l);
    }));
}

} // namespace olp
