#pragma once

// The invoice the receivables pages show, chosen by its id, with its full visit; the visit
// also goes to the invoice bloc as its view model.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "customers.pb.h"
#include "delivery.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "visits.pb.h"

namespace locations {
class Location;
}

namespace olp {

class UIInvoice;
class UIVisit;

struct InvoiceSelectionBackend {
    std::function<rx::Future<std::optional<std::vector<delivery::Invoice>>>(const std::vector<int>&)> getInvoices;
    std::function<rx::Future<std::optional<visits::Visit>>(int)> loadFullVisitById;
    // The bloc's caches the visit's view model is looked up in.
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
    rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::ValueStream<SharedIdMap<customers::Customer>> customers;
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
};

class InvoiceSelectionState {
public:
    explicit InvoiceSelectionState(InvoiceSelectionBackend backend);
    InvoiceSelectionState(const InvoiceSelectionState&) = delete;
    InvoiceSelectionState& operator=(const InvoiceSelectionState&) = delete;

    // None as the id, none as the invoice and its visit, then the id: the invoice loads,
    // then its full visit; only the newest selection's answers show.
    void selectInvoiceById(std::optional<int> id);
    rx::ValueStream<std::shared_ptr<UIInvoice>> selectedInvoice() const { return selectedInvoice_; }
    rx::ValueStream<Shared<visits::Visit>> fullVisit() const { return fullVisit_; }
    // The full visit with the caches as the invoice page's view model (none without a
    // visit): a new one on every change of the visit or a cache, nothing until all have a
    // value.
    rx::Stream<std::shared_ptr<UIVisit>> uiVisit() const;

private:
    InvoiceSelectionBackend backend_;
    LifeGuard guard_;
    // Counts the selections, so an older selection's answer is dropped.
    int invoiceSelection_ = 0;
    rx::BehaviorSubject<int> selectedInvoiceId_;
    rx::BehaviorSubject<std::shared_ptr<UIInvoice>> selectedInvoice_;
    rx::BehaviorSubject<Shared<visits::Visit>> fullVisit_;
};

} // namespace olp
