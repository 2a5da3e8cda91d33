// The products bloc: editing, checking and saving products, SKUs, families and prekit zones.

#include "blocs/ProductsBloc.h"

#include <algorithm>

#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

namespace {

// Gives an immediate result to methods that cannot start their backend call, because nothing is
// being edited or the backend function is not set.
template <class T>
rx::Future<T> editingFailed(T value)
{
    return rx::Future<T>::ready(std::move(value));
}

} // namespace

// The change is made in place on the shared product, and the same pointer is then published again
// so that listeners notice it. Every edit also withdraws the errors of the last validation, since
// they may no longer apply. When nothing is being edited the change is not called at all.
template <class F>
void ProductsBloc::editProduct(F change) const
{
    auto product = editedProduct_.valueOr(nullptr);
    if (!product)
        return;
    change(*product);
    editedProduct_.add(product);
    productErrors_.add(std::nullopt);
}

// Follows the same pattern as editProduct, except that the caller decides whether the validation
// errors go away.
template <class F>
void ProductsBloc::editFamily(F change, bool clearErrors) const
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family)
        return;
    change(*family);
    editedProductFamily_.add(family);
    if (clearErrors)
        productFamilyErrors_.add({});
}

// ---- products -------------------------------------------------------------------------

void ProductsBloc::addProduct() const
{
    // A new product starts with one active SKU of factor 1, so the editor has a SKU to show from
    // the beginning.
    auto product = std::make_shared<UIProduct>();
    product->active = true;
    product->id = 0;
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_unit_of_measure("Each");
    sku->set_conversion_factor(1);
    sku->set_active(true);
    product->skus.push_back(sku);
    editedProduct_.add(product);
    // With no product selected, uploadProduct has no selected record to bring up to date after the
    // new one is saved.
    selectedProduct_.add(nullptr);
}

// The editor works on its own copy. The SKUs are cloned as well, because saveSkuItem changes a SKU
// through its pointer and would otherwise alter the product the copy was made from.
void ProductsBloc::selectProductToEdit(const UIProduct& product) const
{
    auto copy = std::make_shared<UIProduct>(product.copyWithClonedSkus());
    copy->auditLog.reset();
    copy->current = 0;
    copy->par = 1;
    editedProduct_.add(copy);
}

void ProductsBloc::changeProductTitle(const QString& text) const
{
    editProduct([&text](UIProduct& p) { p.title = text; });
}

void ProductsBloc::changeProductCode(const QString& text) const
{
    editProduct([&text](UIProduct& p) { p.code = text; });
}

void ProductsBloc::changeProductPrice(const QString& text) const
{
    // Text that cannot be read as an amount leaves the price, the published product and its errors
    // untouched.
    const auto cents = producteditrules::readCents(text);
    if (!cents)
        return;
    editProduct([cents](UIProduct& p) { p.price = *cents; });
}

void ProductsBloc::changeSequenceNumber(const QString& text) const
{
    // Unlike the price, the outcome of the reading is stored whatever it is, so the former number
    // is always replaced.
    editProduct([&text](UIProduct& p) { p.sequenceNumber = producteditrules::readWholeNumber(text.trimmed()); });
}

void ProductsBloc::changeProductFamily(const std::optional<products::ProductFamily>& family) const
{
    editProduct([&family](UIProduct& p) { p.family = family; });
}

void ProductsBloc::changeProductKind(const QString& kind) const
{
    editProduct([&kind](UIProduct& p) { p.kind = kind; });
}

void ProductsBloc::changeProductTags(const TagMap& tags) const
{
    editProduct([&tags](UIProduct& p) { p.tags = tags; });
}

// Works as a toggle: a vendor already on the product is taken off, another one is appended. With
// vendors 3 and 5, passing 5 leaves 3, and passing 8 gives 3, 5, 8.
void ProductsBloc::addVendor(const UIVendor& vendor) const
{
    editProduct([&vendor](UIProduct& p) {
        const auto before = p.vendors.size();
        // An unchanged size after the erase shows that the vendor was not there, and only then is
        // it added.
        std::erase_if(p.vendors, [&vendor](const UIVendor& v) { return v.id == vendor.id; });
        if (p.vendors.size() == before)
            p.vendors.push_back(vendor);
    });
}

// Takes the vendor off together with its product lines. A line without a vendor stays, and so do
// all the lines when the given vendor has no id.
void ProductsBloc::removeVendor(const UIVendor& vendor) const
{
    editProduct([&vendor](UIProduct& p) {
        std::erase_if(p.vendors, [&vendor](const UIVendor& v) { return v.id == vendor.id; });
        std::erase_if(p.vendorProducts, [&vendor](const VendorProduct& line) {
            return line.vendor && vendor.id && line.vendor->id() == *vendor.id;
        });
    });
}

void ProductsBloc::addVendorProduct(const VendorProduct& line) const
{
    editProduct([&line](UIProduct& p) {
        // The loop runs over a copy because erasing from a vector invalidates the iterators and
        // references into it.
        if (line.vendor)
            for (const auto& existing : std::vector<VendorProduct>(p.vendorProducts))
                if (existing.vendor && existing.vendor->id() == line.vendor->id())
                    std::erase_if(p.vendorProducts, [&existing](const VendorProduct& l) { return l.id == existing.id; });
        p.vendorProducts.push_back(line);
    });
}

void ProductsBloc::removeVendorProduct(const VendorProduct& line) const
{
    editProduct([&line](UIProduct& p) { std::erase_if(p.vendorProducts, [&line](const VendorProduct& l) { return l.id == line.id; }); });
}

// Publishes errors only when there are some; a valid product leaves the subject alone, and the
// next edit clears it. uploadProduct does not call this itself, so the caller has to validate
// first.
bool ProductsBloc::validateProduct() const
{
    auto product = editedProduct_.valueOr(nullptr);
    if (!product)
        return false;
    const auto products = products_.valueOr(nullptr);
    // The pointer is null as long as no product list is there, so the rules have to accept a check
    // without other products to compare with.
    const auto errors = producteditrules::validateProduct(*product, products.get());
    if (errors.empty())
        return true;
    productErrors_.add(errors);
    return false;
}

// Saves in two steps, first the product and then its vendor lines, and gives true only when both
// succeed. The order matters because the lines of a new product need the id from the first answer.
// If the second step fails, the product itself is already saved.
rx::Future<bool> ProductsBloc::uploadProduct()
{
    auto edited = editedProduct_.valueOr(nullptr);
    if (!edited || !backend_.upsertProducts)
        return editingFailed(false);
    const products::Product message = edited->toGrpc();
    auto self = shared_from_this();
    return backend_.upsertProducts({message}, true).map([self, edited, message](const UpsertResponse<std::vector<products::Product>>& answer) {
        if (!answer.success)
            return rx::Future<bool>::ready(false);
        // The saved record carries the id a new product was given.
        UIProduct saved = *edited;
        // An answer without a record leaves the id the product had when it was edited.
        if (answer.data && !answer.data->empty())
            saved.id = answer.data->front().id();
        // The selected product is updated in place and published again only if it is the one just
        // saved, so a selection made in the meantime is not overwritten with another product's
        // data.
        if (auto selected = self->selectedProduct_.valueOr(nullptr); selected && selected->id == saved.id) {
            selected->title = edited->title;
            selected->code = QString::fromStdString(message.code());
            selected->price = edited->price;
            selected->family = edited->family;
            selected->tags = edited->tags;
            selected->skus = edited->skus;
            self->selectedProduct_.add(selected);
        }
        return self->updateVendorsProducts(saved);
    });
}

rx::Future<bool> ProductsBloc::updateVendorsProducts(const UIProduct& product)
{
    // The lines of all vendors are flattened into one list, which the comparison with the lines of
    // this product needs.
    std::vector<std::shared_ptr<VendorProduct>> known;
    for (const auto& [vendorId, lines] : vendorProductsByVendorId_.valueOr({}))
        known.insert(known.end(), lines.begin(), lines.end());
    const auto changed = producteditrules::changedVendorLines(product, known);
    // No changed line counts as success. This is tested before the backend function, so a missing
    // function is a failure only when there is something to save.
    if (changed.empty())
        return rx::Future<bool>::ready(true);
    if (!backend_.upsertVendorProductsByProduct)
        return editingFailed(false);
    std::vector<vendors::Product> messages;
    messages.reserve(changed.size());
    for (const auto& line : changed)
        messages.push_back(line.toGrpc());
    return backend_.upsertVendorProductsByProduct(messages).map([](const UpsertResponse<bool>& answer) { return answer.success; });
}

rx::Future<bool> ProductsBloc::unArchiveProduct(const UIProduct& product)
{
    if (!backend_.upsertProducts)
        return editingFailed(false);
    // The change is made on a copy, so the caller's product does not look active while the answer
    // is still open.
    UIProduct active = product;
    active.active = true;
    products::Product message = active.toGrpc();
    // Setting the seconds creates the timestamp in the message, so it is sent as present with the
    // value zero instead of being left out.
    message.mutable_archived_at()->set_seconds(0);
    return backend_.upsertProducts({message}, true).map([](const UpsertResponse<std::vector<products::Product>>& a) { return a.success; });
}

// Reloads the products after the answer whether or not the archiving succeeded, and completes when
// the reload is done. The result still tells about the archiving alone.
rx::Future<bool> ProductsBloc::archiveProduct(int productId)
{
    if (!backend_.archiveProducts)
        return editingFailed(false);
    auto self = shared_from_this();
    return backend_.archiveProducts({productId}).map([self](const UpsertResponse<NoData>& answer) {
        const bool ok = answer.success;
        if (!self->backend_.loadProducts)
            return rx::Future<bool>::ready(ok);
        return self->backend_.loadProducts().map([ok](const rx::Unit&) { return ok; });
    });
}

rx::Future<bool> ProductsBloc::setImageForProduct(int productId, const products::ProductImage& image)
{
    if (!backend_.assignImageForProduct)
        return editingFailed(false);
    auto self = shared_from_this();
    return backend_.assignImageForProduct(productId, image.id()).map([self](const UpsertResponse<NoData>& answer) {
        // The reload is started but not waited for, so the result arrives as soon as the image is
        // assigned and the product list may follow later.
        if (answer.success && self->backend_.loadProducts)
            (void)self->backend_.loadProducts();
        return answer.success;
    });
}

// ---- SKUs -----------------------------------------------------------------------------

bool ProductsBloc::saveSkuItem(const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
                               const QString& price, const QStringList& defaultForKeys) const
{
    // Changes only the edited product in memory; nothing is sent to the backend here.
    auto product = editedProduct_.valueOr(nullptr);
    auto sku = editedSku_.valueOr(nullptr);
    if (!product || !sku)
        return false;
    // Validation comes before the values are applied, so a refused input leaves the SKU as it was.
    const auto errors = producteditrules::validateSku(*sku, product->skus, unitOfMeasure, conversionFactor, price);
    if (!errors.empty()) {
        productSkuErrors_.add(errors);
        return false;
    }
    producteditrules::applySku(*sku, unitOfMeasure, conversionFactor, barcodes, price, defaultForKeys);
    // The search compares pointers, not contents. An existing SKU was already changed in place and
    // is not added twice, while a new one is appended even if it equals another.
    if (std::find(product->skus.begin(), product->skus.end(), sku) == product->skus.end())
        product->skus.push_back(sku);
    editedProduct_.add(product);
    return true;
}

// Archives the SKU at the backend by its id, whereas removeSkuFromEditedProduct takes it only out
// of the product being edited.
rx::Future<bool> ProductsBloc::deleteSkuItem(const products::ProductSku& sku)
{
    if (!backend_.archiveProductSku)
        return editingFailed(false);
    auto self = shared_from_this();
    return backend_.archiveProductSku(sku.id()).map([self](const UpsertResponse<NoData>& answer) {
        // The products are reloaded only after a success, so the reload below can answer with a
        // plain true.
        if (!answer.success || !self->backend_.loadProducts)
            return rx::Future<bool>::ready(answer.success);
        return self->backend_.loadProducts().map([](const rx::Unit&) { return true; });
    });
}

void ProductsBloc::removeSkuFromEditedProduct(const products::ProductSku& sku) const
{
    auto product = editedProduct_.valueOr(nullptr);
    if (!product)
        return;
    // The SKU comes as a message and not as the stored pointer, so it is found by its serialized
    // content. SKUs that have not been saved yet could not be told apart by id. Of two identical
    // SKUs only the first is removed.
    const std::string wire = sku.SerializeAsString();
    auto at = std::find_if(product->skus.begin(), product->skus.end(),
                           [&wire](const ProductSkuPtr& s) { return s && s->SerializeAsString() == wire; });
    if (at != product->skus.end())
        product->skus.erase(at);
    editedProduct_.add(product);
}

// ---- families -------------------------------------------------------------------------

void ProductsBloc::newProductFamily() const
{
    editedProductFamily_.add(std::make_shared<UIProductFamily>());
    productFamilyErrors_.add({});
}

void ProductsBloc::selectProductFamilyToEdit(const UIProductFamily& family) const
{
    // The copy keeps edits away from the family that was passed in, since editFamily changes its
    // object in place.
    auto copy = std::make_shared<UIProductFamily>(family);
    editedProductFamily_.add(copy);
    productFamilyErrors_.add({});
}

void ProductsBloc::changeProductFamilyName(const QString& text) const
{
    editFamily([&text](UIProductFamily& f) { f.name = text; }, true);
}

void ProductsBloc::changeProductFamilyCode(const QString& text) const
{
    editFamily([&text](UIProductFamily& f) { f.code = text; }, true);
}

void ProductsBloc::changeProductFamilyRoundAmount(const std::optional<QString>& text) const
{
    editFamily([&text](UIProductFamily& f) { f.roundAmount = producteditrules::readRoundAmount(text); }, true);
}

void ProductsBloc::changeProductFamilyTags(const TagMap& tags) const
{
    // Tags are the one family edit here that leaves the validation errors standing.
    editFamily([&tags](UIProductFamily& f) { f.tags = tags; }, false);
}

// Has the same contract as validateProduct: true without an edit to the error subject, or false
// with the errors published. Without an edited family it is false and no error is shown.
bool ProductsBloc::validateProductFamily() const
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family)
        return false;
    const auto errors = producteditrules::validateFamily(*family);
    if (errors.empty())
        return true;
    productFamilyErrors_.add(errors);
    return false;
}

// On success the local list is updated without a reload. The saved family replaces the entry with
// its id and moves to the end: saving 3 in a list of 3, 5 gives 5, 3. A failure leaves the list
// alone.
rx::Future<bool> ProductsBloc::uploadProductFamily()
{
    auto family = editedProductFamily_.valueOr(nullptr);
    if (!family || !backend_.upsertProductFamilies)
        return editingFailed(false);
    auto self = shared_from_this();
    return backend_.upsertProductFamilies({family->toGrpc()}).map([self, family](const UpsertResponse<NoData>& answer) {
        if (answer.success) {
            auto list = self->currentProductFamilies_.valueOr({});
            // A new family has no id yet: it is not taken for another new one.
            std::erase_if(list, [&family](const auto& f) { return family->id != 0 && f->id == family->id; });
            list.push_back(family);
            self->currentProductFamilies_.add(list);
        }
        return answer.success;
    });
}

rx::Future<rx::Unit> ProductsBloc::archiveProductFamily(int familyId)
{
    if (!backend_.archiveProductFamilys)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    auto self = shared_from_this();
    // The answer is not examined: the families are reloaded either way, and the caller learns only
    // that the work has ended.
    return backend_.archiveProductFamilys({familyId}).map([self](const UpsertResponse<NoData>&) {
        if (!self->backend_.loadProductsFamilies)
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        return self->backend_.loadProductsFamilies();
    });
}

// ---- prekit zones ---------------------------------------------------------------------

rx::Future<std::optional<PrekitZoneErro>> ProductsBloc::addNewKind(const QString& zone)
{
    // Gives the zone to the products in kindProducts_, which must be filled before the call.
    // Inactive products are not sent, but their SKUs are still checked for factors below 1.
    std::vector<products::Product> messages;
    std::vector<std::shared_ptr<UIProduct>> badFactors;
    for (const auto& product : kindProducts_.valueOr({})) {
        if (product->active) {
            // The zone is set on a copy, so the shared products keep their old one if the save
            // fails.
            UIProduct changed = *product;
            changed.kind = zone;
            messages.push_back(changed.toGrpc());
        }
        for (const auto& sku : product->skus)
            if (sku->conversion_factor() < 1)
                badFactors.push_back(product);
    }
    if (!backend_.upsertProducts)
        return rx::Future<std::optional<PrekitZoneErro>>::ready(PrekitZoneErro{QString(), badFactors});
    // The error text decides, not the success flag: a missing or empty text gives nullopt. The
    // products with low factors are handed over only together with such an error.
    return backend_.upsertProducts(messages, false).map([badFactors](const UpsertResponse<std::vector<products::Product>>& answer) {
        if (!answer.error || answer.error->isEmpty())
            return std::optional<PrekitZoneErro>();
        return std::optional<PrekitZoneErro>(PrekitZoneErro{producteditrules::backendMessage(*answer.error), badFactors});
    });
}

// Renaming is giving the new zone to every product that carries the old one; the match is on the
// exact text.
rx::Future<std::optional<PrekitZoneErro>> ProductsBloc::renameKide(const QString& oldZone, const QString& newZone)
{
    UIProductList carrying;
    for (const auto& product : uiProducts_.valueOr({}))
        if (product->kind == oldZone)
            carrying.push_back(product);
    // Must be published before addNewKind, which reads its products from this subject. Whatever
    // list it held before is replaced.
    kindProducts_.add(carrying);
    return addNewKind(newZone);
}

rx::Future<bool> ProductsBloc::removeKind(const QString& zone)
{
    if (!backend_.changePrekitZone)
        return editingFailed(false);
    products::ReplaceProductKindRequest request;
    // Only the old zone is set in the request; no replacement is named.
    request.set_old_kind(zone.toStdString());
    return backend_.changePrekitZone(request).map([](const UpsertResponse<NoData>& answer) { return answer.success; });
}

} // namespace olp
