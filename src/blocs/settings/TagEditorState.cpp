/*
 * Edits the tag categories of the selected model and saves them. An edit copies the map on show,
 * changes the copy, sets tagEdits_ and publishes the copy through the backend, so the edited state
 * lives in the shown categories rather than here. Every save goes through upsertTags, which writes
 * the account first, then clears the edit state, asks for a reload and writes the customers that
 * lost values. Points of sale follow as a separate write.
 */
#include "blocs/settings/TagEditorState.h"

#include <algorithm>

#include "blocs/settings/TagRules.h"
#include "clients/calls/CallFrame.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The values and categories a record would lose to the cleaning, as "category: value".
void lostValues(const TagMap& tags, const std::vector<accounts::Tag>& categories, QStringList& out)
{
    // Works by cleaning a copy and comparing: with tags Region: North, South and a category Region
    // that holds only North, the line added is "Region: South". The list out is shared between
    // records, so a value used by many appears once.
    TagMap cleaned = tags;
    if (!tagrules::cleanTags(cleaned, categories))
        return;
    for (const auto& [category, values] : tags) {
        // Null when the whole category was dropped, in which case all its values count as lost.
        const QStringList* kept = cleaned.find(category);
        for (const auto& v : values) {
            const QString line = category + u": "_s + v;
            if ((!kept || !kept->contains(v)) && !out.contains(line))
                out << line;
        }
    }
}

} // namespace

TagEditorState::TagEditorState(TagEditorBackend backend) : backend_(std::move(backend)) {}

void TagEditorState::inPoses(const UIPosList& poses)
{
    poses_.add(poses);
}

void TagEditorState::inCustomers(const UICustomerList& customers)
{
    customers_.add(customers);
}

// A null account shows an empty map, unless there are unsaved edits.
void TagEditorState::accountLoaded(const Shared<accounts::Account>& account)
{
    // An account loaded while the tags editor holds unsaved changes does not replace them.
    if (!tagEdits_)
        showCategories(account ? modeltags::tagsByModel(*account) : modeltags::TagsByModel());
}

void TagEditorState::showCategories(const modeltags::TagsByModel& map)
{
    if (backend_.showCategories)
        backend_.showCategories(map);
}

void TagEditorState::setSaving(bool on)
{
    if (backend_.setSaving)
        backend_.setSaving(on);
}

void TagEditorState::changeNewTag(const QString& text)
{
    newTag_.add(text);
}

void TagEditorState::changeNewTagCategory(const QString& text)
{
    newTagCategory_.add(text);
}

// The pointer leads into the map passed in, so it is valid only while that map lives and is not
// restructured. Callers pass their own copy, change it through the pointer and then show that
// copy.
std::vector<accounts::Tag>* TagEditorState::selectedList(modeltags::TagsByModel& map) const
{
    if (!backend_.selectedModel.hasValue())
        return nullptr;
    return map.find(backend_.selectedModel.value());
}

void TagEditorState::addNewCategory()
{
    if (!backend_.tagsByModel.hasValue())
        return;
    auto map = backend_.tagsByModel.value();
    auto* list = selectedList(map);
    if (!list)
        return;
    accounts::Tag tag;
    tag.set_name(ss(newTagCategory_.valueOr(QString())));
    tag.set_kind(ss(backend_.selectedModel.value()));
    // Marks the category as unsaved; savedCategories leaves this id out of what is sent.
    tag.set_id(tagrules::kNewCategoryId);
    list->push_back(std::move(tag));
    tagEdits_ = true;
    showCategories(map);
}

void TagEditorState::addNewTag(const QString& category)
{
    if (!backend_.tagsByModel.hasValue())
        return;
    auto map = backend_.tagsByModel.value();
    auto* list = selectedList(map);
    if (!list)
        return;
    const std::string name = ss(category);
    auto it = std::find_if(list->begin(), list->end(), [&name](const accounts::Tag& t) { return t.name() == name; });
    if (it == list->end())
        return;
    const QString value = newTag_.valueOr(QString());
    it->add_values(ss(value));
    tagEdits_ = true;
    showCategories(map);
    // Adding a value back cancels its pending deletion: after deleting North and adding North
    // again, deletedTags no longer lists it.
    auto deleted = deletedTags_.valueOr({});
    if (auto* ofModel = deleted.find(backend_.selectedModel.value()))
        if (auto* values = ofModel->find(category))
            values->removeAll(value);
    deletedTags_.add(deleted);
}

void TagEditorState::deleteTag(const QString& category, const QString& value)
{
    if (!backend_.tagsByModel.hasValue())
        return;
    auto map = backend_.tagsByModel.value();
    auto* list = selectedList(map);
    if (!list)
        return;
    const std::string name = ss(category);
    auto it = std::find_if(list->begin(), list->end(), [&name](const accounts::Tag& t) { return t.name() == name; });
    if (it == list->end())
        return;
    auto* values = it->mutable_values();
    const std::string v = ss(value);
    auto at = std::find(values->begin(), values->end(), v);
    // An unknown value ends here, before the edit flag or the deleted values are touched.
    if (at == values->end())
        return;
    values->erase(at);
    tagEdits_ = true;
    showCategories(map);
    auto deleted = deletedTags_.valueOr({});
    // The reference points into the local copy, creating the model and category entries if needed,
    // so the copy has to be published after the value is appended.
    auto& held = deleted[backend_.selectedModel.value()][category];
    if (!held.contains(value))
        held << value;
    deletedTags_.add(deleted);
}

QStringList TagEditorState::valuesInUseToRemove() const
{
    QStringList out;
    if (!backend_.tagsByModel.hasValue() || !backend_.selectedModel.hasValue())
        return out;
    const auto& map = backend_.tagsByModel.value();
    const QString model = backend_.selectedModel.value();
    // Only these two models have records to check here; for any other selection the result stays
    // empty.
    if (model == u"Customers"_s) {
        const auto categories = map.value(model);
        for (const auto& c : customers_.valueOr({}))
            if (c)
                lostValues(c->tags, categories, out);
    } else if (model == u"Points of sale"_s) {
        const auto categories = map.value(model);
        for (const auto& p : poses_.valueOr({}))
            if (p)
                lostValues(p->tags, categories, out);
    }
    return out;
}

// Resolves to false without raising the saving flag when there is no stored account, no categories
// or no account write. Otherwise finish lowers the flag and settles the result on each path,
// whether the account is refused, a write fails or the customers are done.
rx::Future<bool> TagEditorState::upsertTags()
{
    const Shared<accounts::Account> stored = backend_.account ? backend_.account() : nullptr;
    if (!stored || !backend_.tagsByModel.hasValue() || !backend_.upsertAccount)
        return rx::Future<bool>::ready(false);
    setSaving(true);
    const auto& map = backend_.tagsByModel.value();
    const auto customerCategories = map.value(u"Customers"_s);
    std::vector<customers::Customer> cleaned;
    // Customers are cleaned now, against the edited categories, because the reload started by
    // saved may replace the shown map before their write begins. Only those that actually lose
    // something are sent.
    for (const auto& c : customers_.valueOr({})) {
        if (!c)
            continue;
        UICustomer copy = *c;
        if (tagrules::cleanTags(copy.tags, customerCategories))
            cleaned.push_back(copy.toGrpc());
    }
    // Starting from the stored account keeps its other fields; just the tags are rebuilt.
    accounts::Account account = *stored;
    account.clear_tags();
    for (auto& tag : tagrules::savedCategories(map, *stored))
        *account.add_tags() = std::move(tag);

    rx::Promise<bool> done;
    // Once the account holds the definitions the edit is kept by the backend: it is shown
    // from the reloaded account. A refused account write keeps the edit for another try.
    auto saved = [this]() {
        // Cleared before the reload is requested, since accountLoaded ignores an account while
        // this flag is set.
        tagEdits_ = false;
        deletedTags_.add({});
        if (backend_.getAccount)
            backend_.getAccount();
    };
    auto finish = [this, done](bool ok) {
        setSaving(false);
        done.resolve(ok);
    };
    auto fail = [finish](const rx::Error& e) {
        consolePrint(u"error upserting tags(account): "_s + frame::failureText(e));
        finish(false);
    };
    // The definitions first: records lose values only once the account no longer holds them.
    auto cleanCustomers = [this, cleaned, saved, finish, fail](bool accountOk) {
        if (!accountOk) {
            finish(false);
            return;
        }
        saved();
        // With no customer to change, the account write alone decides the result.
        if (cleaned.empty() || !backend_.upsertCustomers) {
            finish(true);
            return;
        }
        backend_.upsertCustomers(cleaned).then(finish, fail);
    };
    backend_.upsertAccount(account).then(cleanCustomers, fail);
    return done.future();
}

// Reads the account from the backend at once instead of waiting for the next load; without an
// account the map shown is empty.
void TagEditorState::discardTagEdits()
{
    tagEdits_ = false;
    deletedTags_.add({});
    const Shared<accounts::Account> account = backend_.account ? backend_.account() : nullptr;
    showCategories(account ? modeltags::tagsByModel(*account) : modeltags::TagsByModel());
}

rx::Future<bool> TagEditorState::saveTags()
{
    return upsertTags();
}

rx::Future<bool> TagEditorState::saveCustomerTags()
{
    // Saving the definitions already cleaned the customers against the new categories.
    return upsertTags();
}

rx::Future<bool> TagEditorState::savePOSTags()
{
    // The categories as they will be saved, taken before the reload replaces them.
    const auto categories =
        backend_.tagsByModel.hasValue() ? backend_.tagsByModel.value().value(u"Points of sale"_s) : std::vector<accounts::Tag>();
    std::vector<locations::PointOfSale> cleaned;
    // Prepared before the save but sent only after it succeeds, so a refused account write leaves
    // the points of sale as they were.
    for (const auto& p : poses_.valueOr({})) {
        if (!p)
            continue;
        UIPos copy = *p;
        if (tagrules::cleanTags(copy.tags, categories))
            cleaned.push_back(copy.toGrpc());
    }
    return upsertTags().map([this, cleaned](bool ok) -> rx::Future<bool> {
        if (!ok || cleaned.empty() || !backend_.upsertPoses)
            return rx::Future<bool>::ready(ok);
        // upsertTags has already lowered the flag by the time it resolves, so this second write
        // raises it again.
        setSaving(true);
        return backend_.upsertPoses(cleaned).map([this](bool posesOk) {
            setSaving(false);
            return posesOk;
        });
    });
}

} // namespace olp
