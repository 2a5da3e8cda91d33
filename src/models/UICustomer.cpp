/*
 * Converts customers and their locations between protobuf messages and models, and finds out which
 * categories of a customer match a search text. Searching has two modes: one suggests categories
 * from the customer and its visible points of sale, the other looks inside the customer and hides
 * points of sale by setting their filteredOut flag. That flag lives in the UIPos objects and
 * outlasts the call. posGroups leaves flagged objects out, which affects later suggestions and
 * toString, until showAllPoses clears the flags through reset or a search inside with an empty
 * text.
 */
#include "models/UICustomer.h"

#include <algorithm>
#include <unordered_set>

#include "ProtoTime.h"
#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"

namespace olp {

namespace {

// The payment types that paymentTypeFromText can recognise. A type missing from this list reads as
// none even if the protobuf enumeration has it, so a new one has to be added here too.
const std::vector<enums::PaymentType>& paymentTypesInOrder()
{
    static const std::vector<enums::PaymentType> order = {enums::CREDIT_CARD, enums::CHECK, enums::CASH,
                                                          enums::BANK_TRANSFER, enums::WRITE_OFF};
    return order;
}

// The payment type whose name equals the text, both lower-cased.
std::optional<enums::PaymentType> paymentTypeFromText(const QString& text)
{
    // The comparison uses the enumerator's own name, underscore included: "credit_card" matches
    // CREDIT_CARD, while "credit card" with a space does not.
    const QString wanted = text.toLower();
    for (enums::PaymentType type : paymentTypesInOrder())
        if (qs(enums::PaymentType_Name(type)).toLower() == wanted)
            return type;
    return std::nullopt;
}

// The lower-cased field holds the lower-cased text (no characters removed).
bool contains(const QString& field, const QString& text)
{
    return containsIgnoringCase(field, text);
}

// The same for a UTF-8 text of a message.
bool containsUtf8(const std::string& field, const QString& text)
{
    // Pure ASCII on both sides allows the bytes to be compared in place, without creating a
    // QString for the field. The cast matters where char is signed: bytes from 0x80 up would be
    // negative and pass as ASCII.
    const bool plain = std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })
                       && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Viewing the bytes as Latin-1 is correct for ASCII only. In UTF-8 "é" takes two bytes and
    // would be seen as two characters, so other texts take the converting path below.
    if (plain)
        return QLatin1StringView(field.data(), static_cast<qsizetype>(field.size())).contains(QStringView(text), Qt::CaseInsensitive);
    return contains(qs(field), text);
}

// A template because it serves both locations and customers: any message with title() and code()
// fits. A null pointer counts as no match, which hides the point of sale in searchInside.
template <class Message>
bool locationCodeOrTitleContains(const Message* location, const QString& text)
{
    return location && (containsUtf8(location->title(), text) || containsUtf8(location->code(), text));
}

// The customer location of a point of sale, however the point of sale holds it.
template <class Holder>
auto messagePointer(const Holder& holder) -> decltype(&*holder)
{
    // Works for any holder that can be tested and dereferenced, such as an optional or a smart
    // pointer. The result points at the held object and owns nothing, so it must not outlive that
    // object.
    return holder ? &*holder : nullptr;
}

} // namespace

// searchInside matches the user's text against these labels, so rewording one changes what a
// search finds. A point of sale without a type is labelled "None" and can be searched by that
// word.
QString posTypeLabel(std::optional<PosType> type)
{
    if (!type)
        return QStringLiteral("None");
    switch (*type) {
    case PosType::delivery: return QStringLiteral("Delivery");
    case PosType::food: return QStringLiteral("Food");
    case PosType::micromarket: return QStringLiteral("Micromarket");
    case PosType::nonRevenue: return QStringLiteral("Non Revenue");
    case PosType::vending: return QStringLiteral("Vending");
    }
    return QStringLiteral("None");
}

QString LocationGroup::toString() const
{
    return ModelText(QStringLiteral("LocationGroup")).add("location", location).add("poses", poses).str();
}

// ---------------------------------------------------------------------------------------
// UICustomer
// ---------------------------------------------------------------------------------------

UICustomer UICustomer::fromGrpc(const customers::Customer& customer, std::vector<std::shared_ptr<LocationGroup>> groups)
{
    // Not a full mirror of toGrpc: the route id, active flag, balance and credit are read here,
    // but toGrpc does not write them.
    UICustomer out;
    out.id = customer.id();
    out.title = qs(customer.title());
    out.code = qs(customer.code());
    out.web = qs(customer.web());
    out.address1 = qs(customer.addr_1());
    out.address2 = qs(customer.addr_2());
    out.address3 = qs(customer.addr_3());
    out.city = qs(customer.city());
    out.state = qs(customer.state());
    out.province = qs(customer.province());
    out.zipCode = qs(customer.zip());
    out.routeId = customer.route_id();
    out.locationGroups = std::move(groups);
    out.active = customer.active();
    out.balance = centsToUnits(customer.ballance());
    out.credit = centsToUnits(customer.credit());
    // Tags are folded on reading and expanded again by toGrpc, so the two helpers must stay a
    // matching pair.
    out.tags = foldTags(customer.tags());
    out.emails.clear();
    // Trimming is used only to recognise blank entries; the address is stored as received.
    // Duplicates are found by exact comparison, so two spellings that differ in case or
    // surrounding spaces both remain, in message order.
    for (const std::string& e : customer.emails()) {
        const QString email = qs(e);
        if (!email.trimmed().isEmpty() && !out.emails.contains(email))
            out.emails << email;
    }
    out.phoneNumber = qs(customer.phone_number());
    out.contactName = qs(customer.contact_name());
    // The wrapper's presence is checked so that an absent period stays distinct from an empty one.
    // For the payment method a name that is not recognised also ends as none, and toGrpc then
    // leaves the field out.
    out.paymentPeriod = customer.has_payment_period() ? std::optional<QString>(qs(customer.payment_period().value()))
                                                      : std::nullopt;
    out.paymentType = customer.has_payment_method() ? paymentTypeFromText(qs(customer.payment_method().value()))
                                                    : std::nullopt;
    return out;
}

customers::Customer UICustomer::toGrpc() const
{
    customers::Customer out;
    out.set_id(id);
    out.set_title(ss(title));
    out.set_code(ss(code));
    out.set_web(ss(web));
    out.set_addr_1(ss(address1));
    out.set_addr_2(ss(address2));
    out.set_addr_3(ss(address3));
    out.set_city(ss(city));
    out.set_state(ss(state));
    out.set_province(ss(province));
    out.set_zip(ss(zipCode));
    expandTags(tags, out.mutable_tags());
    // Hidden points of sale do not influence the message, because posGroups keeps a group even
    // when its poses are all filtered out. Groups without a location contribute nothing.
    for (const LocationGroup& group : posGroups())
        if (group.location)
            *out.add_locations() = *group.location;
    fillRepeated(out.mutable_emails(), distinctTexts(emails));
    out.set_phone_number(ss(phoneNumber));
    out.set_contact_name(ss(contactName));
    if (paymentPeriod)
        *out.mutable_payment_period() = proto::stringValue(ss(*paymentPeriod));
    if (paymentType)
        *out.mutable_payment_method() = proto::stringValue(enums::PaymentType_Name(*paymentType));
    return out;
}

// Builds new groups, so adding or removing entries in the result leaves the customer unchanged,
// but the poses still refer to the same UIPos objects. A group with three points of sale, one of
// them filtered out, is returned with two; with all three filtered out it is returned with an
// empty list.
std::vector<LocationGroup> UICustomer::posGroups() const
{
    std::vector<LocationGroup> out;
    out.reserve(locationGroups.size());
    for (const auto& group : locationGroups) {
        if (!group)
            continue;
        LocationGroup visible(group->location, {});
        for (const auto& pos : group->poses)
            if (pos && !pos->filteredOut)
                visible.poses.push_back(pos);
        out.push_back(std::move(visible));
    }
    return out;
}

void UICustomer::updateLocationGroup(const customers::Location& location)
{
    // There is no early exit, so if several groups carry the same location id they are all
    // updated. An id that no group has changes nothing; no group is created for it.
    for (const auto& group : locationGroups)
        if (group && group->location && group->location->id() == location.id())
            group->location = location;
}

void UICustomer::addLocationGroup(std::shared_ptr<LocationGroup> group)
{
    // A null group is stored as it is; the loops in this class test for null before using a group.
    locationGroups.push_back(std::move(group));
}

void UICustomer::reset()
{
    showAllPoses();
}

// Can be const because the flag belongs to the UIPos objects reached through pointers, not to the
// customer itself. Anything else holding the same objects sees the change.
void UICustomer::showAllPoses() const
{
    for (const auto& group : locationGroups)
        if (group)
            for (const auto& pos : group->poses)
                if (pos)
                    pos->filteredOut = false;
}

QStringList UICustomer::returnCategories(const QString& text, bool searchSubItems) const
{
    // The flag selects more than the scope: true may rewrite the filteredOut flags, while false
    // leaves them untouched.
    return searchSubItems ? searchInside(text) : suggestCategories(text);
}

QStringList UICustomer::suggestCategories(const QString& text) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(title, text))
        out << QStringLiteral("Account");
    if (isContain(code, text))
        out << QStringLiteral("Account Code");
    if (isListContain(emails, text))
        out << QStringLiteral("Account Emails");
    // The four fields share one category, so a text found in both the city and a street line adds
    // "Address" once.
    if (isContain(address1, text) || isContain(city, text) || isContain(address2, text) || isContain(address3, text))
        out << QStringLiteral("Address");
    if (isContain(zipCode, text))
        out << QStringLiteral("Zip Code");
    if (isContain(web, text))
        out << QStringLiteral("Web");

    // Works on the visible points of sale, so an earlier search inside the customer narrows what
    // can be suggested from here on.
    const std::vector<LocationGroup> groups = posGroups();
    if (!groups.empty()) {
        // Holds the addresses of the rules already examined, so a rule object shared by several
        // points of sale is tested once. Identity counts, not the name: five points of sale
        // pointing at two rule objects with matching names add "Commission Group" twice.
        std::unordered_set<const void*> seen;
        for (const LocationGroup& group : groups)
            for (const auto& pos : group.poses) {
                // Despite its name, commissionSubsidyId gives access to the rule object, whose
                // name is searched below.
                const auto* rule = messagePointer(pos->commissionSubsidyId);
                if (!rule || !seen.insert(rule).second)
                    continue;
                if (isContain(rule->name, text))
                    out << QStringLiteral("Commission Group");
            }
    }
    for (const LocationGroup& group : groups) {
        if (!group.poses.empty()) {
            for (const auto& pos : group.poses)
                if (isContain(pos->code, text) || isContain(pos->title, text)) {
                    out << QStringLiteral("Point of Sales");
                    // Leaves only the loop over this group's poses, so "Point of Sales" is added
                    // at most once per group but may repeat across groups. A matching location
                    // ends the outer loop. If the first group matches by a point of sale and the
                    // second by both a point of sale and its location, the result is "Point of
                    // Sales" twice, then "Locations", and later groups are not looked at.
                    break;
                }
        }
        if (group.location
            && (isContain(qs(group.location->code()), text) || isContain(qs(group.location->title()), text))) {
            out << QStringLiteral("Locations");
            break;
        }
    }
    return out;
}

QStringList UICustomer::searchInside(const QString& text) const
{
    QStringList out;
    if (text.isEmpty()) {
        // An empty text ends the filtering: the points of sale become visible again and no
        // category is reported.
        showAllPoses();
        return out;
    }
    const bool hasGroups = !locationGroups.empty();
    // Passes a modifiable UIPos although the method is const, which is how the blocks below set
    // the flags. Null groups and null points of sale are skipped here, so the callbacks need no
    // checks.
    auto forEachPos = [this](const auto& visit) {
        for (const auto& group : locationGroups)
            if (group)
                for (const auto& pos : group->poses)
                    if (pos)
                        visit(*pos);
    };
    auto anyPos = [&forEachPos](const auto& test) {
        // The walk covers the whole list, but once a match is found the short-circuit skips the
        // remaining tests.
        bool found = false;
        forEachPos([&](const UIPos& pos) { found = found || test(pos); });
        return found;
    };

    // The blocks from here on share one scheme: a category that matches somewhere is listed, and
    // the flag of each point of sale is then assigned afresh. Since flags are assigned and not
    // combined, the last matching block decides what stays visible, so the order of the blocks
    // matters. If no block matches, the flags keep their previous values.
    if (hasGroups && anyPos([&](const UIPos& pos) { return isContain(pos.routeTitle, text); })) {
        forEachPos([&](UIPos& pos) { pos.filteredOut = !containsIgnoringCase(pos.routeTitle, text); });
        out << QStringLiteral("Route");
    }

    if (hasGroups && anyPos([&](const UIPos& pos) { return isContain(posTypeLabel(pos.posType), text); })) {
        forEachPos([&](UIPos& pos) { pos.filteredOut = !contains(posTypeLabel(pos.posType), text); });
        out << QStringLiteral("POS Type");
    }

    bool locationMatches = false;
    for (const auto& group : locationGroups) {
        // A null group or one without a location is tested as an empty text, so isContain decides
        // whether it counts as a match.
        const bool located = group && group->location;
        if (located ? isContainUtf8(group->location->code(), text) || isContainUtf8(group->location->title(), text)
                    : isContain(QString(), text)) {
            locationMatches = true;
            break;
        }
    }
    if (hasGroups && locationMatches) {
        // The category was decided from the groups' locations, but visibility depends on the
        // location held by the point of sale itself; one without a location is hidden.
        forEachPos([&](UIPos& pos) {
            pos.filteredOut = !locationCodeOrTitleContains(messagePointer(pos.customerLocation), text);
        });
        out << QStringLiteral("Location");
    }

    // The title counts only when there are groups, the code in either case. Without groups
    // forEachPos visits nothing, so "Account" is then the one category this method can return. The
    // filter looks at the customer held by each point of sale, not at this object.
    if ((hasGroups && isContain(title, text)) || isContain(code, text)) {
        forEachPos([&](UIPos& pos) {
            pos.filteredOut = !locationCodeOrTitleContains(messagePointer(pos.customer), text);
        });
        out << QStringLiteral("Account");
    }
    return out;
}

QString UICustomer::toString() const
{
    // Must be created before the fields are formatted: if printing the points of sale leads back
    // to this customer, the nested call returns a short text with the id instead of recursing
    // without end.
    const TextCycleGuard guard(this);
    if (guard.reentered())
        return shortModelText(QStringLiteral("UICustomer"), textOf(id));
    // The text shows the visible points of sale only, and leaves out credit and tags.
    return ModelText(QStringLiteral("UICustomer"))
        .add("id", id)
        .add("title", title)
        .add("code", code)
        .add("web", web)
        .add("address1", address1)
        .add("address2", address2)
        .add("address3", address3)
        .add("city", city)
        .add("state", state)
        .add("province", province)
        .add("zipCode", zipCode)
        .add("routeId", routeId)
        .add("posGroups", posGroups())
        .add("balance", balance)
        .add("active", active)
        .add("emails", emails)
        .add("phoneNumber", phoneNumber)
        .add("contactName", contactName)
        .add("paymentPeriod", paymentPeriod)
        .add("paymentType", paymentType ? qs(enums::PaymentType_Name(*paymentType)) : QStringLiteral("null"))
        .str();
}

// ---------------------------------------------------------------------------------------
// UILocation
// ---------------------------------------------------------------------------------------

UILocation UILocation::fromGrpc(const customers::Location& location, const customers::Customer& customer)
{
    UILocation out;
    out.id = location.id();
    out.code = qs(location.code());
    out.title = qs(location.title());
    out.description = qs(location.description());
    out.address = qs(location.address());
    out.city = qs(location.city());
    out.zip = qs(location.zip());
    out.state = qs(location.state());
    out.lat = location.lat();
    out.lon = location.lon();
    out.poBox = qs(location.po_box());
    // The owner's id comes from the customer message passed alongside, so the caller must pair a
    // location with the customer it belongs to.
    out.customerId = customer.id();
    return out;
}

QStringList UILocation::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(title, text))
        out << QStringLiteral("Title");
    if (isContain(code, text))
        out << QStringLiteral("Code");
    // Street, state, city and zip code are reported together as a single "Address" entry; the
    // description and PO box are not searched.
    if (isContain(address, text) || isContain(state, text) || isContain(city, text) || isContain(zip, text))
        out << QStringLiteral("Address");
    return out;
}

QString UILocation::toString() const
{
    return ModelText(QStringLiteral("UILocation"))
        .add("id", id)
        .add("code", code)
        .add("title", title)
        .add("description", description)
        .add("address", address)
        .add("city", city)
        .add("zip", zip)
        .add("state", state)
        .add("lat", lat)
        .add("lon", lon)
        .add("poBox", poBox)
        .add("customerId", customerId)
        .str();
}

} // namespace olp
