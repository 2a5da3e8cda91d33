#pragma once

// The tags editor of the settings bloc: the typed category and value, the values and
// categories added to or deleted from the selected model's categories, and the saves that
// send the edited definitions and clean the records (customers, points of sale) that used
// removed values. An account loaded while the editor holds unsaved changes does not
// replace them.

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "models/ModelTags.h"

namespace olp {

// Deleted tag values not yet saved: model, then category, then the values.
using DeletedTags = OrderedMap<QString, OrderedMap<QString, QStringList>>;

struct TagEditorBackend {
    // Each true on success.
    std::function<rx::Future<bool>(const accounts::Account&)> upsertAccount;
    std::function<rx::Future<rx::Unit>()> getAccount;
    std::function<rx::Future<bool>(const std::vector<customers::Customer>&)> upsertCustomers;
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
    // The categories shown and the selected model (TagCategoriesState), and the change of
    // the categories shown.
    rx::ValueStream<modeltags::TagsByModel> tagsByModel;
    rx::ValueStream<QString> selectedModel;
    std::function<void(const modeltags::TagsByModel&)> showCategories;
    // The account as the backend holds it (null: none yet).
    std::function<Shared<accounts::Account>()> account;
    // The saving flag of the settings area.
    std::function<void(bool)> setSaving;
};

class TagEditorState {
public:
    explicit TagEditorState(TagEditorBackend backend);
    TagEditorState(const TagEditorState&) = delete;
    TagEditorState& operator=(const TagEditorState&) = delete;

    // The records whose tags a save cleans (the registry pipes them in).
    void inPoses(const UIPosList& poses);
    void inCustomers(const UICustomerList& customers);
    // The account as the backend holds it: its categories are shown unless the editor holds
    // changes.
    void accountLoaded(const Shared<accounts::Account>& account);

    void changeNewTag(const QString& text);
    void changeNewTagCategory(const QString& text);
    // A new category (no id yet) of the typed name in the selected model.
    void addNewCategory();
    // The typed value appended to the selected model's category of that name.
    void addNewTag(const QString& category);
    void deleteTag(const QString& category, const QString& value);
    rx::ValueStream<DeletedTags> deletedTags() const { return deletedTags_; }
    // The values deleted from the selected model's categories and still held by records
    // (customers and points of sale), as "category: value" lines; empty when a save
    // removes nothing in use.
    QStringList valuesInUseToRemove() const;
    // Saves the definitions (products, product families and routes pages): the account's
    // categories become the edited ones, each once; customers lose the values and
    // categories no longer defined. True when every write succeeded.
    rx::Future<bool> saveTags();
    // saveTags, then the points of sale, or the customers, lose what is no longer defined.
    // A refused account write keeps the editor's changes and loads nothing; once the
    // account took them they are cleared and the account is loaded again.
    rx::Future<bool> savePOSTags();
    rx::Future<bool> saveCustomerTags();
    // The editor holds added or deleted values or categories that no save has kept.
    bool hasTagEdits() const { return tagEdits_; }
    // Drops those changes: the categories are the account's again.
    void discardTagEdits();

private:
    rx::Future<bool> upsertTags();
    std::vector<accounts::Tag>* selectedList(modeltags::TagsByModel& map) const;
    void showCategories(const modeltags::TagsByModel& map);
    void setSaving(bool on);

    TagEditorBackend backend_;
    bool tagEdits_ = false;
    rx::BehaviorSubject<DeletedTags> deletedTags_;
    rx::BehaviorSubject<QString> newTag_;
    rx::BehaviorSubject<QString> newTagCategory_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<UIPosList> poses_;
};

} // namespace olp
