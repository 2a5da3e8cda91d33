#pragma once

// The human-readable lines of the actions log: what each kind of audit-log entry is about
// (its title and the kind of record it opens) and the line that tells what changed. Pure
// functions of the entry's decoded data; the bloc joins the cached users, vendors and points
// of sale.
//
// The data of an entry holds its changes as members whose values are [old, new] pairs:
//     {"ident": "A1", "changed": {"price": [150, 175], "par": [5, 5]}, "deleted": {...}}

#include <functional>
#include <optional>

#include <QHash>
#include <QString>
#include <QStringList>

#include "core/Json.h"

namespace olp::auditlogs {

// Turns a value of one member before it is shown (prices as currency, say).
using ValueFormatter = std::function<Json(const Json&)>;

struct ChangeOptions {
    QStringList excludedKeys;
    QHash<QString, QString> keyTitles;
    QHash<QString, ValueFormatter> valueFormatters;
};

// A value that cannot be read (a time that is none, a change that is no [old, new] pair):
// the change text is left out.
struct UnreadableValue {
    QString text;
};

// The time of day of an ISO-8601 date-time ("2024-05-07T14:05:09.120Z",
// "2024-05-07T14:05:09+02:00") in the local zone, on a 12-hour clock with its marker:
// "02:05 PM". Throws UnreadableValue for anything else.
QString normalizeTimeDump(const QString& text);

// An integer number of cents as currency ("$1.50"); any other value unchanged.
Json formatCents(const Json& value);

// A value in its ordinary text form: 5, 2.0, true, a text as it is, [a, b], {k: v};
// null as "null".
QString valueText(const Json& value);

// Equal by value for numbers (5 and 5.0), texts, true/false and null; a list or an object
// never equals another one.
bool sameValue(const Json& a, const Json& b);

// " Title new" for an unchanged member, " Title old -> new" for a changed one, for every
// member of the model in its order; a key with "_at" shows its times as times of day, or
// "(unset)" for the epoch. Throws UnreadableValue.
QString readModelData(const Json& model, const ChangeOptions& options = {});

// "Changes:  Price $1.50 -> $1.75" of data "changed", followed by "Deleted  ..." of data
// "deleted"; none when both are empty or a value cannot be read.
std::optional<QString> collectChanges(const Json& data, const ChangeOptions& options = {});

// The lines of the kinds of entries.
QString posChanges(const Json& data);
QString productPrice(const Json& data);
QString upsertPos(const Json& data);
QString updateServiceCalls(const Json& data);
QString humanized(const Json& data);
QString priceMismatch(const Json& data);
std::optional<QString> deleteCashBag(const Json& data);

// What one entry says: its title, its line and the kind of record it opens ("POS",
// "Product", "ServiceCall", "Route", "User", "Receipt", "AuditLogDetail").
struct EntryText {
    QString title;
    QString text;
    QString type;
};

// The entry of a kind, or none when the actions log leaves that kind out (unknown kinds,
// "MERGE_PRODUCTS", a price mismatch not marked changed, a cash bag without what was
// deleted). vendorTitle gives a cached vendor's title by its id.
std::optional<EntryText> entryFor(const QString& kind, const Json& data, int changed,
                                  const std::function<std::optional<QString>(std::int64_t)>& vendorTitle);

} // namespace olp::auditlogs
