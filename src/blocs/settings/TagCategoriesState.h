#pragma once

// The tag categories the settings bloc shows: the account's categories by the kind of
// record they tag (or the tags editor's changes to them), the lists of each kind the other
// blocs and pages read, and the model whose categories the tags pages and pickers show.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "accounts.pb.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "models/ModelTags.h"

namespace olp {

class TagCategoriesState {
public:
    TagCategoriesState();
    TagCategoriesState(const TagCategoriesState&) = delete;
    TagCategoriesState& operator=(const TagCategoriesState&) = delete;

    // Every model's categories: the account's of that kind (without case), the highest id
    // first, of several of one name the highest id only.
    rx::ValueStream<modeltags::TagsByModel> tagsByModel() const { return tagsByModel_; }
    rx::ValueStream<QStringList> models() const { return models_; }
    // The lists under "Points of sale", "Routes", "Customers", "Products", "Product families".
    rx::ValueStream<std::vector<accounts::Tag>> pointOfSaleTags() const { return pointOfSaleTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> routeTags() const { return routeTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> customerTags() const { return customerTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> productTags() const { return productTags_; }
    rx::ValueStream<std::vector<accounts::Tag>> productFamilyTags() const { return productFamilyTags_; }
    rx::ValueStream<QString> selectedModel() const { return selectedModel_; }
    // The selected model's categories ("product_families" finds "Product families").
    rx::Stream<std::optional<std::vector<accounts::Tag>>> currentModelTags() const;
    // The selected model's categories as the tag pickers offer them; none when the model
    // has no entry.
    rx::Stream<std::optional<modeltags::CategoryTags>> combinedModelTags() const;

    // The model (or report table) whose categories the tags pages and pickers show.
    void selectModel(const QString& model);
    // The categories to show, and the lists of each kind made of them.
    void showCategories(const modeltags::TagsByModel& map);

    // The categories of one kind, in the account's order.
    static std::vector<accounts::Tag> tagsOfKind(const accounts::Account& account, const QString& kind);

private:
    rx::BehaviorSubject<modeltags::TagsByModel> tagsByModel_;
    rx::BehaviorSubject<QStringList> models_;
    rx::BehaviorSubject<QString> selectedModel_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> pointOfSaleTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> routeTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> customerTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productTags_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> productFamilyTags_;
};

} // namespace olp
