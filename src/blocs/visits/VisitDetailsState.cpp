#include "blocs/visits/VisitDetailsState.h"

#include "clients/Ridozudo.h"
#include "models/UIVisit.h"

namespace olp {

VisitDetailsBackend VisitDetailsBackend::ridozudo()
{
    VisitDetailsBackend b;
    b.loadFullVisitByUUid = [](const QString& uuid) { return Ridozudo::instance().loadFullVisitByUUid(uuid); };
    b.getInvoices = [](const std::vector<int>& ids) { return Ridozudo::instance().getInvoices(ids); };
    b.getDex = [](int id) { return Ridozudo::instance().getDex(id); };
    return b;
}

VisitDetailsState::VisitDetailsState(VisitDetailsBackend backend) : backend_(std::move(backend)) {}

VisitDetailsState::~VisitDetailsState()
{
    // Answers still on their way find no choice to belong to.
    *choice_ = -1;
}

void VisitDetailsState::inCurrentUIVisit(const std::shared_ptr<UIVisit>& visit)
{
    ++*choice_;
    lastKey_.reset();
    chosen_.add(visit);
    loadFullVisit(visit);
}

void VisitDetailsState::loadFullVisit(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit) {
        fullVisitArrived(nullptr);
        return;
    }
    loading_.add(true);
    if (visit->isNew) {
        fullVisitArrived(nullptr);
        loading_.add(false);
        return;
    }
    fullVisitArrived(nullptr);
    if (!backend_.loadFullVisitByUUid) {
        loading_.add(false);
        return;
    }
    const int choice = *choice_;
    std::weak_ptr<int> number = choice_;
    backend_.loadFullVisitByUUid(visit->uuid)
        .then(
            [this, number, choice](const std::optional<visits::Visit>& loaded) {
                auto n = number.lock();
                if (!n || *n != choice)
                    return;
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
    invoice_.reset();
    invoiceKnown_ = true;
    recombine();
    if (!visit)
        return;
    const int choice = *choice_;
    std::weak_ptr<int> number = choice_;
    if (backend_.getInvoices && visit->has_invoice() && visit->invoice().id() != 0) {
        backend_.getInvoices({visit->invoice().id()})
            .then([this, number, choice, visit](const std::optional<std::vector<delivery::Invoice>>& invoices) {
                auto n = number.lock();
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

void VisitDetailsState::setSameLocationVisits(const SameLocationVisits& visits)
{
    sameLocation_ = visits;
    sameLocationKnown_ = true;
    recombine();
    recomputeNeighbours();
}

void VisitDetailsState::setProducts(std::shared_ptr<const ProductsBySkuId> productsBySkuId)
{
    products_ = std::move(productsBySkuId);
    productsKnown_ = true;
    recombine();
}

void VisitDetailsState::setProductImages(std::shared_ptr<const ProductImagesById> imagesById)
{
    images_ = std::move(imagesById);
    imagesKnown_ = true;
    recombine();
}

void VisitDetailsState::setLocationHasInventory(std::optional<bool> hasInventory)
{
    locationHasInventory_ = hasInventory;
    recomputeNeighbours();
}

void VisitDetailsState::recombine()
{
    if (!invoiceKnown_ || !fullVisit_.hasValue() || !sameLocationKnown_ || !productsKnown_ || !imagesKnown_)
        return;
    const auto full = fullVisit_.value();
    if (!full || !sameLocation_)
        return;
    VisitDetailsInputs inputs;
    inputs.fullVisit = full;
    inputs.invoice = invoice_;
    inputs.entry = findVisitById(*sameLocation_, full->id());
    inputs.productsBySkuId = products_.get();
    inputs.imagesById = images_.get();
    if (const auto chosen = currentChosenVisit(); chosen && chosen->id == full->id())
        inputs.chosenPlannedDate = chosen->plannedDate;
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
    if (auto visit = currentCachedUIVisit()) {
        cached_.add(visit);
        recomputeNeighbours();
        detailsEvents_.add(visit);
    }
}

void VisitDetailsState::recomputeNeighbours()
{
    const auto cached = currentCachedUIVisit();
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
    for (const auto& v : *sameLocation_)
        if (v)
            list.push_back(v.get());
    const auto byStart = visitsByStart(list);
    auto shared = [this](const UIVisit* v) -> std::shared_ptr<UIVisit> {
        if (!v)
            return nullptr;
        for (const auto& s : *sameLocation_)
            if (s.get() == v)
                return s;
        return nullptr;
    };
    next_.add(shared(nextVisitIn(byStart, cached.get())));
    prev_.add(shared(prevVisitIn(byStart, cached.get())));
}

} // namespace olp
