// Editing, checking and saving a product of the products bloc.

#include "blocs/products/ProductEditingState.h"

#include <algorithm>

#include "core/rx/Stream.h"
#include "models/UIProduct.h"

namespace olp {

// The backend's functions may be left unset: each is tested before it is called, and a missing one
// means a false result or a skipped step.
ProductEditingState::ProductEditingState(ProductEditingBackend backend) : backend_(std::move(backend)) {}

// The way in for the single-field edits. It changes the shared product in place, then adds the
// same pointer again to tell the listeners. Without a product being edited it does nothing, so the
// callers need no check of their own.
template <class F>
void ProductEditingState::editProduct(F change)
{
    auto product = editedProduct_.valueOr(nullptr);
    if (!product)
        return;
    change(*product);
    editedProduct_.add(product);
    // Errors found earlier describe the product before this change, so they are withdrawn until
    // the next validation.
    productErrors_.add(std::nullopt);
}

rx::Stream<OfferedTagChoices> ProductEditingState::allProductUITags() const
{
    return rx::combineLatest(productTags_.stream(), editedProduct_.stream(),
                             [](const TagMessageList& tags, const std::shared_ptr<UIProduct>& product) {
                                 // No product is passed as no tags at all, which is distinct from
                                 // a product whose tag map is empty.
                                 return productrules::offeredTags(tags, product ? std::optional<TagMap>(product->tags) : std::nullopt);
                             });
}

void ProductEditingState::addProduct()
{
    auto product = std::make_shared<UIProduct>();
    product->active = true;
    // Stands for a product not saved yet; uploadProduct takes the real id from the answer.
    product->id = 0;
    // Starting with one SKU keeps validateProduct from reporting noSku on a new product.
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_unit_of_measure("Each");
    sku->set_conversion_factor(1);
    sku->set_active(true);
    product->skus.push_back(sku);
    editedProduct_.add(product);
    if (backend_.showSelectedProduct)
        backend_.showSelectedProduct(nullptr);
}

void ProductEditingState::selectProductToEdit(const UIProduct& product)
{
    // The SKUs are held by pointer, so a plain copy would share them and edits would show in the
    // catalogue before any save.
    auto copy = std::make_shared<UIProduct>(product.copyWithClonedSkus());
    copy->auditLog.reset();
    copy->current = 0;
    copy->par = 1;
    editedProduct_.add(copy);
}

void ProductEditingState::changeProductTitle(const QString& text)
{
    editProduct([&text](UIProduct& p) { p.title = text; });
}

void ProductEditingState::changeProductCode(const QString& text)
{
    editProduct([&text](UIProduct& p) { p.code = text; });
}

void ProductEditingState::changeProductPrice(const QString& text)
{
    const auto cents = producteditrules::readCents(text);
    // Unreadable text keeps the last good price and the present errors: after "12.50" the price
    // stays 1250 when "12.5x" is typed.
    if (!cents)
        return;
    editProduct([cents](UIProduct& p) { p.price = *cents; });
}

void ProductEditingState::changeSequenceNumber(const QString& text)
{
    // Unlike the price, unreadable text clears the number.
    editProduct([&text](UIProduct& p) { p.sequenceNumber = producteditrules::readWholeNumber(text.trimmed()); });
}

void ProductEditingState::changeProductFamily(const std::optional<products::ProductFamily>& family)
{
    editProduct([&family](UIProduct& p) { p.family = family; });
}

void ProductEditingState::changeProductKind(const QString& kind)
{
    editProduct([&kind](UIProduct& p) { p.kind = kind; });
}

void ProductEditingState::changeProductTags(const TagMap& tags)
{
    editProduct([&tags](UIProduct& p) { p.tags = tags; });
}

// Works as a toggle: a vendor already on the product is taken off, another is added. The size
// before and after the erase tells which case it was.
void ProductEditingState::addVendor(const UIVendor& vendor)
{
    editProduct([&vendor](UIProduct& p) {
        const auto before = p.vendors.size();
        std::erase_if(p.vendors, [&vendor](const UIVendor& v) { return v.id == vendor.id; });
        if (p.vendors.size() == before)
            p.vendors.push_back(vendor);
    });
}

void ProductEditingState::removeVendor(const UIVendor& vendor)
{
    editProduct([&vendor](UIProduct& p) {
        std::erase_if(p.vendors, [&vendor](const UIVendor& v) { return v.id == vendor.id; });
        // The vendor's lines go with it; left behind, they would still count as wanted when the
        // product is saved. Lines without a vendor stay.
        std::erase_if(p.vendorProducts, [&vendor](const VendorProduct& line) {
            return line.vendor && vendor.id && line.vendor->id() == *vendor.id;
        });
    });
}

void ProductEditingState::addVendorProduct(const VendorProduct& line)
{
    editProduct([&line](UIProduct& p) {
        if (line.vendor)
            for (const auto& existing : std::vector<VendorProduct>(p.vendorProducts))
                if (existing.vendor && existing.vendor->id() == line.vendor->id())
                    std::erase_if(p.vendorProducts, [&existing](const VendorProduct& l) { return l.id == existing.id; });
        p.vendorProducts.push_back(line);
    });
}

void ProductEditingState::removeVendorProduct(const VendorProduct& line)
{
    editProduct([&line](UIProduct& p) { std::erase_if(p.vendorProducts, [&line](const VendorProduct& l) { return l.id == line.id; }); });
}

// Publishes errors only when there are some. False without new errors means no product is being
// edited.
bool ProductEditingState::validateProduct()
{
    auto product = editedProduct_.valueOr(nullptr);
    if (!product)
        return false;
    const auto products = backend_.products.valueOr(nullptr);
    const auto errors = producteditrules::validateProduct(*product, products.get());
    if (errors.empty())
        return true;
    productErrors_.add(errors);
    return false;
}

rx::Future<bool> ProductEditingState::uploadProduct()
{
    auto edited = editedProduct_.valueOr(nullptr);
    if (!edited || !backend_.upsertProducts)
        return rx::Future<bool>::ready(false);
    const products::Product message = edited->toGrpc();
    // Keeps this object alive until the answer comes; it must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    return backend_.upsertProducts({message}, true).map([self, edited, message](const UpsertResponse<std::vector<products::Product>>& answer) {
        if (!answer.success)
            return rx::Future<bool>::ready(false);
        // The saved record carries the id a new product was given.
        UIProduct saved = *edited;
        // Needed before the vendor lines are sent: a new product still has id 0 here, and its
        // lines would be assigned to 0 instead of, say, 42.
        if (answer.data && !answer.data->empty())
            saved.id = answer.data->front().id();
        // When the hub shows this product, its fields are updated at once, without waiting for a
        // new catalogue value.
        if (auto selected = self->backend_.selectedProduct.valueOr(nullptr); selected && selected->id == saved.id) {
            selected->title = edited->title;
            selected->code = QString::fromStdString(message.code());
            selected->price = edited->price;
            selected->family = edited->family;
            selected->tags = edited->tags;
            selected->skus = edited->skus;
            if (self->backend_.showSelectedProduct)
                self->backend_.showSelectedProduct(selected);
        }
        // Runs only after the product is saved, so false can also mean that the product was stored
        // and just its vendor lines failed.
        return self->updateVendorsProducts(saved);
    });
}

rx::Future<bool> ProductEditingState::updateVendorsProducts(const UIProduct& product)
{
    std::vector<std::shared_ptr<VendorProduct>> known;
    // The lines are grouped by vendor, while the comparison needs them in one list.
    for (const auto& [vendorId, lines] : backend_.vendorProductsByVendorId.valueOr({}))
        known.insert(known.end(), lines.begin(), lines.end());
    const auto changed = producteditrules::changedVendorLines(product, known);
    // Nothing to send counts as success, even when the backend function is unset.
    if (changed.empty())
        return rx::Future<bool>::ready(true);
    if (!backend_.upsertVendorProductsByProduct)
        return rx::Future<bool>::ready(false);
    std::vector<vendors::Product> messages;
    messages.reserve(changed.size());
    for (const auto& line : changed)
        messages.push_back(line.toGrpc());
    return backend_.upsertVendorProductsByProduct(messages).map([](const UpsertResponse<bool>& answer) { return answer.success; });
}

rx::Future<bool> ProductEditingState::unArchiveProduct(const UIProduct& product)
{
    if (!backend_.upsertProducts)
        return rx::Future<bool>::ready(false);
    UIProduct active = product;
    active.active = true;
    products::Product message = active.toGrpc();
    // Set after toGrpc so that the message carries archived_at explicitly as 0 instead of leaving
    // it out or keeping an old time.
    message.mutable_archived_at()->set_seconds(0);
    return backend_.upsertProducts({message}, true).map([](const UpsertResponse<std::vector<products::Product>>& a) { return a.success; });
}

rx::Future<bool> ProductEditingState::archiveProduct(int productId)
{
    if (!backend_.archiveProducts)
        return rx::Future<bool>::ready(false);
    auto self = shared_from_this();
    return backend_.archiveProducts({productId}).map([self](const UpsertResponse<NoData>& answer) {
        const bool ok = answer.success;
        // Reloads whether or not the archiving succeeded, and the result waits for the reload but
        // reports only the archiving.
        if (!self->backend_.loadProducts)
            return rx::Future<bool>::ready(ok);
        return self->backend_.loadProducts().map([ok](const rx::Unit&) { return ok; });
    });
}

rx::Future<bool> ProductEditingState::setImageForProduct(int productId, const products::ProductImage& image)
{
    if (!backend_.assignImageForProduct)
        return rx::Future<bool>::ready(false);
    auto self = shared_from_this();
    return backend_.assignImageForProduct(productId, image.id()).map([self](const UpsertResponse<NoData>& answer) {
        // Here the reload follows only a success and is not waited for, so the caller may get true
        // before the products are fresh.
        if (answer.success && self->backend_.loadProducts)
            (void)self->backend_.loadProducts();
        return answer.success;
    });
}

} // namespace olp
