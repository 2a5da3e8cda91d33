/*
 * Holds the customer list, its filters, the balance of the selected customer and the forms that
 * edit a customer and its locations. Backend streams are copied into the bloc's own subjects, from
 * which combined streams build the list, the filtered list and the balance view. Setting
 * currentCustomerId_ starts the balance load, so selecting a customer and finishing a write both
 * go through that subject. Edits collect in customerToEdit_ and selectedLocation_; saving a
 * location only puts it into the edited customer, and the upload methods send that customer to the
 * backend.
 */
#include "blocs/customers/CustomersBloc.h"

#include <QElapsedTimer>

#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/Receivables.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Lets callers treat a missing map like an empty one. The result is a reference: it lives as long
// as the passed map is held, or to the end of the program when it is the static empty map.
template <class M>
const IdMap<M>& mapOf(const SharedIdMap<M>& map)
{
    static const IdMap<M> none;
    return map ? *map : none;
}

} // namespace

CustomersBackend CustomersBackend::ridozudo()
{
    // The streams are taken once, here; the functions look up the instance again on each call.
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

// Connects sources, derived streams and starting values. Each subscription made here goes into
// subscriptions_, which keeps it together with the bloc.
CustomersBloc::CustomersBloc(CustomersBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The combined list: every change of routes, points of sale (of the chosen types) or
    // customers builds it again.
    auto filteredPoses = rx::combineLatest(posesBySkuLocationId_.stream(), selectedFilterPosTypes_.stream(),
                                           [](const SharedPosesBySkuLocationId& poses, const std::vector<PosType>& types) {
                                               static const PosesBySkuLocationId none;
                                               return customersrules::posesOfTypes(poses ? *poses : none, types);
                                           });
    // Waits until routes, points of sale and customers have each delivered once. The routes
    // argument has no name because its content is not read: a change of routes only causes a
    // rebuild.
    subscriptions_ += rx::combineLatest(routesById_.stream(), filteredPoses, customersById_.stream(),
                                        [](const SharedIdMap<routes::Route>&, const PosesBySkuLocationId& poses,
                                           const SharedIdMap<customers::Customer>& customers) {
                                            QElapsedTimer timer;
                                            timer.start();
                                            UICustomerList list;
                                            // An exception while combining ends in a log line and
                                            // an empty list, so the stream goes on and the next
                                            // change can build the list again.
                                            try {
                                                list = customersrules::combineCustomers(mapOf(customers), poses.values());
                                            } catch (const std::exception& e) {
                                                consolePrint(QStringLiteral("Customers error: ") + QString::fromUtf8(e.what()));
                                                list.clear();
                                            }
                                            consolePrint(QStringLiteral("customers combiner took ") +
                                                         QString::number(timer.nsecsElapsed() / 1e9) + QStringLiteral("s"));
                                            return list;
                                        })
                          .listen([this](const UICustomerList& list) { customerList_.add(list); });
    // Indexed from the customers themselves and not from the combined list, so the filter on types
    // of points of sale does not touch the locations.
    subscriptions_ += customersById_.stream().listen([this](const SharedIdMap<customers::Customer>& map) {
        uiLocationsById_.add(customersrules::customerLocationsById(mapOf(map)));
    });
    // From here on the backend's values enter the bloc's own subjects, which is what sets off the
    // combined streams above.
    subscriptions_ += backend_.productsBySkuId.listen([this](const SharedIdMap<products::Product>& m) { productsBySkuId_.add(m); });
    subscriptions_ += backend_.locationsBySkuLocationId.listen(
        [this](const SharedIdMap<locations::Location>& m) { locationsBySkuLocationId_.add(m); });
    subscriptions_ += backend_.customers.listen([this](const SharedIdMap<customers::Customer>& m) { customersById_.add(m); });
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& m) { routesById_.add(m); });
    subscriptions_ += backend_.account.listen([this](const Shared<accounts::Account>& a) { account_.add(a); });
    subscriptions_ += backend_.users.listen([this](const SharedIdMap<users::User>& u) { users_.add(u); });

    // These starting values are required: a combined stream gives nothing until every input has a
    // value, so one unset filter would hold back the whole list.
    selectedFilterRoutes_.add({});
    selectedFilterPosTypes_.add({});
    selectedFilterCustomers_.add({});
    selectedFilterPoses_.add({});
    selectedBalanceType_.add(BalanceType::all);
    // The summaries load at every statement date, whether the page is open or not.
    subscriptions_ += customersStatemetsDataDateTime_.stream().listen([this](const QDateTime& day) { loadStatementSummaries(day); });

    subscriptions_ +=
        rx::combineLatest(customerList_.stream(), selectedFilterCustomers_.stream(), selectedFilterPoses_.stream(),
                          selectedFilterRoutes_.stream(), selectedBalanceType_.stream(),
                          [](const UICustomerList& list, const UICustomerList& customers, const UIPosList& poses,
                             const UIRouteList& routes, BalanceType balance) {
                              // Only ids go into the filter. The list is rebuilt on every change,
                              // so a customer picked earlier may be a different object from the
                              // one now listed.
                              customersrules::CustomerFilters f;
                              for (const auto& c : customers)
                                  f.customerIds.push_back(c->id);
                              for (const auto& p : poses)
                                  f.posIds.push_back(p->id);
                              for (const auto& r : routes)
                                  if (r->id)
                                      f.routeIds.push_back(*r->id);
                              f.balance = balance;
                              return customersrules::filterCustomers(list, f);
                          })
            .listen([this](const UICustomerList& list) { filteredCustomerList_.add(list); });

    // The balance data: the loaded record joined with the list's customer and the users.
    subscriptions_ += rx::combineLatest(loadedBalanceData_.stream(), customerList_.stream(), users_.stream(),
                                        [](const SharedBalanceData& data, const UICustomerList& list,
                                           const SharedIdMap<users::User>& users) -> SharedBalanceData {
                                            // Without a record or without users null is published;
                                            // the next change of any of the three inputs runs this
                                            // again.
                                            if (!data || !data->customer || !users)
                                                return nullptr;
                                            if (auto found = customersrules::customerById(list, data->customer->id)) {
                                                // The groups are replaced on a copy, so the customer
                                                // in the list keeps its own. When the list has no
                                                // such customer, the record keeps the one it already
                                                // has.
                                                auto shown = std::make_shared<UICustomer>(*found);
                                                shown->locationGroups.clear();
                                                for (auto& g : found->posGroups())
                                                    shown->locationGroups.push_back(std::make_shared<LocationGroup>(std::move(g)));
                                                // This changes the loaded record itself. The id
                                                // stays the same, so a later run finds the customer
                                                // again.
                                                data->customer = shown;
                                            }
                                            // An invoice whose voiding user is not in the map
                                            // keeps its name field as it is.
                                            for (const auto& invoice : data->invoices)
                                                if (invoice->voidedBy)
                                                    if (const auto* user = users->find(*invoice->voidedBy))
                                                        invoice->voidedByName = qs((*user)->name());
                                            return data;
                                        })
                          .listen([this](const SharedBalanceData& data) { customerBalanceData_.add(data); });
    // An id added to currentCustomerId_ starts the load here, which is why the methods below set
    // the id and do not call loadBalanceData() themselves.
    subscriptions_ += currentCustomerId_.stream().listen([this](const std::optional<int>& id) { loadBalanceData(id); });
}

CustomersBloc::~CustomersBloc() = default;

// Collects the parts of one customer's balance in a chain of requests and publishes them as one
// record in loadedBalanceData_, which the combiner in the constructor completes. No id means no
// record.
void CustomersBloc::loadBalanceData(std::optional<int> customerId) const
{
    if (!customerId) {
        loadedBalanceData_.add(nullptr);
        return;
    }
    const int id = *customerId;
    // The callbacks hold copies of the backend and the subjects instead of this, so a late answer
    // does not reach through the bloc's pointer.
    auto b = backend_;
    // These functions may be unset; then nothing is requested.
    if (!b.loadInvoices || !b.loadPayments || !b.loadCreditMemos || !b.getCustomers)
        return;
    auto current = currentCustomerId_;
    auto loaded = loadedBalanceData_;
    // Each call waits for the one before it; a load for a customer no longer selected
    // publishes nothing.
    b.loadInvoices({id}).then([b, id, current, loaded](const std::optional<IdMap<delivery::Invoice>>& invoices) {
        // Goes on even when the invoices failed; the missing parts are tested together in the last
        // step.
        b.loadPayments(id).then([b, id, current, loaded, invoices](const std::optional<IdMap<delivery::Payment>>& payments) {
            b.loadCreditMemos(id).then([b, id, current, loaded, invoices,
                                        payments](const std::optional<IdMap<delivery::CreditMemo>>& memos) {
                b.getCustomers({id}).then([id, current, loaded, invoices, payments,
                                           memos](const std::optional<IdMap<customers::Customer>>& customers) {
                    // Example: 7 is chosen, then 9 before the answers for 7 are in. The last
                    // callback for 7 finds 9 here and leaves the record alone.
                    if (current.valueOr(std::nullopt) != id)
                        return;
                    // One missing part drops the whole record, so no partly loaded balance is
                    // published.
                    if (!invoices || !payments || !memos || !customers) {
                        loaded.add(nullptr);
                        return;
                    }
                    try {
                        auto data = std::make_shared<CustomerBalanceData>();
                        // Carries just the id, by which the combiner in the constructor finds the
                        // full customer in the list. The answer of getCustomers() is tested for
                        // success, but its content is not read.
                        data->customer = std::make_shared<UICustomer>();
                        data->customer->id = id;
                        for (const auto& [k, v] : *invoices)
                            data->invoices.push_back(std::make_shared<UIInvoice>(UIInvoice::fromGrpc(*v)));
                        for (const auto& [k, v] : *payments)
                            data->payments.push_back(std::make_shared<UIPayment>(UIPayment::fromGrpc(*v)));
                        for (const auto& [k, v] : *memos)
                            data->creditMemos.push_back(std::make_shared<UICreditMemo>(UICreditMemo::fromGrpc(*v)));
                        data->type = BalanceDataType::invoice;
                        // Still inside the try: a record that fails to convert is logged and not
                        // published.
                        loaded.add(data);
                    } catch (const std::exception& e) {
                        consolePrint(QStringLiteral("_customerBalanceData ") + QString::fromUtf8(e.what()));
                    }
                });
            });
        });
    });
}

rx::Stream<UILocationList> CustomersBloc::customerLocations() const
{
    return customersById_.stream().map(
        [](const SharedIdMap<customers::Customer>& map) { return customersrules::customerLocationsById(mapOf(map)).values(); });
}

rx::Stream<std::optional<UICommissionSubsidyList>> CustomersBloc::selectedCustomerCommissions() const
{
    // The rules are only tested for presence: until they arrive the result is none, and a change
    // of them runs this again. The commissions themselves are taken from the customers in the
    // list.
    return rx::combineLatest(customerList_.stream(), currentCustomerId_.stream(), commissionsSubsidiesById_.stream(),
                             [](const UICustomerList& list, const std::optional<int>& id,
                                const std::shared_ptr<const OrderedMap<int, std::shared_ptr<UICommissionSubsidy>>>& rules)
                                 -> std::optional<UICommissionSubsidyList> {
                                 if (!id || !rules)
                                     return std::nullopt;
                                 return customersrules::customerCommissions(list, *id);
                             });
}

std::shared_ptr<UICustomer> CustomersBloc::getUICustomerById(int id) const
{
    // value() needs a first list; before that, every id counts as not found.
    if (!customerList_.hasValue())
        return nullptr;
    return customersrules::customerById(customerList_.value(), id);
}

void CustomersBloc::selectCurrentCustomerId(int customerId) const
{
    // Emptied before the id changes, so the view no longer holds the former customer's balance
    // when the new load starts.
    customerBalanceData_.add(nullptr);
    currentCustomerId_.add(customerId);
}

rx::Stream<CustomerTagsByCategory> CustomersBloc::allTags() const
{
    return rx::combineLatest(customerTagCategories_.stream(), customerToEdit_.stream(),
                             [](const std::vector<accounts::Tag>& tags, const std::shared_ptr<UICustomer>& edited) {
                                 return customersrules::allTags(tags, edited.get());
                             });
}

rx::Stream<std::vector<LocationGroup>> CustomersBloc::editedCustomerPosGroups() const
{
    // With no customer in the form the stream gives an empty list, not a missing value.
    return customerToEdit_.stream().map([](const std::shared_ptr<UICustomer>& c) {
        return c ? c->posGroups() : std::vector<LocationGroup>();
    });
}

void CustomersBloc::selectCustomerToEdit(const std::shared_ptr<UICustomer>& customer) const
{
    if (!customer) {
        customerToEdit_.add(nullptr);
        return;
    }
    // The form gets an object of its own, so changeCustomer() does not assign to the fields of the
    // customer passed in.
    customerToEdit_.add(std::make_shared<UICustomer>(customersrules::editCopy(*customer)));
    locationErrors_.add(std::nullopt);
}

void CustomersBloc::createCustomerToEdit() const
{
    customerToEdit_.add(std::make_shared<UICustomer>());
    customerErrors_.add(std::nullopt);
}

void CustomersBloc::selectLocationToEdit(const std::optional<customers::Location>& location, std::optional<int> groupIndex) const
{
    // Remembered for saveLocation() and uploadLocation(), which hand it to putLocation() along
    // with the location.
    editedGroupIndex_ = groupIndex;
    if (!location) {
        auto fresh = std::make_shared<customers::Location>();
        // Asking for the mutable part creates it, so a new location has contacts even if no
        // contact field is ever filled.
        fresh->mutable_contacts();
        selectedLocation_.add(fresh);
    } else {
        // A copy: typing in the form does not reach the customer until the location is put into
        // it.
        selectedLocation_.add(std::make_shared<customers::Location>(*location));
    }
    locationErrors_.add(std::nullopt);
}

// Common path of the methods that change one customer field. The change runs at once on the edited
// object, which is then added again: the pointer is the same, but the new event tells listeners to
// read it again. Errors shown for the old content are cleared. Without an edited customer the
// change is not called at all.
void CustomersBloc::changeCustomer(const std::function<void(UICustomer&)>& change) const
{
    const auto c = customerToEdit_.valueOr(nullptr);
    if (!c)
        return;
    change(*c);
    customerToEdit_.add(c);
    customerErrors_.add(std::nullopt);
}

// The same steps as changeCustomer(), for the location in the form and its errors.
void CustomersBloc::changeLocation(const std::function<void(customers::Location&)>& change) const
{
    const auto l = selectedLocation_.valueOr(nullptr);
    if (!l)
        return;
    change(*l);
    selectedLocation_.add(l);
    locationErrors_.add(std::nullopt);
}

// Generates one method for each text field. v can be captured by reference because
// changeCustomer() runs the lambda before it returns. The second argument must name a member of
// UICustomer that takes a QString.
#define OLP_CUSTOMER_SETTER(name, field)                                                                                  \
    void CustomersBloc::name(const QString& v) const                                                                      \
    {                                                                                                                     \
        changeCustomer([&v](UICustomer& c) { c.field = v; });                                                             \
    }
OLP_CUSTOMER_SETTER(changeCustomerTitle, title)
OLP_CUSTOMER_SETTER(changeCustomerCode, code)
OLP_CUSTOMER_SETTER(changeCustomerPhoneNumber, phoneNumber)
OLP_CUSTOMER_SETTER(changeCustomerContactName, contactName)
OLP_CUSTOMER_SETTER(changeCustomerWeb, web)
OLP_CUSTOMER_SETTER(changeCustomerAddress1, address1)
OLP_CUSTOMER_SETTER(changeCustomerAddress2, address2)
OLP_CUSTOMER_SETTER(changeCustomerAddress3, address3)
OLP_CUSTOMER_SETTER(changeCustomerCity, city)
OLP_CUSTOMER_SETTER(changeCustomerProvince, province)
OLP_CUSTOMER_SETTER(changeCustomerState, state)
OLP_CUSTOMER_SETTER(changeCustomerZip, zipCode)
OLP_CUSTOMER_SETTER(changeCustomerPaymentPeriod, paymentPeriod)
#undef OLP_CUSTOMER_SETTER

void CustomersBloc::changeCustomerPaymentType(enums::PaymentType v) const
{
    changeCustomer([v](UICustomer& c) { c.paymentType = v; });
}

void CustomersBloc::changeCustomerTags(const TagMap& tags) const
{
    changeCustomer([&tags](UICustomer& c) { c.tags = tags; });
}

void CustomersBloc::changeCustomerEmail(const QString& v, int position) const
{
    changeCustomer([&v, position](UICustomer& c) { customersrules::setEntry(c.emails, v, position); });
}

void CustomersBloc::addCustomerEmail() const
{
    // The empty entry goes to the end: with two addresses already there it gets position 2.
    changeCustomer([](UICustomer& c) { c.emails << QString(); });
}

// As for the customer, but through the setters of the protobuf message, with the text passed
// through ss(). The undef after the list ends the macro's use there.
#define OLP_LOCATION_SETTER(name, setter)                                                                                 \
    void CustomersBloc::name(const QString& v) const                                                                      \
    {                                                                                                                     \
        changeLocation([&v](customers::Location& l) { l.setter(ss(v)); });                                                \
    }
OLP_LOCATION_SETTER(changeLocationTitle, set_title)
OLP_LOCATION_SETTER(changeLocationCode, set_code)
OLP_LOCATION_SETTER(changeLocationDescription, set_description)
OLP_LOCATION_SETTER(changeLocationAddress, set_address)
OLP_LOCATION_SETTER(changeLocationCity, set_city)
OLP_LOCATION_SETTER(changeLocationState, set_state)
OLP_LOCATION_SETTER(changeLocationZip, set_zip)
OLP_LOCATION_SETTER(changeLocationPoBox, set_po_box)
#undef OLP_LOCATION_SETTER

void CustomersBloc::changeLocationContactName(const QString& v) const
{
    // mutable_contacts() creates the contacts when they are missing, so no test is needed first.
    changeLocation([&v](customers::Location& l) { l.mutable_contacts()->set_name(ss(v)); });
}

void CustomersBloc::changeLocationContactEmail(const QString& v) const
{
    changeLocation([&v](customers::Location& l) { l.mutable_contacts()->set_email(ss(v)); });
}

void CustomersBloc::changeLocationContactPhone(const QString& v, int position) const
{
    changeLocation([&v, position](customers::Location& l) {
        auto* phones = l.mutable_contacts()->mutable_phones();
        // With two phones, position 1 replaces the second; position 2, or any other outside the
        // list, adds a third.
        if (position >= 0 && position < phones->size())
            *phones->Mutable(position) = ss(v);
        else
            phones->Add(ss(v));
    });
}

void CustomersBloc::addLocationPhone() const
{
    changeLocation([](customers::Location& l) { l.mutable_contacts()->add_phones(); });
}

bool CustomersBloc::validateCustomer() const
{
    const auto c = customerToEdit_.valueOr(nullptr);
    // No customer in the form counts as a wrong title and a wrong code, so the check fails in the
    // ordinary way.
    const auto errors = c ? customersrules::validateCustomer(*c)
                          : std::vector<CustomerErrors>{CustomerErrors::wrongTitle, CustomerErrors::wrongCode};
    // A valid form publishes nothing here; earlier errors are cleared by changeCustomer() on an
    // edit.
    if (!errors.empty())
        customerErrors_.add(errors);
    return errors.empty();
}

bool CustomersBloc::saveLocation(bool isNew) const
{
    const auto location = selectedLocation_.valueOr(nullptr);
    const auto customer = customerToEdit_.valueOr(nullptr);
    // Both pointers are used below without a test, so validateLocation() has to return an error
    // when the location is null or there is no customer.
    const auto errors = customersrules::validateLocation(location.get(), customer != nullptr);
    if (!errors.empty()) {
        locationErrors_.add(errors);
        return false;
    }
    if (isNew) {
        // The group gets its own copy of the location and starts without points of sale.
        customer->addLocationGroup(std::make_shared<LocationGroup>(*location, std::vector<std::shared_ptr<UIPos>>{}));
        // Saving it again now changes this group, not another new one.
        editedGroupIndex_ = static_cast<int>(customer->locationGroups.size()) - 1;
    } else {
        customersrules::putLocation(*customer, *location, editedGroupIndex_);
    }
    // The customer was changed in place, so it is added again to inform the listeners. Nothing has
    // been sent to the backend yet.
    customerToEdit_.add(customer);
    return true;
}

void CustomersBloc::afterWrite(int customerId) const
{
    // Same order as in selectCurrentCustomerId(): the balance is emptied first, then the id is set
    // to start a fresh load.
    customerBalanceData_.add(nullptr);
    currentCustomerId_.add(customerId);
}

rx::Future<UpsertResponse<std::vector<customers::Customer>>> CustomersBloc::uploadCustomer() const
{
    using Response = UpsertResponse<std::vector<customers::Customer>>;
    const auto c = customerToEdit_.valueOr(nullptr);
    // Answers at once with a failed response, so callers can treat it like a refused write.
    if (!c || !backend_.upsertCustomers)
        return rx::Future<Response>::ready(Response::failed(QStringLiteral("No customer to save")));
    // Taken now, because the form may hold another customer by the time the answer comes.
    const int id = c->id;
    auto current = currentCustomerId_;
    auto balance = customerBalanceData_;
    return backend_.upsertCustomers({c->toGrpc()}).map([id, current, balance](const Response& r) {
        // Runs for a refused write too: r.success is not read here, and the response is handed on
        // unchanged.
        balance.add(nullptr);
        current.add(id);
        return r;
    });
}

rx::Future<bool> CustomersBloc::uploadLocation() const
{
    const auto c = customerToEdit_.valueOr(nullptr);
    const auto l = selectedLocation_.valueOr(nullptr);
    if (!c || !l)
        return rx::Future<bool>::ready(false);
    // Gathered in a separate vector first and then swapped in whole. After that editedGroupIndex_
    // counts in the groups from posGroups(), the same ones editedCustomerPosGroups() publishes.
    std::vector<std::shared_ptr<LocationGroup>> groups;
    for (auto& g : c->posGroups())
        groups.push_back(std::make_shared<LocationGroup>(std::move(g)));
    c->locationGroups = std::move(groups);
    customersrules::putLocation(*c, *l, editedGroupIndex_);
    // The location travels inside its customer, so the whole customer is sent and only its success
    // is reported.
    return uploadCustomer().map([](const UpsertResponse<std::vector<customers::Customer>>& r) { return r.success; });
}

rx::Future<rx::Unit> CustomersBloc::archiveCustomer(const UICustomer& customer) const
{
    // The id is copied because the callbacks may run after the passed customer is gone.
    const int id = customer.id;
    auto b = backend_;
    auto current = currentCustomerId_;
    auto balance = customerBalanceData_;
    rx::Promise<rx::Unit> done;
    // The last step on every path. The balance is emptied and the id set before the future
    // resolves, so code waiting on it runs after both.
    auto finish = [id, current, balance, done]() {
        balance.add(nullptr);
        current.add(id);
        done.resolve(rx::Unit{});
    };
    // The reloads run whatever the archive answered, each after the one before.
    auto reload = [b, finish]() {
        auto customers = [b, finish]() { b.loadCustomers().then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); }); };
        // Success and error both lead on, here and in the reload of the customers, so one failed
        // step does not leave the caller waiting. The order is archive, locations, customers,
        // finish; the returned future resolves without telling whether a step failed.
        b.loadSkuLocations().then([customers](const rx::Unit&) { customers(); }, [customers](const rx::Error&) { customers(); });
    };
    b.archiveCustomers({id}).then([reload](const UpsertResponse<NoData>&) { reload(); }, [reload](const rx::Error&) { reload(); });
    return done.future();
}

} // namespace olp
