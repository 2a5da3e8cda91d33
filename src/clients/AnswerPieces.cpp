#include "clients/AnswerPieces.h"

#include <algorithm>
#include <cstdint>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace olp {

namespace {

// Reads a varint at `at`, moving past it; false when it runs past the end or is too long.
bool answerPieceVarint(const unsigned char* data, std::size_t size, std::size_t& at, std::uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= size)
            return false;
        const unsigned char byte = data[at++];
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// Moves past the top-level field that starts at `at`; false when the bytes are not one
// field this cut can step over.
bool skipAnswerPieceField(const unsigned char* data, std::size_t size, std::size_t& at)
{
    std::uint64_t tag = 0;
    if (!answerPieceVarint(data, size, at, tag) || (tag >> 3) == 0 || tag > 0xffffffffu)
        return false;
    std::uint64_t length = 0;
    switch (tag & 7) {
    case 0: // varint
        return answerPieceVarint(data, size, at, length);
    case 1: // fixed64
        length = 8;
        break;
    case 2: // length-delimited
        if (!answerPieceVarint(data, size, at, length))
            return false;
        break;
    case 5: // fixed32
        length = 4;
        break;
    default: // groups (3, 4) and wire types that do not exist
        return false;
    }
    if (length > size - at)
        return false;
    at += static_cast<std::size_t>(length);
    return true;
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> answerPieceRanges(const char* data, std::size_t size, std::size_t pieceBytes,
                                                                   std::size_t maxPieces)
{
    const std::vector<std::pair<std::size_t, std::size_t>> whole = {{0, size}};
    if (pieceBytes == 0 || maxPieces < 2 || size < 2 * pieceBytes)
        return whole;
    // Pieces of an even size, as many as allowed, none smaller than pieceBytes.
    const std::size_t count = std::min(maxPieces, size / pieceBytes);
    const std::size_t target = (size + count - 1) / count;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::size_t begin = 0;
    std::size_t at = 0;
    while (at < size) {
        if (!skipAnswerPieceField(bytes, size, at))
            return whole;
        if (at - begin >= target && at < size && ranges.size() + 1 < count) {
            ranges.emplace_back(begin, at);
            begin = at;
        }
    }
    ranges.emplace_back(begin, size);
    return ranges;
}

void joinAnswerPiece(google::protobuf::Message& from, google::protobuf::Message& into)
{
    using google::protobuf::FieldDescriptor;
    const auto* reflection = from.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(from, &fields);
    std::vector<google::protobuf::Message*> records;
    for (const FieldDescriptor* field : fields) {
        if (!field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || field->is_map())
            continue;
        records.resize(static_cast<std::size_t>(reflection->FieldSize(from, field)));
        for (std::size_t i = records.size(); i-- > 0;)
            records[i] = reflection->ReleaseLast(&from, field);
        for (auto* record : records)
            reflection->AddAllocatedMessage(&into, field, record);
    }
    into.MergeFrom(from); // what is left: every other field, and the unknown fields
}

} // namespace olp
