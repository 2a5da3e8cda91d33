/*
 * Converts product families between the backend message and the UI model, matches them against a
 * search text and renders them as text. The two conversions are not mirror images: the active flag
 * is read but not written back, and an absent rounding amount is written as 0.
 */
#include "models/UIProductFamily.h"

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "utils/platform/Platform.h"

namespace olp {

// The clock is read once and updatedAt copies createdAt, so the two are equal in a new family.
// This relies on createdAt being declared first in the class.
UIProductFamily::UIProductFamily()
    : createdAt(platform().clock().now()), updatedAt(createdAt)
{
}

UIProductFamily UIProductFamily::from(const products::ProductFamily& family)
{
    UIProductFamily f;
    f.id = family.id();
    f.name = qs(family.name());
    f.code = qs(family.code());
    f.notes = qs(family.notes());
    f.active = family.active();
    // The amount is a wrapper message, so absent and 0 differ here. After toGrpc() and back, an
    // absent amount reads as 0.
    if (family.has_round_amount())
        f.roundAmount = family.round_amount().value();
    f.createdAt = localDateTime(family.created_at());
    f.updatedAt = localDateTime(family.updated_at());
    f.tags = foldTags(family.tags());
    return f;
}

products::ProductFamily UIProductFamily::toGrpc() const
{
    products::ProductFamily m;
    m.set_id(id);
    m.set_name(ss(name));
    m.set_code(ss(code));
    m.set_notes(ss(notes));
    m.mutable_round_amount()->set_value(roundAmount.value_or(0));
    *m.mutable_created_at() = toTimestamp(createdAt);
    *m.mutable_updated_at() = toTimestamp(updatedAt);
    tags.expandInto(m.mutable_tags());
    return m;
}

QStringList UIProductFamily::returnCategories(const QString& text, bool /*searchSubItems*/) const
{
    QStringList out;
    // Every string contains the empty string, so without this exit an empty search would return
    // both categories.
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(name, text))
        out << QStringLiteral("Name");
    if (containsIgnoringCase(code, text))
        out << QStringLiteral("Code");
    return out;
}

QString UIProductFamily::toString() const
{
    return ModelText(QStringLiteral("UIProductFamily"))
        .add("id", id)
        .add("name", name)
        .add("code", code)
        .add("notes", notes)
        .add("roundAmount", roundAmount)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("tags", static_cast<const OrderedMap<QString, QStringList>&>(tags))
        .add("active", active)
        .str();
}

} // namespace olp
