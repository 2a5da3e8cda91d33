// The tags editor on a stand-in backend: the edits change the categories shown and never the
// account, a save sends the definitions before it cleans the records, and an account loaded
// over unsaved edits leaves them.
#include <gtest/gtest.h>

#include "blocs/settings/TagCategoriesState.h"
#include "blocs/settings/TagEditorState.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The id is set as well as the name, so the definitions look like ones already stored. The values
// keep the order given, which the shown() strings depend on.
accounts::Tag category(int id, const char* name, const char* kind, std::initializer_list<const char*> values)
{
    accounts::Tag t;
    t.set_id(id);
    t.set_name(name);
    t.set_kind(kind);
    for (const char* v : values)
        t.add_values(v);
    return t;
}

struct TagEditorStateTest : ::testing::Test {
    TagCategoriesState categories;
    Shared<accounts::Account> account;
    // All four remote calls append here, so one list shows which calls ran and in what order.
    QStringList calls;
    // Read by the account write when it is called, while recordsOk below answers for customers and
    // points of sale. A test can therefore refuse the definitions and the records independently.
    bool accountOk = true;
    bool recordsOk = true;
    std::vector<accounts::Account> savedAccounts;
    std::vector<std::vector<customers::Customer>> savedCustomers;
    std::vector<std::vector<locations::PointOfSale>> savedPoses;
    std::vector<bool> saving;
    // Built in SetUp, because its backend needs the streams of categories. It is declared after
    // categories and so destroyed before it.
    std::unique_ptr<TagEditorState> editor;

    void SetUp() override
    {
        accounts::Account a;
        *a.add_tags() = category(1, "Division", "Customers", {"North", "South"});
        *a.add_tags() = category(2, "Region", "Points of sale", {"East", "West"});
        // Held as const, so the editor has to work on a copy when it prepares an edited account.
        account = std::make_shared<const accounts::Account>(a);
        TagEditorBackend b;
        b.upsertAccount = [this](const accounts::Account& sent) {
            calls << QStringLiteral("account");
            savedAccounts.push_back(sent);
            return rx::Future<bool>::ready(accountOk);
        };
        // Just notes the call. It does not replace account or call accountLoaded, so whatever the
        // tests see after a save comes from the editor itself.
        b.getAccount = [this]() {
            calls << QStringLiteral("reload");
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            calls << QStringLiteral("customers");
            savedCustomers.push_back(list);
            return rx::Future<bool>::ready(recordsOk);
        };
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& list) {
            calls << QStringLiteral("poses");
            savedPoses.push_back(list);
            return rx::Future<bool>::ready(recordsOk);
        };
        b.tagsByModel = categories.tagsByModel();
        b.selectedModel = categories.selectedModel();
        b.showCategories = [this](const modeltags::TagsByModel& map) { categories.showCategories(map); };
        b.account = [this]() { return account; };
        b.setSaving = [this](bool on) { saving.push_back(on); };
        editor = std::make_unique<TagEditorState>(std::move(b));
        // Shows the categories of the account once, so that every test starts with a filled map
        // and no edits.
        editor->accountLoaded(account);
    }

    // Renders a model's categories as "Name:value,value". A category without values ends in the
    // colon, as in "Size:", and a model the map lacks gives an empty list.
    QStringList shown(const QString& model) const
    {
        QStringList out;
        for (const auto& t : categories.tagsByModel().value().value(model)) {
            QStringList values;
            for (const auto& v : t.values())
                values << qs(v);
            out << qs(t.name()) + QStringLiteral(":") + values.join(QLatin1Char(','));
        }
        return out;
    }
};

} // namespace

// Follows one value through a delete and a new add, then adds a category. North,South becomes
// South, then South,North, because an added value goes to the end.
TEST_F(TagEditorStateTest, EditsChangeTheCategoriesShownAndTheDeletedValues)
{
    categories.selectModel(QStringLiteral("Customers"));
    editor->deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    EXPECT_EQ(shown(QStringLiteral("Customers")), QStringList{"Division:South"});
    EXPECT_EQ(editor->deletedTags().value().at("Customers").at("Division"), QStringList{"North"});
    // The typed text is stored first and taken by the add that follows; addNewTag itself receives
    // just the category to add to.
    editor->changeNewTag(QStringLiteral("North"));
    editor->addNewTag(QStringLiteral("Division"));
    EXPECT_EQ(shown(QStringLiteral("Customers")), QStringList{"Division:South,North"});
    // Adding the value back takes it off the deleted list, so a save would not strip it from
    // records. The entry for the category remains, with an empty list, which is why at() can be
    // used here.
    EXPECT_TRUE(editor->deletedTags().value().at("Customers").at("Division").isEmpty());
    editor->changeNewTagCategory(QStringLiteral("Size"));
    editor->addNewCategory();
    EXPECT_EQ(shown(QStringLiteral("Customers")), (QStringList{"Division:South,North", "Size:"}));
    EXPECT_TRUE(editor->hasTagEdits());
    // Values of a category the model lacks, or not held, change nothing.
    editor->addNewTag(QStringLiteral("Nope"));
    editor->deleteTag(QStringLiteral("Division"), QStringLiteral("West"));
    EXPECT_EQ(shown(QStringLiteral("Customers")), (QStringList{"Division:South,North", "Size:"}));
    // Reads the account itself rather than the shown map: it still has both values after one was
    // deleted and added back.
    EXPECT_EQ(account->tags(0).values_size(), 2) << "the account is never changed";

    // An account loaded meanwhile leaves the edits; a discard shows it again.
    editor->accountLoaded(account);
    EXPECT_EQ(shown(QStringLiteral("Customers")), (QStringList{"Division:South,North", "Size:"}));
    // Brings back the original order North,South, drops the added category and empties the map of
    // deleted values altogether.
    editor->discardTagEdits();
    EXPECT_FALSE(editor->hasTagEdits());
    EXPECT_EQ(shown(QStringLiteral("Customers")), QStringList{"Division:North,South"});
    EXPECT_TRUE(editor->deletedTags().value().empty());
}

// The edits below are complete apart from the model, so nothing but the missing selection holds
// them back. They are ignored rather than kept for a later selection.
TEST_F(TagEditorStateTest, NothingIsEditedWithoutASelectedModel)
{
    editor->changeNewTagCategory(QStringLiteral("Size"));
    editor->addNewCategory();
    editor->deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    EXPECT_FALSE(editor->hasTagEdits());
    EXPECT_TRUE(editor->valuesInUseToRemove().isEmpty());
}

// The definitions go first, then the account is reloaded, and the records are cleaned last. A
// customer with a tag is loaded too, to show that a kind without deleted values is not written.
TEST_F(TagEditorStateTest, APointsOfSaleSaveSendsTheDefinitionsThenCleansTheRecords)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 9;
    pos->tags = TagMap::fold(QStringList{"Region:West", "Region:East"});
    editor->inPoses({pos});
    auto customer = std::make_shared<UICustomer>();
    customer->id = 7;
    customer->tags = TagMap::fold(QStringList{"Division:North"});
    editor->inCustomers({customer});
    categories.selectModel(QStringLiteral("Points of sale"));
    editor->deleteTag(QStringLiteral("Region"), QStringLiteral("West"));
    // Lists a deleted value because a loaded record still holds it; here the point of sale has
    // Region:West.
    EXPECT_EQ(editor->valuesInUseToRemove(), QStringList{"Region: West"});

    EXPECT_TRUE(editor->savePOSTags().value());
    EXPECT_EQ(calls, (QStringList{"account", "reload", "poses"})) << "no customer lost a value";
    ASSERT_EQ(savedPoses.size(), 1u);
    ASSERT_EQ(savedPoses[0].size(), 1u);
    // West is stripped and one tag is left out of the two the record had.
    EXPECT_EQ(savedPoses[0][0].tags_size(), 1);
    EXPECT_FALSE(editor->hasTagEdits());
    // A complete save raises and lowers the flag twice, against once in the test below, where the
    // definitions are refused.
    EXPECT_EQ(saving, (std::vector<bool>{true, false, true, false}));
}

// Records must not lose a value the account still defines. When the first write is refused,
// neither the reload nor the customers write follows, and the edits remain for another try.
TEST_F(TagEditorStateTest, ARefusedDefinitionsWriteCleansNothingAndKeepsTheEdits)
{
    categories.selectModel(QStringLiteral("Customers"));
    auto customer = std::make_shared<UICustomer>();
    customer->tags = TagMap::fold(QStringList{"Division:North"});
    editor->inCustomers({customer});
    editor->deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    accountOk = false;
    EXPECT_FALSE(editor->saveCustomerTags().value());
    EXPECT_EQ(calls, QStringList{"account"});
    EXPECT_TRUE(editor->hasTagEdits());
    EXPECT_EQ(saving, (std::vector<bool>{true, false}));

    // Taken: the customer loses the value once the account no longer defines it; a refused
    // customers write fails the save, the edit is the backend's already.
    accountOk = true;
    recordsOk = false;
    // Leaves just the calls of the second save to compare. The edit itself was kept from the
    // refused save, so nothing is deleted again.
    calls.clear();
    EXPECT_FALSE(editor->saveTags().value());
    EXPECT_EQ(calls, (QStringList{"account", "reload", "customers"}));
    // The edits are dropped although the save answered false, since the definitions were accepted
    // before the customers write was refused.
    EXPECT_FALSE(editor->hasTagEdits());
}

// The editor received an account in SetUp, but the backend callback reads the member on each call,
// so from here on it returns null. The save then ends before any write and before the saving flag
// is raised.
TEST_F(TagEditorStateTest, NoAccountNoSave)
{
    account = nullptr;
    EXPECT_FALSE(editor->saveTags().value());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(saving.empty());
}

} // namespace OLP_TEST_FILE
