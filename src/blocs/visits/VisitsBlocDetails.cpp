// The visits bloc's helpers for the other visit pages: the chosen visit's details, visits
// opened from elsewhere and the item editor, wired to the lookups and to one another, the
// update editors, visit creation and delivery planning.

#include "blocs/visits/VisitsBloc.h"

#include "core/rx/Stream.h"

namespace olp {

void VisitsBloc::connectHelpers()
{
    // The chosen visit's details: the visits of its location, its loads, the catalogue.
    VisitDetailsBackend details = backend_.details;
    details.productsBySkuId = caches_->productsBySkuId();
    details.productImages = caches_->productImages();
    details.lookups = [this]() { return caches_->lookups(); };
    details_ = std::make_unique<VisitDetailsState>(std::move(details));

    // Visits opened from elsewhere, shown in the details' place.
    VisitOpeningBackend opening;
    opening.loadFullVisitById = backend_.loadFullVisitById;
    opening.shownVisit = details_->cachedUIVisit();
    opening.shownVisitLoading = details_->isFullVisitLoading();
    opening.lookups = [this]() { return caches_->lookups(true); };
    opening.publishMedia = [this](const VisitMediaList& media) { details_->inMediaFromUIVisit(media); };
    opening.dropChosenVisit = [this]() { details_->inCurrentUIVisit(nullptr); };
    opening_ = std::make_unique<VisitOpeningState>(std::move(opening));

    VisitItemEditorBackend editing;
    if (backend_.updateVisitItems)
        editing.updateVisitItems = backend_.updateVisitItems;
    else
        editing.updateVisitItems = [](const visits::UpdateVisitItemsRequest&) {
            return rx::Future<UpsertResponse<visits::Visit>>::ready(UpsertResponse<visits::Visit>::failed(QString()));
        };
    editing.visitChanged = [this]() { days_->refreshSelectedDays(); };
    editing.currentFullVisitId = [this]() -> std::optional<int> {
        const auto full = details_->currentFullVisitNow();
        return full ? std::optional<int>(full->id()) : std::nullopt;
    };
    itemEditor_ = std::make_unique<VisitItemEditorState>(std::move(editing));

    VisitUpdateBackend update;
    update.updateVisit = backend_.updateVisit;
    update.completeVisit = backend_.completeVisit;
    update.resendInvoice = backend_.resendInvoice;
    update.routes = caches_->routes();
    update.shownVisit = [this]() { return details_->currentCachedUIVisit(); };
    // The shown visit took the backend's answer to an update: the operations list takes
    // over its figures, then both are published again.
    update.shownVisitUpdated = [this](const std::shared_ptr<UIVisit>& shown) {
        filters_->shownVisitUpdated(shown);
        details_->republishCachedVisit();
    };
    update.reloadSelectedDays = [this]() { days_->reloadSelectedDays(); };
    update.visitChanged = [this]() { days_->refreshSelectedDays(); };
    visitUpdate_ = std::make_unique<VisitUpdateState>(std::move(update));

    VisitCreationBackend creation;
    creation.getLocationsV2 = backend_.getLocationsV2;
    creation.pushVisit = backend_.pushVisit;
    creation.productsBySkuId = caches_->productsBySkuId();
    creation.setLoading = [this](bool on) { days_->setLoading(on); };
    creation.visitPushed = [this](const Shared<visits::Visit>& visit) { days_->showPushedVisit(visit); };
    visitCreation_ = std::make_unique<VisitCreationState>(std::move(creation));

    DeliveryPlanningBackend planning;
    planning.getPendingDeliveryOrder = backend_.getPendingDeliveryOrder;
    planning.findPickOrder = backend_.findPickOrder;
    planning.getForecastPickOrder = backend_.getForecastPickOrder;
    planning.loadFullVisitById = backend_.loadFullVisitById;
    planning.planDelivery = backend_.planDelivery;
    planning.upsertPickOrder = backend_.upsertPickOrder;
    planning.upsertNextDeliveryOrder = backend_.upsertNextDeliveryOrder;
    planning.productsBySkuId = caches_->productsBySkuId();
    planning.productImages = caches_->productImages();
    planning.reloadSelectedDays = [this]() { days_->reloadSelectedDays(); };
    deliveryPlanning_ = std::make_unique<DeliveryPlanningState>(std::move(planning));

    // Lines may be corrected only on a completed visit, known once the shown visit and its
    // next visit have both been worked out.
    subscriptions_ += rx::combineLatest(details_->cachedUIVisit(), details_->nextUIVisit(),
                                        [](const std::shared_ptr<UIVisit>& shown, const std::shared_ptr<UIVisit>&) {
                                            return shown && shown->status.toLower() == QLatin1String("completed");
                                        })
                          .listen([this](bool editable) { itemEditor_->setVisitItemEditable(editable); });
}

} // namespace olp
