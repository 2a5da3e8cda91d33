#pragma once

// The catalogue as the products bloc derives it from the backend client's caches: products
// by id and by SKU id, the catalogue order, the prekit zones, vendor products grouped by
// vendor, the markets, the image search, the tag choices and the pickers' filters. Pure
// functions, tested without a screen.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "models/ModelLists.h"
#include "models/TagMap.h"
#include "models/UIVendor.h"
#include "products.pb.h"
#include "models/UITag.h"
#include "vendors.pb.h"

namespace olp {

using UIProductsById = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;
// The same shape as the visits bloc's products by SKU id.
using UIProductsBySkuIdMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>>;
using VendorProductsByKey = OrderedMap<QString, std::vector<std::shared_ptr<VendorProduct>>>;
using VendorProductsByVendorId = OrderedMap<int, std::vector<std::shared_ptr<VendorProduct>>>;
using ProductImageList = std::vector<Shared<products::ProductImage>>;
using TagMessageList = std::vector<accounts::Tag>;
// Tag category -> its values as an editor offers them (the tag pickers' own shape).
using OfferedTagChoices = OrderedMap<QString, std::vector<UITag>>;

namespace productrules {

// One view model per product, in the map's order, with its family and image (none when the
// caches do not hold them), the vendor lines assigned to it and the vendors it names.
// Missing caches count as empty.
UIProductsById assembleProductsById(const IdMap<products::Product>* products, const IdMap<products::ProductFamily>* families,
                                    const IdMap<products::ProductImage>* images,
                                    const IdMap<vendors::Product>* vendorProducts, const IdMap<vendors::Vendor>* vendors);

// Every SKU id of every product to its product; of two products listing one SKU id the later
// in map order wins.
UIProductsBySkuIdMap productsBySkuId(const OrderedMap<int, std::shared_ptr<UIProduct>>& byId);

// The catalogue order: products with an image first, each group by title in character
// codes (capitals before small letters); equal keys keep their order.
void sortCatalogue(UIProductList& products);
UIProductList catalogueOf(const OrderedMap<int, std::shared_ptr<UIProduct>>& byId);

// The prekit zones: the kinds of the active products, each once in first-seen order, without
// the empty one.
QStringList productKinds(const UIProductList& products);

// The vendor lines whose vendor is known, each with the catalogue product it is assigned to
// (by id; none when unassigned or unknown), in the cache's order.
std::vector<std::shared_ptr<VendorProduct>> vendorProductsOf(const IdMap<vendors::Product>& lines,
                                                             const IdMap<vendors::Vendor>& vendors,
                                                             const UIProductList& products);
// Grouped by the vendor's title, or by its id; keys in first-seen order.
VendorProductsByKey groupByVendorTitle(const std::vector<std::shared_ptr<VendorProduct>>& lines);
VendorProductsByVendorId groupByVendorId(const std::vector<std::shared_ptr<VendorProduct>>& lines);
// The distinct vendors of the lines (by id), in first-seen order.
std::vector<vendors::Vendor> vendorsOfLines(const VendorProductsByKey& byTitle);

// The active micromarkets, by code in character codes.
UIPosList activeMarkets(const OrderedMap<int, std::shared_ptr<UIPos>>& posesBySkuLocationId);

// The images whose name contains the text ignoring case (all for an empty text), map order.
ProductImageList filterImages(const IdMap<products::ProductImage>& images, const QString& text);

// The tag choices of an editor: per tag category (a later one of a name replaces the
// earlier), its values, each marked when the entity's tags hold it under that category.
OfferedTagChoices offeredTags(const TagMessageList& tags, const std::optional<TagMap>& entityTags);

// ---- the pickers' filters ---------------------------------------------------------------

// Unchanged for an empty term and no chosen vendor; otherwise the products whose title or
// code contains the term ignoring case, and, when vendors are chosen and none is titled
// "all", those with a vendor titled as a chosen one.
UIProductList pickerProducts(const UIProductList& catalogue, const QString& term, const UIVendorList& chosenVendors);

// The same answers as pickerProducts, a keystroke at a time: the titles and codes are
// folded once per catalogue, a text seen before is answered from memory, and a text that
// extends one seen before is looked for among that one's products only. With a test of
// the products offered, the answers hold only those, and each product is tested once per
// catalogue.
class PickerProductsSearch {
public:
    explicit PickerProductsSearch(std::function<bool(const UIProduct&)> offered = nullptr) : offered_(std::move(offered)) {}
    UIProductList operator()(const UIProductList& catalogue, const QString& term, const UIVendorList& chosenVendors);

private:
    // The positions in the catalogue of the products that the text matches.
    const std::vector<std::size_t>& matches(const QString& term);

    std::function<bool(const UIProduct&)> offered_;
    // The catalogue as given, and the products of it that are searched (those offered).
    UIProductList source_;
    UIProductList catalogue_;
    std::vector<QString> titles_;
    std::vector<QString> codes_;
    std::map<QString, std::vector<std::size_t>> found_;
};

// None clears the chosen vendors; a vendor already chosen (by id) is removed, another
// appended.
UIVendorList toggledVendors(const UIVendorList& chosen, const std::shared_ptr<UIVendor>& vendor);
// The active families, in their order, whose code or name contains the term ignoring case.
UIProductFamilyList pickerFamilies(const UIProductFamilyList& families, const QString& term);
// The zones containing the term ignoring case (all for an empty term).
QStringList pickerKinds(const QStringList& kinds, const QString& term);
// The chosen vendor's lines (by title; none when it has none) or all lines, narrowed to
// those whose title or code contains the term ignoring case.
std::optional<std::vector<std::shared_ptr<VendorProduct>>> pickerVendorProducts(const VendorProductsByKey& byTitle,
                                                                                const std::optional<vendors::Vendor>& vendor,
                                                                                const QString& term);

} // namespace productrules
} // namespace olp
