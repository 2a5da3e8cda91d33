#include <gtest/gtest.h>

#include <google/protobuf/empty.pb.h>
#include <google/protobuf/struct.pb.h>
#include <google/protobuf/util/message_differencer.h>

#include "clients/AnswerPieces.h"
#include "products.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

std::string answerPiecesProducts(int first, int count, int revision)
{
    products::ListProductsResponse r;
    for (int i = first; i < first + count; ++i) {
        auto* p = r.add_products();
        p->set_id(i);
        p->set_title("Product " + std::to_string(i));
        p->add_skus()->set_id(i * 10);
    }
    r.set_revision(revision);
    return r.SerializeAsString();
}

std::string answerPiecesStruct(const std::vector<std::pair<std::string, double>>& fields)
{
    google::protobuf::Struct s;
    for (const auto& [key, number] : fields)
        (*s.mutable_fields())[key].set_number_value(number);
    return s.SerializeAsString();
}

std::string answerPiecesValue(bool text)
{
    google::protobuf::Value v;
    if (text)
        v.set_string_value("text");
    else
        v.set_number_value(2.5);
    return v.SerializeAsString();
}

// The bytes as runs of at most chunkBytes, as the channel may hand them over.
AnswerChunks answerPiecesChunks(const std::string& bytes, std::size_t chunkBytes)
{
    AnswerChunks chunks;
    for (std::size_t at = 0; at < bytes.size(); at += chunkBytes)
        chunks.emplace_back(bytes.data() + at, std::min(chunkBytes, bytes.size() - at));
    return chunks;
}

// The sizes of the runs every case is read in: single bytes, runs that cut varints and
// records anywhere, and the whole in one.
const std::vector<std::size_t> kAnswerPiecesChunkSizes = {1, 7, 4096, std::string::npos};

// The bytes parsed in the pieces that answerPieceRanges cuts them into, joined in order.
std::unique_ptr<google::protobuf::Message> parsedInPieces(const google::protobuf::Message& prototype, const AnswerChunks& chunks,
                                                          std::size_t size, std::size_t pieceBytes, std::size_t* pieces)
{
    const auto ranges = answerPieceRanges(chunks, pieceBytes, 64);
    *pieces = ranges.size();
    std::size_t expectedBegin = 0;
    for (const auto& [begin, end] : ranges) {
        EXPECT_EQ(begin, expectedBegin);
        EXPECT_LT(begin, end);
        expectedBegin = end;
    }
    EXPECT_EQ(expectedBegin, size);
    std::unique_ptr<google::protobuf::Message> whole(prototype.New());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        std::unique_ptr<google::protobuf::Message> piece(prototype.New());
        const auto [begin, end] = ranges[i];
        AnswerPieceStream stream(chunks, begin, end);
        EXPECT_TRUE(piece->ParsePartialFromZeroCopyStream(&stream));
        EXPECT_EQ(stream.ByteCount(), static_cast<std::int64_t>(end - begin));
        if (i == 0)
            whole = std::move(piece);
        else
            joinAnswerPiece(*piece, *whole);
    }
    return whole;
}

struct AnswerPiecesCase {
    const char* name;
    const google::protobuf::Message* prototype;
    std::string bytes;
    std::size_t pieceBytes;
    std::size_t minPieces;
};

class AnswerPiecesTest : public ::testing::TestWithParam<AnswerPiecesCase> {};

} // namespace

// Parsing the pieces one after another and joining them gives what parsing the whole gives,
// including for fields that occur more than once (the later value wins, a map's later key
// wins, a message merges, a oneof takes its later member) and for fields the type lacks.
TEST_P(AnswerPiecesTest, PiecesJoinedAreTheWholeParsed)
{
    const auto& c = GetParam();
    std::unique_ptr<google::protobuf::Message> expected(c.prototype->New());
    ASSERT_TRUE(expected->ParsePartialFromString(c.bytes));
    for (const std::size_t chunkBytes : kAnswerPiecesChunkSizes) {
        SCOPED_TRACE("runs of " + std::to_string(chunkBytes));
        std::size_t pieces = 0;
        const auto joined = parsedInPieces(*c.prototype, answerPiecesChunks(c.bytes, chunkBytes), c.bytes.size(), c.pieceBytes, &pieces);
        EXPECT_GE(pieces, c.minPieces);
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*expected, *joined)) << joined->ShortDebugString();
        EXPECT_EQ(expected->SerializeAsString().size(), joined->SerializeAsString().size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clients, AnswerPiecesTest,
    ::testing::Values(AnswerPiecesCase{"records", &products::ListProductsResponse::default_instance(),
                                       answerPiecesProducts(1, 400, 3), 1024, 4},
                      // Two answers one after another: 800 records, the second revision.
                      AnswerPiecesCase{"repeated_scalar", &products::ListProductsResponse::default_instance(),
                                       answerPiecesProducts(1, 400, 3) + answerPiecesProducts(401, 400, 9), 2048, 4},
                      AnswerPiecesCase{"map_keys_again", &google::protobuf::Struct::default_instance(),
                                       answerPiecesStruct({{"a", 1}, {"b", 2}, {"c", 3}}) + answerPiecesStruct({{"b", 20}, {"d", 4}}), 1, 3},
                      AnswerPiecesCase{"oneof_switched", &google::protobuf::Value::default_instance(),
                                       answerPiecesValue(true) + answerPiecesValue(false), 1, 2},
                      AnswerPiecesCase{"unknown_fields", &google::protobuf::Empty::default_instance(),
                                       answerPiecesProducts(1, 200, 5), 512, 4}),
    [](const ::testing::TestParamInfo<AnswerPiecesCase>& info) { return std::string(info.param.name); });

// The records move over: the joined message holds the piece's own records, in order.
TEST(AnswerPieces, TheRecordsOfALaterPieceAreMovedNotCopied)
{
    products::ListProductsResponse first, second;
    ASSERT_TRUE(first.ParseFromString(answerPiecesProducts(1, 2, 1)));
    ASSERT_TRUE(second.ParseFromString(answerPiecesProducts(3, 3, 2)));
    const products::Product* moved = &second.products(1);
    joinAnswerPiece(second, first);
    ASSERT_EQ(first.products_size(), 5);
    EXPECT_EQ(&first.products(3), moved);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.products(i).id(), i + 1);
    EXPECT_EQ(first.revision(), 2);
    EXPECT_EQ(second.products_size(), 0);
}

// Bytes that are not a run of whole fields, or too few of them, are left whole: the parse
// of the whole then judges them.
TEST(AnswerPieces, WhatCannotBeCutStaysWhole)
{
    const std::string records = answerPiecesProducts(1, 400, 3);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"too small for two pieces", records.substr(0, 1000)},
        {"cut in a record", records.substr(0, records.size() - 7)},
        {"a length past the end", records + "\x0a\xff\xff\x03" + "xx"},
        {"a group", records + "\x0b\x0c"},
        {"field number zero", records + std::string("\x00\x01", 2)},
        {"a varint without end", records + "\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"},
    };
    for (const auto& [name, bytes] : cases)
        for (const std::size_t chunkBytes : kAnswerPiecesChunkSizes) {
            const auto ranges = answerPieceRanges(answerPiecesChunks(bytes, chunkBytes), 1024, 8);
            ASSERT_EQ(ranges.size(), 1u) << name << ", runs of " << chunkBytes;
            EXPECT_EQ(ranges[0], std::make_pair(std::size_t{0}, bytes.size())) << name;
        }
    EXPECT_LE(answerPieceRanges(answerPiecesChunks(records, 7), 1024, 3).size(), 3u);
}

// A piece read through the stream gives exactly its bytes, wherever the runs begin and end,
// also when the parser gives bytes back or skips over them.
TEST(AnswerPieces, AStreamReadsExactlyItsRange)
{
    const std::string bytes = "abcdefghijklmnopqrstuvwxyz";
    for (const std::size_t chunkBytes : kAnswerPiecesChunkSizes) {
        const auto chunks = answerPiecesChunks(bytes, chunkBytes);
        for (const auto& [begin, end] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 26}, {3, 17}, {7, 8}, {26, 26}}) {
            AnswerPieceStream stream(chunks, begin, end);
            std::string read;
            const void* data = nullptr;
            int size = 0;
            bool backedUp = false, skipped = false;
            while (stream.Next(&data, &size)) {
                read.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
                if (!backedUp && size > 1) { // give one byte back and read it again
                    stream.BackUp(1);
                    read.pop_back();
                    backedUp = true;
                } else if (!skipped && read.size() >= 2 && stream.ByteCount() + 2 <= static_cast<std::int64_t>(end - begin)) {
                    ASSERT_TRUE(stream.Skip(2));
                    read += bytes.substr(begin + read.size(), 2);
                    skipped = true;
                }
            }
            EXPECT_EQ(read, bytes.substr(begin, end - begin)) << "runs of " << chunkBytes << ", from " << begin;
            EXPECT_EQ(stream.ByteCount(), static_cast<std::int64_t>(end - begin));
            EXPECT_FALSE(stream.Skip(1));
        }
    }
}

} // namespace OLP_TEST_FILE
