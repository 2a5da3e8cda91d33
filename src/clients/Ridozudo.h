#pragma once

#include <QTimer>

#include "clients/RidozudoCore.h"
#include "clients/calls/AccountCalls.h"
#include "clients/calls/CommissionCalls.h"
#include "clients/calls/CountOperationCalls.h"
#include "clients/calls/CustomerCalls.h"
#include "clients/calls/DeliveryCalls.h"
#include "clients/calls/EquipmentCalls.h"
#include "clients/calls/HelpCalls.h"
#include "clients/calls/ImageUploads.h"
#include "clients/calls/LocationCalls.h"
#include "clients/calls/PickOrderCalls.h"
#include "clients/calls/ProductCalls.h"
#include "clients/calls/PurchasingCalls.h"
#include "clients/calls/ReceivableCalls.h"
#include "clients/calls/ReportCalls.h"
#include "clients/calls/RouteCalls.h"
#include "clients/calls/TaxCalls.h"
#include "clients/calls/VendorCalls.h"
#include "clients/calls/VisitCalls.h"
#include "clients/calls/WarehouseCalls.h"

namespace olp {

// The backend client: the only component that calls the backend (sign-in aside). It joins
// the caches and call frame of RidozudoCore with every call family, runs the start-up load
// after a sign-in and keeps the recent visits fresh.
class Ridozudo final : public RidozudoCore,
                       public AccountCalls,
                       public CommissionCalls,
                       public CountOperationCalls,
                       public CustomerCalls,
                       public DeliveryCalls,
                       public EquipmentCalls,
                       public HelpCalls,
                       public ImageUploads,
                       public LocationCalls,
                       public PickOrderCalls,
                       public ProductCalls,
                       public PurchasingCalls,
                       public ReceivableCalls,
                       public ReportCalls,
                       public RouteCalls,
                       public TaxCalls,
                       public VendorCalls,
                       public VisitCalls,
                       public WarehouseCalls {
    Q_OBJECT
public:
    static Ridozudo& instance();

    // The start-up load: a first visits refresh, the 22 loads at most three at a time, the
    // one-day overrides, then the 20-second visits refresh.
    rx::Future<rx::Unit> loadData();
    // How many start-up loads may run at once.
    static constexpr int kParallelLoads = 3;
    static constexpr int kVisitsRefreshMs = 20'000;

    // The recent visits: one download per refresh signal (and one for the latest signal when
    // a listener starts). A failed download sends nothing, so listeners keep their list.
    rx::Stream<SharedList<visits::Visit>> defaultVisits() const;
    // Local midnight of today minus 72 hours, in seconds since the epoch.
    static qint64 getLast2DaysDate();

    // Loads the one-day overrides: by default the UTC midnights of the first day of the month
    // three months before and after the current one; with both ends given, 90 days more on
    // each side and stretched over what the cache already holds.
    rx::Future<rx::Unit> loadOneDayOverrides(std::optional<QDateTime> from = std::nullopt,
                                             std::optional<QDateTime> to = std::nullopt);
    // The cached overrides as one list, in the cache's order.
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides() const;
    // The range a load without ends asks for, given now.
    static std::pair<QDateTime, QDateTime> defaultOverridesRange(const QDateTime& nowLocal);

    // Ends the session: stops the refresh timer, drops every answer still on its way,
    // empties every cache and ends every subscription made to the caches and the visits
    // refresh during the session (a listener of the next session subscribes again).
    void signOut();
    bool refreshTimerActive() const { return refreshTimer_.isActive(); }

    // Tests only: the client as at start-up (no caches, fresh error streams).
    void resetForTests();

private:
    Ridozudo();
    void startLoadsFor(const CurrentUser& user);
    // Keeps productsBySkuId following the products (again after each session's end).
    void deriveProductsBySkuId();

    QTimer refreshTimer_;
    rx::SubscriptionBag subscriptions_;
    rx::Subscription productsBySkuFeed_;
};

} // namespace olp
