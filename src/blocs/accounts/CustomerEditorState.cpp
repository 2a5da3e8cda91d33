/*
 * Keeps one customer and one location under edit and sends them to the backend only on upload or
 * archive. Selecting or creating fills the two subjects, and each setter then changes the held
 * object, publishes it again and clears its errors. A saved location is first written into the
 * edited customer, at the group index remembered when it was selected; uploading then sends that
 * whole customer. Backend answers may arrive after the editor is gone, so callbacks check a guard
 * before they touch it.
 */
#include "blocs/accounts/CustomerEditorState.h"

#include "models/ProtoStrings.h"
#include "models/UIPos.h"

namespace olp {

CustomerEditorState::CustomerEditorState(CustomerEditorBackend backend) : backend_(std::move(backend)) {}

rx::Stream<CustomerTagsByCategory> CustomerEditorState::allTags() const
{
    return rx::combineLatest(backend_.customerTagCategories.stream(), customerToEdit_.stream(),
                             [](const std::vector<accounts::Tag>& tags, const std::shared_ptr<UICustomer>& edited) {
                                 return customersrules::allTags(tags, edited.get());
                             });
}

rx::Stream<std::vector<LocationGroup>> CustomerEditorState::editedCustomerPosGroups() const
{
    return customerToEdit_.stream().map([](const std::shared_ptr<UICustomer>& c) {
        return c ? c->posGroups() : std::vector<LocationGroup>();
    });
}

void CustomerEditorState::selectCustomerToEdit(const std::shared_ptr<UICustomer>& customer)
{
    if (!customer) {
        customerToEdit_.add(nullptr);
        return;
    }
    // Setters change this new object and not the one passed in, so selecting the customer again
    // starts over from the caller's values.
    customerToEdit_.add(std::make_shared<UICustomer>(customersrules::editCopy(*customer)));
    locationErrors_.add(std::nullopt);
}

void CustomerEditorState::createCustomerToEdit()
{
    customerToEdit_.add(std::make_shared<UICustomer>());
    customerErrors_.add(std::nullopt);
}

void CustomerEditorState::selectLocationToEdit(const std::optional<customers::Location>& location, std::optional<int> groupIndex)
{
    // Remembered for a new location too, because saveLocation and uploadLocation later hand it to
    // putLocation to say which group is being written.
    editedGroupIndex_ = groupIndex;
    if (!location) {
        auto fresh = std::make_shared<customers::Location>();
        // Creates the contacts message, so a new location has one from the start even if no
        // contact is typed.
        fresh->mutable_contacts();
        selectedLocation_.add(fresh);
    } else {
        selectedLocation_.add(std::make_shared<customers::Location>(*location));
    }
    locationErrors_.add(std::nullopt);
}

// Customer setters go through here. The change runs before the call returns, which lets them
// capture their arguments by reference; keeping it for later would leave those references
// dangling.
void CustomerEditorState::changeCustomer(const std::function<void(UICustomer&)>& change)
{
    const auto c = customerToEdit_.valueOr(nullptr);
    if (!c)
        return;
    change(*c);
    customerToEdit_.add(c);
    customerErrors_.add(std::nullopt);
}

void CustomerEditorState::changeLocation(const std::function<void(customers::Location&)>& change)
{
    const auto l = selectedLocation_.valueOr(nullptr);
    if (!l)
        return;
    change(*l);
    selectedLocation_.add(l);
    locationErrors_.add(std::nullopt);
}

// Writes one setter per text field: name is the method, field the UICustomer member it assigns.
// Fields that need more than a plain assignment have their own methods below.
#define OLP_CUSTOMER_SETTER(name, field)                                                                                  \
    void CustomerEditorState::name(const QString& v)                                                                      \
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

void CustomerEditorState::changeCustomerPaymentType(enums::PaymentType v)
{
    changeCustomer([v](UICustomer& c) { c.paymentType = v; });
}

void CustomerEditorState::changeCustomerTags(const TagMap& tags)
{
    changeCustomer([&tags](UICustomer& c) { c.tags = tags; });
}

void CustomerEditorState::changeCustomerEmail(const QString& v, int position)
{
    changeCustomer([&v, position](UICustomer& c) { customersrules::setEntry(c.emails, v, position); });
}

void CustomerEditorState::addCustomerEmail()
{
    changeCustomer([](UICustomer& c) { c.emails << QString(); });
}

// The same for locations, except that the value goes through a protobuf setter and ss converts the
// text for it.
#define OLP_LOCATION_SETTER(name, setter)                                                                                 \
    void CustomerEditorState::name(const QString& v)                                                                      \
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

void CustomerEditorState::changeLocationContactName(const QString& v)
{
    changeLocation([&v](customers::Location& l) { l.mutable_contacts()->set_name(ss(v)); });
}

void CustomerEditorState::changeLocationContactEmail(const QString& v)
{
    changeLocation([&v](customers::Location& l) { l.mutable_contacts()->set_email(ss(v)); });
}

void CustomerEditorState::changeLocationContactPhone(const QString& v, int position)
{
    // A position inside the list replaces that phone; any other appends. With two phones, position
    // 1 overwrites the second, while 2 or -1 adds a third.
    changeLocation([&v, position](customers::Location& l) {
        auto* phones = l.mutable_contacts()->mutable_phones();
        if (position >= 0 && position < phones->size())
            *phones->Mutable(position) = ss(v);
        else
            phones->Add(ss(v));
    });
}

void CustomerEditorState::addLocationPhone()
{
    changeLocation([](customers::Location& l) { l.mutable_contacts()->add_phones(); });
}

bool CustomerEditorState::validateCustomer()
{
    const auto c = customerToEdit_.valueOr(nullptr);
    // Having no customer counts as both title and code being wrong. Errors are published only when
    // there are some; a passing check leaves the subject alone, as changeCustomer has already
    // cleared it on the last edit.
    const auto errors = c ? customersrules::validateCustomer(*c)
                          : std::vector<CustomerErrors>{CustomerErrors::wrongTitle, CustomerErrors::wrongCode};
    if (!errors.empty())
        customerErrors_.add(errors);
    return errors.empty();
}

bool CustomerEditorState::saveLocation(bool isNew)
{
    const auto location = selectedLocation_.valueOr(nullptr);
    const auto customer = customerToEdit_.valueOr(nullptr);
    // The code below dereferences both pointers, so it relies on validateLocation reporting an
    // error when either the location or the customer is missing.
    const auto errors = customersrules::validateLocation(location.get(), customer != nullptr);
    if (!errors.empty()) {
        locationErrors_.add(errors);
        return false;
    }
    // A new location becomes a group without points of sale, and the index is taken from the last
    // place: two groups before make three, so index 2. This holds only while addLocationGroup
    // appends. Nothing is sent to the backend here.
    if (isNew) {
        customer->addLocationGroup(std::make_shared<LocationGroup>(*location, std::vector<std::shared_ptr<UIPos>>{}));
        // Saving it again now changes this group, not another new one.
        editedGroupIndex_ = static_cast<int>(customer->locationGroups.size()) - 1;
    } else {
        customersrules::putLocation(*customer, *location, editedGroupIndex_);
    }
    customerToEdit_.add(customer);
    return true;
}

rx::Future<UpsertResponse<std::vector<customers::Customer>>> CustomerEditorState::uploadCustomer()
{
    using Response = UpsertResponse<std::vector<customers::Customer>>;
    const auto c = customerToEdit_.valueOr(nullptr);
    if (!c || !backend_.upsertCustomers)
        return rx::Future<Response>::ready(Response::failed(QStringLiteral("No customer to save")));
    const int id = c->id;
    const auto self = guard_.watch(this);
    // The customer is selected again after a failed answer as well as a good one. If the editor is
    // gone that step is skipped, but the caller still gets the response.
    return backend_.upsertCustomers({c->toGrpc()}).map([id, self](const Response& r) {
        if (self && self->backend_.selectCustomer)
            self->backend_.selectCustomer(id);
        return r;
    });
}

rx::Future<bool> CustomerEditorState::uploadLocation()
{
    const auto c = customerToEdit_.valueOr(nullptr);
    const auto l = selectedLocation_.valueOr(nullptr);
    if (!c || !l)
        return rx::Future<bool>::ready(false);
    // The groups are rebuilt from posGroups(), the list that editedCustomerPosGroups streams,
    // before putLocation applies the index; swapping the two steps could write to a different
    // group.
    std::vector<std::shared_ptr<LocationGroup>> groups;
    for (auto& g : c->posGroups())
        groups.push_back(std::make_shared<LocationGroup>(std::move(g)));
    c->locationGroups = std::move(groups);
    customersrules::putLocation(*c, *l, editedGroupIndex_);
    return uploadCustomer().map([](const UpsertResponse<std::vector<customers::Customer>>& r) { return r.success; });
}

rx::Future<rx::Unit> CustomerEditorState::archiveCustomer(const UICustomer& customer)
{
    const int id = customer.id;
    // The reloads use their own copy of the backend, so they run to the end even if the editor is
    // destroyed meanwhile; only the selection in finish needs it alive.
    auto b = backend_;
    const auto self = guard_.watch(this);
    rx::Promise<rx::Unit> done;
    auto finish = [id, self, done]() {
        if (self && self->backend_.selectCustomer)
            self->backend_.selectCustomer(id);
        done.resolve(rx::Unit{});
    };
    // The reloads run whatever the archive answered, each after the one before.
    auto reload = [b, finish]() {
        auto customers = [b, finish]() { b.loadCustomers().then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); }); };
        b.loadSkuLocations().then([customers](const rx::Unit&) { customers(); }, [customers](const rx::Error&) { customers(); });
    };
    // The order is archive, locations, customers, selection, then done. Errors take the same path
    // as answers, so the future completes but doesn't tell whether the archive succeeded.
    b.archiveCustomers({id}).then([reload](const UpsertResponse<NoData>&) { reload(); }, [reload](const rx::Error&) { reload(); });
    return done.future();
}

// Sends the archive request and drops its answer: no reload or selection follows, unlike
// archiveCustomer.
void CustomerEditorState::archiveEditedCustomer()
{
    const auto edited = customerToEdit_.valueOr(nullptr);
    // A customer never saved (id 0) has nothing to archive.
    if (!edited || edited->id == 0)
        return;
    (void)backend_.archiveCustomers({edited->id});
}

} // namespace olp
