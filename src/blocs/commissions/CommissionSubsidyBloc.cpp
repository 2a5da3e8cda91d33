/*
 * Joins the backend's streams with the inputs piped in from outside and publishes the rules as
 * view models. Backend messages first land in the bloc's own subjects; the latest rules, products,
 * families and locations are then combined into rules_, from which the list and line streams are
 * derived. The editing, assigning and pay-to helpers get copies of the backend functions they need
 * and streams of these subjects. The selected rule is shared state: pages set it directly and the
 * rule editor sets it on upload.
 */
#include "blocs/commissions/CommissionSubsidyBloc.h"

#include "clients/Ridozudo.h"
#include "documents/CommissionStatementPdf.h"
#include "models/UIPos.h"

namespace olp {

// Binds the bloc to the application's client. Save and archive responses are reduced to their
// success flag, so whatever else a response says is not passed on. The timers keep their default.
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
    // Each target is a subject of this bloc, reached by reference.
    auto forward = [this](const auto& source, auto& target) {
        // Errors are passed on as well as values, so a failing source reaches the readers of the
        // target subject. The subscriptions are kept in the bag, as nothing else holds them.
        subscriptions_ += source.listen([&target](const auto& v) { target.add(v); },
                                        [&target](const rx::Error& e) { target.addError(e); });
    };
    forward(backend_.rules, messages_);
    forward(backend_.productFamilies, families_);
    forward(backend_.locations, locations_);
    // combineLatest needs a first value from each of its four inputs, so rules_ stays without a
    // value until inProductsById has been called. After that, a change in one input rebuilds all
    // the rules as new objects, and a rule already selected or being edited remains the earlier
    // object.
    forward(rx::combineLatest(messages_.stream(), products_.stream(), families_.stream(), locations_.stream(),
                              [](const SharedIdMap<commissions_subsidies::CommissionSubsidy>& rules, const UIProductsById& products,
                                 const SharedIdMap<products::ProductFamily>& families, const SharedIdMap<locations::Location>& locations) {
                                  // The empty maps are static so that the conditionals below can
                                  // pass a reference in either case, without copying a loaded map.
                                  static const commissionrules::ProductsById noProducts;
                                  static const IdMap<products::ProductFamily> noFamilies;
                                  static const IdMap<locations::Location> noLocations;
                                  // Without rule messages the result is an empty map, not null.
                                  // Missing products, families or locations do not hold the rules
                                  // back: their lines then keep scopes that carry only an id.
                                  if (!rules)
                                      return SharedCommissionRules(std::make_shared<const UICommissionSubsidiesById>());
                                  return SharedCommissionRules(std::make_shared<const UICommissionSubsidiesById>(commissionrules::buildRules(
                                      *rules, products ? *products : noProducts, families ? *families : noFamilies,
                                      locations ? *locations : noLocations)));
                              }),
            rules_);
    connectHelpers();
}

// The rule editor first (the points of sale to assign follow its rule), then the points of
// sale, the lines search and the pay-to half, which asks for its first list at once.
void CommissionSubsidyBloc::connectHelpers()
{
    // The functions are copied, not moved, out of backend_, because archiveCommissionSubsidy still
    // uses it later and several helpers share its entries.
    CommissionRuleEditBackend editing;
    editing.upsertRule = backend_.upsertRule;
    editing.selectRule = [this](const std::shared_ptr<UICommissionSubsidy>& rule) { selected_.add(rule); };
    ruleEdit_ = std::make_unique<CommissionRuleEditState>(std::move(editing));

    CommissionPosesBackend assigning;
    assigning.upsertPoses = backend_.upsertPoses;
    assigning.loadRules = backend_.loadRules;
    assigning.poses = allPoses_;
    // Dereferences ruleEdit_, so the editor must already have been created at this point.
    assigning.editedRule = ruleEdit_->editedCommissionSubsidy();
    // Passed as a function so that the helper reads the selection at the moment it asks, not the
    // one present at construction.
    assigning.selectedRule = [this]() { return selected_.valueOr(nullptr); };
    rulePoses_ = std::make_unique<CommissionPosesState>(std::move(assigning));
    // Gives the search term a value from the start, before the user has typed anything.
    itemsSearchTerm_.add(QString());

    PayToBackend paying;
    paying.listPayTos = backend_.listPayTos;
    paying.payToDetails = backend_.payToDetails;
    paying.updateStatement = backend_.updateStatement;
    paying.history = backend_.history;
    paying.writeStatements = backend_.writeStatements;
    paying.reportError = backend_.reportError;
    paying.timers = backend_.timers;
    paying.rules = rules_;
    paying.poses = allPoses_;
    paying.customers = customers_;
    payTo_ = std::make_unique<PayToState>(std::move(paying));
}

CommissionSubsidyBloc::~CommissionSubsidyBloc() = default;

rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidy>>> CommissionSubsidyBloc::commisionsSubsidiesList() const
{
    // A null map gives an empty list, so readers need no null check of their own.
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
    // Joins the lines of all rules in rule order: rules of 4 and 8 lines give one list of 12. The
    // rules are not tested for null because buildRules inserts none.
    return commisionsSubsidiesList().map([](const std::vector<std::shared_ptr<UICommissionSubsidy>>& rules) {
        std::vector<UICommissionSubsidyItemPtr> out;
        for (const auto& rule : rules)
            out.insert(out.end(), rule->items.begin(), rule->items.end());
        return out;
    });
}

rx::Stream<UIPosList> CommissionSubsidyBloc::selectedCommssionSubsidyPoses() const
{
    // Matching by id keeps this working when the selected object is older than the latest rebuild.
    // It recomputes when the selection or the points of sale change, and gives an empty list while
    // the selected rule is null.
    return rx::combineLatest(selected_.stream(), allPoses_.stream(), [](const std::shared_ptr<UICommissionSubsidy>& rule, const UIPosList& poses) {
        return rule ? commissionrules::posesOfRule(poses, rule->id) : UIPosList();
    });
}

rx::Future<bool> CommissionSubsidyBloc::archiveCommissionSubsidy(int ruleId)
{
    // The function is copied into the callback, which therefore does not need the bloc to be alive
    // when the archive answers.
    auto load = backend_.loadRules;
    // The result is that of the archive, held back until the reload has completed: a refused
    // archive still reloads and then gives false. A caller that gets true can therefore expect the
    // reload to be done.
    return backend_.archiveRules({ruleId}).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

} // namespace olp
