/*
 * Shows, edits, saves and voids the visit behind a selected invoice. The loaded visit stays in
 * loadedVisit_, while editing works on a copy in editedVisit_; currentVisit_ holds whichever of
 * the two is shown, and the totals are computed from it. A changed or new line is prepared apart
 * from the visit, whose lines get new content only in replaceItem, deleteItem and
 * addPickOrderItem, each of which ends in publishEdited. Prices of visit lines are whole cents,
 * while the new line's price is a decimal amount until it is added.
 */
#include "blocs/receivables/InvoiceBloc.h"

#include <algorithm>
#include <cmath>

#include <QPointer>

#include "blocs/receivables/InvoiceKeypad.h"
#include "blocs/receivables/InvoiceTotals.h"
#include "clients/Ridozudo.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"

namespace olp {

InvoiceBackend InvoiceBackend::ridozudo()
{
    auto& r = Ridozudo::instance();
    InvoiceBackend b;
    b.taxAreas = r.taxAreas.stream();
    b.customers = r.customers.stream();
    b.productsBySkuId = r.productsBySkuId.stream();
    b.updateDeliveryVisit = [](const visits::UpdateDeliveryVisitRequest& request) { return Ridozudo::instance().updateDeliveryVisit(request); };
    b.voidVisit = [](int id, const QString& note) { return Ridozudo::instance().voidVisit(id, note); };
    b.loadSkuLocations = []() { (void)Ridozudo::instance().loadSkuLocations(); };
    return b;
}

visits::UpdateDeliveryVisitRequest updateDeliveryVisitRequest(const UIVisit& visit)
{
    visits::UpdateDeliveryVisitRequest request;
    request.set_visit_id(visit.id);
    // Every line goes out, also one that deleteItem set to zero; a line without a SKU is sent with
    // SKU id 0.
    for (const auto& item : visit.items) {
        auto* line = request.add_visit_items();
        line->set_sku_id(item.skuId.value_or(0));
        line->set_add_actual(invoicetotals::lineQuantity(item));
        line->set_price(item.price);
    }
    return request;
}

namespace {

QString invoiceLineTitle(const UIVisitItem& item)
{
    return item.product ? QString::fromStdString(item.product->title()) : QString();
}

} // namespace

void sortLinesByTitle(UIVisit& visit)
{
    // The sort is case-sensitive, so "Zucchini" comes before "apple", and lines without a product
    // have an empty title and come first. Lines with equal titles keep their order, so sorting
    // again does not shuffle them.
    std::stable_sort(visit.items.begin(), visit.items.end(),
                     [](const UIVisitItem& a, const UIVisitItem& b) { return QString::compare(invoiceLineTitle(a), invoiceLineTitle(b), Qt::CaseSensitive) < 0; });
}

// The visit must not be null. A null area is handed to the totals as it is, and a null customer
// leaves the customer of the result unset.
UIInvoiceCalculations invoiceCalculationsOf(const std::shared_ptr<UIVisit>& visit, const taxes::TaxArea* area,
                                            const std::shared_ptr<UIInvoice>& invoice, const customers::Customer* customer)
{
    const auto cents = invoicetotals::invoiceCents(visit->items, area);
    UIInvoiceCalculations out;
    // The sums are made in whole cents and divided only here: 1234 cents become 12.34.
    out.total = static_cast<double>(cents.total) / 100.0;
    out.subtotal = static_cast<double>(cents.subtotal) / 100.0;
    out.taxTotal = static_cast<double>(cents.tax) / 100.0;
    out.visit = visit;
    if (customer)
        out.customer = std::make_shared<UICustomer>(UICustomer::fromGrpc(*customer, {}));
    out.invoice = invoice;
    return out;
}

InvoiceBloc::InvoiceBloc(InvoiceBackend backend, rx::Stream<std::shared_ptr<UIInvoice>> selectedInvoice, QObject* parent)
    : QObject(parent), backend_(std::move(backend))
{
    subscriptions_ += selectedInvoice.listen([this](const std::shared_ptr<UIInvoice>& i) { selectedInvoice_.add(i); });
    subscriptions_ += backend_.taxAreas.listen([this](const SharedIdMap<taxes::TaxArea>& m) { taxAreas_.add(m); });
    subscriptions_ += backend_.customers.listen([this](const SharedIdMap<customers::Customer>& m) { customers_.add(m); });
    subscriptions_ += backend_.productsBySkuId.listen([this](const SharedIdMap<products::Product>& m) { productsBySkuId_.add(m); });
}

InvoiceBloc::~InvoiceBloc() = default;

void InvoiceBloc::inLoadedVisit(const std::shared_ptr<UIVisit>& visit)
{
    // Stored before the early return below, so that closeInvoice goes back to the newest loaded
    // visit even when it came in during an edit.
    loadedVisit_.add(visit);
    const auto edited = editedVisit_.valueOr(nullptr);
    // A new selection (none first, or another visit) drops the edited copy; a republished
    // cache while editing leaves it in place.
    if (edited && visit && visit->id == edited->id)
        return;
    if (edited) {
        editedVisit_.add(nullptr);
        isEdit_.add(false);
    }
    if (visit)
        sortLinesByTitle(*visit);
    currentVisit_.add(visit);
}

void InvoiceBloc::changeIsEdit()
{
    const bool on = !isEdit_.valueOr(false);
    // Switching off keeps the edited copy, so switching on again goes on with the same changes. A
    // new copy is made only when there is none; with no loaded visit either, just the flag
    // changes.
    if (on && !editedVisit_.valueOr(nullptr)) {
        if (const auto loaded = loadedVisit_.valueOr(nullptr)) {
            // The copy has its own items, so edits leave the lines of the loaded visit intact for
            // closeInvoice to show again.
            auto copy = std::make_shared<UIVisit>(*loaded);
            sortLinesByTitle(*copy);
            editedVisit_.add(copy);
            currentVisit_.add(copy);
        }
    }
    isEdit_.add(on);
}

void InvoiceBloc::closeInvoice()
{
    isEdit_.add(false);
    visitItemToEdit_.add(nullptr);
    newPickOrderItem_.add(nullptr);
    editedItemIndex_.reset();
    if (editedVisit_.valueOr(nullptr)) {
        editedVisit_.add(nullptr);
        auto loaded = loadedVisit_.valueOr(nullptr);
        // A visit that arrived during the edit was stored by inLoadedVisit without being sorted.
        if (loaded)
            sortLinesByTitle(*loaded);
        currentVisit_.add(loaded);
    }
}

rx::Stream<std::shared_ptr<UIInvoiceCalculations>> InvoiceBloc::invoiceCalculations() const
{
    // Nothing comes out until all four have a value, and a null in any of them gives null. An id
    // that is missing or not in its map only leaves the area or the customer null, and the totals
    // are still computed.
    return rx::combineLatest(selectedInvoice_.stream(), currentVisit_.stream(), taxAreas_.stream(), customers_.stream(),
                             [](const std::shared_ptr<UIInvoice>& invoice, const std::shared_ptr<UIVisit>& visit,
                                const SharedIdMap<taxes::TaxArea>& areas, const SharedIdMap<customers::Customer>& customers)
                                 -> std::shared_ptr<UIInvoiceCalculations> {
                                 if (!invoice || !visit || !areas || !customers)
                                     return nullptr;
                                 const taxes::TaxArea* area = nullptr;
                                 if (visit->taxAreaId)
                                     if (const auto* found = areas->find(*visit->taxAreaId); found && *found)
                                         area = found->get();
                                 const customers::Customer* customer = nullptr;
                                 if (invoice->customerId)
                                     if (const auto* found = customers->find(*invoice->customerId); found && *found)
                                         customer = found->get();
                                 return std::make_shared<UIInvoiceCalculations>(invoiceCalculationsOf(visit, area, invoice, customer));
                             });
}

void InvoiceBloc::publishEdited(UIVisit& visit)
{
    sortLinesByTitle(visit);
    // The lines were changed in place, so the same pointer is added again to make listeners
    // recompute; the totals follow currentVisit_.
    currentVisit_.add(currentVisit_.valueOr(nullptr));
    // Only the edited copy itself is announced as edited, which is tested by address and not by
    // id.
    if (auto edited = editedVisit_.valueOr(nullptr); edited && edited.get() == &visit)
        editedVisit_.add(edited);
}

// ---- the line editor ----

void InvoiceBloc::selectVisitItemToEdit(const UIVisit& visit, int index)
{
    if (index < 0 || index >= static_cast<int>(visit.items.size()))
        return;
    // The index counts in the order the visit has now, so it holds only until the lines are sorted
    // again. The editor gets a copy, and dropping it leaves the visit unchanged.
    editedItemIndex_ = index;
    visitItemToEdit_.add(std::make_shared<UIVisitItem>(visit.items[static_cast<std::size_t>(index)]));
}

void InvoiceBloc::addStringToVisitItemPrice(const QString& key)
{
    auto item = visitItemToEdit_.valueOr(nullptr);
    if (!item)
        return;
    // An empty result means the key changes nothing, and then nothing is published.
    if (const auto next = invoicekeypad::priceWithKey(item->price, key)) {
        item->price = *next;
        visitItemToEdit_.add(item);
    }
}

void InvoiceBloc::removeStringToVisitItemPrice()
{
    auto item = visitItemToEdit_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::priceWithoutLastDigit(item->price)) {
        item->price = *next;
        visitItemToEdit_.add(item);
    }
}

void InvoiceBloc::addStringVisitItemAmount(const QString& key)
{
    auto item = visitItemToEdit_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::countWithKey(invoicetotals::lineQuantity(*item), key)) {
        item->addActual = *next;
        visitItemToEdit_.add(item);
    }
}

void InvoiceBloc::removeStringToVisitItemAmount()
{
    auto item = visitItemToEdit_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::countWithoutLastDigit(item->addActual)) {
        item->addActual = *next;
        visitItemToEdit_.add(item);
    }
}

void InvoiceBloc::replaceItem(UIVisit& visit)
{
    const auto item = visitItemToEdit_.valueOr(nullptr);
    // The lower bound needs no test, as selectVisitItemToEdit stores no negative index; the upper
    // one does, since the visit passed in may have fewer lines than the one the index was taken
    // from.
    if (!item || !editedItemIndex_ || *editedItemIndex_ >= static_cast<int>(visit.items.size()))
        return;
    auto& line = visit.items[static_cast<std::size_t>(*editedItemIndex_)];
    line = *item;
    line.edited = true;
    // Cleared before publishEdited sorts, since the index may name another line afterwards.
    editedItemIndex_.reset();
    visitItemToEdit_.add(nullptr);
    publishEdited(visit);
}

void InvoiceBloc::deleteItem(UIVisit& visit)
{
    if (!editedItemIndex_ || *editedItemIndex_ >= static_cast<int>(visit.items.size()))
        return;
    auto& line = visit.items[static_cast<std::size_t>(*editedItemIndex_)];
    // The line is set to zero and not erased, so the request still names its SKU.
    line.addActual = 0;
    line.edited = true;
    editedItemIndex_.reset();
    visitItemToEdit_.add(nullptr);
    publishEdited(visit);
}

// ---- the new line ----

void InvoiceBloc::startNewPickOrderItem(const std::shared_ptr<UIProduct>& product, int skuId)
{
    auto item = std::make_shared<UIPickOrderItem>();
    item->isPinned = true;
    item->amount = 0;
    item->price = 0;
    item->product = product;
    item->productsSkuId = skuId;
    newPickOrderItem_.add(item);
}

namespace {

// The new line's price is typed in whole cents like the others.
int invoiceCentsOf(double price)
{
    // Rounding matters because 0.29 * 100.0 is slightly below 29 as a double; a plain cast would
    // give 28, llround gives 29.
    return static_cast<int>(std::llround(price * 100.0));
}

} // namespace

void InvoiceBloc::addStringToPickOrderItemPrice(const QString& key)
{
    auto item = newPickOrderItem_.valueOr(nullptr);
    if (!item)
        return;
    // The keypad works on whole cents: a price of 1.25 goes in as 125, and a result of 1250 is
    // stored as 12.5.
    if (const auto next = invoicekeypad::priceWithKey(invoiceCentsOf(item->price), key)) {
        item->price = *next / 100.0;
        newPickOrderItem_.add(item);
    }
}

void InvoiceBloc::removeStringToPickOrderItemPrice()
{
    auto item = newPickOrderItem_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::priceWithoutLastDigit(invoiceCentsOf(item->price))) {
        item->price = *next / 100.0;
        newPickOrderItem_.add(item);
    }
}

void InvoiceBloc::addStringToPickOrderItemAmount(const QString& key)
{
    auto item = newPickOrderItem_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::countWithKey(item->amount, key)) {
        item->isPinned = true;
        item->amount = *next;
        newPickOrderItem_.add(item);
    }
}

void InvoiceBloc::removeStringToPickOrderItemAmount()
{
    auto item = newPickOrderItem_.valueOr(nullptr);
    if (!item)
        return;
    if (const auto next = invoicekeypad::countWithoutLastDigit(item->amount)) {
        item->isPinned = true;
        item->amount = *next;
        newPickOrderItem_.add(item);
    }
}

void InvoiceBloc::addPickOrderItem(UIVisit& visit)
{
    const auto item = newPickOrderItem_.valueOr(nullptr);
    if (!item)
        return;
    UIVisitItem line = UIVisitItem::fromVisit(&visit);
    line.position = QString::number(item->productsSkuId);
    line.skuId = item->productsSkuId;
    line.price = invoiceCentsOf(item->price);
    line.add = item->amount;
    line.addActual = item->amount;
    line.edited = true;
    // The cached product is preferred. An entry that is missing or null leaves line.product empty,
    // and the product chosen for the new line is used below.
    if (const auto bySku = productsBySkuId_.valueOr(nullptr))
        if (const auto* found = bySku->find(item->productsSkuId))
            line.product = *found;
    if (!line.product && item->product) {
        // A product the SKU cache does not know yet: its id, title and family are enough
        // for the lines and the tax rules.
        auto message = std::make_shared<products::Product>();
        message->set_id(item->product->id);
        message->set_title(item->product->title.toStdString());
        message->set_code(item->product->code.toStdString());
        if (item->product->family)
            message->set_product_family_id(item->product->family->id());
        line.product = message;
    }
    // A SKU the visit already has: the new line takes the old one's place at the end.
    const int sku = item->productsSkuId;
    // Erased before the new line is added, so a SKU has one line and amounts are not summed: 3 on
    // the old line and 2 on the new one leave 2. publishEdited then sorts, which moves the line to
    // its title's place.
    visit.items.erase(std::remove_if(visit.items.begin(), visit.items.end(), [sku](const UIVisitItem& l) { return l.skuId == sku; }),
                      visit.items.end());
    visit.items.push_back(std::move(line));
    newPickOrderItem_.add(nullptr);
    publishEdited(visit);
}

// ---- writes ----

rx::Future<bool> InvoiceBloc::saveInvoice(const UIVisit& visit)
{
    // Editing ends before the answer is in; each failure path goes through resumeEditing to bring
    // it back.
    isEdit_.add(false);
    if (!backend_.updateDeliveryVisit) {
        resumeEditing(&visit);
        return rx::Future<bool>::ready(false);
    }
    rx::Promise<bool> done;
    // This turns null when the bloc is destroyed; the callbacks then skip resumeEditing but still
    // resolve the future.
    QPointer<InvoiceBloc> self(this);
    // The address is kept only to be compared in resumeEditing and is never read through, so the
    // visit may be gone by the time of the answer.
    const UIVisit* sent = &visit;
    auto failed = [self, sent, done]() {
        if (self)
            self->resumeEditing(sent);
        done.resolve(false);
    };
    backend_.updateDeliveryVisit(updateDeliveryVisitRequest(visit))
        .then(
            [done, failed](const UpsertResponse<visits::Visit>& r) {
                if (r.success)
                    done.resolve(true);
                else
                    failed();
            },
            [failed](const rx::Error&) { failed(); });
    return done.future();
}

void InvoiceBloc::resumeEditing(const UIVisit* sent)
{
    // The lines were not saved: the page goes back to editing them, so that its figures
    // and its PDF never show unsaved lines under the saved totals. A page closed meanwhile
    // dropped the edited visit, and nothing comes back.
    const auto edited = editedVisit_.valueOr(nullptr);
    // Another visit edited in the meantime is a different object, and its flag is left alone.
    if (edited && edited.get() == sent)
        isEdit_.add(true);
}

rx::Future<bool> InvoiceBloc::voidInvoice(const UIVisit& visit)
{
    if (!backend_.voidVisit)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    // Copied out so that the callback does not need the bloc, which may be gone when the answer
    // comes.
    auto reloadLocations = backend_.loadSkuLocations;
    backend_.voidVisit(visit.id, visit.notes)
        .then(
            [done, reloadLocations](const UpsertResponse<NoData>& r) {
                // The voided visit leaves the locations' latest visits.
                if (r.success && reloadLocations)
                    reloadLocations();
                done.resolve(r.success);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
