#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/visits/VisitDetailsRules.h"
#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "dex.pb.h"

// One visit's details in the visits bloc: the visit a user chose, its full record, invoice
// and DEX record as loaded, the visit the details page shows (combined with its entry in
// the list of its location's visits), its neighbours there and its media.
//
// Only the answers for the latest chosen visit are published: a load still running for an
// earlier choice is dropped when it ends, so that a correction never goes to another visit.

namespace olp {

class UIVisit;

struct VisitDetailsBackend {
    std::function<rx::Future<std::optional<visits::Visit>>(const QString& uuid)> loadFullVisitByUUid;
    std::function<rx::Future<std::optional<std::vector<delivery::Invoice>>>(const std::vector<int>& ids)> getInvoices;
    std::function<rx::Future<std::optional<dex::Dex>>(int dexFileId)> getDex;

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
    // Choose a visit (null: none). The page opens with it while the loads run.
    void inCurrentUIVisit(const std::shared_ptr<UIVisit>& visit);
    // The visits of the chosen visit's location (null after a failed load).
    void setSameLocationVisits(const SameLocationVisits& visits);
    void setProducts(std::shared_ptr<const ProductsBySkuId> productsBySkuId);
    void setProductImages(std::shared_ptr<const ProductImagesById> imagesById);
    // Whether the location info holds inventory lines (none: no location info yet).
    void setLocationHasInventory(std::optional<bool> hasInventory);
    // Only the product-history page: a visit it built itself.
    void inProductHistoryUIVisit(const std::shared_ptr<UIVisit>& visit) { detailsEvents_.add(visit); }

    // ---- what the pages read ----
    rx::Stream<std::shared_ptr<UIVisit>> chosenVisit() const { return chosen_; }
    std::shared_ptr<UIVisit> currentChosenVisit() const { return chosen_.valueOr(nullptr); }
    rx::Stream<std::shared_ptr<const visits::Visit>> currentFullVisit() const { return fullVisit_; }
    std::shared_ptr<const visits::Visit> currentFullVisitNow() const { return fullVisit_.valueOr(nullptr); }
    rx::Stream<bool> isFullVisitLoading() const { return loading_; }
    // The shown visit; keeps the last one while a new choice has none.
    rx::Stream<std::shared_ptr<UIVisit>> cachedUIVisit() const { return cached_; }
    std::shared_ptr<UIVisit> currentCachedUIVisit() const { return cached_.valueOr(nullptr); }
    // Republishes the cached visit (after it was changed in place).
    void republishCachedVisit();
    // Every new shown visit, and the product-history page's: only later values.
    rx::Stream<std::shared_ptr<UIVisit>> detailsUIVisit() const { return detailsEvents_; }
    rx::Stream<std::shared_ptr<const dex::Dex>> currentVisitDex() const { return dex_; }
    rx::Stream<std::shared_ptr<UIVisit>> nextUIVisit() const { return next_; }
    rx::Stream<std::shared_ptr<UIVisit>> prevUIVisit() const { return prev_; }
    std::shared_ptr<UIVisit> currentNextVisit() const { return next_.valueOr(nullptr); }
    std::shared_ptr<UIVisit> currentPrevVisit() const { return prev_.valueOr(nullptr); }
    rx::Stream<bool> hasPosFromVisitInventory() const { return hasPosFromInventory_; }
    rx::Stream<VisitMediaList> outMediaFromUIVisit() const { return media_; }
    void inMediaFromUIVisit(const VisitMediaList& media) { media_.add(media); }

private:
    void loadFullVisit(const std::shared_ptr<UIVisit>& visit);
    void fullVisitArrived(std::shared_ptr<const visits::Visit> visit);
    void recombine();
    void recomputeNeighbours();

    VisitDetailsBackend backend_;
    // Counts the choices; an answer carries the number of the choice it belongs to.
    std::shared_ptr<int> choice_ = std::make_shared<int>(0);
    rx::BehaviorSubject<std::shared_ptr<UIVisit>> chosen_;
    rx::BehaviorSubject<std::shared_ptr<const visits::Visit>> fullVisit_;
    rx::BehaviorSubject<bool> loading_;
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
};

} // namespace olp
