/*
 * Copies the backend's streams into subjects of its own, joins customers with points of sale into
 * one published list, and hands slices of both to the helper objects. A change of customers,
 * routes, points of sale or chosen types runs through the combiner into customerList_, which the
 * filters and several helpers read in turn. The constructor makes the filters first, then the
 * derived streams, then the backend subscriptions, and last the remaining helpers. Backend calls
 * go through the functions in CustomersBackend, so another backend can be passed in without
 * changing the bloc.
 */
#include "blocs/accounts/CustomersBloc.h"

#include <QElapsedTimer>

#include "clients/Ridozudo.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Lets the rules take a plain map when a cache has published null. The result is a reference into
// the caller's map, so it must not be kept longer than the shared pointer passed in.
template <class M>
const IdMap<M>& mapOf(const SharedIdMap<M>& map)
{
    // Static because a reference to it is returned; a local map would be gone by then. Each M has
    // its own empty map.
    static const IdMap<M> none;
    return map ? *map : none;
}

} // namespace

// Binds the backend to the Ridozudo singleton. The streams are taken now, while the functions
// capture nothing and fetch the instance on each call.
CustomersBackend CustomersBackend::ridozudo()
{
    auto& r = Ridozudo::instance();
    CustomersBackend b;
    b.customers = r.customers.stream();
    b.routes = r.routes.stream();
    b.users = r.users.stream();
    b.productsBySkuId = r.productsBySkuId.stream();
    b.locationsBySkuLocationId = r.locationsBySkuLocationId.stream();
    b.account = r.account.stream();
    b.upsertCustomers = [](const std::vector<customers::Customer>& list) { return Ridozudo::instance().upsertCustomers(list); };
    b.archiveCustomers = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveCustomers(ids); };
    b.loadSkuLocations = []() { return Ridozudo::instance().loadSkuLocations(); };
    b.loadCustomers = []() { return Ridozudo::instance().loadCustomers(); };
    b.loadInvoices = [](const std::vector<int>& ids) { return Ridozudo::instance().loadInvoices(ids); };
    b.loadPayments = [](int id) { return Ridozudo::instance().loadPayments(id); };
    b.loadCreditMemos = [](int id) { return Ridozudo::instance().loadCreditMemos(id); };
    b.getCustomers = [](const std::vector<int>& ids) { return Ridozudo::instance().getCustomers(ids); };
    b.getPayments = [](const std::vector<int>& ids) { return Ridozudo::instance().getPayments(ids); };
    b.upsertPayment = [](const delivery::Payment& p) { return Ridozudo::instance().upsertPayment(p); };
    b.archivePayment = [](const QString& uuid) { return Ridozudo::instance().archivePayment(uuid); };
    b.upsertCreditMemo = [](const delivery::CreditMemo& m) { return Ridozudo::instance().upsertCreditMemo(m); };
    b.archiveCreditMemo = [](const QString& uuid) { return Ridozudo::instance().archiveCreditMemo(uuid); };
    b.loadFullVisitsById = [](const std::vector<int>& ids) { return Ridozudo::instance().loadFullVisitsById(ids); };
    b.loadVisitsByIds = [](const std::vector<int>& ids) { return Ridozudo::instance().loadVisitsByIds(ids); };
    b.getInvoices = [](const std::vector<int>& ids) { return Ridozudo::instance().getInvoices(ids); };
    b.loadFullVisitById = [](int id) { return Ridozudo::instance().loadFullVisitById(id); };
    b.getStatementSummaries = [](const std::vector<int>& ids, const QString& day) { return Ridozudo::instance().getStatementSummaries(ids, day); };
    b.loadCustomersStatements = [](const std::vector<int>& ids, const QString& day) {
        return Ridozudo::instance().loadCustomersStatements(ids, day);
    };
    b.sendCustomersStatements = [](const std::vector<int>& ids, const QString& day) {
        return Ridozudo::instance().sendCustomersStatements(ids, day);
    };
    return b;
}

// The listeners on the bloc's own subjects are set up before the backend streams are piped into
// those subjects, so even the first values pass through the combiner and the location listener.
CustomersBloc::CustomersBloc(CustomersBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The filters read the customer list, and the list depends on the filters' chosen types. The
    // filters therefore come first and get the subject while it is still empty; the combiner below
    // needs them to exist.
    filters_ = std::make_unique<CustomerFiltersState>(CustomerFiltersBackend{customerList_});
    // The combined list: every change of routes, points of sale (of the chosen types) or
    // customers builds it again.
    auto filteredPoses = rx::combineLatest(posesBySkuLocationId_.stream(), filters_->selectedFilterPosTypes().stream(),
                                           [](const SharedPosesBySkuLocationId& poses, const std::vector<PosType>& types) {
                                               // Null points of sale are treated as an empty map,
                                               // so they still count as a value and do not hold the
                                               // combined list back.
                                               static const PosesBySkuLocationId none;
                                               return customersrules::posesOfTypes(poses ? *poses : none, types);
                                           });
    // The routes are not read in the join. They only trigger a new build and are one of the values
    // the first list waits for.
    subscriptions_ += rx::combineLatest(routesById_.stream(), filteredPoses, customersById_.stream(),
                                        [](const SharedIdMap<routes::Route>&, const PosesBySkuLocationId& poses,
                                           const SharedIdMap<customers::Customer>& customers) {
                                            QElapsedTimer timer;
                                            timer.start();
                                            UICustomerList list;
                                            // A standard exception in the join is printed and
                                            // turned into an empty list, which replaces the one
                                            // published before. The next change of an input tries
                                            // again.
                                            try {
                                                list = customersrules::combineCustomers(mapOf(customers), poses.values());
                                            } catch (const std::exception& e) {
                                                consolePrint(QStringLiteral("Customers error: ") + QString::fromUtf8(e.what()));
                                                list.clear();
                                            }
                                            // Nanoseconds divided by 1e9 give seconds, so
                                            // 250000000 is printed as 0.25s. The time covers the
                                            // join, not the filtering by type, which happens in
                                            // the combiner above.
                                            consolePrint(QStringLiteral("customers combiner took ") +
                                                         QString::number(timer.nsecsElapsed() / 1e9) + QStringLiteral("s"));
                                            return list;
                                        })
                          .listen([this](const UICustomerList& list) { customerList_.add(list); });
    // Depends on the customers alone, so the locations are published even while routes or points
    // of sale are still awaited.
    subscriptions_ += customersById_.stream().listen([this](const SharedIdMap<customers::Customer>& map) {
        uiLocationsById_.add(customersrules::customerLocationsById(mapOf(map)));
    });
    // The backend offers plain streams; these subjects add a current value, which the helpers can
    // read at the moment an answer comes.
    subscriptions_ += backend_.productsBySkuId.listen([this](const SharedIdMap<products::Product>& m) { productsBySkuId_.add(m); });
    subscriptions_ += backend_.locationsBySkuLocationId.listen(
        [this](const SharedIdMap<locations::Location>& m) { locationsBySkuLocationId_.add(m); });
    // One new customers map feeds both the combined list and the locations by id.
    subscriptions_ += backend_.customers.listen([this](const SharedIdMap<customers::Customer>& m) { customersById_.add(m); });
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& m) { routesById_.add(m); });
    subscriptions_ += backend_.account.listen([this](const Shared<accounts::Account>& a) { account_.add(a); });
    subscriptions_ += backend_.users.listen([this](const SharedIdMap<users::User>& u) { users_.add(u); });

    connectHelpers();
}

CustomersBloc::~CustomersBloc() = default;

// balance_ has to be made before the payments and credit memos, which take its current customer
// stream while they are being set up. A helper added here that reads another one must come after
// it.
void CustomersBloc::connectHelpers()
{
    CustomerStatementsBackend statements;
    statements.getStatementSummaries = backend_.getStatementSummaries;
    statements.loadCustomersStatements = backend_.loadCustomersStatements;
    statements.sendCustomersStatements = backend_.sendCustomersStatements;
    statements.customerList = customerList_;
    statements_ = std::make_unique<CustomerStatementsState>(std::move(statements));

    CustomerBalanceBackend balance;
    balance.loadInvoices = backend_.loadInvoices;
    balance.loadPayments = backend_.loadPayments;
    balance.loadCreditMemos = backend_.loadCreditMemos;
    balance.getCustomers = backend_.getCustomers;
    balance.customerList = customerList_;
    balance.users = users_;
    // From here on balance_ can be dereferenced, which the setup of the payments and credit memos
    // below does at once.
    balance_ = std::make_unique<CustomerBalanceState>(std::move(balance));

    InvoiceSelectionBackend invoice;
    invoice.getInvoices = backend_.getInvoices;
    invoice.loadFullVisitById = backend_.loadFullVisitById;
    invoice.productsBySkuId = productsBySkuId_;
    invoice.locationsBySkuLocationId = locationsBySkuLocationId_;
    invoice.customers = customersById_;
    // The invoice's visit is looked up with routes; the visits helper further down gets none, as
    // its view models carry no route.
    invoice.routes = routesById_;
    invoiceSelection_ = std::make_unique<InvoiceSelectionState>(std::move(invoice));

    PaymentsBackend payments;
    payments.getPayments = backend_.getPayments;
    payments.upsertPayment = backend_.upsertPayment;
    payments.archivePayment = backend_.archivePayment;
    payments.currentCustomerId = balance_->currentCustomerId();
    // Looks up balance_ when called, not now. Members are destroyed in reverse order of
    // declaration, so payments_, creditMemos_ and editor_ go before the balance_ their callbacks
    // use; keep that order in the header.
    payments.reloadBalanceData = [this]() { balance_->reloadBalanceData(); };
    payments.paymentArchived = [this](const QString& uuid) { balance_->dropPayment(uuid); };
    payments_ = std::make_unique<PaymentsState>(std::move(payments));

    CreditMemosBackend memos;
    memos.upsertCreditMemo = backend_.upsertCreditMemo;
    memos.archiveCreditMemo = backend_.archiveCreditMemo;
    memos.currentCustomerId = balance_->currentCustomerId();
    // Credit memos also follow the balance data itself, while payments get only the current
    // customer and the callbacks.
    memos.customerBalanceData = balance_->customerBalanceData();
    memos.reloadBalanceData = [this]() { balance_->reloadBalanceData(); };
    memos.creditMemoArchived = [this](const QString& uuid) { balance_->dropCreditMemo(uuid); };
    creditMemos_ = std::make_unique<CreditMemosState>(std::move(memos));

    CustomerEditorBackend editor;
    editor.upsertCustomers = backend_.upsertCustomers;
    editor.archiveCustomers = backend_.archiveCustomers;
    editor.loadSkuLocations = backend_.loadSkuLocations;
    editor.loadCustomers = backend_.loadCustomers;
    editor.customerTagCategories = customerTagCategories_;
    // The selection is owned by balance_, so the editor changes it through this callback and the
    // other helpers that follow the current customer see the change.
    editor.selectCustomer = [this](int customerId) { balance_->selectCurrentCustomerId(customerId); };
    editor_ = std::make_unique<CustomerEditorState>(std::move(editor));

    CustomerVisitsBackend visits;
    visits.loadFullVisitsById = backend_.loadFullVisitsById;
    visits.loadVisitsByIds = backend_.loadVisitsByIds;
    visits.loadFullVisitById = backend_.loadFullVisitById;
    // These are the bloc's own subjects, not the backend's streams, because the visits helper
    // reads their current values with valueOr when an answer arrives.
    visits.productsBySkuId = productsBySkuId_;
    visits.locationsBySkuLocationId = locationsBySkuLocationId_;
    visits.customers = customersById_;
    visits_ = std::make_unique<CustomerVisitsState>(std::move(visits));
}

// Derived straight from the customers, with the same rule that fills uiLocationsById_, and reduced
// to the values. A null map gives the same result as an empty one.
rx::Stream<UILocationList> CustomersBloc::customerLocations() const
{
    return customersById_.stream().map(
        [](const SharedIdMap<customers::Customer>& map) { return customersrules::customerLocationsById(mapOf(map)).values(); });
}

rx::Stream<std::optional<UICommissionSubsidyList>> CustomersBloc::selectedCustomerCommissions() const
{
    return rx::combineLatest(customerList_.stream(), balance_->currentCustomerId().stream(), commissionsSubsidiesById_.stream(),
                             [](const UICustomerList& list, const std::optional<int>& id,
                                const std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>& rules)
                                 -> std::optional<UICommissionSubsidyList> {
                                 // The rules are only checked for presence; the result itself
                                 // comes from the customer list. With customer 7 selected and null
                                 // rules the answer is none, and once rules arrive it is built for
                                 // id 7. A later change of the rules sends it out again.
                                 if (!id || !rules)
                                     return std::nullopt;
                                 return customersrules::customerCommissions(list, *id);
                             });
}

// Reads the list as last published, so the answer is null until the first join is done, even if
// the customers are already loaded.
std::shared_ptr<UICustomer> CustomersBloc::getUICustomerById(int id) const
{
    if (!customerList_.hasValue())
        return nullptr;
    return customersrules::customerById(customerList_.value(), id);
}

} // namespace olp
