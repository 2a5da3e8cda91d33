/*
 * Loads the selected invoice, then the visit it belongs to, and offers that visit as a view model
 * stream. A selection clears the earlier invoice and visit at once, and the two requests run one
 * after the other because the visit id comes from the invoice. One counter covers both steps and
 * drops answers that a newer selection has overtaken.
 */
#include <QPointer>

#include "blocs/customers/CustomersBloc.h"
#include "blocs/customers/CustomersBlocVisits.h"
#include "models/Receivables.h"
#include "models/UIVisit.h"

namespace olp {

void CustomersBloc::selectInvoiceById(std::optional<int> id) const
{
    // Counted up for an empty id as well, so clearing the selection also voids pending answers. If
    // invoice 5 gets number 1 and invoice 8 then gets 2, the late answer for 5 compares 1 with 2
    // and is dropped.
    const int selection = ++invoiceSelection_;
    selectedInvoiceId_.add(0);
    selectedInvoice_.add(nullptr);
    fullVisit_.add(nullptr);
    if (!id)
        return;
    selectedInvoiceId_.add(*id);
    if (!backend_.getInvoices)
        return;
    auto invoice = selectedInvoice_;
    auto visit = fullVisit_;
    auto loadVisit = backend_.loadFullVisitById;
    // Points into the bloc, so the callbacks must test self before they read it.
    const int* latest = &invoiceSelection_;
    QPointer<const CustomersBloc> self(this);
    backend_.getInvoices({*id}).then([invoice, visit, loadVisit, selection, latest, self](const std::optional<std::vector<delivery::Invoice>>& list) {
        // Only the newest selection's answer shows.
        if (!self || selection != *latest)
            return;
        std::shared_ptr<UIInvoice> found;
        if (list && !list->empty()) {
            try {
                found = std::make_shared<UIInvoice>(UIInvoice::fromGrpc(list->front()));
            } catch (const DateFormatError&) {
                found = nullptr;
            }
        }
        invoice.add(found);
        if (!found || !found->visitId || !loadVisit)
            return;
        loadVisit(*found->visitId)
            .then(
                [visit, selection, latest, self](const std::optional<visits::Visit>& v) {
                    // Checked again, because the selection can change while the visit loads.
                    if (!self || selection != *latest)
                        return;
                    visit.add(v ? std::make_shared<const visits::Visit>(*v) : nullptr);
                },
                [visit, selection, latest, self](const rx::Error&) {
                    if (self && selection == *latest)
                        visit.add(nullptr);
                });
    });
}

rx::Stream<std::shared_ptr<UIVisit>> CustomersBloc::uiVisit() const
{
    // Gives nothing until all five sources have a value.
    return rx::combineLatest(fullVisit_.stream(), productsBySkuId_.stream(), locationsBySkuLocationId_.stream(), customersById_.stream(),
                             routesById_.stream(),
                             [](const Shared<visits::Visit>& visit, const SharedIdMap<products::Product>& products,
                                const SharedIdMap<locations::Location>& locations, const SharedIdMap<customers::Customer>& customers,
                                const SharedIdMap<routes::Route>& routes) -> std::shared_ptr<UIVisit> {
                                 if (!visit)
                                     return nullptr;
                                 return customervisits::invoiceVisit(*visit, customervisits::heldLookups(products, locations, customers, routes));
                             });
}

} // namespace olp
