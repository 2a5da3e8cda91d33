/*
 * Connects the shared widgets to the blocs by filling plain feed structs with the blocs' streams
 * and with callbacks into them. The picker feeds sit in one static object, which the registry's
 * listener fills when the blocs are created and empties when they are destroyed. Pin and help
 * feeds are instead built anew on each request from the bloc the registry holds then. The
 * installer must run before the registry is first used, or the listener misses the creation.
 */
#include "app/BlocFeeds.h"

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/shell/HelpBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "ui/shell/SidebarPage.h"

namespace olp {

namespace {

// The feeds of the registry's blocs of now; unconnected while it has none.
PickerFeeds& registryPickerFeeds()
{
    // One object for the whole process: its contents are replaced by assignment, so references
    // handed out earlier stay valid and see the new feeds.
    static PickerFeeds feeds;
    return feeds;
}

} // namespace

// Reads the blocs without testing them for null, so it may be called only while the registry holds
// its full set, as in the created callback.
PickerFeeds pickerFeedsOf(const BlocProvider& registry)
{
    PickerFeeds feeds;
    feeds.poses = posesPickerFeed(*registry.poses());
    feeds.routes.routes = registry.routes()->uiRoutes();
    feeds.users.users = registry.users()->uiUsers();
    feeds.trucks = trucksPickerFeed(*registry.trucks());
    feeds.equipment.locations = registry.equipment()->locations();
    feeds.equipment.equipmentAtWarehouses = registry.equipment()->equipmentAtWarehouses();
    {
        // The feeds are kept in static storage, so this callback holds the bloc weakly: it does
        // not prolong the bloc's life, and a search typed after the bloc has gone does nothing.
        std::weak_ptr<LocationInfoBloc> locationInfo = registry.locationInfo();
        feeds.locationInfo.allAvailableTags = registry.locationInfo()->allAvailableTags();
        feeds.locationInfo.changeTagSearchTerm = [locationInfo](const QString& text) {
            if (auto l = locationInfo.lock())
                l->changeTagSearchTerm(text);
        };
    }
    feeds.products = productsPickerFeed(*registry.products());
    feeds.taxes = taxesPickerFeed(*registry.taxes());
    feeds.customers.customers = registry.customers()->customerList();
    feeds.customers.customerLocations = registry.customers()->customerLocations();
    feeds.visits.visits = registry.visits()->days().defaultUIVisits();
    // The invoice picker offers the selected customer's invoices (none without balance data).
    feeds.customers.customerBalanceInvoices = registry.customers()->balance().customerBalanceData().map([](const SharedBalanceData& data) {
        return data ? std::optional<UIInvoiceList>(data->invoices) : std::nullopt;
    });
    feeds.moneyRoom.uiReportsForPicker = registry.moneyRoom()->bags().uiReportsForPicker();
    feeds.priceEntities = priceEntitiesPickerFeed(*registry.productPriceAdjustmentBloc());
    feeds.calendarSequence = calendarSequencePickerFeed(registry.calendarSchedule());
    {
        const auto& vendorsBloc = registry.vendors();
        std::weak_ptr<VendorsBloc> vendors = vendorsBloc;
        auto& feed = feeds.vendors;
        // An empty optional is filtered out before the map dereferences it, so the picker receives
        // only real lists, which may still have no entries.
        feed.filteredVendors = vendorsBloc->vendorList().filteredVendors()
                                   .where([](const std::optional<UIVendorPtrList>& list) { return list.has_value(); })
                                   .map([](const std::optional<UIVendorPtrList>& list) { return *list; });
        // Weak for the same reason as the tag search above; both vendor callbacks lock the bloc
        // anew on each call.
        feed.changeVendorsSearchTerm = [vendors](const QString& text) {
            if (auto v = vendors.lock())
                v->vendorList().changeVendorsSearchTerm(text);
        };
        feed.filteredWarehouses = vendorsBloc->warehousePicker().filteredWarehouses();
        feed.changeWarehousesSearchTerm = [vendors](const QString& text) {
            if (auto v = vendors.lock())
                v->warehousePicker().changeWarehousesSearchTerm(text);
        };
        feed.uiPurchaseOrders = vendorsBloc->documentLists().uiPurchaseOrders();
    }
    return feeds;
}

// Without a bloc the feed comes back with its callbacks unset.
PinsFeed pinsFeedOf(const std::shared_ptr<PinsBloc>& bloc)
{
    PinsFeed feed;
    if (!bloc)
        return feed;
    // The button holds the bloc it was made with, as long as it lives.
    feed.isPinExisting = [bloc](const Pinable& entity) { return bloc->isPinExisting(entity); };
    // These captures are shared pointers, unlike the weak ones of the picker feeds: the feed
    // belongs to a widget, and the bloc lives at least as long as the callbacks do.
    feed.addPin = [bloc](const Pinable& entity) { bloc->addPin(entity); };
    feed.removePin = [bloc](const Pinable& entity) { bloc->removePin(entity); };
    return feed;
}

HelpFeed helpFeedOf(const std::shared_ptr<HelpBloc>& bloc)
{
    HelpFeed feed;
    if (!bloc)
        return feed;
    // The button and its dialog hold the bloc they were made with, as long as they live.
    feed.inHelpPath = [bloc](const std::optional<QString>& key) { bloc->inHelpPath(key); };
    feed.currentPageKey = [bloc]() { return bloc->currentPageKey(); };
    feed.currentEntry = [bloc]() { return bloc->currentEntry(); };
    // The two streams, this and helpText, are taken from the bloc once, here; the current values
    // beside them are callbacks and are read again at each call.
    feed.helpButtonIsOn = bloc->helpButtonIsOn();
    feed.isHelpButtonOn = [bloc]() { return bloc->isHelpButtonOn(); };
    feed.inHelpButtonIsOn = [bloc](bool on) { bloc->inHelpButtonIsOn(on); };
    feed.helpText = bloc->helpText();
    feed.currentHelpText = [bloc]() { return bloc->currentHelpText(); };
    feed.changeHelpText = [bloc](const QString& text) { bloc->changeHelpText(text); };
    feed.uploadHelpData = [bloc](const QString& key) { return bloc->uploadHelpData(key); };
    return feed;
}

void installBlocFeeds()
{
    // Made before the registry, so that it outlives the registry's last destruction.
    registryPickerFeeds();
    BlocProvider::BlocsListener listener;
    // The listener receives the registry as an argument and uses that, rather than asking
    // blocProvider() for it while the blocs are being created.
    listener.created = [](const BlocProvider& registry) { registryPickerFeeds() = pickerFeedsOf(registry); };
    // Assigning an empty value drops the streams and callbacks of the old blocs, so that pickers
    // asking in between get unconnected feeds.
    listener.destroyed = []() { registryPickerFeeds() = PickerFeeds(); };
    // Has to come before anything below can call blocProvider(), since the created callback is
    // what fills the picker feeds.
    BlocProvider::setBlocsListener(std::move(listener));
    // A picker made before the registry's first use creates the registry, as the pages do.
    setPickerFeedsSource([]() -> const PickerFeeds& {
        // Called for its side effect: a first use creates the blocs and so runs the created
        // callback, which must have happened before the feeds are returned.
        blocProvider();
        return registryPickerFeeds();
    });
    // The registry is asked at each request, so a button made after a sign-out gets the new bloc,
    // while an older button keeps the one it captured.
    setPinsFeedSource([]() { return pinsFeedOf(blocProvider().pinsBloc()); });
    setHelpFeedSource([]() { return helpFeedOf(blocProvider().help()); });
    SidebarFeed sidebar;
    // The money room is looked up at each press and nothing is captured, so the press reaches the
    // bloc of that moment, or does nothing if there is none.
    sidebar.resyncMoneyRoom = []() {
        if (const auto& moneyRoom = blocProvider().moneyRoom())
            moneyRoom->resyncData();
    };
    setSidebarFeed(std::move(sidebar));
}

} // namespace olp
