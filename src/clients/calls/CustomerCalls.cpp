/*
 * Loads, saves and archives customers through the customers service and keeps the shared customer
 * cache in step with the replies. A full load hands its map to the cache, a load by ids merges
 * into it, and a save starts a full load before it reports success. Archiving does not touch the
 * cache. Before a save, the read records are converted field by field into the separate message
 * types that the upsert request takes.
 */
#include "clients/calls/CustomerCalls.h"

#include "clients/Ridozudo.h"
#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "clients/calls/WriteHelpers.h"
#include "customers.grpc.pb.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

rx::Future<rx::Unit> CustomerCalls::loadCustomers()
{
    // The records reach callers through the cache, not through the future, which carries only a
    // Unit.
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(customers::CustomersService, ListCustomers), customers::ListCustomersRequest(),
        [&c](auto& r, const Stopwatch& w) {
            consolePrint(u"customers downloaded: "_s + QString::number(r.customers_size()));
            // The cache is changed only in this success handler; the failure handler logs and
            // leaves the cached customers as they were.
            clientCaches().customers.add(mapById<customers::Customer>(*r.mutable_customers()));
            c.sendLog(QStringLiteral("[Network] Loaded list customers  in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            consolePrint(u"!!!!!!!!!!!! listCustomers response error: "_s + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded list customers (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<std::optional<IdMap<customers::Customer>>> CustomerCalls::getCustomers(const std::vector<int>& customerIds)
{
    using Result = std::optional<IdMap<customers::Customer>>;
    customers::GetCustomersRequest request;
    // The ids are passed on as given, duplicates and an empty list included. The result is keyed
    // by customer id, so a caller has to look up each id and not rely on the order or number it
    // asked for.
    request.mutable_ids()->Add(customerIds.begin(), customerIds.end());
    return frame::run<Result>(
        OLP_RPC(customers::CustomersService, GetCustomers), std::move(request),
        [](customers::GetCustomersResponse& r, const Stopwatch& w) -> Result {
            consolePrint(u"customers downloaded: "_s + QString::number(r.customers_size()));
            auto fetched = mapById<customers::Customer>(*r.mutable_customers());
            // Merging keeps the cached customers that were not asked for; handing the fetched map
            // to the cache as loadCustomers does would make a partial load look like the full
            // list.
            mergeInto(clientCaches().customers, *fetched);
            frame::log(frame::timed(u"[Network] loadCustomer in "_s, w));
            return *fetched;
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            consolePrint(u"!!!!!!!!!!!! loadCustomer response error: "_s + e.toString());
            frame::failRead(u"[Network] loadCustomer ("_s, e, u" in "_s, w);
            return std::nullopt;
        });
}

customers::UpsertLocation CustomerCalls::upsertLocationOf(const customers::Location& l)
{
    // Location and UpsertLocation are separate message types, so every field is copied by name. A
    // field added to both messages has to be added here too, or a save will leave it out without
    // any error.
    customers::UpsertLocation u;
    u.set_id(l.id());
    u.set_title(l.title());
    u.set_code(l.code());
    u.set_lat(l.lat());
    u.set_lon(l.lon());
    u.set_state(l.state());
    u.set_city(l.city());
    u.set_address(l.address());
    u.set_description(l.description());
    u.set_zip(l.zip());
    u.set_po_box(l.po_box());
    *u.mutable_contacts() = l.contacts();
    return u;
}

customers::UpsertCustomer CustomerCalls::upsertCustomerOf(const customers::Customer& c)
{
    // The whole record is converted, not just what changed, so callers should pass a complete
    // customer: a field they left unset is passed on as the default that its getter gives. As with
    // locations, a new field has to be added here by hand.
    customers::UpsertCustomer u;
    u.set_id(c.id());
    u.set_code(c.code());
    u.set_title(c.title());
    *u.mutable_emails() = c.emails();
    u.set_web(c.web());
    u.set_addr_1(c.addr_1());
    u.set_addr_2(c.addr_2());
    u.set_addr_3(c.addr_3());
    u.set_city(c.city());
    u.set_state(c.state());
    u.set_province(c.province());
    u.set_zip(c.zip());
    u.set_contact_name(c.contact_name());
    u.set_phone_number(c.phone_number());
    *u.mutable_tags() = c.tags();
    // The customer's locations travel inside the same request, in their existing order, so one
    // save covers both.
    for (const auto& l : c.locations())
        *u.add_locations() = upsertLocationOf(l);
    *u.mutable_payment_method() = c.payment_method();
    *u.mutable_payment_period() = c.payment_period();
    return u;
}

rx::Future<UpsertResponse<std::vector<customers::Customer>>> CustomerCalls::upsertCustomers(const std::vector<customers::Customer>& list)
{
    using Result = UpsertResponse<std::vector<customers::Customer>>;
    // Static, so that the failure handler can use it without capturing it; it is built once, on
    // the first save.
    static const frame::FailureSteps failure{.prefix = u"Error updating customer: "_s, .logHead = u"[Network] Loaded updating customer ("_s};
    return frame::write<Result>(
        OLP_RPC(customers::CustomersService, UpsertCustomerLocations),
        [&list]() {
            consolePrint(u"Customers upsert"_s);
            customers::UpsertCustomerLocationsRequest request;
            for (const auto& c : list)
                *request.add_customers() = upsertCustomerOf(c);
            return request;
        },
        [](customers::UpsertCustomerLocationsResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // The reply is only a reference here and the reload finishes later, so the saved
            // customers are moved into shared storage that the continuation owns. The status text
            // below is taken out early for the same reason.
            auto saved = std::make_shared<std::vector<customers::Customer>>(frame::takeAll(*r.mutable_customers()));
            const QString status = proto::debugText(r.status());
            // A failed reload is only logged by the load; the save still succeeded.
            return ridozudo().loadCustomers().map([saved, status, watch = Stopwatch(w), &flag](const rx::Unit&) {
                // Lowered only after the reload, so the upload still counts as running until the
                // fresh customers have been requested and answered.
                flag.lower();
                frame::log(frame::timed(u"[Network] Loaded updating customer ("_s + status + u") in "_s, watch));
                // The result holds the customers from the save reply, not from the reloaded cache,
                // so it is complete even when the reload failed.
                return Result::ok(*saved);
            });
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(failure, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> CustomerCalls::archiveCustomers(const std::vector<int>& customerIds)
{
    customers::ArchiveCustomersRequest request;
    request.mutable_ids()->Add(customerIds.begin(), customerIds.end());
    // The frame's archive helper deals with both outcomes, so there are no handlers here; the last
    // argument is the word that names the records.
    return frame::archive(OLP_RPC(customers::CustomersService, ArchiveCustomers), std::move(request), u"customers"_s);
}

} // namespace olp
