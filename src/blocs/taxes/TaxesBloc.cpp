/*
 * Turns the backend's tax messages into view models and serves them to the tax pages. Area and
 * unassigned tax messages are held in subjects, joined with the products and product families
 * piped in, and rebuilt through taxrules into taxAreas_ and unassignedUITaxes_. The selected area,
 * the searched taxes and their rules are derived from those lists, so a reload reaches them with
 * no further call. The editing helpers are built in the constructor, and some reach back into the
 * bloc through callbacks.
 */
#include "blocs/taxes/TaxesBloc.h"

#include "clients/Ridozudo.h"
#include "models/UIPos.h"
#include "utils/Logger.h"

namespace olp {

TaxesBackend TaxesBackend::ridozudo()
{
    TaxesBackend b;
    auto& client = Ridozudo::instance();
    b.taxAreas = client.taxAreas.stream();
    b.unassignedTaxes = client.unassignedTaxesCache.stream();
    b.upsertTaxes = [](const std::vector<taxes::TaxArea>& areas) {
        return Ridozudo::instance().upsertTaxes(areas).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.archiveTaxes = [](const std::vector<int>& areaIds, const std::vector<int>& taxIds) {
        return Ridozudo::instance().archiveTaxes(areaIds, taxIds).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadTaxes = []() { return Ridozudo::instance().loadTaxes(); };
    b.upsertPoses = [](const std::vector<locations::PointOfSale>& poses) {
        return Ridozudo::instance().upsertPoses(poses).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    return b;
}

namespace {

TaxProductsById productsOf(const UIProductsById& products)
{
    return products ? *products : TaxProductsById();
}

// Dereferences each family into the map type the builders take, leaving out null entries; a null
// map gives an empty one.
TaxProductFamiliesById familiesOf(const SharedIdMap<products::ProductFamily>& families)
{
    TaxProductFamiliesById out;
    if (families)
        for (const auto& entry : *families)
            if (entry.second)
                out.insert(entry.first, *entry.second);
    return out;
}

} // namespace

TaxesBloc::TaxesBloc(TaxesBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Each target is a subject of this bloc, reached by reference.
    auto forward = [this](const auto& source, auto& target) {
        // Errors are passed on like values, so a listener of the target hears of a failed source.
        subscriptions_ += source.listen([&target](const auto& v) { target.add(v); },
                                        [&target](const rx::Error& e) { target.addError(e); });
    };
    forward(backend_.taxAreas, areaMessages_);
    // Emits once areas, products and families have each arrived, then again whenever one of them
    // changes. A null products or families pointer counts as arrived and just leaves the lookups
    // empty, so the areas are still built.
    forward(rx::combineLatest(areaMessages_.stream(), products_.stream(), families_.stream(),
                              [](const SharedIdMap<taxes::TaxArea>& areas, const UIProductsById& products,
                                 const SharedIdMap<products::ProductFamily>& families) {
                                  return areas ? taxrules::buildTaxAreas(*areas, productsOf(products), familiesOf(families))
                                               : UITaxAreaList();
                              }),
            taxAreas_);
    forward(backend_.unassignedTaxes, unassignedMessages_);
    forward(rx::combineLatest(unassignedMessages_.stream(), products_.stream(), families_.stream(),
                              [](const SharedList<taxes::Tax>& taxes, const UIProductsById& products,
                                 const SharedIdMap<products::ProductFamily>& families) {
                                  return taxes ? taxrules::buildUnassignedTaxes(*taxes, productsOf(products), familiesOf(families))
                                               : UITaxList();
                              }),
            unassignedUITaxes_);

    connectHelpers();
    // Gives the search a first value: uiTaxes combines three streams and would stay silent until
    // someone typed.
    searchTerm_.add(QString());
}

// The tax and rule editors first (the area editor reads the tax being edited), then the area
// editor, the points of sale that follow its area, and the grid's filter.
void TaxesBloc::connectHelpers()
{
    taxEdit_ = std::make_unique<TaxEditState>();

    TaxItemEditBackend rules;
    // Reaches the tax editor through this when a rule is saved, not now, so the callback may run
    // only while the bloc lives.
    rules.itemSaved = [this](const UITaxItemPtr& item) { taxEdit_->putTaxItem(item); };
    itemEdit_ = std::make_unique<TaxItemEditState>(std::move(rules));

    TaxAreaEditBackend areas;
    areas.upsertTaxes = backend_.upsertTaxes;
    areas.loadTaxes = backend_.loadTaxes;
    areas.taxAreas = taxAreas_;
    areas.taxToEdit = taxEdit_->taxToEdit();
    areas.selectedTaxArea = [this]() { return selectedTaxArea_.valueOr(nullptr); };
    areas.selectedTaxAreaChanged = [this]() { selectedTaxArea_.refresh(); };
    areaEdit_ = std::make_unique<TaxAreaEditState>(std::move(areas));

    TaxAreaPosesBackend assigning;
    assigning.upsertPoses = backend_.upsertPoses;
    assigning.poses = poses_;
    assigning.taxAreaToEdit = areaEdit_->taxAreaToEdit();
    assigning.selectedTaxArea = [this]() { return selectedTaxArea_.valueOr(nullptr); };
    areaPoses_ = std::make_unique<TaxAreaPosesState>(std::move(assigning));

    TaxAreaFilterBackend filtering;
    filtering.taxAreas = taxAreas_;
    areaFilter_ = std::make_unique<TaxAreaFilterState>(std::move(filtering));
}

TaxesBloc::~TaxesBloc() = default;

// Uses the picked area only for its id and looks that up in the newest list. If area 4 was picked
// before a reload, the stream then gives the rebuilt area 4, or null when it is gone. Nothing is
// emitted before the first selectTaxArea call.
rx::Stream<UITaxAreaPtr> TaxesBloc::selectedUITaxArea() const
{
    return rx::combineLatest(taxAreas_.stream(), selectedTaxArea_.stream(), [](const UITaxAreaList& areas, const UITaxAreaPtr& selected) {
        return selected ? taxrules::areaById(areas, selected->id) : UITaxAreaPtr();
    });
}

rx::Stream<UIPosList> TaxesBloc::selectedUITaxAreaPoses() const
{
    return rx::combineLatest(poses_.stream(), selectedUITaxArea(), [](const UIPosList& poses, const UITaxAreaPtr& area) {
        return area ? taxrules::posesOfArea(poses, area->id) : UIPosList();
    });
}

rx::Stream<UITaxList> TaxesBloc::uiTaxes() const
{
    return rx::combineLatest(unassignedUITaxes_.stream(), taxAreas_.stream(), searchTerm_.stream(),
                             [](const UITaxList& unassigned, const UITaxAreaList& areas, const QString& term) {
                                 return taxrules::allTaxes(unassigned, areas, term);
                             });
}

// Built on uiTaxes, so the search term narrows the rules too: only those of matching taxes are
// given, tax by tax in code order.
rx::Stream<std::vector<UITaxItemPtr>> TaxesBloc::uiTaxItems() const
{
    return uiTaxes().map([](const UITaxList& taxes) {
        std::vector<UITaxItemPtr> out;
        for (const auto& tax : taxes)
            out.insert(out.end(), tax->items.begin(), tax->items.end());
        return out;
    });
}

// The id is that of a tax, not of an area; gives null until the first area list is built.
UITaxAreaPtr TaxesBloc::getUiTaxAreaById(int taxId) const
{
    return taxAreas_.hasValue() ? taxrules::areaOfTax(taxAreas_.value(), taxId) : nullptr;
}

// The reload runs whether the archive gave true or false. For area 7 the request carries areas [7]
// and no taxes. The load function is copied into the continuation, which then needs nothing from
// the bloc.
rx::Future<rx::Unit> TaxesBloc::archiveTaxArea(int areaId)
{
    auto load = backend_.loadTaxes;
    return backend_.archiveTaxes({areaId}, {}).map([load](bool) { return load(); });
}

rx::Future<rx::Unit> TaxesBloc::archiveTax(int taxId)
{
    auto load = backend_.loadTaxes;
    return backend_.archiveTaxes({}, {taxId}).map([load](bool) { return load(); });
}

} // namespace olp
