// The debug text of any API message: the input names a message type and carries its bytes.
// Whatever parses gets a text, the same for the message and for its re-encoding, and empty
// exactly when nothing is set.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "FuzzSupport.h"
#include "ProtoText.h"
#include "proto/ApiSchemas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    static const auto types = [] {
        std::map<std::string, const google::protobuf::Message*> byName;
        for (const auto* d : olp::test::apiMessageTypes())
            byName[d->full_name()] = google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
        return byName;
    }();
    const auto in = olp::fuzz::splitNamedInput(data, size);
    if (!in.valid)
        return 0;
    const auto type = types.find(in.name);
    if (type == types.end())
        return 0;
    std::unique_ptr<google::protobuf::Message> message(type->second->New());
    if (!message->ParseFromString(in.bytes))
        return 0;
    const QString text = olp::proto::debugText(*message);
    const bool empty = message->ByteSizeLong() == 0;
    olp::fuzz::check(text.isEmpty() == empty, "the text is empty exactly when nothing is set", text);

    std::unique_ptr<google::protobuf::Message> again(type->second->New());
    olp::fuzz::check(again->ParseFromString(message->SerializeAsString()), "the message re-encodes");
    std::unique_ptr<google::protobuf::Message> third(type->second->New());
    olp::fuzz::check(third->ParseFromString(again->SerializeAsString()), "the re-encoded message re-encodes");
    olp::fuzz::check(olp::proto::debugText(*again) == olp::proto::debugText(*third), "the text of a re-encoded message is stable",
        olp::proto::debugText(*again) + QStringLiteral("\n----\n") + olp::proto::debugText(*third));
    return 0;
}
