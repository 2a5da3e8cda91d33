/*
 * Adds chosen tag values to records and sends the changed records in one backend call per request.
 * The five upsert methods share a shape: build protobuf messages with merged tags, give up with
 * false when there is nothing to send or no backend function, otherwise hand the call to
 * assignmentWrite. That helper raises the saving flag, starts the write and turns its outcome into
 * a plain bool. Its callbacks hold this, so the object has to outlive a pending write.
 */
#include "blocs/settings/TagAssignmentState.h"

#include "blocs/settings/TagRules.h"
#include "clients/calls/CallFrame.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

TagAssignmentState::TagAssignmentState(TagAssignmentBackend backend) : backend_(std::move(backend)) {}

void TagAssignmentState::setSaving(bool on)
{
    if (backend_.setSaving)
        backend_.setSaving(on);
}

// A rejected write is logged with errorText in front and then resolves to false, so callers get a
// bool and need no error handler of their own. A write that merely answers false is passed on
// without a log line.
rx::Future<bool> TagAssignmentState::assignmentWrite(const QString& errorText, const std::function<rx::Future<bool>()>& write)
{
    setSaving(true);
    rx::Promise<bool> done;
    write().then(
        [this, done](bool ok) {
            // The flag drops before the result is resolved, so whoever waits on the future finds
            // saving already over.
            setSaving(false);
            done.resolve(ok);
        },
        [this, done, errorText](const rx::Error& e) {
            consolePrint(errorText + frame::failureText(e));
            setSaving(false);
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> TagAssignmentState::upsertProductTags(const ChosenTags& chosen, const UIProductList& products)
{
    std::vector<products::Product> sent;
    for (const auto& p : products)
        if (p) {
            UIProduct copy = *p;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    // Checked before assignmentWrite, so a request with nothing to send never touches the saving
    // flag.
    if (chosen.empty() || sent.empty() || !backend_.upsertProducts)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting products tags(settings): "_s, [this, sent]() { return backend_.upsertProducts(sent); });
}

rx::Future<bool> TagAssignmentState::upsertProductFamilyTags(const ChosenTags& chosen, const std::vector<products::ProductFamily>& families)
{
    std::vector<products::ProductFamily> sent;
    // Taken by value: the loop rewrites the tags of its own copy and then moves it into the list.
    for (auto family : families) {
        TagMap tags = foldTags(family.tags());
        tagrules::assignTags(tags, chosen);
        // The merged set already contains the family's old values, so the field is emptied before
        // the set is written back.
        family.clear_tags();
        expandTags(tags, family.mutable_tags());
        sent.push_back(std::move(family));
    }
    if (chosen.empty() || sent.empty() || !backend_.upsertProductFamilies)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting product family tags(settings): "_s,
                           [this, sent]() { return backend_.upsertProductFamilies(sent); });
}

rx::Future<bool> TagAssignmentState::upsertPOSTags(const ChosenTags& chosen, const UIPosList& poses)
{
    std::vector<locations::PointOfSale> sent;
    // Null entries are skipped; a list holding nothing else leaves sent empty and the result is
    // false.
    for (const auto& p : poses)
        if (p) {
            UIPos copy = *p;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    if (chosen.empty() || sent.empty() || !backend_.upsertPoses)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting pos tags(settings): "_s, [this, sent]() { return backend_.upsertPoses(sent); });
}

rx::Future<bool> TagAssignmentState::upsertCustomerTags(const ChosenTags& chosen, const UICustomerList& customers)
{
    std::vector<customers::Customer> sent;
    for (const auto& c : customers)
        if (c) {
            UICustomer copy = *c;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    if (chosen.empty() || sent.empty() || !backend_.upsertCustomers)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting customers tags(settings): "_s, [this, sent]() { return backend_.upsertCustomers(sent); });
}

rx::Future<bool> TagAssignmentState::upsertRouteTags(const ChosenTags& chosen, const UIRouteList& routes)
{
    std::vector<routes::Route> sent;
    for (const auto& r : routes)
        if (r) {
            UIRoute copy = *r;
            tagrules::assignTags(copy.tags, chosen);
            // This message, built from the view, is what goes out when the route has no id, the
            // backend offers no lookup, or the lookup does not know the route.
            routes::Route message = copy.toGrpc();
            // The write replaces the whole route: it goes out as stored, with the new tags, so
            // a truck or warehouse the route's view did not find and its active flag stay.
            if (copy.id && backend_.storedRoute)
                if (auto stored = backend_.storedRoute(*copy.id)) {
                    *stored->mutable_tags() = message.tags();
                    // The merged tags were copied into the stored route just above, so they
                    // survive this replacement of the message.
                    message = std::move(*stored);
                }
            sent.push_back(std::move(message));
        }
    if (chosen.empty() || sent.empty() || !backend_.updateRoutes)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting routes tags(settings): "_s, [this, sent]() { return backend_.updateRoutes(sent); });
}

} // namespace olp
