#pragma once

// Editing a product family in the products bloc: the copy being edited with its errors, its
// changes, the check and the save (the families shown take the saved one), archiving, and
// the tag choices of the editor. The rules are in ProductEditingRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductEditingRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/ModelLists.h"
#include "models/TagMap.h"
#include "products.pb.h"

namespace olp {

class UIProductFamily;

struct ProductFamilyEditingBackend {
    // The calls (a call left empty answers a failure).
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<products::ProductFamily>&)> upsertProductFamilies;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveProductFamilys;
    std::function<rx::Future<rx::Unit>()> loadProductsFamilies;
    // The families the pages show, and showing them with a saved family.
    rx::ValueStream<UIProductFamilyList> currentProductFamilies;
    std::function<void(const UIProductFamilyList&)> showProductFamilies;
};

// Held by a shared pointer: a call's answer keeps it until it is taken.
class ProductFamilyEditingState : public std::enable_shared_from_this<ProductFamilyEditingState> {
public:
    explicit ProductFamilyEditingState(ProductFamilyEditingBackend backend);
    ProductFamilyEditingState(const ProductFamilyEditingState&) = delete;
    ProductFamilyEditingState& operator=(const ProductFamilyEditingState&) = delete;

    rx::ValueStream<std::shared_ptr<UIProductFamily>> editedProductFamily() const { return editedProductFamily_; }
    rx::ValueStream<ProductFamilyErrorList> productFamilyErrors() const { return productFamilyErrors_; }
    // The tag choices of the family editor.
    rx::Stream<OfferedTagChoices> allProductFamilyUITags() const;

    // A new family, and no errors.
    void newProductFamily();
    void selectProductFamilyToEdit(const UIProductFamily& family);
    void changeProductFamilyName(const QString& text);
    void changeProductFamilyCode(const QString& text);
    void changeProductFamilyRoundAmount(const std::optional<QString>& text);
    // Tags change without clearing the errors.
    void changeProductFamilyTags(const TagMap& tags);
    bool validateProductFamily();
    // Saves the edited family; on success the families shown hold it (at the end, in place
    // of the one of its id).
    rx::Future<bool> uploadProductFamily();
    // Archives the family, then reloads the families (whatever the answer).
    rx::Future<rx::Unit> archiveProductFamily(int familyId);

    // The settings' tag categories of families.
    void inProductFamilyTags(const TagMessageList& tags) { productFamilyTags_.add(tags); }

private:
    template <class F>
    void editFamily(F change, bool clearErrors);

    ProductFamilyEditingBackend backend_;
    rx::BehaviorSubject<std::shared_ptr<UIProductFamily>> editedProductFamily_;
    rx::BehaviorSubject<ProductFamilyErrorList> productFamilyErrors_;
    rx::BehaviorSubject<TagMessageList> productFamilyTags_;
};

} // namespace olp
