/*
 * Rebuilds the product catalogue and its two derived views, by SKU id and in display order,
 * reusing the models whose source records are unchanged. A call first drops what a change of
 * vendors or vendor lines makes stale, then tries a fast path that replaces only the changed
 * products in a copy of the last map, and otherwise walks all products and compares their records
 * with the kept ones. Change is told by the identity of records, not their content. The free
 * functions compare two catalogues in the same way and build afresh when their shortcut does not
 * hold.
 */
#include "blocs/products/CatalogueAssembly.h"

#include <algorithm>
#include <optional>

#include "models/UIProduct.h"

namespace olp::productrules {

namespace {

template <class M>
Shared<M> catalogueRecordOf(const SharedIdMap<M>& map, int id)
{
    if (!map)
        return nullptr;
    const auto* found = map->find(id);
    return found ? *found : nullptr;
}

template <class M>
std::optional<M> catalogueCopyOf(const Shared<M>& record)
{
    return record ? std::optional<M>(*record) : std::nullopt;
}

} // namespace

// Filled on first use and kept until the vendors change, so a call that keeps every model never
// copies the vendors. Without a vendor map the result is empty.
const VendorsById& CatalogueAssembly::vendorsById()
{
    if (!vendorsById_) {
        vendorsById_ = std::make_unique<VendorsById>();
        if (vendors_) {
            vendorsById_->reserve(vendors_->size());
            for (const auto& [id, vendor] : *vendors_)
                vendorsById_->insert(id, *vendor);
        }
    }
    return *vendorsById_;
}

// Reads only the records in the inputs, not their model, which the caller sets from the result. A
// product without vendor lines passes null rather than an empty list.
std::shared_ptr<UIProduct> CatalogueAssembly::build(const products::Product& product, const Built& inputs)
{
    std::vector<vendors::Product> own;
    own.reserve(inputs.lines.size());
    for (const auto& line : inputs.lines)
        own.push_back(*line);
    ++lastBuilt_;
    return std::make_shared<UIProduct>(UIProduct::fromGrpc(product, catalogueCopyOf(inputs.family), catalogueCopyOf(inputs.image),
                                                           inputs.lines.empty() ? nullptr : &own, &vendorsById()));
}

std::shared_ptr<OrderedMap<int, std::shared_ptr<UIProduct>>> CatalogueAssembly::afterProductChanges(
    const SharedIdMap<products::Product>& products, const SharedIdMap<products::ProductFamily>& families,
    const SharedIdMap<products::ProductImage>& images)
{
    // Vendors and vendor lines need no test here: operator() clears last_ when either changes,
    // before it calls this. Equal sizes let the loop below advance both maps in step.
    if (!last_ || !products_ || !products || families != families_ || images != images_ || products->size() != products_->size()
        || static_cast<std::size_t>(built_.size()) != products->size())
        return nullptr;
    // Changes are collected before anything is built, so an id that differs late in the walk costs
    // no wasted models.
    std::vector<std::pair<std::size_t, Shared<products::Product>>> changed;
    std::size_t at = 0;
    for (auto b = products_->begin(), it = products->begin(); it != products->end(); ++it, ++b, ++at) {
        if (it->first != b->first)
            return nullptr;
        if (it->second != b->second)
            changed.emplace_back(at, it->second);
    }
    // The map before shares its key index with the copy; only the changed values are set.
    auto out = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>(*last_);
    static const Lines noLines;
    for (const auto& [position, product] : changed) {
        const int id = (products->begin() + static_cast<std::ptrdiff_t>(position))->first;
        auto before = built_.find(id);
        if (before == built_.end())
            return nullptr;
        // The changed record may name another family or image, so both are looked up again
        // although their maps are the same.
        Built next{product, catalogueRecordOf(families, product->product_family_id()), catalogueRecordOf(images, product->product_image_id()),
                   {}, nullptr};
        const auto found = linesByProduct_.constFind(product->id());
        next.lines = found == linesByProduct_.cend() ? noLines : *found;
        next.model = build(*product, next);
        *out->find(id) = next.model;
        *before = std::move(next);
    }
    return out;
}

UIProductsById CatalogueAssembly::operator()(const SharedIdMap<products::Product>& products,
                                             const SharedIdMap<products::ProductFamily>& families,
                                             const SharedIdMap<products::ProductImage>& images,
                                             const SharedIdMap<vendors::Product>& vendorProducts,
                                             const SharedIdMap<vendors::Vendor>& vendors)
{
    lastBuilt_ = 0;
    auto out = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    if (vendors != vendors_) {
        // Every product names its vendors by their records: new vendors build all again.
        vendors_ = vendors;
        vendorsById_.reset();
        // The kept entries do not record the vendors they were built with, so the comparison below
        // could not notice this change.
        built_.clear();
        last_ = nullptr;
    }
    if (vendorProducts != vendorProducts_) {
        vendorProducts_ = vendorProducts;
        // Only the fast path is closed here; built_ stays, because the full walk compares the
        // lines of each product and rebuilds just those whose lines differ.
        last_ = nullptr;
        linesByProduct_.clear();
        if (vendorProducts)
            for (const auto& [id, line] : *vendorProducts)
                if (line->has_product_id())
                    linesByProduct_[line->product_id().value()].push_back(line);
    }
    if (!products) {
        built_.clear();
        products_ = nullptr;
        last_ = nullptr;
        return out;
    }
    if (auto fast = afterProductChanges(products, families, images)) {
        products_ = products;
        last_ = fast;
        return fast;
    }
    // The fast path need not store these two, since it succeeds only when they equal the stored
    // ones.
    families_ = families;
    images_ = images;

    QHash<int, Built> next;
    next.reserve(static_cast<qsizetype>(products->size()));
    out->reserve(products->size());
    static const Lines noLines;
    for (const auto& [id, product] : *products) {
        auto family = catalogueRecordOf(families, product->product_family_id());
        auto image = catalogueRecordOf(images, product->product_image_id());
        const auto found = linesByProduct_.constFind(product->id());
        const Lines& lines = found == linesByProduct_.cend() ? noLines : *found;
        const auto before = built_.find(id);
        // All four inputs must match. If one family record is replaced, the products naming that
        // family are built again and the others keep their models.
        if (before != built_.end() && before->product == product && before->family == family && before->image == image
            && before->lines == lines) {
            // The model is copied out before the entry is moved from.
            out->insert(id, before->model);
            next.insert(id, std::move(*before));
            continue;
        }
        Built inputs{product, std::move(family), std::move(image), lines, nullptr};
        inputs.model = build(*product, inputs);
        out->insert(id, inputs.model);
        next.insert(id, std::move(inputs));
    }
    // Entries of products that are gone are dropped with the old hash.
    built_ = std::move(next);
    products_ = products;
    last_ = out;
    return out;
}

namespace {

using CatalogueById = OrderedMap<int, std::shared_ptr<UIProduct>>;

// The products of the new catalogue that are not those of the old one (old, new), when both
// hold the same ids in the same order.
std::optional<std::vector<std::pair<const UIProduct*, std::shared_ptr<UIProduct>>>> catalogueChanges(const CatalogueById& before,
                                                                                                     const CatalogueById& byId)
{
    if (before.size() != byId.size())
        return std::nullopt;
    std::vector<std::pair<const UIProduct*, std::shared_ptr<UIProduct>>> changed;
    auto b = before.begin();
    for (auto it = byId.begin(); it != byId.end(); ++it, ++b) {
        // A null model on either side also gives no answer, so callers can dereference both models
        // of a pair.
        if (it->first != b->first || !it->second || !b->second)
            return std::nullopt;
        if (it->second != b->second)
            changed.emplace_back(b->second.get(), it->second);
    }
    return changed;
}

// The catalogue order's key: products with an image first, then by title.
bool catalogueSortsBefore(const UIProduct& a, const UIProduct& b)
{
    if (a.image.has_value() != b.image.has_value())
        return a.image.has_value();
    return a.title < b.title;
}

} // namespace

UIProductsBySkuIdMap productsBySkuIdAfter(const UIProductsById& before, const UIProductsBySkuIdMap& beforeBySku, const CatalogueById& byId)
{
    // No value means the catalogues cannot be matched, while an empty list means they match and
    // nothing changed.
    const auto changed = before && beforeBySku ? catalogueChanges(*before, byId) : std::nullopt;
    if (!changed)
        return productsBySkuId(byId);
    for (const auto& [old, model] : *changed) {
        if (old->skus.size() != model->skus.size())
            return productsBySkuId(byId);
        // SKU ids are compared by position, so the same ids in another order also lead to a full
        // build.
        for (std::size_t i = 0; i < old->skus.size(); ++i)
            if (old->skus[i]->id() != model->skus[i]->id())
                return productsBySkuId(byId);
    }
    auto out = std::make_shared<CatalogueById>(*beforeBySku);
    // Two products may list the same SKU id. The entry is replaced only if the old model held it,
    // so a changed product does not take over an id that belongs to another.
    for (const auto& [old, model] : *changed)
        for (const auto& sku : model->skus)
            if (auto* owner = out->find(sku->id()); owner && owner->get() == old)
                *owner = model;
    return out;
}

UIProductList catalogueAfter(const UIProductsById& before, const UIProductList& beforeList, const CatalogueById& byId)
{
    const auto changed = before ? catalogueChanges(*before, byId) : std::nullopt;
    if (!changed || beforeList.size() != byId.size())
        return catalogueOf(byId);
    QHash<const UIProduct*, std::shared_ptr<UIProduct>> replaced;
    replaced.reserve(static_cast<qsizetype>(changed->size()));
    for (const auto& [old, model] : *changed)
        replaced.insert(old, model);
    UIProductList out;
    out.reserve(beforeList.size());
    for (const auto& p : beforeList)
        if (!replaced.contains(p.get()))
            out.push_back(p);
    // Each old model must have been in the list exactly once: with five products and two changed,
    // three must remain. Otherwise the list does not belong to this catalogue.
    if (out.size() + changed->size() != beforeList.size())
        return catalogueOf(byId);
    // Equal keys keep the map's order, which a place found by the key alone cannot tell.
    for (const auto& [old, model] : *changed) {
        // The binary search needs the list to be in key order already. With titles A and C, both
        // with images, a changed B with an image gets an empty range before C and goes there.
        // Models placed earlier in this loop take part, so two changed products with equal keys
        // are noticed too.
        const auto [lo, hi] = std::equal_range(out.begin(), out.end(), model, [](const auto& a, const auto& b) {
            return catalogueSortsBefore(*a, *b);
        });
        if (lo != hi)
            return catalogueOf(byId);
        out.insert(lo, model);
    }
    return out;
}

} // namespace olp::productrules
