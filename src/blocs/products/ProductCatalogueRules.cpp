/*
 * Derives the product lists and picker answers from id maps and from assembled view models.
 * CatalogueAssembly builds the models; the steps after it pass shared pointers along, so the maps
 * and lists refer to the same product objects. The vendor lines are built first, then grouped by
 * title or id, and the vendor list and the vendor product picker work on the title groups. Only
 * PickerProductsSearch carries memory from call to call, and it drops its remembered texts when it
 * is given a different catalogue.
 */
#include "blocs/products/ProductCatalogueRules.h"

#include "blocs/products/CatalogueAssembly.h"

#include <algorithm>
#include <unordered_map>

#include <QHash>
#include <QSet>

#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp::productrules {

namespace {

// The map held without owning it, for one assembly.
template <class M>
SharedIdMap<M> catalogueBorrowed(const IdMap<M>* map)
{
    // Sharing with an empty owner gives a pointer that counts no references and frees nothing, so
    // the caller's map must outlive its use. A null map stays null.
    return map ? SharedIdMap<M>(std::shared_ptr<void>(), map) : nullptr;
}

} // namespace

UIProductsById assembleProductsById(const IdMap<products::Product>* products, const IdMap<products::ProductFamily>* families,
                                    const IdMap<products::ProductImage>* images,
                                    const IdMap<vendors::Product>* vendorProducts, const IdMap<vendors::Vendor>* vendors)
{
    // The assembler is a temporary, so any borrowed pointer it keeps goes with it at the end of
    // this statement.
    return CatalogueAssembly()(catalogueBorrowed(products), catalogueBorrowed(families), catalogueBorrowed(images),
                               catalogueBorrowed(vendorProducts), catalogueBorrowed(vendors));
}

UIProductsBySkuIdMap productsBySkuId(const OrderedMap<int, std::shared_ptr<UIProduct>>& byId)
{
    auto out = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    out->reserve(byId.size() * 2);
    for (const auto& [id, product] : byId)
        for (const auto& sku : product->skus)
            (*out)[sku->id()] = product;
    return out;
}

void sortCatalogue(UIProductList& products)
{
    std::stable_sort(products.begin(), products.end(), [](const auto& a, const auto& b) {
        const bool aImage = a->image.has_value();
        const bool bImage = b->image.has_value();
        // The image decides before the title: "b" with an image, "A" without and "a" with one come
        // out as "a", "b", "A".
        if (aImage != bImage)
            return aImage;
        return a->title < b->title;
    });
}

UIProductList catalogueOf(const OrderedMap<int, std::shared_ptr<UIProduct>>& byId)
{
    UIProductList out = byId.values();
    sortCatalogue(out);
    return out;
}

QStringList productKinds(const UIProductList& products)
{
    QStringList out;
    QSet<QString> seen;
    for (const auto& product : products) {
        // An inactive product does not mark its kind as seen, so an active one further on can
        // still bring it in.
        if (!product->active || product->kind.isEmpty() || seen.contains(product->kind))
            continue;
        seen.insert(product->kind);
        out << product->kind;
    }
    return out;
}

std::vector<std::shared_ptr<VendorProduct>> vendorProductsOf(const IdMap<vendors::Product>& lines,
                                                             const IdMap<vendors::Vendor>& vendors,
                                                             const UIProductList& products)
{
    QHash<int, std::shared_ptr<UIProduct>> byId;
    byId.reserve(static_cast<qsizetype>(products.size()));
    for (const auto& p : products)
        byId.insert(p->id, p);
    VendorsById vendorsById;
    for (const auto& [id, vendor] : vendors)
        vendorsById.insert(id, *vendor);
    std::vector<std::shared_ptr<VendorProduct>> out;
    out.reserve(lines.size());
    for (const auto& [id, line] : lines) {
        std::shared_ptr<UIProduct> product;
        // value() gives a null pointer for an unknown id, so an unassigned line and one whose
        // product is not in the list both go on without a product.
        if (line->has_product_id())
            product = byId.value(line->product_id().value());
        auto model = std::make_shared<VendorProduct>(VendorProduct::fromGrpc(*line, &vendorsById, std::move(product)));
        // Dropping lines without a vendor here is what lets the two grouping functions read
        // line->vendor unchecked.
        if (model->vendor)
            out.push_back(std::move(model));
    }
    return out;
}

// Each line must have a vendor, as those from vendorProductsOf do. Two vendors with the same title
// share one group here, while groupByVendorId keeps them apart.
VendorProductsByKey groupByVendorTitle(const std::vector<std::shared_ptr<VendorProduct>>& lines)
{
    VendorProductsByKey out;
    for (const auto& line : lines)
        out[qs(line->vendor->title())].push_back(line);
    return out;
}

VendorProductsByVendorId groupByVendorId(const std::vector<std::shared_ptr<VendorProduct>>& lines)
{
    VendorProductsByVendorId out;
    for (const auto& line : lines)
        out[line->vendor->id()].push_back(line);
    return out;
}

std::vector<vendors::Vendor> vendorsOfLines(const VendorProductsByKey& byTitle)
{
    std::vector<vendors::Vendor> out;
    QSet<int> seen;
    // Walks the lines and not just the groups, because one title can cover several vendor ids.
    for (const auto& [title, lines] : byTitle)
        for (const auto& line : lines)
            if (line->vendor && !seen.contains(line->vendor->id())) {
                seen.insert(line->vendor->id());
                out.push_back(*line->vendor);
            }
    return out;
}

UIPosList activeMarkets(const OrderedMap<int, std::shared_ptr<UIPos>>& posesBySkuLocationId)
{
    UIPosList out;
    for (const auto& [id, pos] : posesBySkuLocationId)
        if (pos && pos->active && pos->posType == PosType::micromarket)
            out.push_back(pos);
    // Markets with equal codes stay in map order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->code < b->code; });
    return out;
}

ProductImageList filterImages(const IdMap<products::ProductImage>& images, const QString& text)
{
    ProductImageList out;
    const QString needle = text.toLower();
    for (const auto& [id, image] : images)
        if (needle.isEmpty() || qs(image->name()).toLower().contains(needle))
            out.push_back(image);
    return out;
}

OfferedTagChoices offeredTags(const TagMessageList& tags, const std::optional<TagMap>& entityTags)
{
    OfferedTagChoices out;
    for (const auto& tag : tags) {
        const QString category = qs(tag.name());
        // Null when the entity has no tags or none under this category; each value then comes out
        // unselected.
        const QStringList* held = entityTags ? entityTags->find(category) : nullptr;
        std::vector<UITag> values;
        values.reserve(static_cast<std::size_t>(tag.values_size()));
        for (const auto& value : tag.values()) {
            UITag t;
            t.name = qs(value);
            t.selected = held && held->contains(t.name);
            values.push_back(std::move(t));
        }
        // Only values the category lists are offered; one that the entity holds beyond them does
        // not appear.
        out[category] = std::move(values);
    }
    return out;
}

namespace {

// The products with a vendor titled as a chosen one; all of them when none is chosen or
// one is titled "all".
UIProductList ofChosenVendors(UIProductList products, const UIVendorList& chosenVendors)
{
    const bool anyAll = std::any_of(chosenVendors.begin(), chosenVendors.end(), [](const auto& v) {
        return v->title.value_or(QString()) == QStringLiteral("all");
    });
    if (chosenVendors.empty() || anyAll)
        return products;
    // A missing title counts as an empty one on both sides, so a chosen vendor without a title
    // matches products naming a vendor without one.
    QSet<QString> titles;
    for (const auto& v : chosenVendors)
        titles.insert(v->title.value_or(QString()));
    // A product without vendors drops out here, since there is no title to match.
    UIProductList kept;
    for (const auto& p : products)
        if (std::any_of(p->vendors.begin(), p->vendors.end(),
                        [&titles](const UIVendor& v) { return titles.contains(v.title.value_or(QString())); }))
            kept.push_back(p);
    return kept;
}

// How many texts the picker search remembers before it starts afresh.
constexpr std::size_t kRememberedTexts = 64;

// The text case-folded for a search. Most titles and codes are plain ASCII, whose folding is
// its lower case: done here without the general folding's cost (the first keystroke folds
// the whole catalogue), and without a copy when there is no capital to lower.
QString foldedForSearch(const QString& text)
{
    bool capital = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One character beyond ASCII sends the whole text through the general folding, so both
        // paths give the result of toCaseFolded.
        if (u >= 0x80)
            return text.toCaseFolded();
        capital = capital || (u >= u'A' && u <= u'Z');
    }
    if (!capital)
        return text;
    // The buffer starts uninitialized; lowering ASCII never changes the length, so the loop fills
    // each place exactly once.
    QString out(text.size(), Qt::Uninitialized);
    QChar* into = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *into++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return out;
}

} // namespace

UIProductList pickerProducts(const UIProductList& catalogue, const QString& term, const UIVendorList& chosenVendors)
{
    if (term.isEmpty() && chosenVendors.empty())
        return catalogue;
    UIProductList out;
    // An empty term is contained in any title, so with only vendors chosen the whole catalogue
    // reaches the vendor filter.
    for (const auto& p : catalogue)
        if (p->title.contains(term, Qt::CaseInsensitive) || p->code.contains(term, Qt::CaseInsensitive))
            out.push_back(p);
    return ofChosenVendors(std::move(out), chosenVendors);
}

UIProductList PickerProductsSearch::operator()(const UIProductList& catalogue, const QString& term, const UIVendorList& chosenVendors)
{
    // Returns before the remembered catalogue is compared, so the memory can lag behind until the
    // next call that filters.
    if (!offered_ && term.isEmpty() && chosenVendors.empty())
        return catalogue;
    // The lists are compared pointer by pointer: a rebuilt list of the same objects in the same
    // order keeps the memory, one exchanged object discards it. A product changed in place is not
    // noticed, so a changed title needs a new object.
    if (catalogue != source_) {
        source_ = catalogue;
        catalogue_.clear();
        if (offered_) {
            catalogue_.reserve(catalogue.size());
            for (const auto& p : catalogue)
                if (p && offered_(*p))
                    catalogue_.push_back(p);
        } else {
            catalogue_ = catalogue;
        }
        // The folded texts and the found positions all index into catalogue_, so they must go
        // together with it; old positions could name other products or lie past the end.
        titles_.clear();
        codes_.clear();
        found_.clear();
    }
    if (term.isEmpty())
        return chosenVendors.empty() ? catalogue_ : ofChosenVendors(catalogue_, chosenVendors);
    UIProductList out;
    // The reference points into found_ and holds only until the next matches call, which may clear
    // the map.
    const auto& positions = matches(term);
    out.reserve(positions.size());
    for (std::size_t i : positions)
        out.push_back(catalogue_[i]);
    return ofChosenVendors(std::move(out), chosenVendors);
}

// Answers from memory, or scans the smallest known set of candidates and remembers the result.
// Terms are remembered as typed, so "Co" and "co" are separate entries with equal positions.
const std::vector<std::size_t>& PickerProductsSearch::matches(const QString& term)
{
    if (const auto found = found_.find(term); found != found_.end())
        return found->second;
    // The sizes differ after a catalogue change, so the folding waits for the first typed text and
    // then serves each later one.
    if (titles_.size() != catalogue_.size()) {
        titles_.reserve(catalogue_.size());
        codes_.reserve(catalogue_.size());
        for (const auto& p : catalogue_) {
            titles_.push_back(foldedForSearch(p->title));
            codes_.push_back(foldedForSearch(p->code));
        }
    }
    // Whatever contains the text contains each of its beginnings.
    const std::vector<std::size_t>* within = nullptr;
    // Runs from the longest beginning down to one character: with "c" and "co" remembered, "col"
    // is tested only on the positions found for "co".
    for (qsizetype n = term.size() - 1; n > 0 && !within; --n)
        if (const auto found = found_.find(term.left(n)); found != found_.end())
            within = &found->second;
    const QString folded = foldedForSearch(term);
    std::vector<std::size_t> out;
    auto test = [&](std::size_t i) {
        if (titles_[i].contains(folded) || codes_[i].contains(folded))
            out.push_back(i);
    };
    if (within) {
        for (std::size_t i : *within)
            test(i);
    } else {
        for (std::size_t i = 0; i < catalogue_.size(); ++i)
            test(i);
    }
    // Clearing has to wait until the scan is over, because within points at a list inside found_.
    // The new answer is stored afterwards, so the returned reference stays valid.
    if (found_.size() >= kRememberedTexts)
        found_.clear();
    return found_.emplace(term, std::move(out)).first->second;
}

UIVendorList toggledVendors(const UIVendorList& chosen, const std::shared_ptr<UIVendor>& vendor)
{
    if (!vendor)
        return {};
    UIVendorList out;
    bool removed = false;
    for (const auto& v : chosen) {
        // Compared by id, so a different object for the same vendor also removes it. With 3 and 5
        // chosen, toggling 3 leaves 5, and toggling 7 gives 3, 5, 7.
        if (v->id == vendor->id) {
            removed = true;
            continue;
        }
        out.push_back(v);
    }
    if (!removed)
        out.push_back(vendor);
    return out;
}

UIProductFamilyList pickerFamilies(const UIProductFamilyList& families, const QString& term)
{
    UIProductFamilyList out;
    for (const auto& f : families) {
        // Tested before the term, so inactive families stay out for an empty term too.
        if (!f->active)
            continue;
        if (term.isEmpty() || f->code.contains(term, Qt::CaseInsensitive) || f->name.contains(term, Qt::CaseInsensitive))
            out.push_back(f);
    }
    return out;
}

QStringList pickerKinds(const QStringList& kinds, const QString& term)
{
    if (term.isEmpty())
        return kinds;
    QStringList out;
    for (const auto& k : kinds)
        if (k.contains(term, Qt::CaseInsensitive))
            out << k;
    return out;
}

std::optional<std::vector<std::shared_ptr<VendorProduct>>> pickerVendorProducts(const VendorProductsByKey& byTitle,
                                                                                const std::optional<vendors::Vendor>& vendor,
                                                                                const QString& term)
{
    std::vector<std::shared_ptr<VendorProduct>> source;
    if (vendor) {
        // Looks up by title, as groupByVendorTitle keys the groups, so vendors sharing a title get
        // the same lines. No group gives none, while a group whose lines all miss the term gives
        // an empty list, and a caller can tell the two apart.
        const auto* lines = byTitle.find(qs(vendor->title()));
        if (!lines)
            return std::nullopt;
        source = *lines;
    } else {
        // Joined group by group, so the lines of one title stay together instead of following the
        // cache's order.
        for (const auto& [title, lines] : byTitle)
            source.insert(source.end(), lines.begin(), lines.end());
    }
    if (term.isEmpty())
        return source;
    std::vector<std::shared_ptr<VendorProduct>> out;
    for (const auto& line : source)
        if (line->title.contains(term, Qt::CaseInsensitive) || line->vendorCode.contains(term, Qt::CaseInsensitive))
            out.push_back(line);
    return out;
}

} // namespace olp::productrules
