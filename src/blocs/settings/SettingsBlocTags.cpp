// The settings bloc's tags: the selected model's categories, the editor's changes, and the
// save of the definitions with the cleaning of the records that used removed values.
#include <algorithm>

#include "blocs/settings/SettingsBloc.h"
#include "blocs/settings/TagRules.h"
#include "clients/calls/CallFrame.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// "product_families" and "Product families" both name the product families.
QString modelKey(const QString& model)
{
    return QString(model).replace(u'_', u' ').toLower();
}

// The values and categories a record would lose to the cleaning, as "category: value".
void lostValues(const TagMap& tags, const std::vector<accounts::Tag>& categories, QStringList& out)
{
    // The cleaning runs on a copy, so the record's own tags stay whole and can be compared with
    // what is left.
    TagMap cleaned = tags;
    if (!tagrules::cleanTags(cleaned, categories))
        return;
    for (const auto& [category, values] : tags) {
        // Null when the cleaning dropped the whole category; every value it had then counts as
        // lost.
        const QStringList* kept = cleaned.find(category);
        for (const auto& v : values) {
            const QString line = category + u": "_s + v;
            // The list is shared by all records of a call, so a value lost by three customers is
            // listed once.
            if ((!kept || !kept->contains(v)) && !out.contains(line))
                out << line;
        }
    }
}

} // namespace

void SettingsBloc::selectModel(const QString& model)
{
    selectedModel_.add(model);
}

// Gives the selected model's categories again whenever the map or the selection changes. An empty
// optional means that no entry matches the model, which differs from a matching entry with an
// empty list.
rx::Stream<std::optional<std::vector<accounts::Tag>>> SettingsBloc::currentModelTags() const
{
    return rx::combineLatest(tagsByModel_, selectedModel_, [](const modeltags::TagsByModel& map, const QString& model) {
        // Only the selected name goes through modelKey; the map's names are just lowercased.
        // "product_families" becomes "product families" and so matches the entry "Product
        // families".
        const QString key = modelKey(model);
        for (const auto& [name, list] : map)
            if (name.toLower() == key)
                return std::optional<std::vector<accounts::Tag>>(list);
        return std::optional<std::vector<accounts::Tag>>();
    });
}

rx::Stream<std::optional<modeltags::CategoryTags>> SettingsBloc::combinedModelTags() const
{
    return rx::combineLatest(tagsByModel_, selectedModel_, [](const modeltags::TagsByModel& map, const QString& model) {
        return modeltags::combinedModelTags(map, model);
    });
}

void SettingsBloc::changeNewTag(const QString& text)
{
    newTag_.add(text);
}

void SettingsBloc::changeNewTagCategory(const QString& text)
{
    newTagCategory_.add(text);
}

// Points into the map passed in, so the result is good only while that map lives and keeps its
// entries. The callers pass their own copy, change it through the pointer and publish it. Null
// when no model is selected or the map has no list for it.
std::vector<accounts::Tag>* SettingsBloc::selectedList(modeltags::TagsByModel& map) const
{
    if (!selectedModel_.hasValue())
        return nullptr;
    return map.find(selectedModel_.value());
}

void SettingsBloc::addNewCategory()
{
    if (!tagsByModel_.hasValue())
        return;
    // Edits work on a copy; the published map changes only through publishTags.
    auto map = tagsByModel_.value();
    auto* list = selectedList(map);
    if (!list)
        return;
    accounts::Tag tag;
    tag.set_name(ss(newTagCategory_.valueOr(QString())));
    tag.set_kind(ss(selectedModel_.value()));
    tag.set_id(tagrules::kNewCategoryId);
    list->push_back(std::move(tag));
    // Set before publishing, so a listener that asks hasTagEdits in between already gets true.
    tagEdits_ = true;
    publishTags(map);
}

// Adds the text held in newTag_ to the named category of the selected model. An unknown category
// changes nothing and does not count as an edit.
void SettingsBloc::addNewTag(const QString& category)
{
    if (!tagsByModel_.hasValue())
        return;
    auto map = tagsByModel_.value();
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
    publishTags(map);
    auto deleted = deletedTags_.valueOr({});
    // A value added back is no longer a deleted one: deleting "North" from "Region" records it,
    // and adding "North" again takes it off the record. find is used so that no empty entries are
    // made for models or categories without deletions.
    if (auto* ofModel = deleted.find(selectedModel_.value()))
        if (auto* values = ofModel->find(category))
            values->removeAll(value);
    deletedTags_.add(deleted);
}

// Takes the value out of the category and notes it in deletedTags_. A missing model, category or
// value returns early, before the edit flag is set, so only a real removal is recorded.
void SettingsBloc::deleteTag(const QString& category, const QString& value)
{
    if (!tagsByModel_.hasValue())
        return;
    auto map = tagsByModel_.value();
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
    if (at == values->end())
        return;
    values->erase(at);
    tagEdits_ = true;
    publishTags(map);
    auto deleted = deletedTags_.valueOr({});
    // Indexing creates the model and category entries on the first deletion; the check below keeps
    // a value from being noted twice.
    auto& held = deleted[selectedModel_.value()][category];
    if (!held.contains(value))
        held << value;
    deletedTags_.add(deleted);
}

// Foretells what saving would take from records by running the cleaning on copies, and changes
// nothing itself. Only customers and points of sale are examined; for another model the list is
// empty.
QStringList SettingsBloc::valuesInUseToRemove() const
{
    QStringList out;
    if (!tagsByModel_.hasValue() || !selectedModel_.hasValue())
        return out;
    const auto& map = tagsByModel_.value();
    const QString model = selectedModel_.value();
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

// Saves the definitions, then the customers that used removed values. The cleaned customers and
// the new account are both worked out before the first write, since the reload started in between
// may replace the map they come from. The future gives true only when each write that was needed
// succeeded.
rx::Future<bool> SettingsBloc::upsertTags()
{
    // Refused before isSaving_ goes on, so an early return can't leave the flag set.
    if (!hasAccount() || !tagsByModel_.hasValue() || !backend_.upsertAccount)
        return rx::Future<bool>::ready(false);
    isSaving_.add(true);
    const auto& map = tagsByModel_.value();
    const auto customerCategories = map.value(u"Customers"_s);
    std::vector<customers::Customer> cleaned;
    for (const auto& c : customers_.valueOr({})) {
        if (!c)
            continue;
        UICustomer copy = *c;
        // cleanTags tells whether it changed anything, so untouched customers are not written
        // again.
        if (tagrules::cleanTags(copy.tags, customerCategories))
            cleaned.push_back(copy.toGrpc());
    }
    accounts::Account account = *account_.value();
    account.clear_tags();
    // Reads the stored account and not the copy, whose tags were cleared just above.
    for (auto& tag : tagrules::savedCategories(map, *account_.value()))
        *account.add_tags() = std::move(tag);

    rx::Promise<bool> done;
    // Once the account holds the definitions the edit is kept by the backend: it is shown
    // from the reloaded account. A refused account write keeps the edit for another try.
    auto saved = [this]() {
        // The edit flag drops before the reload is asked for, because a loaded account's
        // categories are shown only while no edit is held.
        tagEdits_ = false;
        deletedTags_.add({});
        if (backend_.getAccount)
            backend_.getAccount();
    };
    // The flag goes off before the promise resolves, so a step chained to the future, such as the
    // one in savePOSTags, can turn it on again for its own write.
    auto finish = [this, done](bool ok) {
        isSaving_.add(false);
        done.resolve(ok);
    };
    // Serves both writes. When the customers' write is the one that fails, the answer is false
    // although the definitions are already stored and the edit flag is cleared.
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
        // With no customer to clean, the account write alone decides the result.
        if (cleaned.empty() || !backend_.upsertCustomers) {
            finish(true);
            return;
        }
        backend_.upsertCustomers(cleaned).then(finish, fail);
    };
    backend_.upsertAccount(account).then(cleanCustomers, fail);
    return done.future();
}

bool SettingsBloc::hasTagEdits() const
{
    return tagEdits_;
}

void SettingsBloc::discardTagEdits()
{
    tagEdits_ = false;
    deletedTags_.add({});
    const auto account = account_.valueOr(nullptr);
    // Rebuilds the map from the stored account; without an account the editor is left with an
    // empty map.
    publishTags(account ? modeltags::tagsByModel(*account) : modeltags::TagsByModel());
}

rx::Future<bool> SettingsBloc::saveTags()
{
    return upsertTags();
}

rx::Future<bool> SettingsBloc::saveCustomerTags()
{
    // Saving the definitions already cleaned the customers against the new categories.
    return upsertTags();
}

// Saves the definitions through upsertTags and, once that has succeeded, the points of sale that
// lose values. The order matters: a refused account write must leave the records' tags alone.
rx::Future<bool> SettingsBloc::savePOSTags()
{
    // The categories as they will be saved, taken before the reload replaces them.
    const auto categories = tagsByModel_.hasValue() ? tagsByModel_.value().value(u"Points of sale"_s) : std::vector<accounts::Tag>();
    std::vector<locations::PointOfSale> cleaned;
    for (const auto& p : poses_.valueOr({})) {
        if (!p)
            continue;
        UIPos copy = *p;
        if (tagrules::cleanTags(copy.tags, categories))
            cleaned.push_back(copy.toGrpc());
    }
    return upsertTags().map([this, cleaned](bool ok) -> rx::Future<bool> {
        // Nothing to clean passes the result of upsertTags on unchanged.
        if (!ok || cleaned.empty() || !backend_.upsertPoses)
            return rx::Future<bool>::ready(ok);
        // upsertTags turned the flag off when it finished, so this second write sets it anew.
        isSaving_.add(true);
        return backend_.upsertPoses(cleaned).map([this](bool posesOk) {
            isSaving_.add(false);
            return posesOk;
        });
    });
}

// Runs one assignment write under the saving flag, for all the tag assignments below. An error is
// logged with the caller's text and becomes a plain false, so callers deal with a bool alone. The
// write is called at once and without a check, so the caller must have made sure its backend
// function is set.
rx::Future<bool> SettingsBloc::assignmentWrite(const QString& errorText, const std::function<rx::Future<bool>()>& write)
{
    isSaving_.add(true);
    rx::Promise<bool> done;
    write().then(
        [this, done](bool ok) {
            isSaving_.add(false);
            done.resolve(ok);
        },
        [this, done, errorText](const rx::Error& e) {
            consolePrint(errorText + frame::failureText(e));
            isSaving_.add(false);
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> SettingsBloc::upsertProductTags(const ChosenTags& chosen, const UIProductList& products)
{
    std::vector<products::Product> sent;
    // Null entries are skipped; the others are copied, as the list's records are shared with
    // whoever else holds them.
    for (const auto& p : products)
        if (p) {
            UIProduct copy = *p;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    // With no chosen tags, no usable product or no write function, nothing is sent and the saving
    // flag stays untouched.
    if (chosen.empty() || sent.empty() || !backend_.upsertProducts)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting products tags(settings): "_s, [this, sent]() { return backend_.upsertProducts(sent); });
}

rx::Future<bool> SettingsBloc::upsertProductFamilyTags(const ChosenTags& chosen, const std::vector<products::ProductFamily>& families)
{
    std::vector<products::ProductFamily> sent;
    for (auto family : families) {
        // Families come as messages, not UI models, so their tags are folded into a TagMap for
        // assignTags and expanded back afterwards. The old tags must be read before clear_tags
        // drops them, and the expansion then fills an empty field.
        TagMap tags = foldTags(family.tags());
        tagrules::assignTags(tags, chosen);
        family.clear_tags();
        expandTags(tags, family.mutable_tags());
        sent.push_back(std::move(family));
    }
    if (chosen.empty() || sent.empty() || !backend_.upsertProductFamilies)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting product family tags(settings): "_s,
                           [this, sent]() { return backend_.upsertProductFamilies(sent); });
}

rx::Future<bool> SettingsBloc::upsertPOSTags(const ChosenTags& chosen, const UIPosList& poses)
{
    std::vector<locations::PointOfSale> sent;
    for (const auto& p : poses)
        if (p) {
            UIPos copy = *p;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    if (chosen.empty() || sent.empty() || !backend_.upsertPoses)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting pos tags(settings): "_s, [this, sent]() { return backend_.upsertPoses(sent); });
}

rx::Future<bool> SettingsBloc::upsertCustomerTags(const ChosenTags& chosen, const UICustomerList& customers)
{
    std::vector<customers::Customer> sent;
    for (const auto& c : customers)
        if (c) {
            UICustomer copy = *c;
            tagrules::assignTags(copy.tags, chosen);
            sent.push_back(copy.toGrpc());
        }
    if (chosen.empty() || sent.empty() || !backend_.upsertCustomers)
        return rx::Future<bool>::ready(false);
    return assignmentWrite(u"error upserting customers tags(settings): "_s, [this, sent]() { return backend_.upsertCustomers(sent); });
}

// Like the other assignments, but each route known to the client is sent as its stored message
// with only the tags exchanged.
rx::Future<bool> SettingsBloc::upsertRouteTags(const ChosenTags& chosen, const UIRouteList& routes)
{
    std::vector<routes::Route> sent;
    for (const auto& r : routes)
        if (r) {
            UIRoute copy = *r;
            tagrules::assignTags(copy.tags, chosen);
            routes::Route message = copy.toGrpc();
            // The write replaces the whole route: it goes out as stored, with the new tags, so
            // a truck or warehouse the route's view did not find and its active flag stay.
            if (copy.id && backend_.storedRoute)
                if (auto stored = backend_.storedRoute(*copy.id)) {
                    *stored->mutable_tags() = message.tags();
                    // A route without an id, or one storedRoute doesn't know, skips this and goes
                    // out as toGrpc built it.
                    message = std::move(*stored);
                }
            sent.push_back(std::move(message));
        }
    if (chosen.empty() || sent.empty() || !backend_.updateRoutes)
        return rx::Future<bool>::ready(false);
    // The lambda holds its own copy of the list, so it does not depend on this method's locals.
    return assignmentWrite(u"error upserting routes tags(settings): "_s, [this, sent]() { return backend_.updateRoutes(sent); });
}

} // namespace olp
