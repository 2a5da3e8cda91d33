#pragma once

// The lists of shared view models that blocs publish and pages, pickers and cards show: a
// pick hands the caller the same object the bloc published.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/ProductPriceEntity.h"

namespace locations {
class Location;
}

namespace olp {

class UICustomer;
class UIDiruvurReport;
class UIEquipment;
class UIInvoice;
class UILocation;
class UIPos;
class UIProduct;
class UIProductFamily;
class UIPurchaseOrder;
class UIRoute;
class UIScheduleItemStop;
class UISkuLocation;
class UITax;
class UITaxArea;
class UITruck;
class UIUser;
class UIVendor;
class UIVisit;

template <class T>
using ModelList = std::vector<std::shared_ptr<T>>;

using UICustomerList = ModelList<UICustomer>;
using UIDiruvurReportList = ModelList<UIDiruvurReport>;
using UIEquipmentList = ModelList<UIEquipment>;
using UIInvoiceList = ModelList<UIInvoice>;
using UILocationList = ModelList<UILocation>;
using UIPosList = ModelList<UIPos>;
using UIProductList = ModelList<UIProduct>;
using UIProductFamilyList = ModelList<UIProductFamily>;
using UIPurchaseOrderList = ModelList<UIPurchaseOrder>;
using UIRouteList = ModelList<UIRoute>;
using UIScheduleItemStopList = ModelList<UIScheduleItemStop>;
using UITaxList = ModelList<UITax>;
using UITaxAreaList = ModelList<UITaxArea>;
using UITruckList = ModelList<UITruck>;
using UIUserList = ModelList<UIUser>;
using UIVendorList = ModelList<UIVendor>;
using ProductPriceEntityList = std::vector<ProductPriceEntity>;
// Stock locations (points of sale, warehouses, trucks) as the backend client caches them
// (its Shared and SharedIdMap of clients/Caches.h).
using LocationMessageList = std::vector<std::shared_ptr<const locations::Location>>;
using LocationsBySkuLocationId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<const locations::Location>>>;
// Tag category -> its values, in insertion order.
using TagValuesByCategory = OrderedMap<QString, QStringList>;

} // namespace olp
