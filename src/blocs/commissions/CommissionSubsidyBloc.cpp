#include "blocs/commissions/CommissionSubsidyBloc.h"

#include <cmath>

#include "clients/Ridozudo.h"
#include "documents/CommissionStatementPdf.h"
#include "models/UIPos.h"

namespace olp {

CommissionSubsidyBackend CommissionSubsidyBackend::ridozudo()
{
    CommissionSubsidyBackend b;
    auto& client = Ridozudo::instance();
    b.rules = client.commissionsSubsidies.stream();
    b.productFamilies = client.productFamilies.stream();
    b.locations = client.locationsBySkuLocationId.stream();
    b.upsertRule = [](const commissions_subsidies::CommissionSubsidy& rule) {
        return Ridozudo::instance().upsertCommissionSubsidies(rule).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.archiveRules = [](const std::vector<int>& ids) {
        return Ridozudo::instance().archiveCommissionsAndSubsidies(ids, {}).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadRules = []() { return Ridozudo::instance().loadCommssionsSubsidies(); };
    b.upsertPoses = [](const std::vector<locations::PointOfSale>& poses) {
        return Ridozudo::instance().upsertPoses(poses).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.listPayTos = [](const QDateTime& from, const QDateTime& to) { return Ridozudo::instance().loadCustomersPayTo(from, to); };
    b.payToDetails = [](const QDateTime& from, const QDateTime& to, const std::vector<int>& ids, bool save) {
        return Ridozudo::instance().loadCustomerPayTo(from, to, ids, save);
    };
    b.updateStatement = [](const commissions_subsidies::CommissionStatement& statement) {
        return Ridozudo::instance().updateCommissionStatements(statement).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.history = []() { return Ridozudo::instance().loadCommissionsStatementsHistory(); };
    b.writeStatements = [](const std::vector<AggregatedCommissions>& statements, std::shared_ptr<const accounts::Account> account) {
        return createCommissionsSubsidiesReport(statements, std::move(account));
    };
    b.reportError = [](const QString& text) { Ridozudo::instance().pushUploadingError(text); };
    return b;
}

CommissionSubsidyBloc::CommissionSubsidyBloc(CommissionSubsidyBackend backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend))
{
    auto forward = [this](const auto& source, const auto& target) {
        subscriptions_ += source.listen([target](const auto& v) { target.add(v); },
                                        [target](const rx::Error& e) { target.addError(e); });
    };
    forward(backend_.rules, messages_);
    forward(backend_.productFamilies, families_);
    forward(backend_.locations, locations_);
    forward(rx::combineLatest(messages_.stream(), products_.stream(), families_.stream(), locations_.stream(),
                              [](const SharedIdMap<commissions_subsidies::CommissionSubsidy>& rules, const UIProductsById& products,
                                 const SharedIdMap<products::ProductFamily>& families, const SharedIdMap<locations::Location>& locations) {
                                  static const commissionrules::ProductsById noProducts;
                                  static const IdMap<products::ProductFamily> noFamilies;
                                  static const IdMap<locations::Location> noLocations;
                                  if (!rules)
                                      return SharedCommissionRules(std::make_shared<const UICommissionSubsidiesById>());
                                  return SharedCommissionRules(std::make_shared<const UICommissionSubsidiesById>(commissionrules::buildRules(
                                      *rules, products ? *products : noProducts, families ? *families : noFamilies,
                                      locations ? *locations : noLocations)));
                              }),
            rules_);
    // The points of sale to assign follow the edited rule.
    subscriptions_ += edited_.stream().listen(
        [this](const std::shared_ptr<UICommissionSubsidy>& rule) {
            posesToAssign_.add(rule ? commissionrules::posesOfRule(allPoses_.valueOr({}), rule->id) : UIPosList());
        },
        [](const rx::Error&) {});
    itemsSearchTerm_.add(QString());
    posesToUnassign_.add({});
    // The open statement follows the chosen pay-to customer, the points of sale, the rules
    // and the customers.
    subscriptions_ += rx::combineLatest(selectedPayTo_.stream(), allPoses_.stream(), rules_.stream(), customers_.stream(),
                                        [](const std::optional<UIPayToCustomer>&, const UIPosList&, const SharedCommissionRules&,
                                           const UICustomerList&) { return rx::Unit(); })
                          .listen([this](const rx::Unit&) { loadStatement(); }, [](const rx::Error&) {});
    setDefaultPayToRange();
}

CommissionSubsidyBloc::~CommissionSubsidyBloc() = default;

rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidy>>> CommissionSubsidyBloc::commisionsSubsidiesList() const
{
    return rules_.stream().map([](const SharedCommissionRules& rules) {
        std::vector<std::shared_ptr<UICommissionSubsidy>> out;
        if (rules)
            for (const auto& entry : *rules)
                out.push_back(entry.second);
        return out;
    });
}

rx::Stream<std::vector<UICommissionSubsidyItemPtr>> CommissionSubsidyBloc::commissionSubsidyItems() const
{
    return commisionsSubsidiesList().map([](const std::vector<std::shared_ptr<UICommissionSubsidy>>& rules) {
        std::vector<UICommissionSubsidyItemPtr> out;
        for (const auto& rule : rules)
            out.insert(out.end(), rule->items.begin(), rule->items.end());
        return out;
    });
}

rx::Stream<UIPosList> CommissionSubsidyBloc::selectedCommssionSubsidyPoses() const
{
    return rx::combineLatest(selected_.stream(), allPoses_.stream(), [](const std::shared_ptr<UICommissionSubsidy>& rule, const UIPosList& poses) {
        return rule ? commissionrules::posesOfRule(poses, rule->id) : UIPosList();
    });
}

// ---- the rule being edited ---------------------------------------------------------------

void CommissionSubsidyBloc::editRule(const std::function<void(UICommissionSubsidy&)>& change) const
{
    if (auto rule = edited_.valueOr(nullptr)) {
        change(*rule);
        edited_.refresh();
        errors_.add(std::nullopt);
    }
}

void CommissionSubsidyBloc::selectCommissionSubsidyToEdit(const UICommissionSubsidy& rule) const
{
    errors_.add(std::nullopt);
    edited_.add(commissionrules::editingCopyOf(rule));
}

void CommissionSubsidyBloc::createNewCommissionSubsidy() const
{
    edited_.add(std::make_shared<UICommissionSubsidy>());
}

void CommissionSubsidyBloc::changeCommissionSubsidyName(const QString& text) const
{
    editRule([&text](UICommissionSubsidy& r) { r.name = text; });
}

void CommissionSubsidyBloc::changeCommissionSubsidyCode(const QString& text) const
{
    editRule([&text](UICommissionSubsidy& r) { r.code = text; });
}

void CommissionSubsidyBloc::changeCommissionSubsidyDescription(const QString& text) const
{
    editRule([&text](UICommissionSubsidy& r) { r.description = text; });
}

void CommissionSubsidyBloc::changeBackoutTax(bool value) const
{
    editRule([value](UICommissionSubsidy& r) { r.backoutTax = value; });
}

void CommissionSubsidyBloc::changeBackoutCost(bool value) const
{
    editRule([value](UICommissionSubsidy& r) { r.backoutCost = value; });
}

bool CommissionSubsidyBloc::validateCommissionSubsidy() const
{
    const auto rule = edited_.valueOr(nullptr);
    if (!rule)
        return false;
    const auto errors = commissionrules::validateRule(*rule);
    if (errors.empty())
        return true;
    errors_.add(errors);
    return false;
}

rx::Future<bool> CommissionSubsidyBloc::uploadCommissionSubsidy() const
{
    const auto rule = edited_.valueOr(nullptr);
    if (!rule)
        return rx::Future<bool>::ready(false);
    selected_.add(rule);
    return backend_.upsertRule(rule->toGrpc());
}

rx::Future<bool> CommissionSubsidyBloc::archiveCommissionSubsidy(int ruleId) const
{
    auto load = backend_.loadRules;
    return backend_.archiveRules({ruleId}).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

rx::Future<bool> CommissionSubsidyBloc::uploadPoses() const
{
    const auto rule = selected_.valueOr(nullptr);
    std::vector<locations::PointOfSale> messages;
    for (const auto& pos : posesToAssign_.valueOr({})) {
        pos->commissionSubsidyId = rule;
        messages.push_back(pos->toGrpc());
    }
    for (const auto& pos : posesToUnassign_.valueOr({})) {
        auto message = pos->toGrpc();
        message.set_commission_subsidy_id(0);
        messages.push_back(message);
    }
    auto load = backend_.loadRules;
    return backend_.upsertPoses(messages).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

// ---- the line being edited ---------------------------------------------------------------

void CommissionSubsidyBloc::createNewCommissionSubsidyItem(CommissionSubsidyType kind, CommissionSubsidyItemSaleType saleType,
                                                           CommissionSubsidyItemType itemType, const ItemToApply& entity) const
{
    auto item = std::make_shared<UICommissionSubsidyItem>();
    item->type = kind;
    item->saleType = saleType;
    item->itemType = itemType;
    if (itemType == CommissionSubsidyItemType::productFamily) {
        if (const auto* f = std::get_if<products::ProductFamily>(&entity.productOrFamily))
            item->productFamily = *f;
    } else if (itemType == CommissionSubsidyItemType::product) {
        if (const auto* p = std::get_if<products::Product>(&entity.productOrFamily))
            item->product = *p;
    }
    editedItem_.add(item);
    if (auto rule = edited_.valueOr(nullptr)) {
        rule->items.push_back(item);
        edited_.refresh();
    }
    itemErrors_.add(std::nullopt);
}

void CommissionSubsidyBloc::selectCommissionSubsidyItemToEdit(const UICommissionSubsidyItem& item) const
{
    auto copy = std::make_shared<UICommissionSubsidyItem>(item);
    copy->active = true;
    editedItem_.add(copy);
    itemErrors_.add(std::nullopt);
}

void CommissionSubsidyBloc::changeCommissionSubsidyItemRate(const QString& text) const
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    auto item = editedItem_.valueOr(nullptr);
    if (!ok || !item || !std::isfinite(value))
        return;
    item->rate = value;
    editedItem_.refresh();
    itemErrors_.add(std::nullopt);
}

void CommissionSubsidyBloc::changeCommissionSubsidyItemRateType(CommissionSubsidyItemRateType rateType) const
{
    if (auto item = editedItem_.valueOr(nullptr)) {
        item->rateType = rateType;
        editedItem_.refresh();
        itemErrors_.add(std::nullopt);
    }
}

bool CommissionSubsidyBloc::saveCommissionSubsidyItem() const
{
    const auto item = editedItem_.valueOr(nullptr);
    if (!item)
        return false;
    const auto errors = commissionrules::validateItem(*item);
    if (!errors.empty()) {
        itemErrors_.add(errors);
        return false;
    }
    if (auto rule = edited_.valueOr(nullptr)) {
        commissionrules::putItem(*rule, item);
        edited_.refresh();
    }
    return true;
}

void CommissionSubsidyBloc::addRow(const ItemToApply& apply) const
{
    editRule([&apply](UICommissionSubsidy& r) {
        for (auto& line : commissionrules::rowLines(apply))
            r.items.push_back(std::move(line));
    });
}

void CommissionSubsidyBloc::removeCommissionSubsidy(const ItemToApply& apply) const
{
    editRule([&apply](UICommissionSubsidy& r) { commissionrules::removeRow(r, apply); });
}

} // namespace olp
