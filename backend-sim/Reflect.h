#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

// Field access by name over any generated message, the conversions between the
// shapes that the API uses for one value (a plain int32 and an Int32Value, a UUID
// text and a 16-byte UUID message), and copying between messages by field name.
namespace olp::sim {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

std::unique_ptr<Message> newMessage(const Descriptor* type);
std::unique_ptr<Message> cloneMessage(const Message& msg);

const FieldDescriptor* fieldOf(const Message& msg, std::string_view name);
bool hasField(const Message& msg, std::string_view name);
void clearField(Message* msg, std::string_view name);

// google.protobuf.Int32Value and the other wrappers.
bool isWrapper(const Descriptor* type);
// A package's UUID message: one bytes field "value".
bool isUuidMessage(const Descriptor* type);
bool isTimestamp(const Descriptor* type);

// Plain values. A wrapper field reads as its value; a UUID message as its text.
std::int64_t intOf(const Message& msg, std::string_view name, std::int64_t fallback = 0);
double doubleOf(const Message& msg, std::string_view name, double fallback = 0);
bool boolOf(const Message& msg, std::string_view name, bool fallback = false);
std::string strOf(const Message& msg, std::string_view name);
// Seconds of a Timestamp field; 0 when unset.
std::int64_t tsOf(const Message& msg, std::string_view name);

// Setters do nothing when the message has no such field.
void setInt(Message* msg, std::string_view name, std::int64_t value);
void setDouble(Message* msg, std::string_view name, double value);
void setBool(Message* msg, std::string_view name, bool value);
void setStr(Message* msg, std::string_view name, const std::string& value);
void setTs(Message* msg, std::string_view name, std::int64_t seconds);
Message* mutableOf(Message* msg, std::string_view name);

std::vector<std::int64_t> intsOf(const Message& msg, std::string_view name);
std::vector<std::string> strsOf(const Message& msg, std::string_view name);

// UUID texts (36 characters, lower case) and their 16 bytes; empty on bad input.
std::string uuidTextFromBytes(const std::string& bytes);
std::string uuidBytesFromText(const std::string& text);
bool isUuidText(const std::string& text);
std::string newUuid();

// Copies every field of src that dst declares under the same name, converting
// between wrappers and plain values, UUID texts and UUID messages, and between
// nested messages of different types (recursively, by name). Repeated fields of
// src replace those of dst. With clearUnset, a singular field that src declares
// but has not set is cleared in dst; otherwise dst keeps it.
void copyByName(const Message& src, Message* dst, bool clearUnset);

// The first field of msg (repeated or not) holding messages of the given type.
const FieldDescriptor* fieldOfType(const Descriptor* holder, const Descriptor* type, bool repeated);

} // namespace olp::sim
