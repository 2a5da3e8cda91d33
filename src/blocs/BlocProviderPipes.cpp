#include "blocs/BlocProvider.h"
#include "blocs/audit_logs/AuditLogsBloc.h"

#include "blocs/BleBloc.h"
#include "blocs/CountOperationUploadBloc.h"
#include "blocs/HelpBloc.h"
#include "blocs/InterimPickerFeeds.h"
#include "blocs/trucks/TrucksBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "blocs/LoginBloc.h"
#include "blocs/MoneyRoomBloc.h"
#include "blocs/PinsBloc.h"
#include "blocs/ProductsBloc.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/RemoteDexBloc.h"
#include "blocs/ReportsBloc.h"
#include "blocs/SessionFeed.h"
#include "blocs/VisitsBloc.h"
#include "blocs/equipment/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/service_calls/ServiceCallDetailsBloc.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "blocs/inventory/InventoryBloc.h"
#include "blocs/pick_orders/PickOrdersBloc.h"
#include "blocs/planogram/PlanogramBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "blocs/users/UsersBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/customers/CustomersBloc.h"
#include "blocs/invoice/InvoiceBloc.h"
#include "clients/DeploymentSettings.h"
#include "models/UIVisit.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIWarehouse.h"
#include "utils/Logger.h"


namespace olp {

// The pipes, in their order of connection. Each listens for the life of its blocs and
// passes every value and error event of its source into its target.
void BlocProvider::connectPipes()
{
    // 1: the current points of sale into the visits.
    {
        std::weak_ptr<VisitsBloc> visits = visits_;
        pipes_ += poses_->uiPoses().listen(
            [visits](const UIPosList& list) {
                if (auto v = visits.lock())
                    v->inPoses(std::make_shared<const UIPosList>(list));
            },
            [](const rx::Error&) {});
    }
    // 1: the default visits into the routes (absent counts as empty).
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += visits_->defaultUIVisits().listen(
            [routes](const SharedUIVisits& visits) {
                if (auto r = routes.lock())
                    r->inVisits(visits);
            },
            [](const rx::Error&) {});
    }
    // 2: the trucks into the routes (a list of their own, made anew from the caches).
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += trucks_->freshTrucks().listen(
            [routes](const UITruckList& trucks) {
                if (auto r = routes.lock())
                    r->inTrucks(trucks);
            },
            [](const rx::Error&) {});
    }
    // 3: the route list into the money room.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        pipes_ += pickerFeeds_.routes.routes.listen(
            [moneyRoom](const UIRouteList& routes) {
                if (auto m = moneyRoom.lock())
                    m->inUiRoutes(routes);
            },
            [](const rx::Error&) {});
    }
    // 8: the route list into the schedules.
    {
        std::weak_ptr<SchedulesBloc> schedules = schedules_;
        pipes_ += routes_->uiRoutes().listen(
            [schedules](const UIRouteList& routes) {
                if (auto s = schedules.lock())
                    s->inRoutes(routes);
            },
            [](const rx::Error&) {});
    }
    // 10: the points of sale into the schedules.
    {
        std::weak_ptr<SchedulesBloc> schedules = schedules_;
        pipes_ += poses_->uiPoses().listen(
            [schedules](const UIPosList& poses) {
                if (auto s = schedules.lock())
                    s->inPoses(poses);
            },
            [](const rx::Error&) {});
    }
    // 4-7: the warehouses bloc's list into routes, products and the product history (the
    //      others to come with those blocs).
    {
        std::weak_ptr<ProductsBloc> products = products_;
        std::weak_ptr<RoutesBloc> routes = routes_;
        std::weak_ptr<ProductHistoryBloc> history = productHistory_;
        pipes_ += warehouses_->uiWarehouses().listen(
            [products, routes, history](const UIWarehouseList& warehouses) {
                if (auto r = routes.lock())
                    r->inWarehouses(warehouses);
                if (auto p = products.lock())
                    p->inWarehouses(warehouses);
                if (auto h = history.lock())
                    h->inHistoryWarehouses(warehouses);
            },
            [](const rx::Error&) {});
    }

    // 9: the session into the backend client, which starts its loads from it.
    {
        auto target = &Ridozudo::instance().currentUser;
        pipes_ += login_->currentUser().listen([target](const CurrentUser& u) { target->add(u); },
                                               [target](const rx::Error& e) { target->addError(e); });
    }

    // The route list into the users (each user's route).
    {
        std::weak_ptr<UsersBloc> users = users_;
        pipes_ += routes_->uiRoutes().listen([users](const UIRouteList& list) {
            if (auto u = users.lock())
                u->inRoutes(list);
        });
    }

    // 13: the points of sale into the settings; 55: the customers (their tags are cleaned
    //     when a tags save removes values they use).
    {
        std::weak_ptr<SettingsBloc> settings = settings_;
        pipes_ += poses_->uiPoses().listen([settings](const UIPosList& list) {
            if (auto s = settings.lock())
                s->inPoses(list);
        });
        pipes_ += customers_->customerList().listen([settings](const UICustomerList& list) {
            if (auto s = settings.lock())
                s->inCustomers(list);
        });
    }

    // 21: the settings' tag categories by record kind into the reports.
    {
        std::weak_ptr<ReportsBloc> reports = reports_;
        pipes_ += settings_->tagsByModel().listen([reports](const modeltags::TagsByModel& map) {
            if (auto r = reports.lock())
                r->setModelTags(map);
        });
    }

    // 44-46: the counter link's status, report and log into the money room.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        pipes_ += ble_->status().listen([moneyRoom](BleStatus s) {
            if (auto m = moneyRoom.lock())
                m->inBleStatusFromBLE(s);
        });
        pipes_ += ble_->report().listen([moneyRoom](const DiruvurReport& r) {
            if (auto m = moneyRoom.lock())
                m->intReportFromBLE(r);
        });
        pipes_ += ble_->log().listen([moneyRoom](const QString& log) {
            if (auto m = moneyRoom.lock())
                m->inBleLog(log);
        });
    }
    // 74: the points of sale by id into the remote DEX.
    {
        std::weak_ptr<RemoteDexBloc> remoteDex = remoteDex_;
        pipes_ += pickerFeeds_.poses.uiPoses.listen(
            [remoteDex](const UIPosList& poses) {
                auto r = remoteDex.lock();
                if (!r)
                    return;
                UIRemoteDex::PosesById byId;
                for (const auto& pos : poses)
                    if (pos)
                        byId.insert(pos->id, pos);
                r->posesByIdSink(byId);
            },
            [](const rx::Error&) {});
    }

    // 20: the points of sale by id into the routes.
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += poses_->posesById().listen([routes](const UIPosesById& byId) {
            if (auto r = routes.lock())
                r->inPosesById(byId);
        });
    }
    // 24: the account's "Routes" tag categories into the routes.
    {
        std::weak_ptr<RoutesBloc> routes = routes_;
        pipes_ += settings_->routeTags().listen([routes](const std::vector<accounts::Tag>& tags) {
            if (auto r = routes.lock())
                r->inRouteTags(tags);
        });
    }
    // 43: the route list into the pick orders.
    {
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += routes_->uiRoutes().listen(
            [pickOrders](const UIRouteList& routes) {
                if (auto p = pickOrders.lock())
                    p->inUiRoutes(routes);
            },
            [](const rx::Error&) {});
    }

    // 51: the points of sale by id into the calendar; 52: the schedules bloc's edited
    //     items; 53: the customers bloc's list; 72: the route list by id.
    {
        std::weak_ptr<CalendarScheduleBloc> calendar = calendarSchedule_;
        pipes_ += poses_->posesById().listen([calendar](const UIPosesById& byId) {
            if (auto c = calendar.lock())
                c->inPosesById(byId);
        });
        pipes_ += schedules_->editingSchedules().listen([calendar](const UIScheduleItemList& items) {
            if (auto c = calendar.lock())
                c->inScheduleItems(items);
        });
        pipes_ += customers_->customerList().listen([calendar](const UICustomerList& customers) {
            if (auto c = calendar.lock())
                c->inCustomers(customers);
        });
        pipes_ += routes_->uiRoutesById().listen([calendar](const UIRoutesById& byId) {
            if (auto c = calendar.lock())
                c->inUiRoutesById(byId);
        });
    }
    // 71: the calendar's stops into the manual schedule; 73: the route list.
    {
        std::weak_ptr<ManualScheduleBloc> manual = manualSchedule_;
        pipes_ += calendarSchedule_->currentMonthScheduleStops().listen([manual](const ScheduleStopList& stops) {
            if (auto m = manual.lock())
                m->inScheduleStops(stops);
        });
        pipes_ += routes_->uiRoutes().listen(
            [manual](const UIRouteList& routes) {
                if (auto m = manual.lock())
                    m->inRouteList(routes);
            },
            [](const rx::Error&) {});
    }

    // 10-67: the feature blocs' pipes (the others come with their blocs).
    //   34, 35, 39: products, families and points of sale into the taxes bloc; 38: its tax
    //   areas into the points of sale. Rule sets and point-of-sale tags into the points of
    //   sale; until the commissions bloc exists the rules come from the interim feed.
    {
        std::weak_ptr<TaxesBloc> taxes = taxes_;
        pipes_ += products_->uiProductsById().listen([taxes](const UIProductsById& products) {
            if (auto t = taxes.lock())
                t->inProductsById(products);
        });
        pipes_ += products_->productFamiliesById().listen([taxes](const SharedIdMap<products::ProductFamily>& families) {
            if (auto t = taxes.lock())
                t->inProductFamilies(families);
        });
        pipes_ += poses_->uiPoses().listen([taxes](const UIPosList& list) {
            if (auto t = taxes.lock())
                t->inPoses(list);
        });
        std::weak_ptr<PointOfSalesBloc> poses = poses_;
        pipes_ += taxes_->uiTaxAreas().listen([poses](const UITaxAreaList& areas) {
            if (auto p = poses.lock())
                p->inTaxAreas(areas);
        });
        // 47, 48, 54 in, 49 out: the rules by id into the points of sale.
        std::weak_ptr<CommissionSubsidyBloc> commissions = commissionsSubsidies_;
        pipes_ += poses_->uiPoses().listen([commissions](const UIPosList& list) {
            if (auto c = commissions.lock())
                c->inPoses(list);
        });
        pipes_ += products_->uiProductsById().listen([commissions](const UIProductsById& products) {
            if (auto c = commissions.lock())
                c->inProductsById(products);
        });
        // 54: the assembled customers into the pay-to statements.
        pipes_ += customers_->customerList().listen([commissions](const UICustomerList& list) {
            if (auto c = commissions.lock())
                c->inCustomers(list);
        });
        pipes_ += commissionsSubsidies_->uiCommissionsSubsidies().listen([poses](const SharedCommissionRules& rules) {
            if (auto p = poses.lock(); p && rules)
                p->inCommissionsSubsidies(*rules);
        });
        pipes_ += settings_->pointOfSaleTags().listen([poses](const PosTagList& tags) {
            if (auto p = poses.lock())
                p->inPosTags(tags);
        });
    }
    //   26, 27: the account's customer tags and the points of sale by sku location id into
    //   the customers; 50: the commission rules.
    {
        std::weak_ptr<CustomersBloc> customers = customers_;
        pipes_ += settings_->customerTags().listen([customers](const std::vector<accounts::Tag>& tags) {
            if (auto c = customers.lock())
                c->inCustomerTagCategories(tags);
        });
        pipes_ += poses_->posesBySkuLocationId().listen([customers](const UIPosesBySkuLocationId& poses) {
            if (auto c = customers.lock())
                c->inPosesBySkuLocationId(poses);
        });
        pipes_ += commissionsSubsidies_->uiCommissionsSubsidies().listen([customers](const SharedCommissionRules& rules) {
            if (auto c = customers.lock())
                c->inCommissionsSubsidiesById(rules);
        });
    }
    //   77, 78: the points of sale and the customers into the recalculations, paired in
    //   order of arrival.
    {
        std::weak_ptr<RecalculateBloc> recalculate = recalculate_;
        pipes_ += poses_->uiPoses().listen([recalculate](const UIPosList& list) {
            if (auto r = recalculate.lock())
                r->inPoses(list);
        });
        pipes_ += customers_->customerList().listen([recalculate](const UICustomerList& list) {
            if (auto r = recalculate.lock())
                r->inCustomers(list);
        });
    }
    //   The points of sale into the pick orders.
    {
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += poses_->uiPoses().listen(
            [pickOrders](const UIPosList& poses) {
                if (auto p = pickOrders.lock())
                    p->inUiPoses(poses);
            },
            [](const rx::Error&) {});
    }
    // Into the products: the points of sale by SKU location id, and the settings' tag
    //      categories of products and of families.
    {
        std::weak_ptr<ProductsBloc> products = products_;
        pipes_ += pickerFeeds_.poses.uiPoses.listen(
            [products](const UIPosList& poses) {
                auto p = products.lock();
                if (!p)
                    return;
                auto bySkuLocation = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
                for (const auto& pos : poses)
                    bySkuLocation->insert(pos->skuLocationId, pos);
                p->inPosesBySkuLocationId(bySkuLocation);
            },
            [](const rx::Error&) {});
        pipes_ += settings_->productTags().listen([products](const std::vector<accounts::Tag>& tags) {
            if (auto p = products.lock())
                p->inProductTags(tags);
        });
        pipes_ += settings_->productFamilyTags().listen([products](const std::vector<accounts::Tag>& tags) {
            if (auto p = products.lock())
                p->inProductFamilyTags(tags);
        });
    }
    //   The selected point of sale into the planogram; the shown location into the
    //   planogram, the inventory and the visits; the copy sources into the planogram and
    //   the inventory.
    {
        std::weak_ptr<PlanogramBloc> planogram = planogram_;
        std::weak_ptr<InventoryBloc> inventory = inventory_;
        std::weak_ptr<VisitsBloc> visits = visits_;
        pipes_ += poses_->selectedPos().listen([planogram](const UIPosPtr& pos) {
            if (auto p = planogram.lock())
                p->inCurrentPos(pos);
        });
        pipes_ += locationInfo_->locationInfo().listen([planogram, inventory, visits](const LocationInfo& info) {
            if (auto p = planogram.lock())
                p->inLocationInfo(info);
            if (auto i = inventory.lock())
                i->inLocationInfo(info);
            if (auto v = visits.lock())
                v->inLocationInfo(info);
        });
        pipes_ += locationInfo_->locationPlanogramCopyInfo().listen([planogram](const std::optional<LocationInfo>& info) {
            if (auto p = planogram.lock())
                p->inCopyLocationInfo(info);
        });
        pipes_ += locationInfo_->locationInventoryCopyInfo().listen([inventory](const std::optional<LocationInfo>& info) {
            if (auto i = inventory.lock())
                i->inCopyLocationInfo(info);
        });
    }
    //   A shown visit (also one opened from a product's history) makes its own stock
    //   location the location info's, so that what is read of it is that machine's.
    {
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        pipes_ += visits_->detailsUIVisit().listen([locationInfo](const std::shared_ptr<UIVisit>& visit) {
            auto l = locationInfo.lock();
            if (!l || !visit || visit->skuLocationId == 0)
                return;
            if (l->currentLocationId().valueOr(std::nullopt) != visit->skuLocationId)
                l->setCurrentLocationId(visit->skuLocationId);
        });
    }
    //   The products by SKU id into the visits, the planogram, the location info and the
    //   pick orders.
    {
        std::weak_ptr<PlanogramBloc> planogram = planogram_;
        std::weak_ptr<VisitsBloc> visits = visits_;
        std::weak_ptr<LocationInfoBloc> locationInfo = locationInfo_;
        std::weak_ptr<PickOrdersBloc> pickOrders = pickOrders_;
        pipes_ += products_->uiProductsBySkuId().listen([planogram, visits, locationInfo, pickOrders](const UIProductsBySkuId& products) {
                          if (auto v = visits.lock())
                              v->inUiProductsBySkuId(products);
                          if (auto p = planogram.lock())
                              p->inProductsBySkuId(products);
                          if (auto l = locationInfo.lock())
                              l->inUiProductsBySkuId(products);
                          if (auto o = pickOrders.lock())
                              o->inUiProductsBySkuId(products);
                      });
    }
    // 56: the selected invoice's visit into the invoice bloc.
    {
        std::weak_ptr<InvoiceBloc> invoice = invoice_;
        pipes_ += customers_->uiVisit().listen([invoice](const std::shared_ptr<UIVisit>& visit) {
            if (auto i = invoice.lock())
                i->inLoadedVisit(visit);
        });
    }
    // 57-59: the equipment list, the service calls of the chosen category and that category
    // into the maintenance bloc.
    {
        std::weak_ptr<MaintenanceBloc> maintenance = maintenance_;
        pipes_ += equipment_->outUiEquipmentList().listen([maintenance](const UIEquipmentList& list) {
            if (auto m = maintenance.lock())
                m->inUiEquipment(list);
        });
        pipes_ += serviceCalls_->filteredUiServiceCalls().listen([maintenance](const UIServiceCallList& list) {
            if (auto m = maintenance.lock())
                m->inServiceCalls(list);
        });
        pipes_ += serviceCalls_->outTypeOfServiceCall().listen([maintenance](ServiceCallFilterCategory category) {
            if (auto m = maintenance.lock())
                m->inFilterCategory(category);
        });
    }
    //     The point of sale a page opens selects its first service call.
    {
        std::weak_ptr<ServiceCallsBloc> calls = serviceCalls_;
        pipes_ += poses_->selectedPos().listen([calls](const UIPosPtr& pos) {
            if (auto c = calls.lock(); c && pos)
                c->selectServiceCallByPosId(pos->id);
        });
    }
    // 28, 31: the product list and the products by SKU id (with the products by id, for the
    // distributor lines) into the vendors.
    {
        std::weak_ptr<VendorsBloc> vendors = vendors_;
        pipes_ += products_->uiProducts().listen([vendors](const UIProductList& list) {
            if (auto v = vendors.lock())
                v->inProducts(list);
        });
        pipes_ += products_->uiProductsBySkuId().listen([vendors](const UIProductsBySkuIdMap& map) {
            if (auto v = vendors.lock())
                v->inProductsBySkuId(map);
        });
        pipes_ += products_->uiProductsById().listen([vendors](const UIProductsById& map) {
            if (auto v = vendors.lock())
                v->inProductsById(map);
        });
    }
    // 64: the chosen warehouse into the vendors; another warehouse clears the chosen product.
    {
        std::weak_ptr<VendorsBloc> vendors = vendors_;
        auto lastWarehouseId = std::make_shared<std::optional<int>>();
        pipes_ += warehouses_->selectedWarehouse().listen([vendors, lastWarehouseId](const std::shared_ptr<UIWarehouse>& warehouse) {
            auto v = vendors.lock();
            if (!v)
                return;
            v->inCurrentWarehouse(warehouse);
            const std::optional<int> id = warehouse ? std::optional<int>(warehouse->id) : std::nullopt;
            if (id && *lastWarehouseId && **lastWarehouseId != *id)
                v->setSelectedProductId(std::nullopt);
            if (id)
                *lastWarehouseId = id;
        });
    }
    // 63: the vendors into the warehouses (their stock is grouped once the vendors are in).
    {
        std::weak_ptr<WarehousesBloc> warehouses = warehouses_;
        pipes_ += vendors_->vendors().listen([warehouses](const std::optional<UIVendorPtrList>& list) {
            if (auto w = warehouses.lock())
                w->inVendors(list);
        });
    }
    // 33, 37, 60-62: the points of sale by SKU location id, the products, all service calls,
    //     the receipts and the users into the actions log.
    {
        std::weak_ptr<AuditLogsBloc> audit = auditLogs_;
        pipes_ += poses_->posesBySkuLocationId().listen([audit](const UIPosesBySkuLocationId& poses) {
            if (auto a = audit.lock())
                a->inPosesBySkuLocationId(poses);
        });
        pipes_ += products_->uiProducts().listen([audit](const UIProductList& list) {
            if (auto a = audit.lock())
                a->inProducts(list);
        });
        pipes_ += serviceCalls_->uiServiceCalls().listen([audit](const UIServiceCallList& list) {
            if (auto a = audit.lock())
                a->inServiceCalls(list);
        });
        pipes_ += vendors_->uiReceipts().listen([audit](const UIReceiptPtrList& list) {
            if (auto a = audit.lock())
                a->inReceipts(list);
        });
        pipes_ += users_->uiUsers().listen([audit](const UIUserList& list) {
            if (auto a = audit.lock())
                a->inUsers(list);
        });
    }
    // 70: the warehouses' transfers into the vendors.
    {
        std::weak_ptr<VendorsBloc> vendors = vendors_;
        pipes_ += warehouses_->uiWarehouseTransfers().listen([vendors](const UIInventoryTransferList& transfers) {
            if (auto v = vendors.lock())
                v->inWarehouseTransfers(transfers);
        });
    }
    // 67: the users into the warehouses (the count lines' users).
    {
        std::weak_ptr<WarehousesBloc> warehouses = warehouses_;
        pipes_ += pickerFeeds_.users.users.listen(
            [warehouses](const UIUserList& users) {
                if (auto w = warehouses.lock())
                    w->inUsers(users);
            },
            [](const rx::Error&) {});
    }
    // 68: LoginBloc.currentUser into WarehousesBloc: the bloc reads the signed-in user's id
    //     from the session for now.
    // 69-83: (to come), but 75 and 83: the points of sale by id and the routes into the
    //        product history, and 79-82: the families, points of sale, customers and
    //        products into the price adjustment.
    {
        std::weak_ptr<ProductHistoryBloc> history = productHistory_;
        pipes_ += poses_->posesById().listen([history](const UIPosesById& byId) {
            if (auto h = history.lock())
                h->inHistoryPosesById(byId);
        });
        pipes_ += routes_->uiRoutes().listen([history](const UIRouteList& routes) {
            if (auto h = history.lock())
                h->inHistoryRoutes(routes);
        });
        // 76: the vendors' receipts into the product history.
        pipes_ += vendors_->uiReceipts().listen([history](const UIReceiptPtrList& receipts) {
            if (auto h = history.lock())
                h->inHistoryReceipts(receipts);
        });
    }
    {
        std::weak_ptr<ProductPriceAdjustmentBloc> adjustment = productPriceAdjustment_;
        pipes_ += products_->uiProductFamiliesList().listen([adjustment](const UIProductFamilyList& list) {
            if (auto a = adjustment.lock())
                a->inProductFamilies(list);
        });
        pipes_ += poses_->uiPoses().listen([adjustment](const UIPosList& list) {
            if (auto a = adjustment.lock())
                a->inPoses(list);
        });
        pipes_ += customers_->customerList().listen([adjustment](const UICustomerList& list) {
            if (auto a = adjustment.lock())
                a->inCustomers(list);
        });
        pipes_ += products_->uiProducts().listen([adjustment](const UIProductList& list) {
            if (auto a = adjustment.lock())
                a->inProducts(list);
        });
    }
    // 84: the points of sale by id into the pins.
    {
        std::weak_ptr<PinsBloc> pins = pins_;
        pipes_ += poses_->posesById().listen([pins](const UIPosesById& byId) {
            if (auto p = pins.lock())
                p->posesSink().add(byId);
        });
    }
    // 85: customers by id into the pins.
    {
        auto sink = pins_->customersSink();
        pipes_ += customers_->customerList().listen([sink](const UICustomerList& list) {
            auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UICustomer>>>();
            for (const auto& c : list)
                if (!byId->contains(c->id))
                    byId->insert(c->id, c);
            sink.add(byId);
        });
    }
    // Between 85 and 86: the report presets of ReportsBloc, each keyed by its id (by its
    //      name when the id is 0), into pinsBloc->reportsSink() (ReportPresetsByKey).
    {
        auto sink = pins_->reportsSink();
        pipes_ += reports_->presets().listen(
            [sink](const ReportPresetList& presets) {
                std::vector<std::shared_ptr<Pinable>> pinables(presets.begin(), presets.end());
                sink.add(std::make_shared<const ReportPresetsByKey>(ReportPresetsByKey::fromList(pinables)));
            },
            [](const rx::Error&) {});
    }
    // 86: the products by id into the pins.
    {
        const auto& sink = pins_->productsSink();
        pipes_ += products_->uiProductsById().listen([sink](const UIProductsById& byId) { sink.add(byId); },
                                                    [sink](const rx::Error& e) { sink.addError(e); });
    }
    // 87: warehouses by id into the pins.
    {
        auto sink = pins_->warehousesSink();
        pipes_ += warehouses_->uiWarehouses().listen([sink](const UIWarehouseList& list) {
            auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIWarehouse>>>();
            for (const auto& w : list)
                if (!byId->contains(w->id))
                    byId->insert(w->id, w);
            sink.add(byId);
        });
    }
    // 65, 66: the products bloc's maps into the warehouses (the stock rows and counts read them).
    {
        std::weak_ptr<WarehousesBloc> warehouses = warehouses_;
        pipes_ += products_->uiProductsById().listen([warehouses](const UIProductsById& byId) {
            if (auto w = warehouses.lock())
                w->inProductsById(byId);
        });
        pipes_ += products_->uiProductsBySkuId().listen([warehouses](const UIProductsBySkuIdMap& bySku) {
            if (auto w = warehouses.lock())
                w->inProductsBySkuId(bySku);
        });
    }
    // 19: the location the location view shows into the warehouses (their par editing): the
    //     whole location, not only the lines its search shows, so a save keeps every line.
    {
        std::weak_ptr<WarehousesBloc> warehouses = warehouses_;
        pipes_ += locationInfo_->locationInfoWithProducts().listen([warehouses](const LocationInfoWithProducts& info) {
            if (auto w = warehouses.lock())
                w->inLocationInfoWithProducts(info);
        });
    }

    // The pins follow the session's account: when another account signs in, its own pins
    // are loaded, and pins are never saved under another account's key.
    {
        std::weak_ptr<PinsBloc> pins = pins_;
        std::weak_ptr<LoginBloc> login = login_;
        pipes_ += login_->currentUser().listen(
            [pins, login](const CurrentUser& u) {
                auto p = pins.lock();
                auto l = login.lock();
                if (p && l && u.state() == UserLoginState::loggedIn)
                    p->setSessionAccount(l->currentAccountCode());
            },
            [](const rx::Error&) {});
    }

    // The blocs that load for the session start their loads when it opens: before it (at
    // start-up, after a sign-out) the backend client sends nothing, so what they asked for
    // then is asked again here.
    {
        std::weak_ptr<MoneyRoomBloc> moneyRoom = moneyRoom_;
        std::weak_ptr<CommissionSubsidyBloc> commissions = commissionsSubsidies_;
        auto open = std::make_shared<bool>(false);
        pipes_ += login_->currentUser().listen(
            [moneyRoom, commissions, open](const CurrentUser& u) {
                const bool nowOpen = u.state() == UserLoginState::loggedIn && u.isValid();
                const bool opened = nowOpen && !*open;
                *open = nowOpen;
                if (!opened)
                    return;
                if (auto m = moneyRoom.lock())
                    m->resyncData();
                if (auto c = commissions.lock())
                    c->reloadPayToData();
            },
            [](const rx::Error&) {});
    }
}

} // namespace olp
