#pragma once

// Editing a product in the products bloc: the copy being edited with its errors, its
// changes field by field, the check and the save (with the vendor lines whose assignment
// changed), archiving and restoring a product, its image, and the tag choices of the
// editor. The rules are in ProductEditingRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductEditingRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/TagMap.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;

struct ProductEditingBackend {
    // The calls (a call left empty answers a failure).
    std::function<rx::Future<UpsertResponse<std::vector<products::Product>>>(const std::vector<products::Product>&, bool)> upsertProducts;
    std::function<rx::Future<UpsertResponse<bool>>(const std::vector<vendors::Product>&)> upsertVendorProductsByProduct;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveProducts;
    std::function<rx::Future<UpsertResponse<NoData>>(int productId, int imageId)> assignImageForProduct;
    std::function<rx::Future<rx::Unit>()> loadProducts;
    // What it reads of the catalogue and tells it: the product messages (a code must be
    // unique), the known vendor lines, and the product open in the hub, which a new product
    // clears and a save changes.
    rx::ValueStream<SharedIdMap<products::Product>> products;
    rx::ValueStream<VendorProductsByVendorId> vendorProductsByVendorId;
    rx::ValueStream<std::shared_ptr<UIProduct>> selectedProduct;
    std::function<void(const std::shared_ptr<UIProduct>&)> showSelectedProduct;
};

// Held by a shared pointer: a call's answer keeps it until it is taken.
class ProductEditingState : public std::enable_shared_from_this<ProductEditingState> {
public:
    explicit ProductEditingState(ProductEditingBackend backend);
    ProductEditingState(const ProductEditingState&) = delete;
    ProductEditingState& operator=(const ProductEditingState&) = delete;

    rx::ValueStream<std::shared_ptr<UIProduct>> editedProduct() const { return editedProduct_; }
    // None shows no error.
    rx::ValueStream<std::optional<ProductErrorList>> productErrors() const { return productErrors_; }
    // The tag choices of the product editor.
    rx::Stream<OfferedTagChoices> allProductUITags() const;

    // A new active product with one active SKU "Each" of factor 1; no product selected.
    void addProduct();
    // An editable copy of the product (its SKUs copied, so the cache is never touched).
    void selectProductToEdit(const UIProduct& product);
    // Publishes the product as the edited one (a picker or the SKU editor changed it in
    // place); the errors stay.
    void changeEditedProduct(const std::shared_ptr<UIProduct>& product) { editedProduct_.add(product); }
    void changeProductTitle(const QString& text);
    void changeProductCode(const QString& text);
    // The typed decimal in cents; a text that is not a number changes nothing.
    void changeProductPrice(const QString& text);
    // A whole number, none for anything else.
    void changeSequenceNumber(const QString& text);
    void changeProductFamily(const std::optional<products::ProductFamily>& family);
    // The prekit zone; "" for none.
    void changeProductKind(const QString& kind);
    void changeProductTags(const TagMap& tags);
    // Adds the vendor, or removes it when the product has it.
    void addVendor(const UIVendor& vendor);
    // Removes the vendor and its lines.
    void removeVendor(const UIVendor& vendor);
    // One line per vendor: a line of a vendor the product has a line of replaces it.
    void addVendorProduct(const VendorProduct& line);
    void removeVendorProduct(const VendorProduct& line);
    void clearProductErrors() { productErrors_.add(std::nullopt); }
    // False (with the errors published) when the edited product cannot be saved.
    bool validateProduct();
    // Saves the edited product, then the vendor lines whose assignment changed; the product
    // open in the hub takes the saved values only once the save succeeded. True when both
    // were taken.
    rx::Future<bool> uploadProduct();
    rx::Future<bool> unArchiveProduct(const UIProduct& product);
    // Archives the product, then reloads the catalogue (whatever the answer).
    rx::Future<bool> archiveProduct(int productId);
    // Gives the product the image; the catalogue reloads after a success.
    rx::Future<bool> setImageForProduct(int productId, const products::ProductImage& image);

    // The settings' tag categories of products.
    void inProductTags(const TagMessageList& tags) { productTags_.add(tags); }

private:
    // Publishes the edited product again after a change and clears the errors.
    template <class F>
    void editProduct(F change);
    rx::Future<bool> updateVendorsProducts(const UIProduct& product);

    ProductEditingBackend backend_;
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> editedProduct_;
    rx::BehaviorSubject<std::optional<ProductErrorList>> productErrors_;
    rx::BehaviorSubject<TagMessageList> productTags_;
};

} // namespace olp
