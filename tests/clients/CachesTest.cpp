/*
 * Checks how records are taken out of a protobuf answer into an id map or a shared list. One
 * helper builds an answer from id and title pairs, mapById or sharedList drains its products
 * field, and another helper turns the map back into pairs, so that order, keys and titles compare
 * in one step. Addresses noted before the call and the emptied field afterwards show that records
 * were moved. Answers on an arena and plain vectors go through the same functions but have to give
 * up their records differently.
 */
#include <gtest/gtest.h>

#include <google/protobuf/arena.h>

#include "clients/Caches.h"
#include "products.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

products::ListProductsResponse cachesTestAnswer(const std::vector<std::pair<int, const char*>>& records)
{
    products::ListProductsResponse r;
    for (const auto& [id, title] : records) {
        auto* p = r.add_products();
        p->set_id(id);
        p->set_title(title);
        // The nested sku, with ten times the product's id (7 gives 70), serves as a second key and
        // as an address to follow.
        p->add_skus()->set_id(id * 10);
    }
    return r;
}

std::vector<std::pair<int, std::string>> cachesTestEntries(const IdMap<products::Product>& map)
{
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [id, p] : map)
        out.emplace_back(id, p->title());
    return out;
}

} // namespace

// A repeated id keeps the place of its first occurrence and the value of its last; the
// records' contents are the answer's own (moved, not copied) and the field is left empty.
TEST(Caches, MapByIdTakesTheRecordsOutOfTheAnswer)
{
    auto r = cachesTestAnswer({{7, "first"}, {3, "other"}, {7, "last"}, {5, "five"}});
    // The skus' addresses are noted, not the products', because a nested message keeps its address
    // even when its product's contents are swapped into another object. This must happen before
    // mapById empties the field.
    std::vector<const products::ProductSku*> ownSkus;
    for (const auto& p : r.products())
        ownSkus.push_back(&p.skus(0));

    auto map = mapById<products::Product>(*r.mutable_products());

    EXPECT_EQ(cachesTestEntries(*map),
              (std::vector<std::pair<int, std::string>>{{7, "last"}, {3, "other"}, {5, "five"}}));
    EXPECT_EQ(r.products_size(), 0);
    // Index 2 is the second record with id 7: its contents replaced those of index 0, while the
    // key kept the first place.
    EXPECT_EQ(&map->at(7)->skus(0), ownSkus[2]);
    EXPECT_EQ(&map->at(3)->skus(0), ownSkus[1]);
    EXPECT_EQ(map->at(7)->skus(0).id(), 70);
}

TEST(Caches, MapByIdWithAnotherKeyAndSharedListKeepTheAnswerOrder)
{
    auto r = cachesTestAnswer({{1, "a"}, {2, "b"}, {3, "c"}});
    auto bySku = mapById<products::Product>(*r.mutable_products(), [](const products::Product& p) { return p.skus(0).id(); });
    EXPECT_EQ(bySku->keys(), (std::vector<int>{10, 20, 30}));

    // A list knows no keys, so both records with id 2 stay, each in its own place.
    auto again = cachesTestAnswer({{2, "b"}, {1, "a"}, {2, "b2"}});
    auto list = sharedList<products::Product>(*again.mutable_products());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->title(), "b");
    EXPECT_EQ((*list)[1]->title(), "a");
    EXPECT_EQ((*list)[2]->title(), "b2");
    EXPECT_EQ(again.products_size(), 0);
}

// Records of an answer that lives on an arena come out as heap copies that outlive it.
TEST(Caches, RecordsOfAnAnswerOnAnArenaOutliveTheArena)
{
    std::shared_ptr<IdMap<products::Product>> map;
    std::shared_ptr<std::vector<Shared<products::Product>>> list;
    {
        google::protobuf::Arena arena;
        auto* r = google::protobuf::Arena::CreateMessage<products::ListProductsResponse>(&arena);
        *r = cachesTestAnswer({{4, "four"}, {9, "nine"}});
        // mapById empties the answer it reads, so the list needs a second one, also on the arena.
        auto* copy = google::protobuf::Arena::CreateMessage<products::ListProductsResponse>(&arena);
        *copy = *r;
        map = mapById<products::Product>(*r->mutable_products());
        list = sharedList<products::Product>(*copy->mutable_products());
    }
    // The arena and both answers are gone by now; a record still pointing into it would be read
    // after its memory was freed.
    EXPECT_EQ(cachesTestEntries(*map), (std::vector<std::pair<int, std::string>>{{4, "four"}, {9, "nine"}}));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1]->title(), "nine");
}

// Containers that are not protobuf fields give their records by swapping.
TEST(Caches, RecordsOfAPlainListAreSwappedIntoTheMap)
{
    std::vector<products::Product> records(2);
    records[0].set_id(8);
    records[0].set_title("eight");
    records[1].set_id(6);
    records[1].set_title("six");
    auto map = mapById<products::Product>(records);
    EXPECT_EQ(cachesTestEntries(*map), (std::vector<std::pair<int, std::string>>{{8, "eight"}, {6, "six"}}));
    // The vector still has its elements, but the first now holds the blank contents it got in
    // exchange.
    EXPECT_TRUE(records[0].title().empty());
}

} // namespace OLP_TEST_FILE
