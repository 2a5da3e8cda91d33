#pragma once

// The invoice being looked at and edited: its loaded visit (the customers bloc's view
// model of the invoice's visit), the edited copy of that visit while it is changed, the
// line under edit and the new line with their keypads, the totals computed from the lines
// and the point of sale's tax area, and the save and void writes.
//
// Edit mode works on a copy of the loaded visit, so a republished cache never replaces the
// lines being edited; the copy is dropped when the page closes and at each new selection.
// The line editors work on copies too: "Change" puts the copy into the visit at the place
// the editor was opened on, Cancel leaves the visit as it was.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "models/Receivables.h"
#include "models/UIPickOrder.h"
#include "models/UIVisit.h"
#include "taxes.pb.h"
#include "visits.pb.h"

namespace olp {

struct InvoiceBackend {
    rx::Stream<SharedIdMap<taxes::TaxArea>> taxAreas;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::UpdateDeliveryVisitRequest&)> updateDeliveryVisit;
    std::function<rx::Future<UpsertResponse<NoData>>(int, const QString&)> voidVisit;
    std::function<void()> loadSkuLocations;
    static InvoiceBackend ridozudo();
};

// The request that saves the visit's lines, in their order: each line's SKU, its quantity
// (the actual one when entered and 0 or more, else the planned one) and its price in cents.
visits::UpdateDeliveryVisitRequest updateDeliveryVisitRequest(const UIVisit& visit);
// The lines sorted by product title (plain, case-sensitive text order; stable), in place.
void sortLinesByTitle(UIVisit& visit);
// The totals of the visit under the tax area (none: no tax) for the invoice.
UIInvoiceCalculations invoiceCalculationsOf(const std::shared_ptr<UIVisit>& visit, const taxes::TaxArea* area,
                                            const std::shared_ptr<UIInvoice>& invoice, const customers::Customer* customer);

class InvoiceBloc : public QObject {
    Q_OBJECT
public:
    InvoiceBloc(InvoiceBackend backend, rx::Stream<std::shared_ptr<UIInvoice>> selectedInvoice, QObject* parent = nullptr);
    ~InvoiceBloc() override;

    // The customers bloc's view model of the selected invoice's visit (none: none yet).
    void inLoadedVisit(const std::shared_ptr<UIVisit>& visit);

    rx::ValueStream<bool> isEdit() const { return isEdit_; }
    // Edit mode on or off; turning it on starts the edited copy of the loaded visit.
    void changeIsEdit();
    // The page closes: edit mode off, the edited visit and the lines under edit dropped.
    void closeInvoice();

    // The visit in use: the edited copy while there is one, else the loaded visit.
    rx::ValueStream<std::shared_ptr<UIVisit>> combinedUIVisit() const { return currentVisit_; }
    // The totals of the visit in use; none while the invoice or the visit is none.
    rx::Stream<std::shared_ptr<UIInvoiceCalculations>> invoiceCalculations() const;

    // ---- the line editor ----
    // A copy of the visit's line at that place goes under edit.
    void selectVisitItemToEdit(const UIVisit& visit, int index);
    rx::ValueStream<std::shared_ptr<UIVisitItem>> visitItemToEdit() const { return visitItemToEdit_; }
    void addStringToVisitItemPrice(const QString& key);
    void removeStringToVisitItemPrice();
    void addStringVisitItemAmount(const QString& key);
    void removeStringToVisitItemAmount();
    // "Change": the edited copy replaces the line the editor was opened on.
    void replaceItem(UIVisit& visit);
    // The line the editor was opened on gets the actual quantity 0 (it is still sent).
    void deleteItem(UIVisit& visit);

    // ---- the new line ----
    // A new line of the product's SKU, count 0 and price 0.
    void startNewPickOrderItem(const std::shared_ptr<UIProduct>& product, int skuId);
    rx::ValueStream<std::shared_ptr<UIPickOrderItem>> newPickOrderItem() const { return newPickOrderItem_; }
    void addStringToPickOrderItemPrice(const QString& key);
    void removeStringToPickOrderItemPrice();
    void addStringToPickOrderItemAmount(const QString& key);
    void removeStringToPickOrderItemAmount();
    // The new line joins the visit at its end, in place of a line of the same SKU.
    void addPickOrderItem(UIVisit& visit);

    // ---- writes ----
    // Edit mode off, then the lines are sent; true on success. A failed save turns edit
    // mode back on with the edited lines kept for another try.
    rx::Future<bool> saveInvoice(const UIVisit& visit);
    // Voids the visit with its notes as the note; true on success, after which the
    // locations load again.
    rx::Future<bool> voidInvoice(const UIVisit& visit);

private:
    void publishEdited(UIVisit& visit);
    void resumeEditing(const UIVisit* sent);

    InvoiceBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<bool> isEdit_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> loadedVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> editedVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> currentVisit_;
    rx::BehaviorSubject<std::shared_ptr<UIInvoice>> selectedInvoice_;
    rx::BehaviorSubject<std::shared_ptr<UIVisitItem>> visitItemToEdit_;
    rx::BehaviorSubject<std::shared_ptr<UIPickOrderItem>> newPickOrderItem_;
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> taxAreas_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> productsBySkuId_;
    // The place in the visit's lines the line editor was opened on.
    std::optional<int> editedItemIndex_;
};

} // namespace olp
