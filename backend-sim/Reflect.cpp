/*
 * Reads, writes and copies protobuf messages through runtime reflection, so callers address fields
 * by name instead of using generated accessors. Getters and setters look the name up in the
 * message's descriptor, look inside wrapper, UUID and timestamp submessages where they support
 * them, and convert between the field's C++ kind and a few common types. A name the type doesn't
 * have leads to a fallback, an empty result or no change rather than an error. Copying between
 * message types pairs fields by name: copyByName walks the fields, assignValue converts one value,
 * and the two call each other for nested messages. No state is kept between calls.
 */
#include "Reflect.h"

#include <QUuid>

#include <google/protobuf/reflection.h>

namespace olp::sim {

using google::protobuf::MessageFactory;
using google::protobuf::Reflection;

namespace {

// Funnels each numeric kind into int64 so callers need one code path. Field f must be singular,
// because the non-repeated getters are invalid on lists. Strings and messages give 0.
std::int64_t scalarInt(const Message& msg, const FieldDescriptor* f)
{
    const Reflection* r = msg.GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return r->GetInt32(msg, f);
    case FieldDescriptor::CPPTYPE_INT64: return r->GetInt64(msg, f);
    case FieldDescriptor::CPPTYPE_UINT32: return r->GetUInt32(msg, f);
    // Values above the int64 maximum come out negative, for example 18446744073709551615 becomes
    // -1. setScalarInt casts back the same way, so a uint64 to uint64 copy keeps its bits.
    case FieldDescriptor::CPPTYPE_UINT64: return static_cast<std::int64_t>(r->GetUInt64(msg, f));
    case FieldDescriptor::CPPTYPE_ENUM: return r->GetEnumValue(msg, f);
    case FieldDescriptor::CPPTYPE_BOOL: return r->GetBool(msg, f) ? 1 : 0;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    case FieldDescriptor::CPPTYPE_DOUBLE: return static_cast<std::int64_t>(r->GetDouble(msg, f));
    case FieldDescriptor::CPPTYPE_FLOAT: return static_cast<std::int64_t>(r->GetFloat(msg, f));
    default: return 0;
    }
}

// Floating fields are read directly to keep their fraction; other kinds go through scalarInt, and
// integers beyond 2^53 may be rounded on the way to double.
double scalarDouble(const Message& msg, const FieldDescriptor* f)
{
    const Reflection* r = msg.GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE: return r->GetDouble(msg, f);
    case FieldDescriptor::CPPTYPE_FLOAT: return r->GetFloat(msg, f);
    default: return static_cast<double>(scalarInt(msg, f));
    }
}

// Counterpart of scalarInt: converts the int64 to whatever kind the field has. String and message
// fields are left untouched, so callers deal with those first.
void setScalarInt(Message* msg, const FieldDescriptor* f, std::int64_t v)
{
    const Reflection* r = msg->GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(msg, f, static_cast<std::int32_t>(v)); break;
    case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(msg, f, v); break;
    // Narrowing keeps the low 32 bits without a range check: 4294967297 is stored as 1, and -1 as
    // 4294967295.
    case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(msg, f, static_cast<std::uint32_t>(v)); break;
    case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(msg, f, static_cast<std::uint64_t>(v)); break;
    case FieldDescriptor::CPPTYPE_ENUM: r->SetEnumValue(msg, f, static_cast<int>(v)); break;
    case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(msg, f, v != 0); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(msg, f, static_cast<double>(v)); break;
    case FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(msg, f, static_cast<float>(v)); break;
    default: break;
    }
}

// A double sent to a non-floating field is cut to int64 first, so 2.9 is stored as 2. A bool field
// therefore receives false for 0.4, because the fraction is gone before the test against zero.
void setScalarDouble(Message* msg, const FieldDescriptor* f, double v)
{
    const Reflection* r = msg->GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(msg, f, v); break;
    case FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(msg, f, static_cast<float>(v)); break;
    default: setScalarInt(msg, f, static_cast<std::int64_t>(v)); break;
    }
}

// Bool and enum count as numeric here, matching the kinds scalarInt and setScalarInt convert.
// Bytes fields share CPPTYPE_STRING with text and so are excluded.
bool isNumeric(FieldDescriptor::CppType t)
{
    return t != FieldDescriptor::CPPTYPE_STRING && t != FieldDescriptor::CPPTYPE_MESSAGE;
}

bool isFloating(FieldDescriptor::CppType t)
{
    return t == FieldDescriptor::CPPTYPE_DOUBLE || t == FieldDescriptor::CPPTYPE_FLOAT;
}

// Lets assignValue read a singular field and a list element through one call. For a singular field
// the index is ignored; for a list it must be below FieldSize.
std::int64_t elementInt(const Message& msg, const FieldDescriptor* f, int index)
{
    if (!f->is_repeated())
        return scalarInt(msg, f);
    const Reflection* r = msg.GetReflection();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return r->GetRepeatedInt32(msg, f, index);
    case FieldDescriptor::CPPTYPE_INT64: return r->GetRepeatedInt64(msg, f, index);
    case FieldDescriptor::CPPTYPE_ENUM: return r->GetRepeatedEnumValue(msg, f, index);
    case FieldDescriptor::CPPTYPE_BOOL: return r->GetRepeatedBool(msg, f, index) ? 1 : 0;
    case FieldDescriptor::CPPTYPE_DOUBLE: return static_cast<std::int64_t>(r->GetRepeatedDouble(msg, f, index));
    case FieldDescriptor::CPPTYPE_FLOAT: return static_cast<std::int64_t>(r->GetRepeatedFloat(msg, f, index));
    default: return 0;
    }
}

// Same contract as elementInt, with floating elements read directly so that their fraction
// survives.
double elementDouble(const Message& msg, const FieldDescriptor* f, int index)
{
    if (!f->is_repeated())
        return scalarDouble(msg, f);
    const Reflection* r = msg.GetReflection();
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE)
        return r->GetRepeatedDouble(msg, f, index);
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT)
        return r->GetRepeatedFloat(msg, f, index);
    return static_cast<double>(elementInt(msg, f, index));
}

// Returns null if the type has no such field. Callers use the result unchecked, so they must first
// confirm the type with isWrapper or isUuidMessage, which both guarantee the field.
const FieldDescriptor* valueField(const Descriptor* type)
{
    return type->FindFieldByName("value");
}

// Copies one singular value (a field of src, or an element of a repeated one) into
// a singular field g of dst, or appends it when g is repeated.
void assignValue(const Message& src, const FieldDescriptor* f, int index, Message* dst,
    const FieldDescriptor* g, bool clearUnset)
{
    // Handles a message source first, then a plain source into a message, then plain to plain.
    // Each branch returns, so later ones can rely on what earlier ones ruled out. Pairs with no
    // conversion are dropped silently.
    const Reflection* rs = src.GetReflection();
    const Reflection* rd = dst->GetReflection();
    const bool rep = f->is_repeated();
    const bool addTo = g->is_repeated();

    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Message& sub = rep ? rs->GetRepeatedMessage(src, f, index) : rs->GetMessage(src, f);
        const Descriptor* st = f->message_type();
        if (g->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            // AddMessage appends a new element, while MutableMessage returns the existing
            // submessage or creates it. In both cases dst keeps ownership of the pointer.
            Message* out = addTo ? rd->AddMessage(dst, g) : rd->MutableMessage(dst, g);
            if (g->message_type() == st) {
                // Identical types are replaced as a whole, so nothing dst held in this submessage
                // remains.
                out->CopyFrom(sub);
            } else if (isUuidMessage(st) && isUuidMessage(g->message_type())) {
                // UUID types from different packages have distinct descriptors but the same
                // layout. The value field is bytes, which setStr stores unchanged, so no text
                // conversion takes place here.
                setStr(out, "value", sub.GetReflection()->GetString(sub, valueField(st)));
            } else {
                copyByName(sub, out, clearUnset);
            }
            return;
        }
        // A wrapper or UUID message into a plain field.
        if (isWrapper(st)) {
            const FieldDescriptor* vf = valueField(st);
            if (vf->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                if (g->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                    std::string v = sub.GetReflection()->GetString(sub, vf);
                    addTo ? rd->AddString(dst, g, v) : rd->SetString(dst, g, v);
                }
                return;
            }
            // Numbers are not formatted as text, so a numeric wrapper leaves a string field as it
            // was.
            if (g->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
                return;
            // The setScalar helpers write singular fields, so appending to a list needs its own
            // switch on the target kind.
            if (addTo) {
                switch (g->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32: rd->AddInt32(dst, g, static_cast<std::int32_t>(scalarInt(sub, vf))); break;
                case FieldDescriptor::CPPTYPE_INT64: rd->AddInt64(dst, g, scalarInt(sub, vf)); break;
                case FieldDescriptor::CPPTYPE_DOUBLE: rd->AddDouble(dst, g, scalarDouble(sub, vf)); break;
                case FieldDescriptor::CPPTYPE_FLOAT: rd->AddFloat(dst, g, static_cast<float>(scalarDouble(sub, vf))); break;
                case FieldDescriptor::CPPTYPE_BOOL: rd->AddBool(dst, g, scalarInt(sub, vf) != 0); break;
                default: break;
                }
                return;
            }
            if (isFloating(g->cpp_type()))
                setScalarDouble(dst, g, scalarDouble(sub, vf));
            else
                setScalarInt(dst, g, scalarInt(sub, vf));
            return;
        }
        if (isUuidMessage(st) && g->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            // Bytes that aren't exactly 16 long turn into an empty string, which is still set or
            // appended.
            std::string text = uuidTextFromBytes(sub.GetReflection()->GetString(sub, valueField(st)));
            addTo ? rd->AddString(dst, g, text) : rd->SetString(dst, g, text);
        }
        return;
    }

    // A plain value.
    if (g->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Descriptor* gt = g->message_type();
        Message* out = addTo ? rd->AddMessage(dst, g) : rd->MutableMessage(dst, g);
        // Text goes into string wrappers and numbers into numeric ones; the two are not converted
        // into each other.
        if (isWrapper(gt)) {
            const FieldDescriptor* vf = valueField(gt);
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                if (vf->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
                    out->GetReflection()->SetString(out, vf, rep ? rs->GetRepeatedString(src, f, index) : rs->GetString(src, f));
            } else if (vf->cpp_type() != FieldDescriptor::CPPTYPE_STRING) {
                // One floating side is enough to choose the double route. Reading 2.5 from a
                // double for a DoubleValue keeps 2.5, while an Int64Value receives 2. Two integer
                // kinds stay in int64, which avoids rounding above 2^53.
                if (isFloating(f->cpp_type()) || isFloating(vf->cpp_type()))
                    setScalarDouble(out, vf, elementDouble(src, f, index));
                else
                    setScalarInt(out, vf, elementInt(src, f, index));
            }
        } else if (isUuidMessage(gt) && f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            std::string text = rep ? rs->GetRepeatedString(src, f, index) : rs->GetString(src, f);
            // Text that isn't in UUID form gives empty bytes, so the UUID message exists with an
            // empty value.
            out->GetReflection()->SetString(out, valueField(gt), uuidBytesFromText(text));
        }
        return;
    }

    // copyByName pairs lists with lists and singular fields with singular ones, so both sides are
    // repeated here. The GetRepeated and Add calls below depend on that pairing.
    if (rep || addTo) {
        // Repeated plain values keep their kind; mixed kinds are not copied.
        if (f->cpp_type() != g->cpp_type())
            return;
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: rd->AddInt32(dst, g, rs->GetRepeatedInt32(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_INT64: rd->AddInt64(dst, g, rs->GetRepeatedInt64(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_UINT32: rd->AddUInt32(dst, g, rs->GetRepeatedUInt32(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_UINT64: rd->AddUInt64(dst, g, rs->GetRepeatedUInt64(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: rd->AddDouble(dst, g, rs->GetRepeatedDouble(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_FLOAT: rd->AddFloat(dst, g, rs->GetRepeatedFloat(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_BOOL: rd->AddBool(dst, g, rs->GetRepeatedBool(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_ENUM: rd->AddEnumValue(dst, g, rs->GetRepeatedEnumValue(src, f, index)); break;
        case FieldDescriptor::CPPTYPE_STRING: rd->AddString(dst, g, rs->GetRepeatedString(src, f, index)); break;
        default: break;
        }
        return;
    }

    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        if (g->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
            rd->SetString(dst, g, rs->GetString(src, f));
        return;
    }
    // Message targets have already returned, so this turns away string targets for a numeric
    // source.
    if (!isNumeric(g->cpp_type()))
        return;
    // Integers take the int64 route because double would round large ones: 9007199254740993 would
    // arrive as 9007199254740992.
    if (isFloating(f->cpp_type()) || isFloating(g->cpp_type()))
        setScalarDouble(dst, g, scalarDouble(src, f));
    else
        setScalarInt(dst, g, scalarInt(src, f));
}

} // namespace

// Creates an empty message for a descriptor; the caller owns it. The type must be one compiled
// into the program, because the generated factory returns null for other descriptors and the
// prototype is used unchecked.
std::unique_ptr<Message> newMessage(const Descriptor* type)
{
    const Message* proto = MessageFactory::generated_factory()->GetPrototype(type);
    return std::unique_ptr<Message>(proto->New());
}

// New() on the instance yields the same concrete type, so no factory lookup is needed. The copy is
// deep and owned by the caller.
std::unique_ptr<Message> cloneMessage(const Message& msg)
{
    std::unique_ptr<Message> copy(msg.New());
    copy->CopyFrom(msg);
    return copy;
}

// Null means the type has no field of that name. Other functions here test for it, which is how
// they tolerate messages of differing shapes. Matching is exact and case-sensitive.
const FieldDescriptor* fieldOf(const Message& msg, std::string_view name)
{
    return msg.GetDescriptor()->FindFieldByName(std::string(name));
}

bool hasField(const Message& msg, std::string_view name)
{
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f)
        return false;
    // Reflection's HasField is not valid on repeated fields, so a list counts as present when it
    // has at least one element.
    if (f->is_repeated())
        return msg.GetReflection()->FieldSize(msg, f) > 0;
    // A proto3 scalar without explicit presence counts as set only when it differs from its
    // default, so a stored 0 reports false. Submessages and optional fields track presence
    // themselves.
    return msg.GetReflection()->HasField(msg, f);
}

// Clearing removes presence as well as the value, so hasField returns false afterwards, for lists
// too.
void clearField(Message* msg, std::string_view name)
{
    if (const FieldDescriptor* f = fieldOf(*msg, name))
        msg->GetReflection()->ClearField(msg, f);
}

// Recognises types such as Int32Value and StringValue by shape. The field checks matter because
// the package has other types with that ending: ListValue's one field is called values, and
// EnumValue has several fields.
bool isWrapper(const Descriptor* type)
{
    return type && type->file()->package() == "google.protobuf" && type->name().size() > 5
        && type->name().substr(type->name().size() - 5) == "Value" && type->field_count() == 1
        && type->field(0)->name() == "value";
}

// Matches on the short name and shape, not the package, so UUID messages from several proto
// packages qualify. The bytes requirement separates them from a UUID message that stores text.
bool isUuidMessage(const Descriptor* type)
{
    return type && type->name() == "UUID" && type->field_count() == 1 && type->field(0)->name() == "value"
        && type->field(0)->type() == FieldDescriptor::TYPE_BYTES;
}

bool isTimestamp(const Descriptor* type)
{
    return type && type->full_name() == "google.protobuf.Timestamp";
}

// Reads a plain number or a wrapped one. Fallback covers a missing name, a list, a string, an
// unset field and a message that isn't a wrapper.
std::int64_t intOf(const Message& msg, std::string_view name, std::int64_t fallback)
{
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f || f->is_repeated())
        return fallback;
    const Reflection* r = msg.GetReflection();
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        // Presence decides here, not the value: an Int64Value that is present and holds 0 returns
        // 0, even with a fallback of 7.
        if (!r->HasField(msg, f))
            return fallback;
        const Message& sub = r->GetMessage(msg, f);
        if (!isWrapper(f->message_type()) || isTimestamp(f->message_type()))
            return fallback;
        return scalarInt(sub, valueField(f->message_type()));
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
        return fallback;
    // For a proto3 scalar without explicit presence, a stored 0 can't be told from unset, so with
    // a fallback of 7 this returns 7.
    if (!r->HasField(msg, f))
        return fallback;
    return scalarInt(msg, f);
}

// Follows the same presence rules as intOf but keeps fractions; integer fields are widened to
// double.
double doubleOf(const Message& msg, std::string_view name, double fallback)
{
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f || f->is_repeated())
        return fallback;
    const Reflection* r = msg.GetReflection();
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (!r->HasField(msg, f) || !isWrapper(f->message_type()))
            return fallback;
        return scalarDouble(r->GetMessage(msg, f), valueField(f->message_type()));
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING || !r->HasField(msg, f))
        return fallback;
    return scalarDouble(msg, f);
}

// Passes the fallback through intOf as 1 or 0. A proto3 bool without explicit presence that holds
// false counts as unset, so a fallback of true yields true for it.
bool boolOf(const Message& msg, std::string_view name, bool fallback)
{
    return intOf(msg, name, fallback ? 1 : 0) != 0;
}

std::string strOf(const Message& msg, std::string_view name)
{
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f || f->is_repeated())
        return {};
    const Reflection* r = msg.GetReflection();
    // No presence check is needed, since GetString returns the field's default when unset. Bytes
    // fields also land here and come back raw.
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
        return r->GetString(msg, f);
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && r->HasField(msg, f)) {
        const Message& sub = r->GetMessage(msg, f);
        if (isUuidMessage(f->message_type()))
            return uuidTextFromBytes(sub.GetReflection()->GetString(sub, valueField(f->message_type())));
        if (isWrapper(f->message_type()) && valueField(f->message_type())->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
            return sub.GetReflection()->GetString(sub, valueField(f->message_type()));
    }
    return {};
}

// Returns whole seconds and ignores nanos. A result of 0 stands for a missing field as well as for
// the epoch itself.
std::int64_t tsOf(const Message& msg, std::string_view name)
{
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f || f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || !isTimestamp(f->message_type()))
        return 0;
    const Reflection* r = msg.GetReflection();
    if (!r->HasField(msg, f))
        return 0;
    const Message& ts = r->GetMessage(msg, f);
    return ts.GetReflection()->GetInt64(ts, ts.GetDescriptor()->FindFieldByName("seconds"));
}

void setInt(Message* msg, std::string_view name, std::int64_t value)
{
    const FieldDescriptor* f = fieldOf(*msg, name);
    if (!f || f->is_repeated())
        return;
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (!isWrapper(f->message_type()))
            return;
        // Creating the wrapper marks it present, so writing 0 is remembered: intOf then returns 0,
        // not its fallback.
        Message* sub = msg->GetReflection()->MutableMessage(msg, f);
        setScalarInt(sub, valueField(f->message_type()), value);
        return;
    }
    if (f->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        setScalarInt(msg, f, value);
}

// Mirrors setInt, including creation of the wrapper. An integer target loses the fraction through
// setScalarDouble.
void setDouble(Message* msg, std::string_view name, double value)
{
    const FieldDescriptor* f = fieldOf(*msg, name);
    if (!f || f->is_repeated())
        return;
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        if (!isWrapper(f->message_type()))
            return;
        setScalarDouble(msg->GetReflection()->MutableMessage(msg, f), valueField(f->message_type()), value);
        return;
    }
    if (f->cpp_type() != FieldDescriptor::CPPTYPE_STRING)
        setScalarDouble(msg, f, value);
}

void setBool(Message* msg, std::string_view name, bool value)
{
    setInt(msg, name, value ? 1 : 0);
}

// Accepts text for string and UUID fields alike, so callers needn't know how an identifier is
// stored. Invalid UUID text stores empty bytes, replacing any earlier value.
void setStr(Message* msg, std::string_view name, const std::string& value)
{
    const FieldDescriptor* f = fieldOf(*msg, name);
    if (!f || f->is_repeated())
        return;
    const Reflection* r = msg->GetReflection();
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
        r->SetString(msg, f, value);
    } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        Message* sub = r->MutableMessage(msg, f);
        const Descriptor* t = f->message_type();
        if (isUuidMessage(t))
            sub->GetReflection()->SetString(sub, valueField(t), uuidBytesFromText(value));
        else if (isWrapper(t) && valueField(t)->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
            sub->GetReflection()->SetString(sub, valueField(t), value);
    }
}

void setTs(Message* msg, std::string_view name, std::int64_t seconds)
{
    const FieldDescriptor* f = fieldOf(*msg, name);
    if (!f || f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || !isTimestamp(f->message_type()))
        return;
    Message* ts = msg->GetReflection()->MutableMessage(msg, f);
    // Writes seconds alone; nanos already in the timestamp stay as they are.
    ts->GetReflection()->SetInt64(ts, ts->GetDescriptor()->FindFieldByName("seconds"), seconds);
}

// The pointer belongs to msg and must not be deleted. Calling this creates the submessage if
// absent, so hasField is true afterwards even if nothing is written. Null means there is no
// singular message field of that name.
Message* mutableOf(Message* msg, std::string_view name)
{
    const FieldDescriptor* f = fieldOf(*msg, name);
    if (!f || f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
        return nullptr;
    return msg->GetReflection()->MutableMessage(msg, f);
}

std::vector<std::int64_t> intsOf(const Message& msg, std::string_view name)
{
    std::vector<std::int64_t> out;
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f)
        return out;
    const Reflection* r = msg.GetReflection();
    // A singular field is treated as a list of one, or an empty list when unset, so callers can
    // handle both schema shapes alike.
    if (!f->is_repeated()) {
        if (hasField(msg, name))
            out.push_back(intOf(msg, name));
        return out;
    }
    const int n = r->FieldSize(msg, f);
    for (int i = 0; i < n; ++i) {
        // Elements of a list share one kind, so the result has an entry for every element or, for
        // a kind without a case, none.
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: out.push_back(r->GetRepeatedInt32(msg, f, i)); break;
        case FieldDescriptor::CPPTYPE_INT64: out.push_back(r->GetRepeatedInt64(msg, f, i)); break;
        case FieldDescriptor::CPPTYPE_ENUM: out.push_back(r->GetRepeatedEnumValue(msg, f, i)); break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
            if (isWrapper(f->message_type())) {
                const Message& sub = r->GetRepeatedMessage(msg, f, i);
                out.push_back(scalarInt(sub, valueField(f->message_type())));
            }
            break;
        default: break;
        }
    }
    return out;
}

std::vector<std::string> strsOf(const Message& msg, std::string_view name)
{
    std::vector<std::string> out;
    const FieldDescriptor* f = fieldOf(msg, name);
    if (!f)
        return out;
    if (!f->is_repeated()) {
        if (hasField(msg, name))
            out.push_back(strOf(msg, name));
        return out;
    }
    const Reflection* r = msg.GetReflection();
    const int n = r->FieldSize(msg, f);
    for (int i = 0; i < n; ++i) {
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            out.push_back(r->GetRepeatedString(msg, f, i));
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && isUuidMessage(f->message_type())) {
            const Message& sub = r->GetRepeatedMessage(msg, f, i);
            // A UUID of the wrong length adds an empty string instead of being skipped, so result
            // positions still match the list's.
            out.push_back(uuidTextFromBytes(sub.GetReflection()->GetString(sub, valueField(f->message_type()))));
        }
    }
    return out;
}

// Reads the bytes in RFC 4122 order, first byte first: 00 01 02 up to 0f becomes
// 00010203-0405-0607-0809-0a0b0c0d0e0f. Any length other than 16 returns an empty string.
std::string uuidTextFromBytes(const std::string& bytes)
{
    if (bytes.size() != 16)
        return {};
    QUuid u = QUuid::fromRfc4122(QByteArray(bytes.data(), 16));
    return u.toString(QUuid::WithoutBraces).toLower().toStdString();
}

std::string uuidBytesFromText(const std::string& text)
{
    // Checked beforehand because QUuid::fromString answers bad text with a null UUID, which would
    // serialise to 16 zero bytes instead of an empty result. It also rejects the braced form that
    // Qt accepts.
    if (!isUuidText(text))
        return {};
    QByteArray b = QUuid::fromString(QString::fromStdString(text)).toRfc4122();
    // The explicit length matters because UUID bytes may include zeros, where a C-string
    // constructor would stop.
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

bool isUuidText(const std::string& text)
{
    // 32 hex digits plus 4 hyphens make 36 characters, in groups of 8-4-4-4-12. That puts the
    // hyphens at indexes 8, 13, 18 and 23.
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Uses the same lower-case, unbraced form as uuidTextFromBytes, so the two can be compared as
// plain strings.
std::string newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
}

// Copies fields that exist on both sides and leaves dst's other fields alone. When clearUnset is
// true, a singular field unset in src is also cleared in dst; when false, dst keeps its value
// there.
void copyByName(const Message& src, Message* dst, bool clearUnset)
{
    const Descriptor* sd = src.GetDescriptor();
    const Descriptor* dd = dst->GetDescriptor();
    const Reflection* rs = src.GetReflection();
    const Reflection* rd = dst->GetReflection();
    // With one shared descriptor, protobuf's own copy or merge does the work and no name matching
    // is needed.
    if (sd == dd) {
        if (clearUnset) {
            dst->CopyFrom(src);
        } else {
            dst->MergeFrom(src);
            // MergeFrom appends repeated fields; src's lists replace dst's.
            for (int i = 0; i < sd->field_count(); ++i) {
                const FieldDescriptor* f = sd->field(i);
                // Example: dst [1, 2] and src [3] merge to [1, 2, 3], then the clear and refill
                // leave [3]. An empty src list is skipped, so dst's list stays.
                if (f->is_repeated() && rs->FieldSize(src, f) > 0) {
                    rd->ClearField(dst, f);
                    for (int k = 0; k < rs->FieldSize(src, f); ++k)
                        assignValue(src, f, k, dst, f, clearUnset);
                }
            }
        }
        return;
    }
    for (int i = 0; i < sd->field_count(); ++i) {
        const FieldDescriptor* f = sd->field(i);
        const FieldDescriptor* g = dd->FindFieldByName(f->name());
        if (!g)
            continue;
        if (f->is_repeated()) {
            if (!g->is_repeated())
                continue;
            // Clearing first makes the copy a replacement. On this path an empty src list empties
            // dst's list, whatever clearUnset says.
            rd->ClearField(dst, g);
            const int n = rs->FieldSize(src, f);
            for (int k = 0; k < n; ++k)
                assignValue(src, f, k, dst, g, clearUnset);
            continue;
        }
        if (g->is_repeated())
            continue;
        // A proto3 scalar without explicit presence that holds 0 counts as unset. If dst has 5, it
        // keeps 5 with clearUnset false and becomes 0 with it true.
        if (!rs->HasField(src, f)) {
            if (clearUnset)
                rd->ClearField(dst, g);
            continue;
        }
        // UUID and wrapper sources are left to assignValue, which can also unpack them. Messages
        // of the same type go there too and are replaced whole, not merged.
        if (g->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
            && g->message_type() != f->message_type() && !isUuidMessage(f->message_type())
            && !isWrapper(f->message_type())) {
            // Nested records of different types merge into the existing one.
            copyByName(rs->GetMessage(src, f), rd->MutableMessage(dst, g), clearUnset);
            continue;
        }
        assignValue(src, f, 0, dst, g, clearUnset);
    }
}

// Finds a field by its message type when its name isn't known. Descriptors are compared by
// pointer, so both must come from the same pool. The first match in declaration order wins, and
// null means none matched.
const FieldDescriptor* fieldOfType(const Descriptor* holder, const Descriptor* type, bool repeated)
{
    for (int i = 0; i < holder->field_count(); ++i) {
        const FieldDescriptor* f = holder->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && f->message_type() == type && f->is_repeated() == repeated)
            return f;
    }
    return nullptr;
}

} // namespace olp::sim
