#include "clients/AnswerPieces.h"

#include <algorithm>
#include <cstdint>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace olp {

namespace {

// Reads the chunks of an answer byte by byte, across their boundaries.
class AnswerChunkCursor {
public:
    explicit AnswerChunkCursor(const AnswerChunks& chunks) : chunks_(chunks) {}

    std::size_t position() const { return position_; }

    bool byte(unsigned char& out)
    {
        while (chunk_ < chunks_.size() && offset_ == chunks_[chunk_].size()) {
            ++chunk_;
            offset_ = 0;
        }
        if (chunk_ == chunks_.size())
            return false;
        out = static_cast<unsigned char>(chunks_[chunk_][offset_++]);
        ++position_;
        return true;
    }

    // Moves `count` bytes on; false when fewer are left.
    bool skip(std::uint64_t count)
    {
        while (count > 0) {
            if (chunk_ == chunks_.size())
                return false;
            const std::size_t here = std::min<std::uint64_t>(count, chunks_[chunk_].size() - offset_);
            offset_ += here;
            position_ += here;
            count -= here;
            if (offset_ == chunks_[chunk_].size()) {
                ++chunk_;
                offset_ = 0;
            }
        }
        return true;
    }

private:
    const AnswerChunks& chunks_;
    std::size_t chunk_ = 0;
    std::size_t offset_ = 0;
    std::size_t position_ = 0;
};

// Reads a varint, moving past it; false when it runs past the end or is too long.
bool answerPieceVarint(AnswerChunkCursor& cursor, std::uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        unsigned char byte = 0;
        if (!cursor.byte(byte))
            return false;
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// Moves past the top-level field at the cursor; false when the bytes are not one field
// this cut can step over.
bool skipAnswerPieceField(AnswerChunkCursor& cursor)
{
    std::uint64_t tag = 0;
    if (!answerPieceVarint(cursor, tag) || (tag >> 3) == 0 || tag > 0xffffffffu)
        return false;
    std::uint64_t length = 0;
    switch (tag & 7) {
    case 0: // varint
        return answerPieceVarint(cursor, length);
    case 1: // fixed64
        return cursor.skip(8);
    case 2: // length-delimited
        return answerPieceVarint(cursor, length) && cursor.skip(length);
    case 5: // fixed32
        return cursor.skip(4);
    default: // groups (3, 4) and wire types that do not exist
        return false;
    }
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> answerPieceRanges(const AnswerChunks& chunks, std::size_t pieceBytes,
                                                                   std::size_t maxPieces)
{
    std::size_t size = 0;
    for (const auto& chunk : chunks)
        size += chunk.size();
    const std::vector<std::pair<std::size_t, std::size_t>> whole = {{0, size}};
    if (pieceBytes == 0 || maxPieces < 2 || size < 2 * pieceBytes)
        return whole;
    // Pieces of an even size, as many as allowed, none smaller than pieceBytes.
    const std::size_t count = std::min(maxPieces, size / pieceBytes);
    const std::size_t target = (size + count - 1) / count;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    AnswerChunkCursor cursor(chunks);
    std::size_t begin = 0;
    while (cursor.position() < size) {
        if (!skipAnswerPieceField(cursor))
            return whole;
        const std::size_t at = cursor.position();
        if (at - begin >= target && at < size && ranges.size() + 1 < count) {
            ranges.emplace_back(begin, at);
            begin = at;
        }
    }
    ranges.emplace_back(begin, size);
    return ranges;
}

AnswerPieceStream::AnswerPieceStream(const AnswerChunks& chunks, std::size_t begin, std::size_t end)
    : chunks_(chunks), position_(begin), begin_(begin), end_(end)
{
    std::size_t at = 0;
    while (chunk_ < chunks_.size() && at + chunks_[chunk_].size() <= begin) {
        at += chunks_[chunk_].size();
        ++chunk_;
    }
    offset_ = begin - at;
}

bool AnswerPieceStream::Next(const void** data, int* size)
{
    while (chunk_ < chunks_.size() && offset_ == chunks_[chunk_].size()) {
        ++chunk_;
        offset_ = 0;
    }
    if (position_ >= end_ || chunk_ == chunks_.size())
        return false;
    const std::size_t here = std::min(chunks_[chunk_].size() - offset_, end_ - position_);
    *data = chunks_[chunk_].data() + offset_;
    *size = static_cast<int>(here);
    offset_ += here;
    position_ += here;
    return true;
}

void AnswerPieceStream::BackUp(int count)
{
    // Only into the buffer that Next gave last, which is in the current chunk.
    offset_ -= static_cast<std::size_t>(count);
    position_ -= static_cast<std::size_t>(count);
}

bool AnswerPieceStream::Skip(int count)
{
    std::size_t left = static_cast<std::size_t>(count);
    while (left > 0) {
        const void* data = nullptr;
        int size = 0;
        if (!Next(&data, &size))
            return false;
        if (static_cast<std::size_t>(size) > left) {
            BackUp(size - static_cast<int>(left));
            return true;
        }
        left -= static_cast<std::size_t>(size);
    }
    return true;
}

std::int64_t AnswerPieceStream::ByteCount() const
{
    return static_cast<std::int64_t>(position_ - begin_);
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
        // Neither message is on an arena, so the records change hands as they are.
        for (std::size_t i = records.size(); i-- > 0;)
            records[i] = reflection->UnsafeArenaReleaseLast(&from, field);
        for (auto* record : records)
            reflection->UnsafeArenaAddAllocatedMessage(&into, field, record);
    }
    into.MergeFrom(from); // what is left: every other field, and the unknown fields
}

} // namespace olp
