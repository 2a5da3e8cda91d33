#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/io/zero_copy_stream.h>

namespace google::protobuf {
class Message;
}

namespace olp {

// A large answer parsed in pieces on several threads. Its serialized bytes are cut where a
// top-level field begins: each piece is then a message of its own, and parsing the pieces
// one after another into one message gives what parsing the whole gives (later fields
// merge into earlier ones), so the pieces can be parsed apart and joined afterwards.

// The bytes of an answer as the channel hands them over: runs of bytes, in order.
using AnswerChunks = std::vector<std::string_view>;

// The pieces of a serialized message, as [begin, end) byte ranges in order, each at least
// pieceBytes long (the last may be shorter) and at most maxPieces of them. One range for
// the whole when it cannot be cut: too small, a group, or bytes that are not a message (the
// parse of the whole then reports them).
std::vector<std::pair<std::size_t, std::size_t>> answerPieceRanges(const AnswerChunks& chunks, std::size_t pieceBytes,
                                                                   std::size_t maxPieces);

// The bytes [begin, end) of the chunks as one stream, read in place.
class AnswerPieceStream : public google::protobuf::io::ZeroCopyInputStream {
public:
    AnswerPieceStream(const AnswerChunks& chunks, std::size_t begin, std::size_t end);

    bool Next(const void** data, int* size) override;
    void BackUp(int count) override;
    bool Skip(int count) override;
    std::int64_t ByteCount() const override;

private:
    const AnswerChunks& chunks_;
    std::size_t chunk_ = 0;    // the chunk being read
    std::size_t offset_ = 0;   // in that chunk
    std::size_t position_ = 0; // in the whole answer
    std::size_t begin_;
    std::size_t end_;
};

// Joins the piece parsed after `into` to it, as if both had been parsed from one run of
// bytes: the records of repeated message fields are moved over (in order, no copy), every
// other field and the unknown fields are merged. `from` is left without its records. Both
// messages are of one type and on no arena.
void joinAnswerPiece(google::protobuf::Message& from, google::protobuf::Message& into);

} // namespace olp
