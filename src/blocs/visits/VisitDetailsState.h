#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/pos/LocationInfoRules.h"
#include "blocs/visits/PlannedVisitRules.h"
#include "blocs/visits/VisitDetailsRules.h"
#include "blocs/visits/VisitListRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "dex.pb.h"
#include "products.pb.h"

// One visit's details in the visits bloc: the visit a user chose, the visits of its SKU
// location, its full record, invoice and DEX record as loaded, the visit the details page
// shows (combined with its entry in the list of its location's visits), its neighbours
// there, its media, whether the location shown by the point-of-sale details holds its
// stock, and what its planogram page highlights.
//
// Only the answers for the latest chosen visit are published: a load still running for an
// earlier choice is dropped when it ends, so that a correction never goes to another visit.

namespace olp {

class UIVisit;

struct VisitDetailsBackend {
    std::function<rx::Future<std::optional<visits::Visit>>(const QString& uuid)> loadFullVisitByUUid;
    std::function<rx::Future<std::optional<std::vector<delivery::Invoice>>>(const std::vector<int>& ids)> getInvoices;
    std::function<rx::Future<std::optional<dex::Dex>>(int dexFileId)> getDex;
    // The visits of a SKU location around a time (the chosen visit's start).
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(int skuLocationId, qint64 time)> getVisitsBySkuId;
    // What it reads of its bloc (the bloc fills these): the catalogue the shown visit's lines
    // are joined with, and the lookups the location's visits are built with.
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImages;
    std::function<VisitLookups()> lookups;

    // The backend client's calls (the bloc adds what it reads of itself).
    static VisitDetailsBackend ridozudo();
};

using SameLocationVisits = std::shared_ptr<const std::vector<std::shared_ptr<UIVisit>>>;
using VisitMediaList = std::vector<std::shared_ptr<const Media>>;

class VisitDetailsState {
public:
    explicit VisitDetailsState(VisitDetailsBackend backend);
    ~VisitDetailsState();
    VisitDetailsState(const VisitDetailsState&) = delete;
    VisitDetailsState& operator=(const VisitDetailsState&) = delete;

    // ---- inputs ----
    // Choose a visit (null: none): every opener calls it before it pushes the details page.
    // The visits of its SKU location, its full visit, invoice and DEX record load; the page
    // opens with it while the loads run.
    void inCurrentUIVisit(const std::shared_ptr<UIVisit>& visit) { chosen_.add(visit); }
    // The visits of the chosen visit's location (null after a failed load), as loaded for
    // each chosen visit.
    void setSameLocationVisits(const SameLocationVisits& visits) { sameLocationVisits_.add(visits); }
    // The lookups changed: the visits of the chosen visit's location are built again.
    void relabelSameLocationVisits();
    // The location shown by the point-of-sale details (the registry pipes it in).
    void inLocationInfo(const std::optional<LocationInfo>& info) { locationInfo_.add(info); }
    // Only the product-history page: a visit it built itself.
    void inProductHistoryUIVisit(const std::shared_ptr<UIVisit>& visit) { detailsEvents_.add(visit); }

    // ---- what the pages read ----
    rx::ValueStream<std::shared_ptr<UIVisit>> currentUIVisit() const { return chosen_; }
    // The visits of the chosen visit's SKU location (null after a failed load).
    rx::ValueStream<SameLocationVisits> currentUiVisitsBySkuId() const { return sameLocationVisits_; }
    rx::ValueStream<std::optional<LocationInfo>> locationInfo() const { return locationInfo_; }
    rx::ValueStream<std::shared_ptr<const visits::Visit>> currentFullVisit() const { return fullVisit_; }
    std::shared_ptr<const visits::Visit> currentFullVisitNow() const { return fullVisit_.valueOr(nullptr); }
    rx::ValueStream<bool> isFullVisitLoading() const { return loading_; }
    // The shown visit; keeps the last one while a new choice has none.
    rx::ValueStream<std::shared_ptr<UIVisit>> cachedUIVisit() const { return cached_; }
    std::shared_ptr<UIVisit> currentCachedUIVisit() const { return cached_.valueOr(nullptr); }
    // Republishes the cached visit (after it was changed in place).
    void republishCachedVisit();
    // Every new shown visit, and the product-history page's: only later values.
    rx::Stream<std::shared_ptr<UIVisit>> detailsUIVisit() const { return detailsEvents_; }
    rx::ValueStream<std::shared_ptr<const dex::Dex>> currentVisitDex() const { return dex_; }
    rx::ValueStream<std::shared_ptr<UIVisit>> nextUIVisit() const { return next_; }
    rx::ValueStream<std::shared_ptr<UIVisit>> prevUIVisit() const { return prev_; }
    std::shared_ptr<UIVisit> currentNextVisit() const { return next_.valueOr(nullptr); }
    std::shared_ptr<UIVisit> currentPrevVisit() const { return prev_.valueOr(nullptr); }
    // Whether the shown visit's own machine, as the point-of-sale details show it, has stock
    // lines.
    rx::ValueStream<bool> hasPosFromVisitInventory() const { return hasPosFromInventory_; }
    // The media of the shown visit, or of a visit built elsewhere.
    rx::ValueStream<VisitMediaList> outMediaFromUIVisit() const { return media_; }
    void inMediaFromUIVisit(const VisitMediaList& media) { media_.add(media); }

    // ---- the shown visit's planogram page ----
    rx::ValueStream<bool> highlightStockoutPlanogramItems() const { return highlightStockoutPlanogramItems_; }
    rx::ValueStream<bool> highlightMissmatchPlanogramItems() const { return highlightMissmatchPlanogramItems_; }
    void setHighlightStockoutPlanogramItems(bool on) { highlightStockoutPlanogramItems_.add(on); }
    void setHighlightMissmatchPlanogramItems(bool on) { highlightMissmatchPlanogramItems_.add(on); }

private:
    void loadSameLocationVisits(const std::shared_ptr<UIVisit>& visit);
    void choose(const std::shared_ptr<UIVisit>& visit);
    void takeSameLocationVisits(const SameLocationVisits& visits);
    void setProducts(std::shared_ptr<const ProductsBySkuId> productsBySkuId);
    void setProductImages(std::shared_ptr<const ProductImagesById> imagesById);
    void updateLocationHasInventory();
    void loadFullVisit(const std::shared_ptr<UIVisit>& visit);
    void fullVisitArrived(std::shared_ptr<const visits::Visit> visit);
    void recombine();
    void recomputeNeighbours();

    VisitDetailsBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    // Counts the choices; an answer carries the number of the choice it belongs to.
    std::shared_ptr<int> choice_ = std::make_shared<int>(0);
    // The chosen visit the loads run for (the one before it while its location's visits are
    // asked for).
    std::shared_ptr<UIVisit> loadsChoice_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> chosen_;
    rx::BehaviorSubject<SameLocationVisits> sameLocationVisits_;
    rx::BehaviorSubject<std::optional<LocationInfo>> locationInfo_;
    rx::BehaviorSubject<std::shared_ptr<const visits::Visit>> fullVisit_;
    rx::BehaviorSubject<bool> loading_;
    // The visits of the chosen visit's location as loaded (relabelled when the lookups
    // change), and the number of the latest load.
    std::shared_ptr<const VisitMessages> skuVisits_;
    std::uint64_t skuVisitsNumber_ = 0;
    std::shared_ptr<const delivery::Invoice> invoice_;
    bool invoiceKnown_ = false;
    SameLocationVisits sameLocation_;
    bool sameLocationKnown_ = false;
    std::shared_ptr<const ProductsBySkuId> products_;
    bool productsKnown_ = false;
    std::shared_ptr<const ProductImagesById> images_;
    bool imagesKnown_ = false;
    std::optional<bool> locationHasInventory_;
    std::optional<VisitDetailsKey> lastKey_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> cached_;
    rx::PublishSubject<std::shared_ptr<UIVisit>> detailsEvents_;
    rx::BehaviorSubject<std::shared_ptr<const dex::Dex>> dex_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> next_;
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> prev_;
    rx::BehaviorSubject<bool> hasPosFromInventory_;
    rx::BehaviorSubject<VisitMediaList> media_;
    rx::BehaviorSubject<bool> highlightStockoutPlanogramItems_;
    rx::BehaviorSubject<bool> highlightMissmatchPlanogramItems_;
};

} // namespace olp
