/*
 * Turns a step-by-step choice of families, products, customers and points of sale into a list of
 * placements at new prices, and sends that list as one change request. Chosen products start a
 * debounced load, whose answer is joined with the catalogue lists into rows; the chosen points of
 * sale narrow the rows, and the adjustment prices them. All steps share a set of subjects, and
 * choosing at one step resets choices of the steps after it, so the calls are meant to run from
 * families down to points of sale. Validation and saving read the latest values of those subjects,
 * so the loaded source placements must stay in step with the rows.
 */
#include "blocs/products/ProductPriceAdjustmentBloc.h"

#include <algorithm>
#include <unordered_map>

#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

namespace {

// Keeps the order and any repeats of the entities, since the ids are later used just for lookups
// and loops.
std::vector<int> idsOf(const ProductPriceEntityList& entities)
{
    std::vector<int> ids;
    ids.reserve(entities.size());
    for (const auto& e : entities)
        ids.push_back(e.id);
    return ids;
}

bool holds(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Compares by character code, so case counts and "Zebra" comes before "apple". The sort is stable:
// equal titles keep the order they were collected in.
void sortByTitle(ProductPriceEntityList& list)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return QString::compare(a.title, b.title) < 0; });
}

// What one placement load needs.
struct PlacementLoadInput {
    // None means no products are chosen and nothing is loaded; a set but empty list still goes to
    // the backend, with no SKU ids.
    std::optional<std::vector<int>> productIds;
    UIProductFamilyList families;
    UIProductList products;
    UICustomerList customers;
    UIPosList poses;
};

// The two parts differ in size: byKey takes in the loaded placements whether or not their point of
// sale is known, while placements holds just the rows that could be joined to a point of sale and
// a customer.
struct PlacementLoadResult {
    PlacementsByKey byKey;
    ProductPricePlacementList placements;
};

// Indexes the four lists by id first, so that the join costs one lookup per link instead of a scan
// of each list for each placement. Where two entries share an id, the later one wins.
PlacementLoadResult joinPlacements(const PlacementLoadInput& in, const std::vector<products::Placement>& loaded)
{
    std::unordered_map<int, std::shared_ptr<UIProductFamily>> families;
    for (const auto& f : in.families)
        families[f->id] = f;
    // A product is entered once for each of its SKUs, because a placement names a SKU and not a
    // product.
    std::unordered_map<int, std::shared_ptr<UIProduct>> bySku;
    for (const auto& p : in.products)
        for (const auto& sku : p->skus)
            bySku[sku->id()] = p;
    std::unordered_map<int, std::shared_ptr<UICustomer>> customers;
    for (const auto& c : in.customers)
        customers[c->id] = c;
    // Keyed by SKU location id, the id a placement carries, and not by the id of the point of
    // sale, which the user's choice is matched on later.
    std::unordered_map<int, std::shared_ptr<UIPos>> poses;
    for (const auto& p : in.poses)
        poses[p->skuLocationId] = p;

    PlacementLoadResult out;
    out.placements.reserve(loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const auto& placement = loaded[i];
        // The index in the answer is part of the key, so two placements with the same location,
        // SKU and ident still carry different keys, and each row can be traced back to its own
        // source.
        const PlacementKey key{placement.sku_location_id(), placement.sku_id(), qs(placement.ident()), static_cast<int>(i)};
        out.byKey.emplace(key, placement);
        ProductPricePlacement row;
        row.id = key;
        row.currentPrice = placement.price();
        // A row whose product or family is not in the lists is still kept, with those links left
        // empty.
        if (auto p = bySku.find(placement.sku_id()); p != bySku.end()) {
            row.product = p->second;
            if (row.product->family)
                if (auto f = families.find(row.product->family->id()); f != families.end())
                    row.productFamily = f->second;
        }
        // The customer is reached through the point of sale, so a placement at an unknown location
        // has neither and is left out below.
        if (auto pos = poses.find(placement.sku_location_id()); pos != poses.end()) {
            row.pos = pos->second;
            if (row.pos->customer)
                if (auto c = customers.find(row.pos->customer->id()); c != customers.end())
                    row.customer = c->second;
        }
        // Later code reads pos->id and customer->id of these rows without a check, so a row
        // lacking one of them must not get in.
        if (row.pos && row.customer)
            out.placements.push_back(std::move(row));
    }
    return out;
}

} // namespace

// Starts with an empty list instead of a null pointer, as list() dereferences rows_ unchecked.
PricedPlacements::PricedPlacements() : rows_(std::make_shared<const ProductPricePlacementList>()) {}

// Null rows are replaced by an empty list, which keeps rows_ set in every case.
PricedPlacements::PricedPlacements(std::shared_ptr<const ProductPricePlacementList> rows, std::optional<PriceAdjustment> adjustment)
    : rows_(rows ? std::move(rows) : std::make_shared<const ProductPricePlacementList>()), adjustment_(std::move(adjustment))
{
}

// Copies the rows and writes the adjustment into each copy; the shared rows stay as they are, so
// other holders of the same list do not see it. The copy is made anew on each call.
ProductPricePlacementList PricedPlacements::list() const
{
    ProductPricePlacementList out = *rows_;
    for (auto& p : out)
        p.priceAdjustment = adjustment_;
    return out;
}

// Binds the three actions to the Ridozudo client. The instance is fetched when an action runs, not
// when the backend is built.
ProductPriceAdjustmentBackend ProductPriceAdjustmentBackend::ridozudo()
{
    ProductPriceAdjustmentBackend b;
    b.loadPlacements = [](const std::vector<int>& skuIds) { return Ridozudo::instance().loadInventoryPlacementsProducts(skuIds); };
    b.changePlacements = [](const products::GlobalProductPlacementChangeRequest& request) {
        return Ridozudo::instance().globalProductPlacementChange(request);
    };
    b.reportError = [](const QString& text) { Ridozudo::instance().pushUploadingError(text); };
    return b;
}

// The choices, rows and adjustment are seeded with none, so combineLatest does not wait for the
// user to pass through every step. wire() subscribes to these subjects and so has to run after
// they are built.
ProductPriceAdjustmentBloc::ProductPriceAdjustmentBloc(ProductPriceAdjustmentBackend backend)
    : backend_(std::move(backend)),
      selectedProductFamilyIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt)),
      selectedProductIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt)),
      selectedCustomerIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt)),
      selectedPosIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt)),
      productPricePlacements_(rx::BehaviorSubject<std::optional<ProductPricePlacementList>>::seeded(std::nullopt)),
      updatedProductPricePlacements_(rx::BehaviorSubject<PricedPlacements>::seeded(PricedPlacements())),
      placementsByKey_(rx::BehaviorSubject<std::optional<PlacementsByKey>>::seeded(std::nullopt)),
      errors_(rx::BehaviorSubject<std::vector<ProductPriceErrors>>::seeded({})),
      priceAdjustment_(rx::BehaviorSubject<std::optional<PriceAdjustment>>::seeded(std::nullopt))
{
    wire();
}

ProductPriceAdjustmentBloc::~ProductPriceAdjustmentBloc() = default;

void ProductPriceAdjustmentBloc::wire()
{
    // The latest of every list (not their n-th values), so a list that changes more often
    // never holds the others back.
    auto inputs = rx::combineLatest(selectedProductIds_.stream(), productFamilies_.stream(), products_.stream(), customers_.stream(),
                                    poses_.stream(),
                                    [](const std::optional<std::vector<int>>& ids, const UIProductFamilyList& families,
                                       const UIProductList& products, const UICustomerList& customers, const UIPosList& poses) {
                                        // Takes one snapshot of the choice and the lists, so a
                                        // load and the join of its answer work on the same data.
                                        return PlacementLoadInput{ids, families, products, customers, poses};
                                    });
    // The function is copied out so that the lambda below needs no pointer to the bloc.
    auto load = backend_.loadPlacements;
    // Changes that follow each other within loadQuietMs, such as a reset and a new choice, lead to
    // one load. switchMap then drops the answer of a load that a newer input has replaced.
    subscriptions_ += inputs.debounce(backend_.loadQuietMs)
                          .switchMap([load](const PlacementLoadInput& in) -> rx::Future<std::optional<PlacementLoadResult>> {
                              if (!in.productIds || !load)
                                  return rx::Future<std::optional<PlacementLoadResult>>::ready(std::nullopt);
                              // Collects the SKUs in the order of the chosen ids. With product 5
                              // holding SKUs 51 and 52 and product 8 holding SKU 81, the choice 8,
                              // 5 gives 81, 51, 52; an id that is not in the list adds nothing.
                              std::vector<int> skuIds;
                              for (int id : *in.productIds)
                                  for (const auto& p : in.products)
                                      if (p->id == id) {
                                          for (const auto& sku : p->skus)
                                              skuIds.push_back(sku->id());
                                          // The first product with the id is taken, so a repeated
                                          // entry in the list does not add its SKUs again.
                                          break;
                                      }
                              // A failed load is treated as one without placements: the result is
                              // set but empty, and the rows become an empty list instead of none.
                              return load(skuIds).map([in](const std::optional<std::vector<products::Placement>>& loaded) {
                                  return std::optional<PlacementLoadResult>(joinPlacements(in, loaded.value_or(std::vector<products::Placement>{})));
                              });
                          })
                          .listen([this](const std::optional<PlacementLoadResult>& result) {
                              // Without a product choice there is no result, and the subjects keep
                              // what they hold.
                              if (!result)
                                  return;
                              // The sources go out before the rows, because updatePlacements looks
                              // up each row in this map and would skip rows whose key it does not
                              // yet have.
                              placementsByKey_.add(result->byKey);
                              productPricePlacements_.add(result->placements);
                          });
    // The rows at the chosen points of sale change with the placements and the choice only;
    // a new price reads the same rows under the new adjustment.
    auto chosenRows = rx::combineLatest(productPricePlacements_.stream(), selectedPosIds_.stream(),
                                        [](const std::optional<ProductPricePlacementList>& placements,
                                           const std::optional<std::vector<int>>& posIds) {
                                            auto out = std::make_shared<ProductPricePlacementList>();
                                            // Without rows or a choice the list is empty, not
                                            // null. An empty choice also ends with no rows,
                                            // through the lookup below.
                                            if (!placements || !posIds)
                                                return std::shared_ptr<const ProductPricePlacementList>(std::move(out));
                                            // Thousands of points of sale may be chosen: looked up sorted.
                                            std::vector<int> chosen = *posIds;
                                            // Sorts a copy, as binary_search requires; the
                                            // published choice keeps its own order, and the rows
                                            // come out in the order they were loaded.
                                            std::sort(chosen.begin(), chosen.end());
                                            out->reserve(placements->size());
                                            for (const auto& p : *placements)
                                                if (std::binary_search(chosen.begin(), chosen.end(), p.pos->id))
                                                    out->push_back(p);
                                            return std::shared_ptr<const ProductPricePlacementList>(std::move(out));
                                        });
    subscriptions_ += rx::combineLatest(chosenRows, priceAdjustment_.stream(),
                                        [](const std::shared_ptr<const ProductPricePlacementList>& rows,
                                           const std::optional<PriceAdjustment>& adjustment) {
                                            // Without an adjustment there are no priced rows at
                                            // all, so a list with entries implies that a price
                                            // form is open.
                                            return adjustment ? PricedPlacements(rows, adjustment) : PricedPlacements();
                                        })
                          .listen([this](const PricedPlacements& list) { updatedProductPricePlacements_.add(list); });
}

// Resets the later choices and the loaded rows before it publishes its own ids, so listeners to
// the new families do not meet products picked under the old ones.
void ProductPriceAdjustmentBloc::selectProductFamilies(const ProductPriceEntityList& entities)
{
    errors_.add({});
    selectedProductIds_.add(std::nullopt);
    selectedCustomerIds_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
    productPricePlacements_.add(std::nullopt);
    selectedProductFamilyIds_.add(idsOf(entities));
}

void ProductPriceAdjustmentBloc::selectProducts(const ProductPriceEntityList& entities)
{
    errors_.add({});
    selectedCustomerIds_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
    // The adjustment belongs to the rows of the earlier products; dropping it also empties the
    // priced list until customers are chosen.
    priceAdjustment_.add(std::nullopt);
    productPricePlacements_.add(std::nullopt);
    // Published last, since this is the value that gives the load its SKU ids.
    selectedProductIds_.add(idsOf(entities));
}

// The adjustment published here is what changePrice and adjustPrice work on; while there is none,
// neither has anything to change.
void ProductPriceAdjustmentBloc::selectCustomers(const ProductPriceEntityList& entities)
{
    errors_.add({});
    selectedPosIds_.add(std::nullopt);
    // A fresh adjustment each time: the form starts empty again.
    priceAdjustment_.add(PriceAdjustment{});
    selectedCustomerIds_.add(idsOf(entities));
}

// Leaves the adjustment alone, so a price already typed applies at once to the newly chosen points
// of sale.
void ProductPriceAdjustmentBloc::selectPos(const ProductPriceEntityList& entities)
{
    errors_.add({});
    selectedPosIds_.add(idsOf(entities));
}

// Takes the choices that depend on the products away with them, and the source placements too, so
// updatePlacements finds no source to send until a new load has answered.
void ProductPriceAdjustmentBloc::clearProducts()
{
    errors_.add({});
    selectedProductIds_.add(std::nullopt);
    selectedCustomerIds_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
    placementsByKey_.add(std::nullopt);
}

void ProductPriceAdjustmentBloc::clearProductFamilies()
{
    errors_.add({});
    selectedProductIds_.add(std::nullopt);
    placementsByKey_.add(std::nullopt);
    selectedProductFamilyIds_.add(std::nullopt);
}

// The points of sale go as well, because they were offered by chosen customer.
void ProductPriceAdjustmentBloc::clearCustomers()
{
    selectedCustomerIds_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
}

// Removing the adjustment empties the priced rows too, and the form's typed value is gone with it.
void ProductPriceAdjustmentBloc::clearPos()
{
    errors_.add({});
    priceAdjustment_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
}

void ProductPriceAdjustmentBloc::clearData()
{
    errors_.add({});
    // An empty list, not none: the customer and point of sale entity streams filter out none and
    // would go on showing the old entries, while an empty list passes the filter and clears them.
    productPricePlacements_.add(ProductPricePlacementList{});
    selectedProductFamilyIds_.add(std::nullopt);
    selectedProductIds_.add(std::nullopt);
    selectedCustomerIds_.add(std::nullopt);
    selectedPosIds_.add(std::nullopt);
    priceAdjustment_.add(std::nullopt);
    placementsByKey_.add(std::nullopt);
}

// None means the step has not been taken, an empty list that none of the chosen ids is in the
// catalogue. Inactive families are kept, unlike in productPriceEntitiesByType, which offers
// entries to choose from.
rx::Stream<std::optional<ProductPriceEntityList>> ProductPriceAdjustmentBloc::selectedProductFamilies() const
{
    return rx::combineLatest(productFamilies_.stream(), selectedProductFamilyIds_.stream(),
                             [](const UIProductFamilyList& families, const std::optional<std::vector<int>>& ids) -> std::optional<ProductPriceEntityList> {
                                 if (!ids)
                                     return std::nullopt;
                                 ProductPriceEntityList out;
                                 // Walks the catalogue and not the ids, so an id that is no longer
                                 // listed drops out and a repeated id shows once.
                                 for (const auto& f : families)
                                     if (holds(*ids, f->id))
                                         out.push_back(ProductPriceEntity::fromProductFamily(f));
                                 sortByTitle(out);
                                 return out;
                             });
}

rx::Stream<std::optional<ProductPriceEntityList>> ProductPriceAdjustmentBloc::selectedProducts() const
{
    return rx::combineLatest(selectedProductFamilyIds_.stream(), selectedProductIds_.stream(), products_.stream(),
                             [](const std::optional<std::vector<int>>& familyIds, const std::optional<std::vector<int>>& ids,
                                const UIProductList& products) -> std::optional<ProductPriceEntityList> {
                                 if (!familyIds || !ids)
                                     return std::nullopt;
                                 ProductPriceEntityList out;
                                 // A product has to be chosen and also belong to a chosen family.
                                 // Sorting by title afterwards mixes the families, so their order
                                 // matters just for equal titles.
                                 for (int familyId : *familyIds)
                                     for (const auto& p : products)
                                         if (p->family && p->family->id() == familyId && holds(*ids, p->id))
                                             out.push_back(ProductPriceEntity::fromProduct(p));
                                 sortByTitle(out);
                                 return out;
                             });
}

// The customers stay in the order of the customer list; no sort by title is applied.
rx::Stream<std::optional<ProductPriceEntityList>> ProductPriceAdjustmentBloc::selectedCustomers() const
{
    return rx::combineLatest(customers_.stream(), selectedCustomerIds_.stream(),
                             [](const UICustomerList& customers, const std::optional<std::vector<int>>& ids) -> std::optional<ProductPriceEntityList> {
                                 if (!ids)
                                     return std::nullopt;
                                 ProductPriceEntityList out;
                                 for (const auto& c : customers)
                                     if (holds(*ids, c->id))
                                         out.push_back(ProductPriceEntity::fromCustomer(c));
                                 return out;
                             });
}

rx::Stream<std::optional<ProductPriceEntityList>> ProductPriceAdjustmentBloc::selectedPos() const
{
    return rx::combineLatest(poses_.stream(), selectedPosIds_.stream(),
                             [](const UIPosList& poses, const std::optional<std::vector<int>>& ids) -> std::optional<ProductPriceEntityList> {
                                 if (!ids)
                                     return std::nullopt;
                                 ProductPriceEntityList out;
                                 for (const auto& p : poses)
                                     if (holds(*ids, p->id))
                                         out.push_back(ProductPriceEntity::fromPos(p));
                                 sortByTitle(out);
                                 return out;
                             });
}

// Gives the entries to choose from at one step. Families depend on the catalogue alone, products
// on the chosen families, customers on the loaded placements, and points of sale on both the
// chosen customers and the placements.
rx::Stream<ProductPriceEntityList> ProductPriceAdjustmentBloc::productPriceEntitiesByType(ProductPriceEntityType type) const
{
    switch (type) {
    case ProductPriceEntityType::productFamily:
        return productFamilies_.stream().map([](const UIProductFamilyList& families) {
            ProductPriceEntityList out;
            for (const auto& f : families)
                if (f->active)
                    out.push_back(ProductPriceEntity::fromProductFamily(f));
            sortByTitle(out);
            return out;
        });
    case ProductPriceEntityType::product:
        return rx::combineLatest(selectedProductFamilyIds_.stream(), products_.stream(),
                                 [](const std::optional<std::vector<int>>& familyIds, const UIProductList& products) {
                                     ProductPriceEntityList out;
                                     for (const auto& p : products) {
                                         if (!p->active)
                                             continue;
                                         // No family choice, or an empty one, lets all active
                                         // products through. With family 3 chosen, a product of
                                         // family 4 is skipped, and so is one without a family.
                                         if (familyIds && !familyIds->empty() && !(p->family && holds(*familyIds, p->family->id())))
                                             continue;
                                         out.push_back(ProductPriceEntity::fromProduct(p));
                                     }
                                     return out;
                                 });
    case ProductPriceEntityType::customer:
        // The filter makes the dereference of placements below valid. It also means that a reset
        // to none sends nothing, and the last set list stays in use until the next one comes.
        return rx::combineLatest(productPricePlacements_.stream().where([](const auto& p) { return p.has_value(); }), customers_.stream(),
                                 [](const std::optional<ProductPricePlacementList>& placements, const UICustomerList& customers) {
                                     std::vector<int> ids;
                                     for (const auto& p : *placements)
                                         ids.push_back(p.customer->id);
                                     // Several placements of one customer leave repeats in the
                                     // list, which binary_search does not mind; each customer is
                                     // still added once, as the loop goes over the customers.
                                     std::sort(ids.begin(), ids.end());
                                     ProductPriceEntityList out;
                                     for (const auto& c : customers)
                                         if (c->active && std::binary_search(ids.begin(), ids.end(), c->id))
                                             out.push_back(ProductPriceEntity::fromCustomer(c));
                                     return out;
                                 });
    case ProductPriceEntityType::pos:
        // A point of sale is offered when it is active, its customer is chosen and it has a loaded
        // placement of the chosen products. Nothing is sent before both the customers and the
        // placements have been set once.
        return rx::combineLatest(selectedCustomerIds_.stream().where([](const auto& ids) { return ids.has_value(); }), poses_.stream(),
                                 productPricePlacements_.stream().where([](const auto& p) { return p.has_value(); }),
                                 [](const std::optional<std::vector<int>>& customerIds, const UIPosList& poses,
                                    const std::optional<ProductPricePlacementList>& placements) {
                                     std::vector<int> posIds;
                                     for (const auto& p : *placements)
                                         posIds.push_back(p.pos->id);
                                     std::sort(posIds.begin(), posIds.end());
                                     ProductPriceEntityList out;
                                     for (const auto& p : poses)
                                         if (p->posActive && p->customer && holds(*customerIds, p->customer->id())
                                             && std::binary_search(posIds.begin(), posIds.end(), p->id))
                                             out.push_back(ProductPriceEntity::fromPos(p));
                                     return out;
                                 });
    }
    // Reached just for a value outside the enum, as each case above returns.
    return rx::Stream<ProductPriceEntityList>();
}

// A text that cannot be read adds an error to those already there and leaves the last good value
// in the adjustment, so the priced rows do not change. A readable one replaces the value and
// clears all errors.
void ProductPriceAdjustmentBloc::changePrice(const QString& text)
{
    auto adjustment = priceAdjustment_.valueOr(std::nullopt);
    const auto value = pricerules::typedHundredths(text);
    if (!value) {
        auto errors = errors_.valueOr({});
        errors.push_back(ProductPriceErrors::wrongPriceAdjustment);
        errors_.add(errors);
        return;
    }
    // Checked after the text, so a wrong text is reported even while there is no adjustment.
    if (!adjustment)
        return;
    adjustment->value = value;
    priceAdjustment_.add(adjustment);
    errors_.add({});
}

// Switches how the typed value is applied and keeps the value itself; publishing the adjustment
// makes the rows take their new prices.
void ProductPriceAdjustmentBloc::adjustPrice(bool isAdjustment, bool isPercentage)
{
    auto adjustment = priceAdjustment_.valueOr(std::nullopt);
    if (!adjustment)
        return;
    adjustment->isAdjustment = isAdjustment;
    adjustment->isPercentage = isPercentage;
    priceAdjustment_.add(adjustment);
    errors_.add({});
}

// Gathers what has been chosen, lets pricerules::validated judge it together with the errors
// already shown, and publishes the outcome. True means that no error is left.
bool ProductPriceAdjustmentBloc::validateProductPriceAdjustment()
{
    pricerules::PriceAdjustmentChoice choice;
    // Just the presence of a choice counts here: a set but empty list of families, products or
    // customers passes as chosen.
    choice.families = selectedProductFamilyIds_.valueOr(std::nullopt).has_value();
    choice.products = selectedProductIds_.valueOr(std::nullopt).has_value();
    choice.customers = selectedCustomerIds_.valueOr(std::nullopt).has_value();
    const auto posIds = selectedPosIds_.valueOr(std::nullopt);
    // An empty choice of points of sale would send nothing: it counts as none.
    choice.poses = posIds && !posIds->empty();
    choice.placements = productPricePlacements_.valueOr(std::nullopt).has_value();
    choice.adjustment = priceAdjustment_.valueOr(std::nullopt);
    const auto updated = updatedProductPricePlacements_.valueOr({});
    // One negative price is enough. A new price of 0 passes, one of -1 does not.
    choice.anyNegative = std::any_of(updated.begin(), updated.end(), [](const auto& p) { return p.newPrice() < 0; });
    auto errors = pricerules::validated(errors_.valueOr({}), choice);
    const bool ok = errors.empty();
    // ok is read before this line because the list is moved from here.
    errors_.add(std::move(errors));
    return ok;
}

// Builds the request from the priced rows and their source placements. The future holds none when
// the prices were saved, else the text to show; a refusal is also passed to reportError and comes
// back as a future that is already done.
rx::Future<std::optional<QString>> ProductPriceAdjustmentBloc::updatePlacements()
{
    const auto refused = [this](const QString& text) {
        if (backend_.reportError)
            backend_.reportError(text);
        return rx::Future<std::optional<QString>>::ready(text);
    };
    // Without loaded sources the map is empty, each row is skipped, and the call ends in the
    // refusal for an empty request.
    const auto byKey = placementsByKey_.valueOr(std::nullopt).value_or(PlacementsByKey{});
    const auto updated = updatedProductPricePlacements_.valueOr({});
    products::GlobalProductPlacementChangeRequest request;
    for (const auto& p : updated) {
        const auto source = byKey.find(p->id);
        if (source == byKey.end())
            continue;
        // Checked again here, since this method does not call the validation itself. One negative
        // price refuses the whole request: with new prices 250, 0 and -5 nothing is sent, not even
        // the first two.
        if (p.newPrice() < 0)
            return refused(QStringLiteral("A new price cannot be below 0"));
        // The whole source placement is copied, so its other fields go back as they were loaded.
        auto* out = request.add_placements();
        *out = source->second;
        // Has to follow the copy, which would otherwise put the old price back.
        out->set_price(p.newPrice());
    }
    // Also covers an empty list of priced rows, as when no point of sale is chosen or there is no
    // adjustment.
    if (request.placements_size() == 0)
        return refused(QStringLiteral("No point of sale to change"));
    if (!backend_.changePlacements)
        return refused(QStringLiteral("The prices were not saved"));
    // A failure without a text of its own gets the general message, so a failed save never looks
    // like the none that stands for success.
    return backend_.changePlacements(request).map([](const UpsertResponse<bool>& answer) {
        return answer.success ? std::optional<QString>() : std::optional<QString>(answer.error.value_or(QStringLiteral("The prices were not saved")));
    });
}

} // namespace olp
