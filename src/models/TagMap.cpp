/*
 * Folds "category:value" texts into an ordered map and writes them out again. addTag fills both
 * the map and bareFlags_, the record of texts that had no colon. expand reads the two together and
 * has to cope with a value list that was edited while its flags stayed as they were.
 */
#include "models/TagMap.h"

namespace olp {

void TagMap::addTag(const QString& tag)
{
    const qsizetype colon = tag.indexOf(QLatin1Char(':'));
    const bool bare = colon < 0;
    const QString category = bare ? tag : tag.left(colon);
    QStringList& values = (*this)[category];
    values.append(bare ? tag : tag.mid(colon + 1));
    if (bare || bareFlags_.contains(category)) {
        // Flags start with a category's first bare text, so earlier values are padded with false:
        // "a:x" then "a" gives values x, a and flags false, true.
        QList<bool>& flags = bareFlags_[category];
        while (flags.size() < values.size() - 1)
            flags.append(false);
        flags.append(bare);
    }
}

TagMap TagMap::fold(const QStringList& tags)
{
    TagMap map;
    for (const QString& t : tags)
        map.addTag(t);
    return map;
}

TagMap TagMap::fold(const google::protobuf::RepeatedPtrField<std::string>& tags)
{
    TagMap map;
    for (const std::string& t : tags)
        map.addTag(QString::fromStdString(t));
    return map;
}

QStringList TagMap::expand() const
{
    QStringList out;
    for (const auto& [category, values] : *this) {
        const auto flags = bareFlags_.constFind(category);
        if (flags == bareFlags_.constEnd()) {
            for (const QString& v : values)
                out << category + QLatin1Char(':') + v;
            continue;
        }
        // The list as read: every text in its own form and place.
        bool asRead = flags->size() == values.size();
        // Equal sizes are not enough, as an edit may replace a value in place; a changed value
        // written bare would read back as a category of its own.
        for (qsizetype i = 0; asRead && i < values.size(); ++i)
            asRead = !flags->at(i) || values.at(i) == category;
        if (asRead) {
            for (qsizetype i = 0; i < values.size(); ++i)
                out << (flags->at(i) ? values.at(i) : category + QLatin1Char(':') + values.at(i));
            continue;
        }
        // Edited: the bare forms go to the first values equal to the category.
        qsizetype bare = flags->count(true);
        for (const QString& v : values) {
            if (bare > 0 && v == category) {
                out << v;
                --bare;
            } else {
                out << category + QLatin1Char(':') + v;
            }
        }
    }
    return out;
}

void TagMap::expandInto(google::protobuf::RepeatedPtrField<std::string>* out) const
{
    for (const QString& t : expand())
        out->Add(t.toStdString());
}

bool TagMap::operator==(const TagMap& other) const
{
    // The casts select the base map's comparison; without them this operator would call itself.
    // "a" and "a:a" fold to the same lists and differ only in their flags.
    return static_cast<const OrderedMap<QString, QStringList>&>(*this) == static_cast<const OrderedMap<QString, QStringList>&>(other)
           && bareFlags_ == other.bareFlags_;
}

} // namespace olp
