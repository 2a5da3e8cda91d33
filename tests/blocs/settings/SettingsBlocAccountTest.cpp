// The settings bloc's account: the limits and barcode choice read and saved from a copy,
// the account editor's copy kept after a failed save, the reload after every save, the
// reason-code and image checks, and the tags save that sends every category once and
// cleans the customers and points of sale that used removed values.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "blocs/settings/JpegFiles.h"
#include "blocs/settings/SettingsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Checks SettingsBloc with callbacks that record every write and answer it with saveOk, while
// getAccount counts the reload and can publish backendAccount. A test usually publishes an
// account, works through the bloc's parts, then compares the recorded messages with the cached
// account. Edits are made on copies, so cached records stay as they were, and a failed save keeps
// the typed values. A failed limits or account save still reloads the account, whereas a refused
// tags save does not, as a reload could replace the edit.
struct Fixture {
    rx::BehaviorSubject<Shared<accounts::Account>> account;
    rx::BehaviorSubject<SharedList<accounts::ReasonCode>> reasonCodes;
    std::vector<accounts::Account> savedAccounts;
    std::vector<std::vector<customers::Customer>> savedCustomers;
    std::vector<std::vector<locations::PointOfSale>> savedPoses;
    std::vector<std::vector<accounts::ReasonCode>> savedCodes;
    bool saveOk = true;
    int reloads = 0;
    // When set, a reload brings this account, as the backend holds it.
    std::optional<accounts::Account> backendAccount;
    // Declared last so that it is destroyed first, while the subjects and lists its callbacks use
    // still exist.
    std::unique_ptr<SettingsBloc> bloc;

    // The callbacks hold this, so a Fixture has to stay where it was built; each test keeps one as
    // a local. saveOk and backendAccount are read at each call and can be changed halfway through
    // a test.
    Fixture()
    {
        SettingsBackend b;
        b.account = account.stream();
        b.reasonCodes = reasonCodes.stream();
        b.upsertAccount = [this](const accounts::Account& a) {
            savedAccounts.push_back(a);
            return rx::Future<bool>::ready(saveOk);
        };
        // The account is published before the future is returned, so the new account is already in
        // the subject when the bloc goes on after the reload.
        b.getAccount = [this]() {
            ++reloads;
            if (backendAccount)
                publish(*backendAccount);
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.upsertCustomers = [this](const std::vector<customers::Customer>& list) {
            savedCustomers.push_back(list);
            return rx::Future<bool>::ready(saveOk);
        };
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& list) {
            savedPoses.push_back(list);
            return rx::Future<bool>::ready(saveOk);
        };
        b.upsertReasonCodes = [this](const std::vector<accounts::ReasonCode>& list) {
            savedCodes.push_back(list);
            return rx::Future<bool>::ready(saveOk);
        };
        // No account has been published at this point, so each test starts in the state before the
        // account is loaded.
        bloc = std::make_unique<SettingsBloc>(b);
    }

    // kind is stored exactly as given, which lets a test mix "products" with "Products" or use a
    // kind that belongs to no model.
    static accounts::Tag tag(int id, const char* name, const char* kind, std::initializer_list<const char*> values = {})
    {
        accounts::Tag t;
        t.set_id(id);
        t.set_name(name);
        t.set_kind(kind);
        for (const char* v : values)
            t.add_values(v);
        return t;
    }

    // Each call wraps a fresh copy, so changing the caller's account afterwards does not reach the
    // published one.
    void publish(const accounts::Account& a) { account.add(std::make_shared<const accounts::Account>(a)); }
};

// Keeps the stored order and repeated values, so a value listed twice shows up twice in the text.
QString joined(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList out;
    for (const auto& t : texts)
        out << qs(t);
    return out.join(QLatin1Char(','));
}

// The id is part of the text, as in "Division#5", so a test can tell which of two categories with
// the same name was kept.
QStringList namesOf(const std::vector<accounts::Tag>& tags)
{
    QStringList out;
    for (const auto& t : tags)
        out << qs(t.name()) + QStringLiteral("#") + QString::number(t.id());
    return out;
}

} // namespace

TEST(SettingsBlocAccount, TagsByModelGroupsByKindWithoutCaseAndTheHighestIdWins)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(3, "Division", "products");
    *a.add_tags() = Fixture::tag(5, "Division", "Products");
    *a.add_tags() = Fixture::tag(4, "Size", "Customers");
    *a.add_tags() = Fixture::tag(6, "Odd", "Machines");
    f.publish(a);
    const auto& map = f.bloc->tagCategories().tagsByModel().value();
    // All five models are present in a fixed order, even those without categories. "Machines" is
    // none of them, so Odd is listed nowhere.
    EXPECT_EQ(map.keys(), (std::vector<QString>{"Products", "Product families", "Points of sale", "Customers", "Routes"}));
    // "products" and "Products" fall into the same group, where Division occurs with ids 3 and 5;
    // only the one with id 5 stays.
    EXPECT_EQ(namesOf(map.at("Products")), QStringList{"Division#5"});
    EXPECT_EQ(namesOf(map.at("Customers")), QStringList{"Size#4"});
    EXPECT_TRUE(map.at("Routes").empty());
    EXPECT_EQ(namesOf(f.bloc->tagCategories().productTags().value()), QStringList{"Division#5"}) << "the per-kind lists follow the map";
    EXPECT_EQ(namesOf(f.bloc->tagCategories().customerTags().value()), QStringList{"Size#4"});
}

TEST(SettingsBlocAccount, CombinedModelTagsFollowsTheSelectedTableOrModel)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(1, "Shelf", "Product families", {"Top", "Low"});
    *a.add_tags() = Fixture::tag(2, "Size", "Customers", {"Big"});
    f.publish(a);
    // The listener writes here by reference, so got is declared before s and outlives it.
    std::optional<modeltags::CategoryTags> got;
    auto s = f.bloc->tagCategories().combinedModelTags().listen([&got](const std::optional<modeltags::CategoryTags>& m) { got = m; });
    // The selection may be a table name or a model name: "product_families" and "Product families"
    // both lead to Shelf, and "pay_to_customers" to the Customers model. Routes is a known model
    // without categories, so it gives a map that is present but empty.
    const struct {
        const char* selected;
        QStringList categories;
    } cases[] = {{"product_families", {"Shelf"}}, {"pay_to_customers", {"Size"}}, {"Routes", {}}, {"Product families", {"Shelf"}}};
    for (const auto& c : cases) {
        f.bloc->tagCategories().selectModel(QString::fromLatin1(c.selected));
        ASSERT_TRUE(got) << c.selected;
        QStringList names;
        for (const auto& [name, values] : *got)
            names << name;
        EXPECT_EQ(names, c.categories) << c.selected;
    }
    // Unlike Routes above, an unknown text gives no map at all, so a listener can tell "no
    // categories" from "no such model".
    f.bloc->tagCategories().selectModel(QStringLiteral("machines"));
    EXPECT_FALSE(got) << "a text that names no model gives no categories";
}

TEST(SettingsBlocAccount, LimitsAndBarcodeAreReadFromTheAccount)
{
    // For barcode, only VEQ clears the check; POS and an account with no barcode field both set
    // it. For limits the check is the field's own value.
    const struct {
        SelectType type;
        std::optional<bool> limitToPar;
        std::optional<enums::AccountBarcodeField> barcode;
        bool check;
    } cases[] = {
        {SelectType::barcode, {}, enums::VEQ, false},
        {SelectType::barcode, {}, enums::POS, true},
        {SelectType::barcode, {}, std::nullopt, true},
        {SelectType::limits, false, {}, false},
        {SelectType::limits, true, {}, true},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so a check left by the case before cannot make this one
        // pass.
        Fixture f;
        accounts::Account a;
        if (c.limitToPar)
            a.set_limit_to_par(*c.limitToPar);
        if (c.barcode)
            a.set_barcode_field(*c.barcode);
        f.publish(a);
        f.bloc->limitsAndBarcode().selectType(c.type);
        f.bloc->limitsAndBarcode().isSelectValue();
        EXPECT_EQ(f.bloc->limitsAndBarcode().check().value(), c.check);
    }
}

TEST(SettingsBlocAccount, LimitsAreSavedFromACopyAndAFailedSaveKeepsTheStoredValue)
{
    Fixture f;
    accounts::Account a;
    a.set_title("Demo Vending");
    a.set_barcode_field(enums::POS);
    f.publish(a);
    // Holds on to the very object that is cached before the save. Checking it afterwards shows
    // that the object itself was not altered, which looking only at the current account would not
    // prove if another had been published.
    const auto cached = f.bloc->accountEditor().account().value();

    f.bloc->limitsAndBarcode().selectType(SelectType::barcode);
    // Reads POS as a set check; clearing it next is what turns the saved field into VEQ.
    f.bloc->limitsAndBarcode().isSelectValue();
    f.bloc->limitsAndBarcode().setCheck(false);
    f.saveOk = false;
    EXPECT_FALSE(f.bloc->limitsAndBarcode().updateSelect().value());
    ASSERT_EQ(f.savedAccounts.size(), 1u);
    EXPECT_EQ(f.savedAccounts[0].barcode_field(), enums::VEQ) << "Equipment is sent";
    EXPECT_EQ(f.savedAccounts[0].title(), "Demo Vending") << "every other field as cached";
    EXPECT_EQ(cached->barcode_field(), enums::POS) << "the cached account is never changed";
    EXPECT_EQ(f.bloc->accountEditor().account().value()->barcode_field(), enums::POS);
    EXPECT_EQ(f.reloads, 1) << "the account is loaded again after a failure too";
    EXPECT_FALSE(f.bloc->isSaving().value());

    f.saveOk = true;
    f.bloc->limitsAndBarcode().selectType(SelectType::limits);
    // The check is set without isSelectValue first, so a value set by hand is enough for a save.
    f.bloc->limitsAndBarcode().setCheck(true);
    EXPECT_TRUE(f.bloc->limitsAndBarcode().updateSelect().value());
    EXPECT_TRUE(f.savedAccounts[1].limit_to_par());
    EXPECT_EQ(f.reloads, 2);
}

TEST(SettingsBlocAccount, NothingIsSavedOrEditedBeforeTheAccount)
{
    Fixture f;
    f.bloc->limitsAndBarcode().selectType(SelectType::limits);
    // With a type and a check in place, the missing account is the only thing left that can refuse
    // the save.
    f.bloc->limitsAndBarcode().setCheck(true);
    EXPECT_FALSE(f.bloc->limitsAndBarcode().updateSelect().value());
    // editAccount reports false because there is nothing to copy, and completing an edit that
    // never began is refused too.
    EXPECT_FALSE(f.bloc->accountEditor().editAccount());
    EXPECT_FALSE(f.bloc->accountEditor().completeEditAccount().value());
    EXPECT_TRUE(f.savedAccounts.empty());
}

TEST(SettingsBlocAccount, TheEditorChangesACopyAndKeepsItAfterAFailedSave)
{
    Fixture f;
    accounts::Account a;
    a.set_title("Demo Vending");
    a.mutable_contacts()->set_logo("static/logo.jpeg");
    f.publish(a);

    // Cancelled: the account stays as it was.
    ASSERT_TRUE(f.bloc->accountEditor().editAccount());
    // The title goes into the editing copy only. No call ends this edit: the next editAccount
    // simply replaces the copy, and "Changed" is lost.
    f.bloc->accountEditor().changeTitle(QStringLiteral("Changed"));
    EXPECT_EQ(f.bloc->accountEditor().account().value()->title(), "Demo Vending");

    ASSERT_TRUE(f.bloc->accountEditor().editAccount());
    EXPECT_EQ(f.bloc->accountEditor().editingAccount().value()->title(), "Demo Vending") << "a new edit starts from the account";
    f.bloc->accountEditor().changeTitle(QStringLiteral("North Vending"));
    f.bloc->accountEditor().changePhone(QStringLiteral("555-0100"));
    f.bloc->accountEditor().changeFax(QStringLiteral("555-0101"));
    f.bloc->accountEditor().changeEmail(QStringLiteral("office@example.com"));
    f.bloc->accountEditor().changeAddress(QStringLiteral("1 Main St"));
    // The two notes are fields of the account itself, while phone, fax, email and address belong
    // to its contacts. The statement note ends up in statement_email_body.
    f.bloc->accountEditor().changeInvoiceNote(QStringLiteral("Thanks"));
    f.bloc->accountEditor().changeStatementNote(QStringLiteral("Your statement"));

    // A logo stored while the editor is open stays.
    accounts::Account withLogo = a;
    // The open edit was copied while the logo was still static/logo.jpeg. The save therefore has
    // to put the typed fields onto the latest account; sending the copy whole would bring the old
    // logo back.
    withLogo.mutable_contacts()->set_logo("static/new.jpeg");
    f.publish(withLogo);

    f.saveOk = false;
    EXPECT_FALSE(f.bloc->accountEditor().completeEditAccount().value());
    ASSERT_EQ(f.savedAccounts.size(), 1u);
    const auto& sent = f.savedAccounts[0];
    EXPECT_EQ(sent.title(), "North Vending");
    EXPECT_EQ(sent.contacts().phone(), "555-0100");
    EXPECT_EQ(sent.contacts().fax(), "555-0101");
    EXPECT_EQ(sent.contacts().email(), "office@example.com");
    EXPECT_EQ(sent.contacts().address(), "1 Main St");
    EXPECT_EQ(sent.invoice_permanent_note(), "Thanks");
    EXPECT_EQ(sent.statement_email_body(), "Your statement");
    EXPECT_EQ(sent.contacts().logo(), "static/new.jpeg") << "the edit does not undo the logo";
    EXPECT_EQ(f.bloc->accountEditor().editingAccount().value()->title(), "North Vending") << "the editor keeps the typed values";
    EXPECT_EQ(f.bloc->accountEditor().account().value()->title(), "Demo Vending") << "the page the stored ones";
    EXPECT_EQ(f.reloads, 1);

    f.saveOk = true;
    // No new editAccount is needed: the copy kept after the failure is sent again.
    EXPECT_TRUE(f.bloc->accountEditor().completeEditAccount().value());
    EXPECT_EQ(f.reloads, 2);
}

TEST(SettingsBlocAccount, ReasonCodeAndImageChecks)
{
    UIReasonCode empty;
    UIReasonCode posNoType;
    posNoType.name = QStringLiteral("DMG");
    posNoType.locationType = LocationType::pointOfSale;
    // A name of one space passes, so the check asks only whether the name is empty and does not
    // trim it.
    UIReasonCode blank;
    blank.name = QStringLiteral(" ");
    blank.locationType = LocationType::warehouse;
    UIReasonCode full = posNoType;
    full.posType = PosType::vending;
    using E = ReasonCodeErrors;
    // Errors come in the order name, then location type. The type of point of sale is asked for
    // only when the location is a point of sale, so the warehouse code passes without one.
    const struct {
        UIReasonCode code;
        std::vector<E> errors;
    } codes[] = {{empty, {E::nameIsEmpty, E::emptyLocationType}}, {posNoType, {E::emptyPosType}}, {blank, {}}, {full, {}}};
    for (const auto& c : codes)
        EXPECT_EQ(ReasonCodeEditorState::reasonCodeChecks(c.code), c.errors) << c.code.toString().toStdString();

    using I = ImageErrors;
    // A file and a title are each asked for, and the missing file is reported first. Nothing is
    // created at /tmp/a.jpg, so these checks do not need the file to exist; its content matters
    // only at the upload. An id-like text is accepted as a title.
    const struct {
        std::optional<QString> file, name;
        std::vector<I> errors;
    } images[] = {
        {QStringLiteral("/tmp/a.jpg"), QString(), {I::titleIsEmpty}},
        {std::nullopt, std::nullopt, {I::emptyImage, I::titleIsEmpty}},
        {QString(), QStringLiteral("Cola"), {I::emptyImage}},
        {QStringLiteral("/tmp/a.jpg"), QStringLiteral("0b8f7c1e-3a2d-4c5e-9f10-2a3b4c5d6e7f"), {}},
    };
    for (const auto& c : images)
        EXPECT_EQ(ImageUploadState::imageChecks(c.file, c.name), c.errors);
    EXPECT_EQ(imageErrorText(I::titleIsEmpty), QStringLiteral("ImageErrors.title_is_empty"));
}

TEST(SettingsBlocAccount, AReasonCodeIsRefusedUntilValidThenSentWithTheList)
{
    Fixture f;
    auto list = std::make_shared<std::vector<Shared<accounts::ReasonCode>>>();
    auto code = std::make_shared<accounts::ReasonCode>();
    code->set_code("EXP");
    code->set_kind("Remove");
    code->set_location_type(enums::WAREHOUSE);
    list->push_back(code);
    f.reasonCodes.add(list);
    ASSERT_EQ(f.bloc->reasonCodeEditor().reasonCodes().value().size(), 1u);

    f.bloc->reasonCodeEditor().createReasonCode();
    EXPECT_FALSE(f.bloc->reasonCodeEditor().saveReasonCode().value());
    // One error for the missing name and one for the missing location type.
    EXPECT_EQ(f.bloc->reasonCodeEditor().reasonCodeErrors().value().size(), 2u);
    f.bloc->reasonCodeEditor().changeReasonCodeName(QStringLiteral("DMG"));
    EXPECT_TRUE(f.bloc->reasonCodeEditor().reasonCodeErrors().value().empty()) << "a change clears the errors";
    f.bloc->reasonCodeEditor().changeReasonCodeLocationType(LocationType::truck);
    EXPECT_TRUE(f.bloc->reasonCodeEditor().saveReasonCode().value());
    ASSERT_EQ(f.savedCodes.size(), 1u);
    ASSERT_EQ(f.savedCodes[0].size(), 2u);
    EXPECT_EQ(f.savedCodes[0][1].code(), "DMG");

    EXPECT_TRUE(f.bloc->reasonCodeEditor().deleteReasonCode(0).value());
    // The saved DMG was never published back, so the editor still lists EXP alone and deleting it
    // leaves an empty list.
    ASSERT_EQ(f.savedCodes[1].size(), 0u) << "the list without the deleted code";
    // Index 3 lies beyond the single listed code, so the delete is refused.
    EXPECT_FALSE(f.bloc->reasonCodeEditor().deleteReasonCode(3).value());
}

TEST(SettingsBlocAccount, ATagsSaveSendsEachCategoryOnceAndCleansTheRecordsOnce)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(1, "Division", "Customers", {"North", "South"});
    *a.add_tags() = Fixture::tag(2, "Region", "Points of sale", {"East", "West"});
    *a.add_tags() = Fixture::tag(3, "Legacy", "Machines", {"X"});
    f.publish(a);

    // Folding gathers the texts by category: Division gets North and South, and Gone gets Y. The
    // account defines no category Gone, so this customer has two reasons to be cleaned.
    auto customer = std::make_shared<UICustomer>();
    customer->id = 7;
    customer->tags = TagMap::fold(QStringList{"Division:North", "Division:South", "Gone:Y"});
    // Uses only South, which stays defined, so this record must not be sent at all.
    auto untouched = std::make_shared<UICustomer>();
    untouched->id = 8;
    untouched->tags = TagMap::fold(QStringList{"Division:South"});
    f.bloc->tagEditor().inCustomers({customer, untouched});
    auto pos = std::make_shared<UIPos>();
    pos->id = 9;
    pos->tags = TagMap::fold(QStringList{"Region:West"});
    f.bloc->tagEditor().inPoses({pos});

    // Choose the model before editing: the calls below name only a category and a value, and the
    // selected model decides whose categories they change.
    f.bloc->tagCategories().selectModel(QStringLiteral("Customers"));
    f.bloc->tagEditor().deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    f.bloc->tagEditor().changeNewTagCategory(QStringLiteral("Size"));
    f.bloc->tagEditor().addNewCategory();
    // Gone: Y is listed although nobody deleted it here, because its category is not defined for
    // customers.
    EXPECT_EQ(f.bloc->tagEditor().valuesInUseToRemove(), (QStringList{"Division: North", "Gone: Y"}));
    EXPECT_EQ(customer->tags.value("Division").size(), 2) << "the shared record is not changed";

    ASSERT_TRUE(f.bloc->tagEditor().saveCustomerTags().value());
    ASSERT_EQ(f.savedAccounts.size(), 1u);
    QStringList sent;
    // Puts what matters of a category into one text: "#2" for its id, "#new" when it has none, and
    // "!" when it is marked for deletion.
    for (const auto& t : f.savedAccounts[0].tags())
        sent << qs(t.name()) + (t.has_id() ? QStringLiteral("#") + QString::number(t.id()) : QStringLiteral("#new")) +
                    (t.do_delete() ? QStringLiteral("!") : QString());
    // The order follows the models, not the account: Region of Points of sale comes before
    // Division and Size of Customers, and Legacy, whose kind is no model, comes last. Size never
    // got a value, hence its mark.
    EXPECT_EQ(sent, (QStringList{"Region#2", "Division#1", "Size#new!", "Legacy#3"}))
        << "each category once, a new one without id, one without values to delete, one of no model kept";
    ASSERT_EQ(f.savedCustomers.size(), 1u);
    ASSERT_EQ(f.savedCustomers[0].size(), 1u) << "the customer that lost values, once";
    const auto& tags = f.savedCustomers[0][0].tags();
    // Of North, South and Y only South is left: North was deleted and Y belongs to no defined
    // category.
    EXPECT_EQ(joined(tags), QStringLiteral("Division:South"))
        << "exactly the removed value and the undefined category go";
    EXPECT_EQ(f.reloads, 1);
    EXPECT_TRUE(f.savedPoses.empty()) << "points of sale are cleaned only by their own page";

    // Points of sale: West deleted.
    f.bloc->tagCategories().selectModel(QStringLiteral("Points of sale"));
    f.bloc->tagEditor().deleteTag(QStringLiteral("Region"), QStringLiteral("West"));
    EXPECT_EQ(f.bloc->tagEditor().valuesInUseToRemove(), QStringList{"Region: West"});
    ASSERT_TRUE(f.bloc->tagEditor().savePOSTags().value());
    ASSERT_EQ(f.savedPoses.size(), 1u);
    ASSERT_EQ(f.savedPoses[0].size(), 1u);
    // West was the only tag of this point of sale, so it is sent with an empty list, which is how
    // the removal reaches the backend.
    EXPECT_EQ(f.savedPoses[0][0].tags_size(), 0);
    EXPECT_FALSE(f.bloc->isSaving().value());
}

TEST(SettingsBlocAccount, AddingAndDeletingValuesInTheEditor)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(1, "Division", "Routes", {"North"});
    f.publish(a);
    f.bloc->tagCategories().selectModel(QStringLiteral("Routes"));
    f.bloc->tagEditor().changeNewTag(QStringLiteral("East"));
    f.bloc->tagEditor().addNewTag(QStringLiteral("Division"));
    // The typed value is not used up by adding it, so a second call adds East again.
    f.bloc->tagEditor().addNewTag(QStringLiteral("Division"));
    // Looks the category up again at each call, so every comparison sees the state after the
    // latest edit.
    auto values = [&f]() {
        const auto& t = f.bloc->tagCategories().tagsByModel().value().at("Routes")[0];
        return joined(t.values());
    };
    EXPECT_EQ(values(), QStringLiteral("North,East,East")) << "the same value twice is listed twice";
    f.bloc->tagEditor().deleteTag(QStringLiteral("Division"), QStringLiteral("East"));
    // Only one of the two East entries goes: "North,East,East" becomes "North,East".
    EXPECT_EQ(values(), QStringLiteral("North,East"));
    // East is noted as deleted even though another East is still listed.
    EXPECT_EQ(f.bloc->tagEditor().deletedTags().value().at("Routes").at("Division"), QStringList{"East"});
    f.bloc->tagEditor().addNewTag(QStringLiteral("Division"));
    // The entry for Division stays with an empty list, so at() still finds it.
    EXPECT_TRUE(f.bloc->tagEditor().deletedTags().value().at("Routes").at("Division").isEmpty()) << "added again, no longer deleted";
    EXPECT_EQ(f.bloc->accountEditor().account().value()->tags(0).values_size(), 1) << "the cached account's categories are not changed";
}

// The customers' categories of the editor, as "name:value,value" in their order.
QStringList customerCategories(const SettingsBloc& bloc)
{
    QStringList out;
    // A category without values still shows, as "Size:", which sets it apart from one that is
    // missing.
    for (const auto& t : bloc.tagCategories().tagsByModel().value().value(QStringLiteral("Customers")))
        out << qs(t.name()) + QStringLiteral(":") + joined(t.values());
    return out;
}

TEST(SettingsBlocAccount, ARefusedTagsSaveKeepsEveryEditAndLoadsNothing)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(1, "Division", "Customers", {"North", "South"});
    f.publish(a);
    // With this set, any reload would publish the stored tags, so an unwanted one could show up in
    // the edited list as well as in the count.
    f.backendAccount = a;
    f.bloc->tagCategories().selectModel(QStringLiteral("Customers"));
    f.bloc->tagEditor().deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    f.bloc->tagEditor().changeNewTag(QStringLiteral("East"));
    f.bloc->tagEditor().addNewTag(QStringLiteral("Division"));
    f.bloc->tagEditor().changeNewTagCategory(QStringLiteral("Size"));
    f.bloc->tagEditor().addNewCategory();
    // North, South loses North and gains East at the end; Size is new and has no values.
    const QStringList edited{QStringLiteral("Division:South,East"), QStringLiteral("Size:")};
    ASSERT_EQ(customerCategories(*f.bloc), edited);

    f.saveOk = false;
    EXPECT_FALSE(f.bloc->tagEditor().saveCustomerTags().value());
    EXPECT_EQ(f.savedAccounts.size(), 1u);
    EXPECT_EQ(f.reloads, 0) << "a refused write loads nothing over the edit";
    EXPECT_EQ(customerCategories(*f.bloc), edited) << "deleted and new values and the new category stay";
    EXPECT_EQ(f.bloc->tagEditor().deletedTags().value().at("Customers").at("Division"), QStringList{"North"});
    EXPECT_FALSE(f.bloc->isSaving().value());
    // Publishes directly, as a load from elsewhere would, while the edit is still unsaved.
    f.publish(a);
    EXPECT_EQ(customerCategories(*f.bloc), edited) << "an account loaded meanwhile does not replace the edit";

    // Another try sends the same edit; once the account took it, the reload shows it.
    f.saveOk = true;
    // What the backend holds after taking the edit: Division with South and East, and no Size,
    // since a category without values is sent to be deleted.
    accounts::Account stored = a;
    stored.clear_tags();
    *stored.add_tags() = Fixture::tag(1, "Division", "Customers", {"South", "East"});
    f.backendAccount = stored;
    EXPECT_TRUE(f.bloc->tagEditor().saveCustomerTags().value());
    ASSERT_EQ(f.savedAccounts.size(), 2u);
    // Comparing the serialized messages covers every field at once, so the refused try cannot have
    // altered the edit unnoticed.
    EXPECT_EQ(f.savedAccounts[1].SerializeAsString(), f.savedAccounts[0].SerializeAsString());
    EXPECT_EQ(f.reloads, 1);
    // Size is gone, which shows that the list now comes from the reloaded account and no longer
    // from the edit.
    EXPECT_EQ(customerCategories(*f.bloc), QStringList{QStringLiteral("Division:South,East")});
    EXPECT_TRUE(f.bloc->tagEditor().deletedTags().value().empty());
}

TEST(SettingsBlocAccount, TagEditsAreHeldUntilSavedOrDiscarded)
{
    Fixture f;
    accounts::Account a;
    *a.add_tags() = Fixture::tag(1, "Division", "Customers", {"North"});
    f.publish(a);
    f.bloc->tagCategories().selectModel(QStringLiteral("Customers"));
    EXPECT_FALSE(f.bloc->tagEditor().hasTagEdits());
    // Each kind of edit runs by itself, so each has to count as an edit without help from the
    // others. The discard at the end of a round gives the next one the account's tags to start
    // from.
    const std::vector<std::pair<const char*, std::function<void(SettingsBloc&)>>> edits{
        {"a deleted value", [](SettingsBloc& b) { b.tagEditor().deleteTag(QStringLiteral("Division"), QStringLiteral("North")); }},
        {"a new value",
         [](SettingsBloc& b) {
             b.tagEditor().changeNewTag(QStringLiteral("East"));
             b.tagEditor().addNewTag(QStringLiteral("Division"));
         }},
        {"a new category",
         [](SettingsBloc& b) {
             b.tagEditor().changeNewTagCategory(QStringLiteral("Size"));
             b.tagEditor().addNewCategory();
         }},
    };
    for (const auto& [what, edit] : edits) {
        edit(*f.bloc);
        EXPECT_TRUE(f.bloc->tagEditor().hasTagEdits()) << what;
        EXPECT_NE(customerCategories(*f.bloc), QStringList{QStringLiteral("Division:North")}) << what;
        f.bloc->tagEditor().discardTagEdits();
        EXPECT_FALSE(f.bloc->tagEditor().hasTagEdits()) << what;
        EXPECT_EQ(customerCategories(*f.bloc), QStringList{QStringLiteral("Division:North")}) << what << ": the account's tags again";
        EXPECT_TRUE(f.bloc->tagEditor().deletedTags().value().empty()) << what;
    }
    f.saveOk = false;
    f.bloc->tagEditor().deleteTag(QStringLiteral("Division"), QStringLiteral("North"));
    EXPECT_FALSE(f.bloc->tagEditor().saveTags().value());
    EXPECT_TRUE(f.bloc->tagEditor().hasTagEdits()) << "no save kept it";
    f.saveOk = true;
    EXPECT_TRUE(f.bloc->tagEditor().saveTags().value());
    // backendAccount is not set, so the reload publishes nothing; the accepted save alone ends the
    // edit.
    EXPECT_FALSE(f.bloc->tagEditor().hasTagEdits());
}

TEST(SettingsBlocAccount, PngAndBmpFilesGoAsJpegCopiesAndAJpegAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Half-transparent pixels, because JPEG has no transparency: the PNG copy has to be made from
    // a picture with an alpha channel.
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 255, 128));
    for (const char* format : {"PNG", "BMP", "JPEG"}) {
        const QString path = dir.filePath(QStringLiteral("logo.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(picture.save(path, format)) << format;
        const auto upload = jpegfiles::uploadableJpeg(path);
        ASSERT_TRUE(upload) << format;
        EXPECT_TRUE(jpegfiles::isJpeg(*upload)) << format;
        // Both sides are truth values: the returned path must equal the given one for JPEG and
        // differ for PNG and BMP. QByteArray makes the right side compare the text and not two
        // pointers.
        EXPECT_EQ(*upload == path, QByteArray(format) == "JPEG") << "only a JPEG goes unchanged";
        // Reading the result back shows that it decodes and that a copy keeps the 8 by 6 size.
        EXPECT_EQ(QImage(*upload).size(), picture.size());
    }
    // Named like a PNG but holding plain text, so there is no picture to convert and no path comes
    // back.
    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_FALSE(jpegfiles::uploadableJpeg(text.fileName())) << "a file that is no image is not uploaded";
}

} // namespace OLP_TEST_FILE
