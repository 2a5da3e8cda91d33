/*
 * Loads an invoice by id and then the full visit it names, and publishes each as it arrives. Every
 * selection first clears what was shown, then starts a chain of two requests whose callbacks carry
 * the selection's number and a guard on this object. uiVisit joins the loaded visit with the
 * caches, so clearing the visit also clears the view model.
 */
#include "blocs/receivables/InvoiceSelectionState.h"

#include "blocs/accounts/CustomerVisitRules.h"
#include "models/Receivables.h"
#include "models/UIVisit.h"

namespace olp {

InvoiceSelectionState::InvoiceSelectionState(InvoiceSelectionBackend backend) : backend_(std::move(backend)) {}

void InvoiceSelectionState::selectInvoiceById(std::optional<int> id)
{
    // Raised for a none id too, so clearing the selection also drops answers still under way. If 7
    // and then 9 are chosen as the first two selections, the answer for 7 carries number 1, finds
    // the counter at 2 and is ignored.
    const int selection = ++invoiceSelection_;
    selectedInvoiceId_.add(0);
    selectedInvoice_.add(nullptr);
    fullVisit_.add(nullptr);
    if (!id)
        return;
    selectedInvoiceId_.add(*id);
    if (!backend_.getInvoices)
        return;
    auto loadVisit = backend_.loadFullVisitById;
    const auto self = guard_.watch(this);
    backend_.getInvoices({*id}).then([loadVisit, selection, self](const std::optional<std::vector<delivery::Invoice>>& list) {
        // Only the newest selection's answer shows.
        if (!self || selection != self->invoiceSelection_)
            return;
        // Stays none when the answer is none or an empty list, or when a date in the invoice
        // cannot be read; none is then published and no visit is requested.
        std::shared_ptr<UIInvoice> found;
        if (list && !list->empty()) {
            try {
                found = std::make_shared<UIInvoice>(UIInvoice::fromGrpc(list->front()));
            } catch (const DateFormatError&) {
                found = nullptr;
            }
        }
        self->selectedInvoice_.add(found);
        if (!found || !found->visitId || !loadVisit)
            return;
        loadVisit(*found->visitId)
            .then(
                [selection, self](const std::optional<visits::Visit>& v) {
                    // Checked again because another selection may have been made while the visit
                    // was loading.
                    if (!self || selection != self->invoiceSelection_)
                        return;
                    self->fullVisit_.add(v ? std::make_shared<const visits::Visit>(*v) : nullptr);
                },
                [selection, self](const rx::Error&) {
                    // An older selection's failure must not wipe the visit of a newer one.
                    if (self && selection == self->invoiceSelection_)
                        self->fullVisit_.add(nullptr);
                });
    });
}

rx::Stream<std::shared_ptr<UIVisit>> InvoiceSelectionState::uiVisit() const
{
    return rx::combineLatest(fullVisit_.stream(), backend_.productsBySkuId.stream(), backend_.locationsBySkuLocationId.stream(),
                             backend_.customers.stream(), backend_.routes.stream(),
                             [](const Shared<visits::Visit>& visit, const SharedIdMap<products::Product>& products,
                                const SharedIdMap<locations::Location>& locations, const SharedIdMap<customers::Customer>& customers,
                                const SharedIdMap<routes::Route>& routes) -> std::shared_ptr<UIVisit> {
                                 if (!visit)
                                     return nullptr;
                                 return customervisits::invoiceVisit(*visit, customervisits::heldLookups(products, locations, customers, routes));
                             });
}

} // namespace olp
