/*
 * Runs the loads for a chosen visit and publishes the visit to show, its media and its neighbours.
 * A choice starts two independent paths: the list of its location's visits, and the full record,
 * which in turn asks for the invoice and DEX record. The answers, the catalogue and the images
 * arrive in any order; each is stored with a flag that it is known, and recombine publishes once
 * all are there and something changed. Late answers are told apart by two counters, one for the
 * choice and one for the list load.
 */
#include "blocs/visits/VisitDetailsState.h"

#include <QElapsedTimer>

#include "clients/Ridozudo.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

// Leaves the catalogue streams and the lookups unset; the owner has to fill them before it passes
// the backend on.
VisitDetailsBackend VisitDetailsBackend::ridozudo()
{
    VisitDetailsBackend b;
    b.loadFullVisitByUUid = [](const QString& uuid) { return Ridozudo::instance().loadFullVisitByUUid(uuid); };
    b.getInvoices = [](const std::vector<int>& ids) { return Ridozudo::instance().getInvoices(ids); };
    b.getDex = [](int id) { return Ridozudo::instance().getDex(id); };
    b.getVisitsBySkuId = [](int skuLocationId, qint64 time) { return Ridozudo::instance().getVisitsBySkuId(skuLocationId, time); };
    return b;
}

VisitDetailsState::VisitDetailsState(VisitDetailsBackend backend) : backend_(std::move(backend))
{
    // Both highlights start switched on, so a page has a value before the user touches them.
    highlightStockoutPlanogramItems_.add(true);
    highlightMissmatchPlanogramItems_.add(true);

    // A chosen visit: the visits of its location are asked for first, then its own loads
    // start; the pages hear of it last.
    subscriptions_ += chosen_.listen([this](const std::shared_ptr<UIVisit>& v) { loadSameLocationVisits(v); });
    // Runs after the list request above, so loadsChoice_ still holds the earlier visit while that
    // request is made.
    subscriptions_ += chosen_.listen([this](const std::shared_ptr<UIVisit>& v) { choose(v); });
    // Its location's visits, the catalogue and the location info.
    subscriptions_ += sameLocationVisits_.listen([this](const SameLocationVisits& list) { takeSameLocationVisits(list); });
    subscriptions_ += backend_.productsBySkuId.listen([this](const SharedIdMap<products::Product>& map) { setProducts(map); });
    subscriptions_ += backend_.productImages.listen([this](const SharedIdMap<products::ProductImage>& map) { setProductImages(map); });
    subscriptions_ += locationInfo_.listen([this](const std::optional<LocationInfo>&) { updateLocationHasInventory(); });
    subscriptions_ += chosen_.listen([this](const std::shared_ptr<UIVisit>&) { updateLocationHasInventory(); });
}

VisitDetailsState::~VisitDetailsState()
{
    // Ends the subscriptions first, so no stream calls into an object that is being torn down.
    subscriptions_.clear();
    // Answers still on their way find no choice to belong to.
    *choice_ = -1;
}

void VisitDetailsState::choose(const std::shared_ptr<UIVisit>& visit)
{
    // Outdates the answers still running for the earlier choice, and has to come before the new
    // loads copy the number.
    ++*choice_;
    // Without this, choosing the same visit again with unchanged data would match the old key and
    // publish nothing.
    lastKey_.reset();
    loadsChoice_ = visit;
    loadFullVisit(visit);
}

void VisitDetailsState::loadSameLocationVisits(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit || !backend_.getVisitsBySkuId)
        return;
    // The list load has a counter of its own: the answer to an earlier request is dropped when a
    // newer one has been made.
    const std::uint64_t number = ++skuVisitsNumber_;
    const auto self = guard_.watch(this);
    backend_.getVisitsBySkuId(visit->skuLocationId, visit->createdAt.value_or(0))
        .then([self, number](const std::optional<SharedList<visits::Visit>>& list) {
            if (!self || number != self->skuVisitsNumber_)
                return;
            // A failed load publishes null, which clears both neighbours but leaves the cached
            // visit as it is.
            if (!list || !*list) {
                self->skuVisits_.reset();
                self->sameLocationVisits_.add(nullptr);
                return;
            }
            QElapsedTimer timer;
            timer.start();
            // The messages are kept as loaded so that relabelSameLocationVisits can build the list
            // again without another request.
            self->skuVisits_ = std::make_shared<VisitMessages>(**list);
            auto out = std::make_shared<UIVisitList>(
                calculateVisitsBySkuId(*self->skuVisits_, self->backend_.lookups ? self->backend_.lookups() : VisitLookups()));
            // The timer counts milliseconds, so 250 is printed as 0.25s.
            consolePrint(QStringLiteral("Visits combiner 1 took ") + QString::number(static_cast<double>(timer.elapsed()) / 1000.0)
                         + QStringLiteral("s"));
            self->sameLocationVisits_.add(std::move(out));
        });
}

void VisitDetailsState::relabelSameLocationVisits()
{
    // Nothing to build before the first list has loaded or after a failed load.
    if (skuVisits_)
        sameLocationVisits_.add(
            std::make_shared<UIVisitList>(calculateVisitsBySkuId(*skuVisits_, backend_.lookups ? backend_.lookups() : VisitLookups())));
}

void VisitDetailsState::updateLocationHasInventory()
{
    // Only a location that has finished loading and is the visit's own counts.
    const auto info = locationInfo_.valueOr(std::nullopt);
    const auto visit = chosen_.valueOr(nullptr);
    // Stays empty while the answer is unknown; recomputeNeighbours publishes that as false, the
    // same as an empty inventory.
    std::optional<bool> has;
    if (info && !info->isLoading && visit && info->skuLocationId() == visit->skuLocationId)
        has = !info->inventory.empty();
    locationHasInventory_ = has;
    recomputeNeighbours();
}

void VisitDetailsState::loadFullVisit(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit) {
        fullVisitArrived(nullptr);
        return;
    }
    loading_.add(true);
    // A new visit is not asked for; loading still goes to true and back to false, so a page
    // waiting for the end sees it.
    if (visit->isNew) {
        fullVisitArrived(nullptr);
        loading_.add(false);
        return;
    }
    // Clears the earlier full visit before the request, so that it is not combined while the new
    // one loads.
    fullVisitArrived(nullptr);
    if (!backend_.loadFullVisitByUUid) {
        loading_.add(false);
        return;
    }
    const int choice = *choice_;
    // The callbacks hold the counter weakly and check it before they touch any member: it is gone
    // once this object is, and its number differs once another visit is chosen.
    std::weak_ptr<int> number = choice_;
    backend_.loadFullVisitByUUid(visit->uuid)
        .then(
            [this, number, choice](const std::optional<visits::Visit>& loaded) {
                auto n = number.lock();
                if (!n || *n != choice)
                    return;
                // The visit goes out before loading turns false, so whoever waits for the end of
                // loading finds it in place.
                fullVisitArrived(loaded ? std::make_shared<const visits::Visit>(*loaded) : nullptr);
                loading_.add(false);
            },
            [this, number, choice](const rx::Error&) {
                auto n = number.lock();
                if (!n || *n != choice)
                    return;
                fullVisitArrived(nullptr);
                loading_.add(false);
            });
}

void VisitDetailsState::fullVisitArrived(std::shared_ptr<const visits::Visit> visit)
{
    fullVisit_.add(visit);
    // Dropped before recombine, or the new visit would be shown with the invoice of the one before
    // it.
    invoice_.reset();
    invoiceKnown_ = true;
    // Shows the visit without waiting for its invoice; until that arrives the entry's invoice
    // stands in. The fetched one then changes the key, so the visit is published a second time.
    recombine();
    if (!visit)
        return;
    const int choice = *choice_;
    std::weak_ptr<int> number = choice_;
    // An id of 0 counts as no invoice, and likewise below as no DEX record.
    if (backend_.getInvoices && visit->has_invoice() && visit->invoice().id() != 0) {
        backend_.getInvoices({visit->invoice().id()})
            .then([this, number, choice, visit](const std::optional<std::vector<delivery::Invoice>>& invoices) {
                auto n = number.lock();
                // Besides the choice, the full visit must still be the very object the invoice was
                // asked for.
                if (!n || *n != choice || fullVisit_.valueOr(nullptr) != visit)
                    return;
                if (invoices && !invoices->empty()) {
                    invoice_ = std::make_shared<const delivery::Invoice>(invoices->front());
                    recombine();
                }
            });
    }
    if (backend_.getDex && visit->dex_file_id() != 0) {
        backend_.getDex(visit->dex_file_id()).then([this, number, choice](const std::optional<dex::Dex>& dex) {
            auto n = number.lock();
            if (!n || *n != choice)
                return;
            dex_.add(dex ? std::make_shared<const dex::Dex>(*dex) : nullptr);
        });
    }
}

void VisitDetailsState::takeSameLocationVisits(const SameLocationVisits& visits)
{
    sameLocation_ = visits;
    // Set for a null list too: the flag means an answer came, not that it holds visits.
    sameLocationKnown_ = true;
    recombine();
    recomputeNeighbours();
}

void VisitDetailsState::setProducts(std::shared_ptr<const ProductsBySkuId> productsBySkuId)
{
    products_ = std::move(productsBySkuId);
    productsKnown_ = true;
    // A new catalogue or image map leads to a new shown visit only when a product or image of the
    // visit's own lines changed.
    recombine();
}

void VisitDetailsState::setProductImages(std::shared_ptr<const ProductImagesById> imagesById)
{
    images_ = std::move(imagesById);
    imagesKnown_ = true;
    recombine();
}

void VisitDetailsState::recombine()
{
    // Waits until every source has answered at least once, so the first visit shown is not built
    // from half the data.
    if (!invoiceKnown_ || !fullVisit_.hasValue() || !sameLocationKnown_ || !productsKnown_ || !imagesKnown_)
        return;
    const auto full = fullVisit_.value();
    if (!full || !sameLocation_)
        return;
    VisitDetailsInputs inputs;
    inputs.fullVisit = full;
    inputs.invoice = invoice_;
    // Points into sameLocation_, which keeps the entry alive while the inputs are in use.
    inputs.entry = findVisitById(*sameLocation_, full->id());
    inputs.productsBySkuId = products_.get();
    inputs.imagesById = images_.get();
    // The planned day belongs to the chosen visit and must not reach a full visit with another id.
    if (loadsChoice_ && loadsChoice_->id == full->id())
        inputs.chosenPlannedDate = loadsChoice_->plannedDate;
    // Without an entry the last shown visit stays; a later list that has it brings the flow back
    // here.
    if (!inputs.entry)
        return;
    // The product caches and the visits refresh republish often: a visit is shown anew only
    // when something of it changed.
    VisitDetailsKey key = visitDetailsKey(inputs);
    if (lastKey_ && *lastKey_ == key)
        return;
    auto combined = combineVisitDetails(inputs);
    if (!combined)
        return;
    // Stored before anything is published, so a listener that leads back here with the same inputs
    // stops at the comparison.
    lastKey_ = std::move(key);
    auto visit = std::make_shared<UIVisit>(std::move(*combined));
    media_.add(visit->media());
    cached_.add(visit);
    // The neighbours move first, so that a page rebuilt from the new visit shows them.
    recomputeNeighbours();
    detailsEvents_.add(visit);
}

void VisitDetailsState::republishCachedVisit()
{
    // Skips the key comparison, because a change made in the cached visit itself does not show in
    // the key.
    if (auto visit = currentCachedUIVisit()) {
        cached_.add(visit);
        recomputeNeighbours();
        detailsEvents_.add(visit);
    }
}

void VisitDetailsState::recomputeNeighbours()
{
    const auto cached = currentCachedUIVisit();
    // Published before the check of the list, since it does not depend on the list having arrived.
    hasPosFromInventory_.add(cached && locationHasInventory_.value_or(false));
    if (!sameLocationKnown_)
        return;
    if (!sameLocation_) {
        next_.add(nullptr);
        prev_.add(nullptr);
        return;
    }
    std::vector<const UIVisit*> list;
    list.reserve(sameLocation_->size());
    // Null entries are left out because sorting and the neighbour search read every element.
    for (const auto& v : *sameLocation_)
        if (v)
            list.push_back(v.get());
    const auto byStart = visitsByStart(list);
    // Finds the owning pointer for a plain one, so that the published neighbour stays alive after
    // the list is replaced.
    auto shared = [this](const UIVisit* v) -> std::shared_ptr<UIVisit> {
        if (!v)
            return nullptr;
        for (const auto& s : *sameLocation_)
            if (s.get() == v)
                return s;
        return nullptr;
    };
    next_.add(shared(nextVisitIn(byStart, cached.get())));
    // With no visit cached yet, next is null while prev is the last of the order.
    prev_.add(shared(prevVisitIn(byStart, cached.get())));
}

} // namespace olp
