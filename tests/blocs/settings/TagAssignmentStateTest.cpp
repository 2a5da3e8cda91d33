// "Assign Tags" on a stand-in backend: each kind of record goes to its own write with the
// chosen values added, the saving flag wraps the write, and a rejected write fails.
#include <gtest/gtest.h>

#include "blocs/settings/TagAssignmentState.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Works for any message whose tags are repeated strings, and keeps their order so that the
// position of a chosen value can be checked.
template <class Record>
QStringList tagsOf(const Record& record)
{
    QStringList out;
    for (const auto& tag : record.tags())
        out << QString::fromStdString(tag);
    return out;
}

// Records what reaches each write and the order of the calls. The callbacks capture this fixture,
// so they write into its members and read the current value of reject when called.
struct TagAssignmentStateTest : ::testing::Test {
    QStringList writes;
    std::vector<products::Product> products;
    std::vector<locations::PointOfSale> poses;
    std::vector<customers::Customer> customers;
    std::vector<bool> saving;
    bool reject = false;
    // Members are initialised in the order declared, so the recording members above exist before
    // backend() runs and hands out lambdas that refer to them.
    TagAssignmentState assignment{backend()};
    TagAssignmentState::ChosenTags chosen;

    void SetUp() override { chosen.insert(QStringLiteral("Size"), {QStringLiteral("Small")}); }

    rx::Future<bool> answer() const
    {
        // A failed future, not a ready false: the write ends with an error, and the tests expect
        // the caller to receive a plain false from value().
        if (reject)
            return rx::Future<bool>::failed(rx::makeError(std::runtime_error("UNAVAILABLE: down")));
        return rx::Future<bool>::ready(true);
    }

    // Sets three record writes and the saving flag. The callbacks for routes and product families
    // stay unset, and the last test relies on that.
    TagAssignmentBackend backend()
    {
        TagAssignmentBackend b;
        b.upsertProducts = [this](const std::vector<products::Product>& list) {
            writes << QStringLiteral("products");
            products = list;
            return answer();
        };
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& list) {
            writes << QStringLiteral("poses");
            poses = list;
            return answer();
        };
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            writes << QStringLiteral("customers");
            customers = list;
            return answer();
        };
        b.setSaving = [this](bool on) { saving.push_back(on); };
        return b;
    }
};

} // namespace

// The product holds another value of the category, the point of sale holds none, and the customer
// holds the chosen value already. The same choice thus gives two tags, one tag and one tag.
TEST_F(TagAssignmentStateTest, EachKindGoesToItsOwnWriteWithTheChosenValuesAdded)
{
    auto product = std::make_shared<UIProduct>();
    product->tags = TagMap::fold(QStringList{"Size:Large"});
    auto pos = std::make_shared<UIPos>();
    auto customer = std::make_shared<UICustomer>();
    customer->tags = TagMap::fold(QStringList{"Size:Small"});
    EXPECT_TRUE(assignment.upsertProductTags(chosen, {product, nullptr}).value());
    EXPECT_TRUE(assignment.upsertPOSTags(chosen, {pos}).value());
    EXPECT_TRUE(assignment.upsertCustomerTags(chosen, {customer}).value());
    EXPECT_EQ(writes, (QStringList{"products", "poses", "customers"}));
    ASSERT_EQ(products.size(), 1u) << "an empty entry is skipped";
    // The chosen value goes in front of the value already held: Large plus the choice Small is
    // sent as Small, Large.
    EXPECT_EQ(tagsOf(products[0]), (QStringList{"Size:Small", "Size:Large"}));
    EXPECT_EQ(tagsOf(poses[0]), QStringList{"Size:Small"});
    EXPECT_EQ(tagsOf(customers[0]), QStringList{"Size:Small"}) << "a value is held once";
    EXPECT_EQ(product->tags.value(QStringLiteral("Size")), QStringList{"Large"}) << "the shown record is left to the caches";
    // Three writes give three pairs, so the flag is lowered after one write before it is raised
    // for the next.
    EXPECT_EQ(saving, (std::vector<bool>{true, false, true, false, true, false}));
}

// The flag must come down on an error as well as on an answer; otherwise the list would end in
// true.
TEST_F(TagAssignmentStateTest, ARejectedWriteFailsAndEndsTheSavingFlag)
{
    reject = true;
    EXPECT_FALSE(assignment.upsertPOSTags(chosen, {std::make_shared<UIPos>()}).value());
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));
}

// Covers an empty choice, an empty record list and a write that was not supplied. All three answer
// false without raising the saving flag, so a call that does nothing shows no sign of saving.
TEST_F(TagAssignmentStateTest, NothingIsSentWithoutAValueARecordOrAWrite)
{
    EXPECT_FALSE(assignment.upsertCustomerTags({}, {std::make_shared<UICustomer>()}).value());
    EXPECT_FALSE(assignment.upsertCustomerTags(chosen, {}).value());
    // No write for routes nor product families was given.
    EXPECT_FALSE(assignment.upsertRouteTags(chosen, {std::make_shared<UIRoute>()}).value());
    EXPECT_FALSE(assignment.upsertProductFamilyTags(chosen, {products::ProductFamily{}}).value());
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_TRUE(saving.empty());
}

} // namespace OLP_TEST_FILE
