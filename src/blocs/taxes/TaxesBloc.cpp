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
    auto forward = [this](const auto& source, const auto& target) {
        subscriptions_ += source.listen([target](const auto& v) { target.add(v); },
                                        [target](const rx::Error& e) { target.addError(e); });
    };
    forward(backend_.taxAreas, areaMessages_);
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

    // The points of sale to assign follow the area being edited.
    subscriptions_ += taxAreaToEdit_.stream().listen(
        [this](const UITaxAreaPtr& area) {
            if (!area || area->id == 0) {
                posesToAssign_.add({});
                return;
            }
            posesToAssign_.add(taxrules::posesOfArea(poses_.valueOr({}), area->id));
        },
        [](const rx::Error&) {});

    addedProductFamilies_.add({});
    searchTerm_.add(QString());
    pickedState_.add(std::nullopt);
    pickedCounty_.add(std::nullopt);
    pickedCity_.add(std::nullopt);
}

TaxesBloc::~TaxesBloc() = default;

rx::Stream<UITaxAreaList> TaxesBloc::filteredUITaxAreas() const
{
    return rx::combineLatest(taxAreas_.stream(), pickedState_.stream(), pickedCounty_.stream(), pickedCity_.stream(),
                             [](const UITaxAreaList& areas, const std::optional<QString>& state,
                                const std::optional<QString>& county, const std::optional<QString>& city) {
                                 return taxrules::filterTaxAreas(areas, state, county, city);
                             });
}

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

rx::Stream<std::vector<UITaxItemPtr>> TaxesBloc::uiTaxItems() const
{
    return uiTaxes().map([](const UITaxList& taxes) {
        std::vector<UITaxItemPtr> out;
        for (const auto& tax : taxes)
            out.insert(out.end(), tax->items.begin(), tax->items.end());
        return out;
    });
}

UITaxAreaPtr TaxesBloc::getUiTaxAreaById(int taxId) const
{
    return taxAreas_.hasValue() ? taxrules::areaOfTax(taxAreas_.value(), taxId) : nullptr;
}

// ---- the area being edited ---------------------------------------------------------------

void TaxesBloc::republishArea() const
{
    taxAreaToEdit_.refresh();
    taxAreaErrors_.add(std::nullopt);
}

void TaxesBloc::createNewTaxArea() const
{
    addedProductFamilies_.add({});
    taxAreaToEdit_.add(std::make_shared<UITaxArea>());
}

void TaxesBloc::selectTaxAreaByIdToEdit(int areaId) const
{
    const auto area = taxrules::areaById(taxAreas_.valueOr({}), areaId);
    if (!area)
        return;
    addedProductFamilies_.add({});
    taxAreaToEdit_.add(taxrules::editingCopyOf(*area));
}

void TaxesBloc::editArea(const std::function<void(UITaxArea&)>& change) const
{
    if (auto area = taxAreaToEdit_.valueOr(nullptr)) {
        change(*area);
        republishArea();
    }
}

void TaxesBloc::changeTaxAreaState(const QString& text) const
{
    editArea([&text](UITaxArea& a) { a.state = text; });
}

void TaxesBloc::changeTaxAreaCounty(const QString& text) const
{
    editArea([&text](UITaxArea& a) { a.county = text; });
}

void TaxesBloc::changeTaxAreaCity(const QString& text) const
{
    editArea([&text](UITaxArea& a) { a.city = text; });
}

void TaxesBloc::changeTaxAreaCode(const QString& text) const
{
    editArea([&text](UITaxArea& a) { a.code = text; });
}

void TaxesBloc::changeTaxAreaDescription(const QString& text) const
{
    editArea([&text](UITaxArea& a) { a.description = text; });
}

void TaxesBloc::changeTaxAreaTaxType(TaxType level) const
{
    editArea([level](UITaxArea& a) { taxrules::changeLevel(a, level); });
}

void TaxesBloc::addExitingTaxToTaxArea(const UITaxPtr& tax) const
{
    editArea([&tax](UITaxArea& a) { a.taxes.push_back(tax); });
}

void TaxesBloc::deleteTaxFromTaxArea(const UITaxPtr& tax) const
{
    editArea([&tax](UITaxArea& a) { std::erase(a.taxes, tax); });
}

void TaxesBloc::addTaxToTaxArea() const
{
    if (const auto tax = taxToEdit_.valueOr(nullptr))
        editArea([&tax](UITaxArea& a) { taxrules::putTax(a, tax); });
}

bool TaxesBloc::validateTaxArea() const
{
    const auto area = taxAreaToEdit_.valueOr(nullptr);
    if (!area)
        return false;
    const auto errors = taxrules::validateTaxArea(*area);
    if (errors.empty())
        return true;
    taxAreaErrors_.add(errors);
    return false;
}

rx::Future<bool> TaxesBloc::uploadTaxArea() const
{
    const auto edited = taxAreaToEdit_.valueOr(nullptr);
    if (!edited)
        return rx::Future<bool>::ready(false);
    taxes::TaxArea message;
    try {
        message = edited->toGrpc();
    } catch (const InvalidTaxRate& e) {
        Logger::instance().addToLog(QString::fromStdString(e.what()));
        return rx::Future<bool>::ready(false);
    }
    if (const auto selected = selectedTaxArea_.valueOr(nullptr)) {
        selected->name = edited->name;
        selected->code = edited->code;
        selected->state = edited->state;
        selected->county = edited->county;
        selected->city = edited->city;
        selected->description = edited->description;
        selected->notes = edited->notes;
        selected->taxType = edited->taxType;
        selected->taxes.clear();
        for (const auto& tax : edited->taxes)
            if (tax->active)
                selected->taxes.push_back(tax);
        selectedTaxArea_.refresh();
    }
    auto load = backend_.loadTaxes;
    return backend_.upsertTaxes({message}).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

rx::Future<rx::Unit> TaxesBloc::archiveTaxArea(int areaId) const
{
    auto load = backend_.loadTaxes;
    return backend_.archiveTaxes({areaId}, {}).map([load](bool) { return load(); });
}

rx::Future<rx::Unit> TaxesBloc::archiveTax(int taxId) const
{
    auto load = backend_.loadTaxes;
    return backend_.archiveTaxes({}, {taxId}).map([load](bool) { return load(); });
}

// ---- the tax being edited ----------------------------------------------------------------

void TaxesBloc::republishTax() const
{
    taxToEdit_.refresh();
    taxErrors_.add(std::nullopt);
}

void TaxesBloc::createNewTax() const
{
    taxToEdit_.add(std::make_shared<UITax>());
    taxErrors_.add(std::nullopt);
}

void TaxesBloc::selectTaxToEdit(const UITax& tax) const
{
    taxToEdit_.add(taxrules::editingCopyOf(tax));
    taxErrors_.add(std::nullopt);
}

void TaxesBloc::changeTaxCode(const QString& text) const
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->code = text;
        republishTax();
    }
}

void TaxesBloc::changeTaxDescription(const QString& text) const
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->description = text;
        republishTax();
    }
}

void TaxesBloc::changePriceIncludesTax(bool value) const
{
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        tax->priceIncludesTax = value;
        republishTax();
    }
}

bool TaxesBloc::validateTax() const
{
    const auto tax = taxToEdit_.valueOr(nullptr);
    if (!tax)
        return false;
    const auto errors = taxrules::validateTax(*tax);
    if (errors.empty())
        return true;
    taxErrors_.add(errors);
    return false;
}

// ---- the rule being edited ---------------------------------------------------------------

void TaxesBloc::republishItem() const
{
    selectedUITaxItem_.refresh();
    taxItemErrors_.add(std::nullopt);
}

void TaxesBloc::createNewTaxItem() const
{
    selectedUITaxItem_.add(std::make_shared<UITaxItem>());
    taxItemErrors_.add(std::nullopt);
}

void TaxesBloc::selectUiTaxItem(const UITaxItem& item) const
{
    auto copy = std::make_shared<UITaxItem>(item);
    copy->active = true;
    selectedUITaxItem_.add(copy);
    taxItemErrors_.add(std::nullopt);
}

void TaxesBloc::changeSelectedTaxItemRate(const QString& text) const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->rate = text;
        republishItem();
    }
}

void TaxesBloc::changeSelectedTaxItemRuleType(const QString& text) const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->taxType = text;
        republishItem();
    }
}

void TaxesBloc::changeSelectedTaxItemSaleType(const QString& text) const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->saleType = text;
        republishItem();
    }
}

void TaxesBloc::setSelectedTaxItemItemTypeToAll() const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->product = nullptr;
        item->productId = 0;
        item->productFamily.reset();
        item->productFamilyId = 0;
        item->itemType = QStringLiteral("All");
        republishItem();
    }
}

void TaxesBloc::setSelectedTaxItemProductFamily(const products::ProductFamily& family) const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->product = nullptr;
        item->productId = 0;
        item->productFamily = family;
        item->productFamilyId = family.id();
        item->itemType = QStringLiteral("ProductFamily");
        republishItem();
    }
}

void TaxesBloc::setSelectedTaxItemProduct(int productId, const UIProductPtr& product) const
{
    if (auto item = selectedUITaxItem_.valueOr(nullptr)) {
        item->product = product;
        item->productId = productId;
        item->productFamily.reset();
        item->productFamilyId = 0;
        item->itemType = QStringLiteral("Product");
        republishItem();
    }
}

void TaxesBloc::addNewProductFamily(const products::ProductFamily& family) const
{
    auto families = addedProductFamilies_.valueOr({});
    for (const auto& f : families)
        if (f.SerializeAsString() == family.SerializeAsString())
            return;
    families.push_back(family);
    addedProductFamilies_.add(families);
}

bool TaxesBloc::saveTaxItem() const
{
    const auto item = selectedUITaxItem_.valueOr(nullptr);
    if (!item)
        return false;
    const auto errors = taxrules::validateTaxItem(*item);
    if (!errors.empty()) {
        taxItemErrors_.add(errors);
        return false;
    }
    if (auto tax = taxToEdit_.valueOr(nullptr)) {
        taxrules::putTaxItem(*tax, item);
        taxToEdit_.refresh();
    }
    return true;
}

// ---- points of sale ----------------------------------------------------------------------

rx::Future<bool> TaxesBloc::uploadPoses(const UIPosList& deselected) const
{
    const auto area = selectedTaxArea_.valueOr(nullptr);
    const auto assign = posesToAssign_.valueOr({});
    std::vector<locations::PointOfSale> messages;
    for (const auto& pos : assign) {
        pos->taxArea = area;
        messages.push_back(pos->toGrpc());
    }
    for (const auto& pos : deselected) {
        if (std::find(assign.begin(), assign.end(), pos) != assign.end())
            continue;
        pos->taxArea = nullptr;
        messages.push_back(pos->toGrpc());
    }
    if (messages.empty())
        return rx::Future<bool>::ready(true);
    return backend_.upsertPoses(messages);
}

} // namespace olp
