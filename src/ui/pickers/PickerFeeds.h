#pragma once

// What the entity pickers read and call of the blocs. A picker takes its feed (the
// application's, pickerFeeds(), unless the caller gives one) and never reaches a bloc
// itself; tests hand pickers fixture feeds.
//
// A feed stands for one bloc: its streams and actions carry the names and behaviour of
// that bloc's members. A default-made feed is unconnected: its streams never emit, its
// actions do nothing, its queries answer nothing, and the picker shows its waiting state.
//
//     ProductsPickerFeed feed;                          // or pickerFeeds().products
//     feed.pickerUiProducts = myProductsStream;
//     auto* picker = ProductsPicker::single(onPicked, {.feed = feed});

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "models/ModelLists.h"

class QWidget;

namespace olp {

// The products bloc: the catalogue as the pickers offer it, the families, the prekit
// zones, and the product being edited. Search terms start empty; pickers reset them when
// they open.
struct ProductsPickerFeed {
    // The catalogue (products with an image first, each group by title) narrowed by the
    // picker search term and the chosen vendors; nothing until the term and the chosen
    // vendors have a value.
    rx::Stream<UIProductList> pickerUiProducts;
    // The same narrowed to the products a picker offers, the test asked once per product of
    // a catalogue rather than on every keystroke; none: filter pickerUiProducts.
    std::function<rx::Stream<UIProductList>(std::function<bool(const UIProduct&)>)> offeredUiProducts;
    std::function<void(const QString&)> changeProductsSearchTerm = [](const QString&) {};
    // The chosen vendors (no value until the first choice or clearing).
    rx::Stream<UIVendorList> chosenVendors;
    // None clears the chosen vendors; a vendor already chosen (by id) is removed, another
    // is appended.
    std::function<void(const std::shared_ptr<UIVendor>&)> changeProductVendorSelect = [](const std::shared_ptr<UIVendor>&) {};

    // The active families (in the families' order) whose code or name contains the term.
    rx::Stream<UIProductFamilyList> pickerProductFamilies;
    std::function<void(const QString&)> changeProductFamiliesSearchTerm = [](const QString&) {};

    // The prekit zones of the active products (each once, first seen first) containing the
    // term.
    rx::Stream<QStringList> pickerProductKinds;
    std::function<void(const QString&)> changeProductKindsSearchTerm = [](const QString&) {};

    // The product the product editor edits (none while nothing is edited), publishing an
    // edited copy of it, and clearing its validation errors.
    std::function<std::shared_ptr<UIProduct>()> editingProduct = []() { return std::shared_ptr<UIProduct>(); };
    std::function<void(const std::shared_ptr<UIProduct>&)> changeEditingProduct = [](const std::shared_ptr<UIProduct>&) {};
    std::function<void()> clearEditingProductErrors = []() {};
};

// The customers bloc and the selected customer's receivables.
struct CustomersPickerFeed {
    // The active customers with their locations and points of sale, most locations first,
    // then the synthetic "No Customer".
    rx::Stream<UICustomerList> customers;
    // Every location of every customer, once per location id.
    rx::Stream<UILocationList> customerLocations;
    // The selected customer's invoices (whatever their state); none while no customer is
    // selected or its receivables could not be loaded.
    rx::Stream<std::optional<UIInvoiceList>> customerBalanceInvoices;
};

// The taxes bloc.
struct TaxesPickerFeed {
    // The active tax areas with their taxes, in the cache's order.
    rx::Stream<UITaxAreaList> uiTaxAreas;
    // Every tax once, by code, narrowed by the taxes search text.
    rx::Stream<UITaxList> uiTaxes;
    std::function<void(const QString&)> changeTaxesSearchTerm = [](const QString&) {};
};

// The routes bloc: one route per cached route, in the cache's order.
struct RoutesPickerFeed {
    rx::Stream<UIRouteList> routes;
};

// The points-of-sale bloc: every point of sale of the account, active or not, and every
// stock holder (point of sale, warehouse, truck) as the location cards show it.
struct PosesPickerFeed {
    rx::Stream<UIPosList> uiPoses;
    rx::Stream<std::vector<UISkuLocation>> uiSkuLocations;
};

// The visits bloc: its default visit list (null while it loads).
struct VisitsPickerFeed {
    rx::Stream<std::shared_ptr<const ModelList<UIVisit>>> visits;
};

// The stop-sequence state of the calendar schedule.
struct CalendarSequencePickerFeed {
    // The route whose stop sequence is edited (null after clearing).
    rx::Stream<std::shared_ptr<UIRoute>> sequenceRoute;
    std::function<void(const std::shared_ptr<UIRoute>&)> changeSequenceRoute = [](const std::shared_ptr<UIRoute>&) {};
    std::function<void()> clearSequenceRoute = []() {};
    // A UTC midnight.
    rx::Stream<QDateTime> sequenceDate;
    std::function<std::optional<QDateTime>()> currentSequenceDate = []() { return std::optional<QDateTime>(); };
    std::function<void(const QDateTime&)> changeSequenceDate = [](const QDateTime&) {};
    // The calendar's route filter.
    std::function<void(const UIRouteList&)> changeRouteFilter = [](const UIRouteList&) {};
    // The stops of the sequence route on the sequence date's weekday, in sequence order.
    rx::Stream<UIScheduleItemStopList> combinedSequenceCurrentMonthScheduleStopsUI;
    // Moves the stop at the old position to the new one (its place after the move).
    std::function<void(int, int)> updateSequence = [](int, int) {};
};

// The trucks bloc and its truck editor.
struct TrucksPickerFeed {
    rx::Stream<UITruckList> allTrucks;
    // Puts a new, active, empty truck into the editor.
    std::function<void()> createTruck = []() {};
    // False when the edited truck has no code or another truck has it.
    std::function<bool()> validateTruck = []() { return false; };
    // Saves the edited truck; true when the backend took it.
    std::function<rx::Future<bool>()> uploadTruck = []() { return rx::Future<bool>::ready(false); };
    // The edited truck as the last validation recorded it.
    std::function<std::shared_ptr<UITruck>()> validatedTruck = []() { return std::shared_ptr<UITruck>(); };
    // The truck editor page on the edited truck, with its own header ("Create Truck",
    // "Done") running the done action. Empty while the truck pages do not exist; the
    // picker then offers no "Add Truck".
    std::function<QWidget*(std::function<void()>)> editTruckPage;
};

// The vendors bloc: vendors, warehouses and purchase orders.
struct VendorsPickerFeed {
    // The vendors whose title contains the vendor search text (all for a blank text).
    rx::Stream<UIVendorList> filteredVendors;
    std::function<void(const QString&)> changeVendorsSearchTerm = [](const QString&) {};
    // The warehouse locations whose description or code contains the warehouse search text.
    rx::Stream<LocationMessageList> filteredWarehouses;
    std::function<void(const QString&)> changeWarehousesSearchTerm = [](const QString&) {};
    // Every purchase order of the cache, any status.
    rx::Stream<UIPurchaseOrderList> uiPurchaseOrders;
};

// The money room: the counter reports of the completed collect visits of its date range.
struct MoneyRoomPickerFeed {
    rx::Stream<UIDiruvurReportList> uiReportsForPicker;
};

// The equipment bloc.
struct EquipmentPickerFeed {
    // Every stock location by SKU location id, in the backend's order.
    rx::Stream<LocationsBySkuLocationId> locations;
    // The equipment standing in a warehouse or on a truck.
    rx::Stream<UIEquipmentList> equipmentAtWarehouses;
};

// The users bloc: every user of the account, inactive ones too, in the cache's order.
struct UsersPickerFeed {
    rx::Stream<UIUserList> users;
};

// The location information of the point of sale shown on its details page.
struct LocationInfoPickerFeed {
    // The tag values of the products the view shows, by category, narrowed by the tag
    // search text.
    rx::Stream<TagValuesByCategory> allAvailableTags;
    std::function<void(const QString&)> changeTagSearchTerm = [](const QString&) {};
};

// The price adjustment bloc.
struct PriceEntitiesPickerFeed {
    // A new stream of the entities of one kind.
    std::function<rx::Stream<ProductPriceEntityList>(ProductPriceEntityType)> productPriceEntitiesByType =
        [](ProductPriceEntityType) { return rx::Stream<ProductPriceEntityList>(); };
};

// Every feed, as the application gives them.
struct PickerFeeds {
    ProductsPickerFeed products;
    CustomersPickerFeed customers;
    TaxesPickerFeed taxes;
    RoutesPickerFeed routes;
    PosesPickerFeed poses;
    VisitsPickerFeed visits;
    CalendarSequencePickerFeed calendarSequence;
    TrucksPickerFeed trucks;
    VendorsPickerFeed vendors;
    MoneyRoomPickerFeed moneyRoom;
    EquipmentPickerFeed equipment;
    UsersPickerFeed users;
    LocationInfoPickerFeed locationInfo;
    PriceEntitiesPickerFeed priceEntities;
};

// The application's feeds, made of the blocs the registry holds now (made anew when it
// creates its blocs anew); unconnected feeds until the application installs its source.
const PickerFeeds& pickerFeeds();
// Installed once at start-up (app/BlocFeeds.h); an empty source unconnects the feeds.
void setPickerFeedsSource(std::function<const PickerFeeds&()> source);

} // namespace olp
