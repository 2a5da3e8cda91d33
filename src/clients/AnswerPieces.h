#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace olp {

// A large answer parsed in pieces on several threads. Its serialized bytes are cut where a
// top-level field begins: each piece is then a message of its own, and parsing the pieces
// one after another into one message gives what parsing the whole gives (later fields
// merge into earlier ones), so the pieces can be parsed apart and joined afterwards.

// The pieces of a serialized message, as [begin, end) byte ranges in order, each at least
// pieceBytes long (the last may be shorter) and at most maxPieces of them. One range for
// the whole when it cannot be cut: too small, a group, or bytes that are not a message (the
// parse of the whole then reports them).
std::vector<std::pair<std::size_t, std::size_t>> answerPieceRanges(const char* data, std::size_t size, std::size_t pieceBytes,
                                                                   std::size_t maxPieces);

// Joins the piece parsed after `into` to it, as if both had been parsed from one run of
// bytes: the records of repeated message fields are moved over (in order, no copy), every
// other field and the unknown fields are merged. `from` is left without its records. Both
// messages are of one type and on no arena.
void joinAnswerPiece(google::protobuf::Message& from, google::protobuf::Message& into);

} // namespace olp
