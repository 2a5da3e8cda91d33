/*
 * Turns a protobuf message into readable text through reflection, so that no message type needs
 * code of its own. One recursive walk lists the set fields, writes scalars on one line and goes
 * down into nested messages with a deeper indent, all appending to one shared output string. Map
 * keys and values take a side path that may start the walk again for a message value. After its
 * known fields, each message adds the ones its schema does not know, sorted by number.
 */
#include "ProtoText.h"

#include <algorithm>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include "core/NumberText.h"

namespace olp::proto {

namespace gp = google::protobuf;

namespace {

// Writes the bytes as unsigned decimals: 0x01 0xFF gives "[1, 255]", and an empty string gives
// "[]".
QString bytesText(const std::string& bytes)
{
    QString out = QStringLiteral("[");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QStringLiteral(", ");
        // Without the cast, a platform with signed char would print 0xFF as -1.
        out += QString::number(static_cast<unsigned char>(bytes[i]));
    }
    return out + QLatin1Char(']');
}

// Declared ahead because mapPartText and appendMessage call each other.
void appendMessage(QString& out, const gp::Message& message, const QString& indent);

// Gives the text of one value. The index is read only for a repeated field, so callers pass -1 for
// a single one; reflection has separate getters for the two and must be asked through the matching
// one.
QString scalarText(const gp::Message& m, const gp::FieldDescriptor* f, int index)
{
    const auto* r = m.GetReflection();
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32:
        return QString::number(rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f));
    case gp::FieldDescriptor::CPPTYPE_INT64:
        return QString::number(rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
    case gp::FieldDescriptor::CPPTYPE_UINT32:
        return QString::number(rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
    case gp::FieldDescriptor::CPPTYPE_UINT64:
        return QString::number(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f));
    case gp::FieldDescriptor::CPPTYPE_DOUBLE:
        return shortestDoubleText(rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f));
    case gp::FieldDescriptor::CPPTYPE_FLOAT:
        return shortestFloatText(rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
    case gp::FieldDescriptor::CPPTYPE_BOOL:
        return (rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f)) ? QStringLiteral("true") : QStringLiteral("false");
    // Enums are written by name. For a number the schema does not define, reflection supplies a
    // placeholder descriptor, so there is still a name to read.
    case gp::FieldDescriptor::CPPTYPE_ENUM: {
        const auto* v = rep ? r->GetRepeatedEnum(m, f, index) : r->GetEnum(m, f);
        return QString::fromStdString(v->name());
    }
    case gp::FieldDescriptor::CPPTYPE_STRING: {
        // The getter may build the string in scratch and return a reference to it, so scratch has
        // to live as long as s is used.
        std::string scratch;
        const std::string& s = rep ? r->GetRepeatedStringReference(m, f, index, &scratch) : r->GetStringReference(m, f, &scratch);
        // Text and bytes fields share the same C++ type; only the declared type tells them apart.
        if (f->type() == gp::FieldDescriptor::TYPE_BYTES)
            return bytesText(s);
        return QString::fromStdString(s);
    }
    case gp::FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
    // Reached for message fields, which the callers handle themselves before they get here.
    return {};
}

// The text of a map key or value: plain for scalars; a message value gives its own text
// form, the dump of its fields from an empty indent.
QString mapPartText(const gp::Message& entry, const gp::FieldDescriptor* f)
{
    if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) {
        QString nested;
        appendMessage(nested, entry.GetReflection()->GetMessage(entry, f), QString());
        return nested;
    }
    return scalarText(entry, f, -1);
}

// Without a schema only the wire type is known, so the tag number stands in for the name and the
// value is shown as the wire type allows.
void appendUnknown(QString& out, const gp::UnknownFieldSet& set, const QString& indent)
{
    std::vector<int> order(static_cast<std::size_t>(set.field_count()));
    for (int i = 0; i < set.field_count(); ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Sorts positions, not fields, and must be stable so that repeats of one number keep their
    // order of arrival: numbers 5, 3, 5 give the positions 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return set.field(a).number() < set.field(b).number(); });
    for (int i : order) {
        const auto& field = set.field(i);
        const QString tag = QString::number(field.number());
        switch (field.type()) {
        case gp::UnknownField::TYPE_VARINT:
            // Read as signed, so a negative int32 or int64 shows as such: a varint with all 64
            // bits set prints -1. The fixed-width cases below print unsigned.
            out += indent + tag + QStringLiteral(": ") + QString::number(static_cast<qint64>(field.varint())) + QLatin1Char('\n');
            break;
        case gp::UnknownField::TYPE_FIXED32:
            out += indent + tag + QStringLiteral(": ") + QString::number(field.fixed32()) + QLatin1Char('\n');
            break;
        case gp::UnknownField::TYPE_FIXED64:
            out += indent + tag + QStringLiteral(": ") + QString::number(field.fixed64()) + QLatin1Char('\n');
            break;
        // A string, a nested message and packed numbers look the same on the wire, so all are
        // listed as bytes.
        case gp::UnknownField::TYPE_LENGTH_DELIMITED:
            out += indent + tag + QStringLiteral(": ") + bytesText(field.length_delimited()) + QLatin1Char('\n');
            break;
        case gp::UnknownField::TYPE_GROUP:
            out += indent + tag + QStringLiteral(": {\n");
            appendUnknown(out, field.group(), indent + QStringLiteral("  "));
            out += indent + QStringLiteral("}\n");
            break;
        }
    }
}

void appendMessage(QString& out, const gp::Message& message, const QString& indent)
{
    const auto* r = message.GetReflection();
    std::vector<const gp::FieldDescriptor*> fields;
    r->ListFields(message, &fields); // set fields, in tag order
    for (const auto* f : fields) {
        const QString name = QString::fromStdString(f->json_name());
        // A map is a repeated field of key and value entries to reflection, so it has to be caught
        // before the general path, which would print each entry as a nested message.
        if (f->is_map()) {
            const int n = r->FieldSize(message, f);
            const auto* keyField = f->message_type()->map_key();
            const auto* valueField = f->message_type()->map_value();
            for (int i = 0; i < n; ++i) {
                const auto& entry = r->GetRepeatedMessage(message, f, i);
                // A message value brings its own line breaks: key "a" with a value whose field x
                // is 1 puts "{a : x: 1" on one line and the closing brace on the next.
                out += indent + name + QStringLiteral(": {") + mapPartText(entry, keyField) + QStringLiteral(" : ") +
                       mapPartText(entry, valueField) + QStringLiteral("} \n");
            }
            continue;
        }
        // ListFields returned only fields that are set, so a single field here has exactly one
        // value to write.
        const int count = f->is_repeated() ? r->FieldSize(message, f) : 1;
        for (int i = 0; i < count; ++i) {
            if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) {
                const auto& nested = f->is_repeated() ? r->GetRepeatedMessage(message, f, i) : r->GetMessage(message, f);
                out += indent + name + QStringLiteral(": {\n");
                appendMessage(out, nested, indent + QStringLiteral("  "));
                out += indent + QStringLiteral("}\n");
            } else {
                out += indent + name + QStringLiteral(": ") + scalarText(message, f, f->is_repeated() ? i : -1) + QLatin1Char('\n');
            }
        }
    }
    // Unknown fields start at the left margin at every nesting depth; only groups inside them are
    // indented.
    appendUnknown(out, r->GetUnknownFields(message), QString());
}

} // namespace

QString debugText(const gp::Message& message)
{
    QString out;
    appendMessage(out, message, QString());
    return out;
}

QString plainDouble(double value)
{
    return shortestDoubleText(value);
}

} // namespace olp::proto
