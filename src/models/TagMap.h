#pragma once

#include <string>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <google/protobuf/repeated_ptr_field.h>

#include "core/OrderedMap.h"

namespace olp {

// On the wire an entity's tags are texts "category:value". A TagMap folds them into the
// categories in order of first appearance, each with its values in order (a repeated
// value is listed twice). The category is the part before the first ":" and the value the
// rest, so "a:b:c" is category "a" with value "b:c". A text without ":" is its own category
// and value; it is remembered as such, so expanding writes it back without a colon. So
// reading tags and writing them back never changes them.
class TagMap : public OrderedMap<QString, QStringList> {
public:
    TagMap() = default;

    static TagMap fold(const QStringList& tags);
    static TagMap fold(const google::protobuf::RepeatedPtrField<std::string>& tags);

    // Every value of every category as "category:value" (the bare texts as they were), in
    // map order then list order.
    QStringList expand() const;
    void expandInto(google::protobuf::RepeatedPtrField<std::string>* out) const;

    // Appends one tag text as fold does.
    void addTag(const QString& tag);

    bool operator==(const TagMap& other) const;

private:
    // For the categories that hold a text without ":": which of their values, position by
    // position, came from such a text. While a category's list is as read, its texts are
    // written back in their own forms and order; after an edit the bare forms go to as
    // many values equal to the category as were read bare.
    QHash<QString, QList<bool>> bareFlags_;
};

inline TagMap foldTags(const google::protobuf::RepeatedPtrField<std::string>& tags) { return TagMap::fold(tags); }
inline TagMap foldTags(const QStringList& tags) { return TagMap::fold(tags); }
inline void expandTags(const TagMap& tags, google::protobuf::RepeatedPtrField<std::string>* out) { tags.expandInto(out); }

} // namespace olp
