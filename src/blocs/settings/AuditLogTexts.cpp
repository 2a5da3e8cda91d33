/*
 * Builds the readable text of audit log entries from their JSON data. entryFor chooses the title,
 * change text and category by the entry's kind. posChanges, upsertPos, updateServiceCalls and
 * humanized go through collectChanges, which runs readModelData over the "changed" and "deleted"
 * parts, where each key holds a before and after pair. An unreadable value in that path is thrown
 * as UnreadableValue and ends in collectChanges, which logs it and returns no text. The other
 * kinds read plain members instead of pairs.
 */
#include "blocs/settings/AuditLogTexts.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "core/NumberText.h"
#include "models/Money.h"
#include "utils/Logger.h"

namespace olp::auditlogs {

using namespace Qt::StringLiterals;

namespace {

// Stands for a missing or null side of a change, and for times on 1970-01-01.
const QString kUnset = u"(unset)"_s;

// A member as a text: texts as they are, other values in their text form, nothing for a
// missing member or null.
QString auditMemberText(const Json& data, const QString& key)
{
    const Json& v = data[key];
    if (v.isNull())
        return QString();
    return v.isString() ? v.toString() : valueText(v);
}

// A number member, or a text holding one; 0 otherwise.
double auditMemberNumber(const Json& data, const QString& key)
{
    const Json& v = data[key];
    if (v.isNumber())
        return v.toDouble();
    if (v.isString()) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        // Text that is not wholly a number, apart from spaces around it, counts as 0.
        return ok ? d : 0;
    }
    return 0;
}

QString auditCentsCurrency(double cents)
{
    return currencyText(cents / 100.0);
}

const QRegularExpression& isoDateTimePattern()
{
    // Seconds are required; a fraction of 1 to 9 digits and a zone are optional. The pattern is
    // compiled once, on first use.
    static const QRegularExpression re(u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{1,9})?(Z|[+-]\\d{2}:?\\d{2})?$"_s);
    return re;
}

// Null passes through, so that side still reads as unset. A value that lacks the member becomes an
// empty text instead, which keeps the two cases apart.
Json auditReplaceStock(const Json& value)
{
    if (value.isNull())
        return Json();
    const Json& stock = value[u"replace_stock"_s];
    return stock.isNull() ? Json(QString()) : stock;
}

} // namespace

QString normalizeTimeDump(const QString& text)
{
    // The pattern checks only the shape and lets a month 13 through; the parse below rejects that.
    // Either failure throws, so the caller never gets a half-read time.
    if (!isoDateTimePattern().match(text).hasMatch())
        throw UnreadableValue{text};
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        throw UnreadableValue{text};
    // Only the time of day is kept, in the device's zone and with a fixed US English locale, so AM
    // and PM don't follow the device language. A text without a zone is taken as local time:
    // 2024-05-01T14:05:00 gives "02:05 PM".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(at.toLocalTime().time(), u"hh:mm AP"_s);
}

Json formatCents(const Json& value)
{
    // Only whole numbers are taken as cents, so 1250 is formatted as 12.50. Null and texts come
    // back unchanged, which lets a missing price still read as unset.
    if (!value.isInt())
        return value;
    return Json(auditCentsCurrency(static_cast<double>(value.toInt())));
}

// Lists and objects are written recursively: an object with key a holding 1 and null gives "{a:
// [1, null]}". A null inside them reads "null", while a null side of a change is replaced by the
// unset text before it gets here.
QString valueText(const Json& value)
{
    if (value.isNull())
        return u"null"_s;
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    if (value.isInt())
        return QString::number(value.toInt());
    if (value.isDouble())
        return shortestDoubleText(value.toDouble());
    if (value.isString())
        return value.toString();
    QStringList parts;
    if (value.isArray()) {
        for (const Json& item : value.toArray())
            parts << valueText(item);
        return u"["_s + parts.join(u", "_s) + u"]"_s;
    }
    for (const auto& [key, member] : value.toObject())
        parts << key + u": "_s + valueText(member);
    return u"{"_s + parts.join(u", "_s) + u"}"_s;
}

bool sameValue(const Json& a, const Json& b)
{
    // Lists and objects count as different even when their contents match, so a change of them is
    // written with both sides.
    if (a.isArray() || a.isObject() || b.isArray() || b.isObject())
        return false;
    // Compares by value, so the whole number 5 and the double 5.0 are the same.
    if (a.isNumber() && b.isNumber())
        return a.toDouble() == b.toDouble();
    return a == b;
}

// Writes each key as a space, its title, a space and the values, joined without separators. A key
// title with the pair A and B gives " Title A -> B"; with B on both sides it gives " Title B".
QString readModelData(const Json& model, const ChangeOptions& options)
{
    if (!model.isObject())
        throw UnreadableValue{model.dump()};
    QString out;
    for (const auto& [key, pair] : model.toObject()) {
        // Checked before the exclusions, so even an excluded key must hold a list, or the whole
        // model is rejected.
        if (!pair.isArray())
            throw UnreadableValue{pair.dump()};
        if (options.excludedKeys.contains(key))
            continue;
        const auto& items = pair.toArray();
        // A missing element counts as null, so a list with one value reads as changed to unset.
        // Elements after the second are ignored.
        Json before = items.size() > 0 ? items[0] : Json();
        Json after = items.size() > 1 ? items[1] : Json();
        // A formatter takes precedence over the time handling below, and is called for null sides
        // too, so it has to accept null.
        if (const auto f = options.valueFormatters.constFind(key); f != options.valueFormatters.constEnd()) {
            before = (*f)(before);
            after = (*f)(after);
        } else if (key.contains(u"_at"_s)) {
            // Applies to keys with "_at" anywhere in them. Null and non-text values are left
            // alone, but a text that isn't a time throws and costs the caller the whole change
            // text.
            for (Json* v : {&before, &after})
                if (v->isString())
                    *v = Json(v->toString().startsWith(u"1970-01-01"_s) ? kUnset : normalizeTimeDump(v->toString()));
        }
        QString title = options.keyTitles.value(key);
        // A key mapped to an empty title keeps it; only unmapped keys fall back to their own name
        // with the first letter raised, as closed_at to "Closed_at".
        if (title.isEmpty() && !options.keyTitles.contains(key))
            title = key.isEmpty() ? key : key.left(1).toUpper() + key.mid(1);
        const QString beforeText = before.isNull() ? kUnset : valueText(before);
        const QString afterText = after.isNull() ? kUnset : valueText(after);
        // The comparison runs on the formatted values, so two times within the same minute, such
        // as 14:05:10 and 14:05:50, are written once without an arrow.
        const bool same = (before.isNull() && after.isNull()) || sameValue(before, after);
        out += u' ';
        out += title;
        out += u' ';
        if (!same) {
            out += beforeText;
            out += u" -> "_s;
        }
        out += afterText;
    }
    return out;
}

// Returns nothing both when there is no change to tell and when a value can't be read. An
// unreadable value in the deleted part also discards the changed part already written.
std::optional<QString> collectChanges(const Json& data, const ChangeOptions& options)
{
    try {
        QString out;
        if (data.contains(u"changed"_s)) {
            const QString t = readModelData(data[u"changed"_s], options);
            if (!t.isEmpty())
                out = u"Changes: "_s + t;
        }
        if (data.contains(u"deleted"_s)) {
            // The caller's options aren't passed on, so excluded keys, titles and formatters have
            // no effect on the deleted part.
            const QString t = readModelData(data[u"deleted"_s]);
            if (!t.isEmpty())
                out += u"Deleted "_s + t;
        }
        if (out.isEmpty())
            return std::nullopt;
        return out;
    } catch (const UnreadableValue& e) {
        consolePrint(u"Error: unreadable value ("_s + e.text + u")"_s);
        return std::nullopt;
    }
}

// The heading depends on which product members exist, and product_title wins over the others. Old
// and new together mean a changed column, old alone a removed one and new alone a new one, so the
// pair must be tested before the single members. With none of them the heading is empty.
QString posChanges(const Json& data)
{
    const QString ident = auditMemberText(data, u"ident"_s);
    QString head;
    if (data.contains(u"product_title"_s))
        head = u"Column "_s + ident + u" "_s + auditMemberText(data, u"product_title"_s);
    else if (data.contains(u"old_product_title"_s) && data.contains(u"new_product_title"_s))
        head = u"Column "_s + ident + u" Changed "_s + auditMemberText(data, u"old_product_title"_s) + u" -> "_s
            + auditMemberText(data, u"new_product_title"_s);
    else if (data.contains(u"old_product_title"_s))
        head = u"Removed column "_s + ident + u" "_s + auditMemberText(data, u"old_product_title"_s);
    else if (data.contains(u"new_product_title"_s))
        head = u"New column "_s + ident + u" "_s + auditMemberText(data, u"new_product_title"_s);
    // Built on the first call and shared by later ones, so it must not depend on the entry's data.
    static const ChangeOptions options = [] {
        ChangeOptions o;
        // Both spellings of the update time occur; neither is shown.
        o.excludedKeys = {u"created_at"_s, u"udpated_at"_s, u"updated_at"_s};
        o.keyTitles.insert(u"on_product_change"_s, u"Remove before placement"_s);
        o.valueFormatters.insert(u"price"_s, formatCents);
        o.valueFormatters.insert(u"on_product_change"_s, auditReplaceStock);
        return o;
    }();
    // The heading stays even when there are no changes or they can't be read.
    return head + u" "_s + collectChanges(data, options).value_or(QString());
}

QString productPrice(const Json& data)
{
    auto cents = [&](const QString& key) {
        bool ok = false;
        // Prices are whole cents, as a number or a text: "1250" is shown as 12.50. A text such as
        // "12.5" fails the whole-number parse and counts as 0.
        const qlonglong v = auditMemberText(data, key).trimmed().toLongLong(&ok);
        return ok ? static_cast<double>(v) : 0.0;
    };
    return u"Column "_s + auditMemberText(data, u"ident"_s) + u" Price "_s + auditCentsCurrency(cents(u"old_price"_s)) + u" -> "_s
        + auditCentsCurrency(cents(u"new_price"_s)) + u" Product "_s + auditMemberText(data, u"product_title"_s);
}

QString upsertPos(const Json& data)
{
    static const ChangeOptions options = [] {
        ChangeOptions o;
        o.excludedKeys = {u"reference_image_url"_s};
        o.keyTitles.insert(u"pick_order_trigger"_s, u"Pick order trigger"_s);
        return o;
    }();
    const auto c = collectChanges(data, options);
    if (!c)
        return QString();
    // The image address itself is excluded above, so these words stand for it after the other
    // changes.
    if (data[u"changed"_s].contains(u"reference_image_url"_s))
        return *c + u" Reference image change"_s;
    return *c;
}

QString updateServiceCalls(const Json& data)
{
    static const ChangeOptions options = [] {
        ChangeOptions o;
        o.excludedKeys = {u"dispatched_at"_s, u"dispatched_to"_s};
        // The title replaces the name only; the key still gets the time handling, so closing an
        // open call reads " Closed (unset) -> 02:05 PM".
        o.keyTitles.insert(u"closed_at"_s, u"Closed"_s);
        return o;
    }();
    return collectChanges(data, options).value_or(QString());
}

QString humanized(const Json& data)
{
    return collectChanges(data).value_or(QString());
}

// Here the changed part holds plain members, not before and after pairs, so readModelData can't be
// used. A price that is missing or unreadable is shown as 0.
QString priceMismatch(const Json& data)
{
    if (!data.contains(u"changed"_s))
        return QString();
    const Json& c = data[u"changed"_s];
    const QString price = auditCentsCurrency(auditMemberNumber(c, u"price"_s));
    const QString ident = auditMemberText(c, u"ident"_s);
    if (!c.contains(u"prev_price"_s))
        return u"Column "_s + ident + u" New price "_s + price;
    return u"Column "_s + ident + u" Price "_s + auditCentsCurrency(auditMemberNumber(c, u"prev_price"_s)) + u" -> "_s + price + u" "_s;
}

std::optional<QString> deleteCashBag(const Json& data)
{
    if (!data.contains(u"deleted"_s))
        return std::nullopt;
    const Json& d = data[u"deleted"_s];
    // The amounts are cents but are written as plain numbers without currency formatting: 1250
    // gives 12.5.
    return u"bills: "_s + shortestDoubleText(auditMemberNumber(d, u"bills"_s) / 100.0) + u", coins: "_s
        + shortestDoubleText(auditMemberNumber(d, u"coins"_s) / 100.0);
}

// Returns nothing for kinds not listed here, so a new kind stays without a text until it gets a
// branch. The third text of each result is the category.
std::optional<EntryText> entryFor(const QString& kind, const Json& data, int changed,
                                  const std::function<std::optional<QString>(std::int64_t)>& vendorTitle)
{
    const auto title = [&](const char* key) { return auditMemberText(data, QString::fromLatin1(key)); };
    if (kind == u"UPSERT_INVENTORY"_s || kind == u"GLOBAL_PRODUCT_CHANGE"_s || kind == u"UPDATE_SKU_PLACEMENT_ON_VISIT"_s)
        return EntryText{title("sku_location_title"), posChanges(data), u"POS"_s};
    if (kind == u"PRODUCT_PRICE_CHANGE"_s)
        return EntryText{title("sku_location_title"), productPrice(data), u"POS"_s};
    if (kind == u"UPSERT_PRODUCTS"_s)
        return EntryText{title("product_title"), humanized(data), u"Product"_s};
    if (kind == u"UPSERT_POINT_OF_SALE"_s)
        return EntryText{title("sku_location_title"), upsertPos(data), u"POS"_s};
    // The fallback applies only when the member is absent; a location title that is present but
    // null gives an empty title.
    if (kind == u"UPDATE_SERVICE_CALLS"_s)
        return EntryText{data.contains(u"location_title"_s) ? title("location_title") : u"Unattended"_s, updateServiceCalls(data),
                         u"ServiceCall"_s};
    if (kind == u"UPDATE_ROUTE"_s)
        return EntryText{title("route_title"), humanized(data), u"Route"_s};
    if (kind == u"CREATE_USER"_s || kind == u"UPDATE_USER"_s)
        return EntryText{title("user_name"), humanized(data), u"User"_s};
    if (kind == u"CREATE_RECEIPTS"_s) {
        std::optional<QString> vendor;
        const Json& vendorId = data[u"inserted"_s][u"vendor_id"_s];
        // The id may come as a text or a number. A text that isn't a number turns into 0 and is
        // looked up as such. Without an id, a lookup function or a match, the title is "Unknown".
        if (const auto id = vendorId.isString() ? std::optional<std::int64_t>(vendorId.toString().toLongLong()) : vendorId.toInteger();
            id && vendorTitle)
            vendor = vendorTitle(*id);
        return EntryText{vendor.value_or(u"Unknown"_s), humanized(data), u"Receipt"_s};
    }
    if (kind == u"PRICE_MISMATCH"_s) {
        // Any count other than exactly one changed item gives no entry.
        if (changed != 1)
            return std::nullopt;
        return EntryText{title("sku_location_title"), priceMismatch(data), u"POS"_s};
    }
    if (kind == u"DELETE_ABANDONED_COUNT_OPERATIONS"_s) {
        const auto text = deleteCashBag(data);
        // Unlike the kinds above that show an entry with empty text, a cash bag without a deleted
        // part gives no entry.
        if (!text)
            return std::nullopt;
        return EntryText{u"Cash Bag Number "_s + title("cash_bag_number"), *text, u"AuditLogDetail"_s};
    }
    return std::nullopt;
}

} // namespace olp::auditlogs
