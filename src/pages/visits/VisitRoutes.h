#pragma once

// The pages the operations page opens that belong to other features. Each feature
// registers its opener when it is built; until then the action that needs it is shown
// grey and does nothing (a tapped visit still becomes the bloc's current visit).

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>

#include "blocs/PickerFeeds.h"
#include "models/UIRoute.h"

class QWidget;

namespace products {
class ProductTxVisit;
}

namespace olp {

class UIVisit;

namespace visitroutes {

// Opens the details page of the visit (already published as the current visit).
using OpenVisit = std::function<void(QWidget* from, const std::shared_ptr<UIVisit>& visit)>;
// "Create Visit", "Create Invoice", "Schedule Delivery": open their editor from the page.
using OpenAction = std::function<void(QWidget* from)>;
// "Generate Pick Orders": the day, the routes and the point-of-sale ids of the listed visits.
using OpenPickOrders = std::function<void(QWidget* from, const QDateTime& day, const UIRouteList& routes,
                                          const std::vector<int>& posIds)>;
// Asks for the pick order of a visit that is being opened.
using LoadVisitPickOrder = std::function<void(const std::shared_ptr<UIVisit>& visit)>;
// The media page of the current visit, with its title suffix ("on March 03, 2024").
using OpenVisitMedia = std::function<void(QWidget* from, const QString& titleSuffix)>;

// Opens the visit of a product's history row (it loads while the page opens).
using OpenProductHistoryVisit = std::function<void(QWidget* from, const products::ProductTxVisit& visit)>;

struct Openers {
    OpenVisit openVisit;
    OpenAction createVisit;
    OpenAction createInvoice;
    OpenAction scheduleDelivery;
    OpenPickOrders generatePickOrders;
    LoadVisitPickOrder loadVisitPickOrder;
    // Opened from a visit's header: its recorded planogram and its media.
    OpenVisit openPlanogram;
    OpenVisitMedia openMedia;
    OpenProductHistoryVisit openProductHistoryVisit;
};

// The registered openers (each empty until its feature registers it).
Openers& openers();

} // namespace visitroutes
} // namespace olp
