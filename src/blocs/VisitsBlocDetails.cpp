// The visits bloc's helpers for the other visit pages: the chosen visit's details state and
// item editor wired to the bloc's inputs and outputs, the update editors, visit creation and
// delivery planning, and a visit opened from a product's history.

#include "blocs/VisitsBloc.h"

#include <QPointer>

#include "blocs/visits/VisitUpdateRules.h"
#include "core/rx/Stream.h"

namespace olp {

void VisitsBloc::connectHelpers()
{
    details_ = std::make_unique<VisitDetailsState>(backend_.details);
    VisitItemEditorBackend editing;
    if (backend_.updateVisitItems)
        editing.updateVisitItems = backend_.updateVisitItems;
    else
        editing.updateVisitItems = [](const visits::UpdateVisitItemsRequest&) {
            return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::failed(QString()));
        };
    editing.currentFullVisitId = [this]() -> std::optional<int> {
        const auto full = details_->currentFullVisitNow();
        return full ? std::optional<int>(full->id()) : std::nullopt;
    };
    itemEditor_ = std::make_unique<VisitItemEditorState>(std::move(editing));

    VisitUpdateBackend update;
    update.updateVisit = backend_.updateVisit;
    update.completeVisit = backend_.completeVisit;
    update.resendInvoice = backend_.resendInvoice;
    update.routes = routes_;
    update.shownVisit = [this]() { return details_->currentCachedUIVisit(); };
    update.shownVisitUpdated = [this](const std::shared_ptr<UIVisit>& shown) { shownVisitUpdated(shown); };
    update.reloadSelectedDays = [this]() { reloadSelectedDays(); };
    visitUpdate_ = std::make_unique<VisitUpdateState>(std::move(update));

    VisitCreationBackend creation;
    creation.getLocationsV2 = backend_.getLocationsV2;
    creation.pushVisit = backend_.pushVisit;
    creation.productsBySkuId = productsBySkuId_;
    creation.setLoading = [this](bool on) { loading_.add(on); };
    creation.visitPushed = [this](const Shared<visits::Visit>& visit) { pushedVisit_.add(visit); };
    visitCreation_ = std::make_unique<VisitCreationState>(std::move(creation));

    DeliveryPlanningBackend planning;
    planning.getPendingDeliveryOrder = backend_.getPendingDeliveryOrder;
    planning.findPickOrder = backend_.findPickOrder;
    planning.getForecastPickOrder = backend_.getForecastPickOrder;
    planning.loadFullVisitById = backend_.loadFullVisitById;
    planning.planDelivery = backend_.planDelivery;
    planning.upsertPickOrder = backend_.upsertPickOrder;
    planning.upsertNextDeliveryOrder = backend_.upsertNextDeliveryOrder;
    planning.productsBySkuId = productsBySkuId_;
    planning.productImages = productImages_;
    planning.reloadSelectedDays = [this]() { reloadSelectedDays(); };
    deliveryPlanning_ = std::make_unique<DeliveryPlanningState>(std::move(planning));

    // Inputs of the details: the chosen visit, its location's visits, the catalogue and the
    // location info.
    subscriptions_ += currentUIVisit_.listen([this](const std::shared_ptr<UIVisit>& v) { details_->inCurrentUIVisit(v); });
    subscriptions_ += currentUiVisitsBySkuId_.listen([this](const SharedUIVisits& list) { details_->setSameLocationVisits(list); });
    subscriptions_ += productsBySkuId_.listen([this](const SharedIdMap<products::Product>& map) { details_->setProducts(map); });
    subscriptions_ += productImages_.listen([this](const SharedIdMap<products::ProductImage>& map) { details_->setProductImages(map); });
    // Whether the shown visit's own machine has stock lines: only a location that has
    // finished loading and is the visit's own counts.
    auto locationHasInventory = [this]() {
        const auto info = locationInfo_.valueOr(std::nullopt);
        const auto visit = currentUIVisit_.valueOr(nullptr);
        std::optional<bool> has;
        if (info && !info->isLoading && visit && info->skuLocationId() == visit->skuLocationId)
            has = !info->inventory.empty();
        details_->setLocationHasInventory(has);
    };
    subscriptions_ += locationInfo_.listen([locationHasInventory](const std::optional<LocationInfo>&) { locationHasInventory(); });
    subscriptions_ += currentUIVisit_.listen([locationHasInventory](const std::shared_ptr<UIVisit>&) { locationHasInventory(); });

    // What the details give back into the bloc's subjects.
    subscriptions_ += details_->currentFullVisit().listen([this](const std::shared_ptr<const visits::Visit>& v) { fullVisit_.add(v); });
    subscriptions_ += details_->isFullVisitLoading().listen([this](bool l) { isFullVisitLoading_.add(l); });
    subscriptions_ += details_->currentVisitDex().listen([this](const std::shared_ptr<const dex::Dex>& d) { visitDex_.add(d); });
    subscriptions_ += details_->cachedUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) {
        if (v)
            cachedUIVisit_.add(v);
    });
    subscriptions_ += details_->nextUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { nextUIVisit_.add(v); });
    subscriptions_ += details_->outMediaFromUIVisit().listen([this](const VisitMediaList& media) { outMediaFromUIVisit_.add(media); });

    // 12: lines may be corrected only on a completed visit, known once the shown visit and its
    // next visit have both been worked out.
    subscriptions_ += rx::combineLatest(details_->cachedUIVisit(), details_->nextUIVisit(),
                                        [](const std::shared_ptr<UIVisit>& shown, const std::shared_ptr<UIVisit>&) {
                                            return shown && shown->status.toLower() == QLatin1String("completed");
                                        })
                          .listen([this](bool editable) {
                              itemEditor_->setVisitItemEditable(editable);
                              isVisitItemEditable_.add(editable);
                          });
}

// The shown visit took the backend's answer to an update: the operations list takes over
// its figures, then both are published again.
void VisitsBloc::shownVisitUpdated(const std::shared_ptr<UIVisit>& shown)
{
    if (const auto list = visitsFilteredByCriteria_.valueOr(nullptr)) {
        for (const auto& listed : *list)
            if (listed && listed.get() != shown.get() && listed->uuid == shown->uuid)
                takeOverUpdatedFigures(*listed, *shown);
        visitsFilteredByCriteria_.add(list);
    }
    details_->republishCachedVisit();
}

rx::Future<rx::Unit> VisitsBloc::getFullVisitByProductVisit(const products::ProductTxVisit& visit)
{
    isFullVisitLoading_.add(true);
    // The details state lets go of its visit; the page shows the one published below.
    inCurrentUIVisit(nullptr);
    rx::Promise<rx::Unit> done;
    auto publish = [done](VisitsBloc* bloc, std::shared_ptr<UIVisit> shown) {
        bloc->isFullVisitLoading_.add(false);
        bloc->shownUIVisitRelay_.add(shown);
        done.resolve(rx::Unit{});
    };
    if (!backend_.loadFullVisitById || !visit.has_id()) {
        publish(this, nullptr);
        return done.future();
    }
    QPointer<VisitsBloc> self(this);
    backend_.loadFullVisitById(visit.id())
        .then(
            [self, publish](const std::optional<visits::Visit>& full) {
                if (!self)
                    return;
                publish(self, full ? self->uiVisitFromVisit(std::make_shared<const visits::Visit>(*full)) : nullptr);
            },
            [self, publish](const rx::Error&) {
                if (self)
                    publish(self, nullptr);
            });
    return done.future();
}

rx::Future<std::shared_ptr<UIVisit>> VisitsBloc::uiVisitById(int visitId)
{
    rx::Promise<std::shared_ptr<UIVisit>> result;
    if (!backend_.loadFullVisitById) {
        result.resolve(nullptr);
        return result.future();
    }
    QPointer<VisitsBloc> self(this);
    backend_.loadFullVisitById(visitId).then(
        [self, result](const std::optional<visits::Visit>& full) {
            result.resolve(self && full ? self->uiVisitFromVisit(std::make_shared<const visits::Visit>(*full)) : nullptr);
        },
        [result](const rx::Error&) { result.resolve(nullptr); });
    return result.future();
}

} // namespace olp
