// The visits bloc's visit-details wiring: the chosen visit's loads and shown visit, and the
// item editor.

#include "blocs/VisitsBloc.h"

#include "core/rx/Stream.h"

namespace olp {

void VisitsBloc::connectVisitDetails()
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
    itemEditor_ = std::make_unique<VisitItemEditor>(std::move(editing));

    // Inputs of the details: the chosen visit, its location's visits, the catalogue and the
    // location info.
    subscriptions_ += currentUIVisit.listen([this](const std::shared_ptr<UIVisit>& v) { details_->inCurrentUIVisit(v); });
    subscriptions_ += currentUiVisitsBySkuId.listen([this](const SharedUIVisits& list) { details_->setSameLocationVisits(list); });
    subscriptions_ += productsBySkuId.listen([this](const SharedIdMap<products::Product>& map) { details_->setProducts(map); });
    subscriptions_ += productImages.listen([this](const SharedIdMap<products::ProductImage>& map) { details_->setProductImages(map); });
    subscriptions_ += locationInfo.listen([this](const std::optional<LocationInfo>& info) {
        details_->setLocationHasInventory(info ? std::optional<bool>(!info->inventory.empty()) : std::nullopt);
    });

    // What the details give back into the bloc's subjects.
    subscriptions_ += details_->currentFullVisit().listen([this](const std::shared_ptr<const visits::Visit>& v) { fullVisit.add(v); });
    subscriptions_ += details_->isFullVisitLoading().listen([this](bool l) { isFullVisitLoading.add(l); });
    subscriptions_ += details_->currentVisitDex().listen([this](const std::shared_ptr<const dex::Dex>& d) { visitDex.add(d); });
    subscriptions_ += details_->cachedUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) {
        if (v)
            cachedUIVisit.add(v);
    });
    subscriptions_ += details_->nextUIVisit().listen([this](const std::shared_ptr<UIVisit>& v) { nextUIVisit.add(v); });
    subscriptions_ += details_->outMediaFromUIVisit().listen([this](const VisitMediaList& media) { outMediaFromUIVisit.add(media); });

    // 12: lines may be corrected only on a completed visit, known once the shown visit and its
    // next visit have both been worked out.
    subscriptions_ += rx::combineLatest(details_->cachedUIVisit(), details_->nextUIVisit(),
                                        [](const std::shared_ptr<UIVisit>& shown, const std::shared_ptr<UIVisit>&) {
                                            return shown && shown->status.toLower() == QLatin1String("completed");
                                        })
                          .listen([this](bool editable) {
                              itemEditor_->setVisitItemEditable(editable);
                              isVisitItemEditable.add(editable);
                          });
}

} // namespace olp
