#pragma once

#include <google/protobuf/message.h>

#include <QString>

namespace olp::proto {

// The readable dump of a message that log lines and text joins use: one line per set
// field in tag order ("name: value"), nested messages in braces indented by two blanks,
// map entries as "name: {key : value} " (a message value as its own dump), then the unknown
// fields by tag number. A message with nothing set gives "".
QString debugText(const google::protobuf::Message& message);

// The plain text of a double as the dump writes it (shortest form, "1.0" for whole numbers).
QString plainDouble(double value);

} // namespace olp::proto
