#pragma once

#include <optional>
#include <string>

#include <QString>

// The UUIDs of records: new ones, their texts and the 16 bytes of the UUID messages.
//
// Record ids are the 32-bit ints of the wire, held as int; 0 is a record made in the
// application and not yet stored.

namespace olp {

// A new random version-4 UUID in its canonical text (36 characters, lower case), taken from
// the platform's UUID source (tests install a sequence).
QString newUuid();

// The canonical text of 16 UUID bytes; none for any other length (no UUID).
std::optional<QString> uuidTextFromBytes(const std::string& bytes);
// The 16 bytes of a UUID text; empty for a text that is no UUID.
std::string uuidBytesFromText(const QString& text);

// For the UUID messages of every package (visits::UUID, locations::UUID, ...): `value`
// holds the 16 bytes.
template <class UuidMessage>
bool hasUuidBytes(const UuidMessage& uuid)
{
    return uuid.value().size() == 16;
}
template <class UuidMessage>
std::optional<QString> uuidTextOf(const UuidMessage& uuid)
{
    return uuidTextFromBytes(uuid.value());
}
// The message's UUID, or a new random one when it carries none.
template <class UuidMessage>
QString uuidTextOrNew(const UuidMessage& uuid)
{
    if (auto text = uuidTextOf(uuid))
        return *text;
    return newUuid();
}
// A UUID message holding the bytes of the text (empty bytes for a text that is no UUID).
template <class UuidMessage>
UuidMessage uuidMessage(const QString& text)
{
    UuidMessage m;
    m.set_value(uuidBytesFromText(text));
    return m;
}

} // namespace olp
