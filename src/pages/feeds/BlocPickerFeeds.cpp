/*
 * Adapts blocs to the plain feed structs that pickers use, so a picker needs no bloc type. Each
 * function copies streams out of the bloc once, while the feed is made, and wraps the remaining
 * calls in lambdas that look the bloc up again when they run. Blocs with shared ownership are held
 * by weak_ptr, the QObject ones by QPointer. Once the bloc is gone, its setters do nothing and its
 * getters give an empty or false answer.
 */
#include "pages/feeds/BlocPickerFeeds.h"

#include <QPointer>

#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/taxes/TaxesBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"

namespace olp {

// weak_from_this() does not throw for a bloc without a shared owner but yields an empty pointer,
// and then each action here would quietly do nothing. That is why the bloc must be held by a
// shared_ptr before this call.
ProductsPickerFeed productsPickerFeed(ProductsBloc& bloc)
{
    // The feed's streams hold the helpers' subjects weakly and its actions hold the bloc
    // weakly: a picker left open over a sign-out does nothing.
    std::weak_ptr<ProductsBloc> weak = bloc.weak_from_this();
    ProductsPickerFeed feed;
    feed.pickerUiProducts = bloc.pickers().pickerUiProducts();
    // Unlike pickerUiProducts, this stream is made per call, because each picker brings its own
    // predicate. The lock is held for the whole call, so the bloc cannot vanish halfway.
    feed.offeredUiProducts = [weak](std::function<bool(const UIProduct&)> offered) {
        auto b = weak.lock();
        return b ? b->pickers().offeredPickerUiProducts(std::move(offered)) : rx::Stream<UIProductList>();
    };
    feed.changeProductsSearchTerm = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->pickers().changeProductsSearchTerm(text);
    };
    feed.chosenVendors = bloc.pickers().selectedVendors().stream();
    feed.changeProductVendorSelect = [weak](const std::shared_ptr<UIVendor>& vendor) {
        if (auto b = weak.lock())
            b->pickers().changeProductVendorSelect(vendor);
    };
    feed.pickerProductFamilies = bloc.pickers().pickerProductFamilies();
    feed.changeProductFamiliesSearchTerm = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->pickers().changeProductFamiliesSearchTerm(text);
    };
    feed.pickerProductKinds = bloc.pickers().pickerProductKinds();
    feed.changeProductKindsSearchTerm = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->pickers().changeProductKindsSearchTerm(text);
    };
    feed.editingProduct = [weak]() {
        auto b = weak.lock();
        // Null has two meanings for the caller: the bloc is gone, or no edited product has been
        // set.
        return b ? b->productEditing().editedProduct().valueOr(nullptr) : std::shared_ptr<UIProduct>();
    };
    feed.changeEditingProduct = [weak](const std::shared_ptr<UIProduct>& product) {
        if (auto b = weak.lock())
            b->productEditing().changeEditedProduct(product);
    };
    feed.clearEditingProductErrors = [weak]() {
        if (auto b = weak.lock())
            b->productEditing().clearProductErrors();
    };
    return feed;
}

// The two streams are taken while the bloc is surely alive; only the search action can run later
// and needs the guard.
TaxesPickerFeed taxesPickerFeed(TaxesBloc& bloc)
{
    TaxesPickerFeed feed;
    feed.uiTaxAreas = bloc.uiTaxAreas();
    feed.uiTaxes = bloc.uiTaxes();
    // QPointer turns null by itself when the QObject is destroyed, without sharing its ownership.
    QPointer<TaxesBloc> self(&bloc);
    feed.changeTaxesSearchTerm = [self](const QString& text) {
        if (self)
            self->changeTaxesSearchTerm(text);
    };
    return feed;
}

TrucksPickerFeed trucksPickerFeed(TrucksBloc& bloc)
{
    TrucksPickerFeed feed;
    feed.allTrucks = bloc.allTrucks();
    // The bloc lives as long as the registry's pickers use it; a picker left over after a
    // sign-out reads a bloc that is gone and does nothing.
    QPointer<TrucksBloc> self(&bloc);
    feed.createTruck = [self]() {
        if (self)
            self->createTruck();
    };
    // A bloc that is gone counts as "not valid", so a caller that checks first does not go on to
    // upload.
    feed.validateTruck = [self]() { return self && self->validateTruck(); };
    // Gives a finished future holding false instead of one that never completes, so whoever waits
    // for the upload still gets an answer.
    feed.uploadTruck = [self]() { return self ? self->uploadTruck() : rx::Future<bool>::ready(false); };
    feed.validatedTruck = [self]() { return self ? self->validatedTruck().valueOr(nullptr) : nullptr; };
    // Needs no bloc: the factory is static and is looked up at each call, so one set after the
    // feed was made is still found. Without a factory the result is null, which the caller has to
    // expect.
    feed.editTruckPage = [](std::function<void()> onDone) -> QWidget* {
        const auto& make = TrucksBloc::editTruckPageFactory();
        return make ? make(std::move(onDone)) : nullptr;
    };
    return feed;
}

PriceEntitiesPickerFeed priceEntitiesPickerFeed(ProductPriceAdjustmentBloc& bloc)
{
    PriceEntitiesPickerFeed feed;
    // shared_from_this() throws std::bad_weak_ptr if no shared_ptr owns the bloc, so a wrong call
    // fails here at once. The temporary shared_ptr ends with this statement and only the weak one
    // stays in the feed.
    std::weak_ptr<ProductPriceAdjustmentBloc> weak = bloc.shared_from_this();
    feed.productPriceEntitiesByType = [weak](ProductPriceEntityType type) {
        auto self = weak.lock();
        return self ? self->productPriceEntitiesByType(type) : rx::Stream<ProductPriceEntityList>();
    };
    return feed;
}

// The bloc must not be null, as its sequence streams are read right away. The parameter shares
// ownership only with the caller; the lambdas capture the weak copy, so the feed does not prolong
// the bloc's life.
CalendarSequencePickerFeed calendarSequencePickerFeed(const std::shared_ptr<CalendarScheduleBloc>& bloc)
{
    CalendarSequencePickerFeed feed;
    const std::weak_ptr<CalendarScheduleBloc> weak = bloc;
    feed.sequenceRoute = bloc->sequence().sequenceRoute();
    feed.changeSequenceRoute = [weak](const std::shared_ptr<UIRoute>& route) {
        if (auto b = weak.lock())
            b->sequence().setSequenceRoute(route);
    };
    feed.clearSequenceRoute = [weak]() {
        if (auto b = weak.lock())
            b->sequence().clearSequenceRoute();
    };
    feed.sequenceDate = bloc->sequence().sequenceDate();
    // The stream above reports changes, while this reads the date at the moment of the call; no
    // date and no bloc both give nullopt.
    feed.currentSequenceDate = [weak]() {
        auto b = weak.lock();
        return b ? b->sequence().currentSequenceDate() : std::nullopt;
    };
    feed.changeSequenceDate = [weak](const QDateTime& date) {
        if (auto b = weak.lock())
            b->sequence().setSequenceDate(date);
    };
    // Goes to the bloc's filters and not to its sequence, so it acts on the calendar's route
    // filter.
    feed.changeRouteFilter = [weak](const UIRouteList& routes) {
        if (auto b = weak.lock())
            b->filters().selectFilterRoutes(routes);
    };
    feed.combinedSequenceCurrentMonthScheduleStopsUI = bloc->sequence().sequenceStops();
    // Both indexes are passed on unchanged and unchecked.
    feed.updateSequence = [weak](int oldIndex, int newIndex) {
        if (auto b = weak.lock())
            b->sequence().updateSequence(oldIndex, newIndex);
    };
    return feed;
}

// Carries streams alone, with no action that calls back later, so a const reference is enough and
// no guarded pointer is kept.
PosesPickerFeed posesPickerFeed(const PointOfSalesBloc& bloc)
{
    PosesPickerFeed feed;
    feed.uiPoses = bloc.uiPoses();
    feed.uiSkuLocations = bloc.uiSkuLocations();
    return feed;
}

} // namespace olp
