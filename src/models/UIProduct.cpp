/*
 * Converts product messages, with their SKUs, vendors and vendor lines, into the view model of a
 * product and back, and picks the SKU that serves each purpose. After fromGrpc the default
 * pointers refer to the same objects as the skus list, and copyWithClonedSkus rebuilds that link
 * inside a separate copy. toGrpc reads the list alone, because the default flags travel inside the
 * SKUs. Search and the default categories work on the filled model.
 */
#include "models/UIProduct.h"

#include <algorithm>

#include "models/ModelText.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIAuditLog.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The first SKU of the list whose flag is set.
template <class Flag>
ProductSkuPtr firstFlagged(const std::vector<ProductSkuPtr>& skus, Flag flag)
{
    // With several flagged SKUs, the order of the list decides. Whether the SKU is active is not
    // looked at, so an inactive one can be returned; chooseStorageSku tests that itself.
    for (const auto& sku : skus)
        if (sku && flag(*sku))
            return sku;
    return nullptr;
}

// Of the SKUs that pass, the one with the largest conversion factor; the last of equals.
template <class Pass>
ProductSkuPtr largestFactor(const std::vector<ProductSkuPtr>& skus, Pass pass)
{
    ProductSkuPtr best;
    for (const auto& sku : skus) {
        if (!sku || !pass(*sku))
            continue;
        // Using >= lets a later SKU replace an equal one: factors 1, 12, 12 give the third.
        if (!best || sku->conversion_factor() >= best->conversion_factor())
            best = sku;
    }
    return best;
}

QString skuText(const ProductSkuPtr& sku)
{
    return sku ? textOf(*sku) : QStringLiteral("null");
}

} // namespace

UIProduct::UIProduct(QString code_, QString title_)
    : code(std::move(code_)), title(std::move(title_))
{
}

// The first flagged SKU wins if it is active, then the active SKU with the largest factor, then
// the largest of all, active or not. With a flagged but inactive SKU of factor 24 and active ones
// of 1 and 12, the result is the 12. The result is null only when the list holds no SKU.
ProductSkuPtr UIProduct::chooseStorageSku(const std::vector<ProductSkuPtr>& skus)
{
    if (skus.empty())
        return nullptr;
    ProductSkuPtr flagged = firstFlagged(skus, [](const products::ProductSku& s) { return s.default_for_storage(); });
    if (flagged && flagged->active())
        return flagged;
    if (ProductSkuPtr active = largestFactor(skus, [](const products::ProductSku& s) { return s.active(); }))
        return active;
    return largestFactor(skus, [](const products::ProductSku&) { return true; });
}

// The steps depend on their order: the default SKUs are picked from p.skus once it is filled, and
// the vendor lines come last because they are handed a copy of the product built up to then. Both
// pointer arguments may be null, which leaves the matching lists empty.
UIProduct UIProduct::fromGrpc(const products::Product& product, const std::optional<products::ProductFamily>& family,
                              const std::optional<products::ProductImage>& image,
                              const std::vector<vendors::Product>* vendorProducts, const VendorsById* vendorsById)
{
    UIProduct p;
    p.family = family;
    p.image = image;
    p.id = product.id();
    p.code = qs(product.code());
    p.title = qs(product.title());
    p.active = product.active();
    p.price = product.price();
    p.lastPickedAt = localDateTime(product.last_picked_at());
    p.skus.reserve(static_cast<std::size_t>(product.skus_size()));
    // Each SKU becomes its own shared object, so the default pointers chosen below can refer to
    // entries of the list instead of holding further copies.
    for (const auto& sku : product.skus())
        p.skus.push_back(std::make_shared<products::ProductSku>(sku));
    p.cost = bigDecimalToDouble(product.cost());
    p.kind = qs(product.kind());
    p.tags = foldTags(product.tags());
    p.sequenceNumber = product.sequence_number();
    p.defaultStorageSku = chooseStorageSku(p.skus);

    // An id the lookup does not know is skipped, so p.vendors can be shorter than the message's
    // list. toGrpc takes its vendor ids from p.vendors, and a skipped one is not sent.
    if (vendorsById && product.vendor_ids_size() > 0) {
        for (int vendorId : product.vendor_ids())
            if (const vendors::Vendor* vendor = vendorsById->find(vendorId))
                p.vendors.push_back(UIVendor::fromGrpc(*vendor));
    }

    p.defaultForVending = firstFlagged(p.skus, [](const products::ProductSku& s) { return s.default_for_vending(); });
    p.defaultForDelivery = firstFlagged(p.skus, [](const products::ProductSku& s) { return s.default_for_delivery(); });
    p.defaultForMicromarket = firstFlagged(p.skus, [](const products::ProductSku& s) { return s.default_for_micromarket(); });
    p.defaultForOrdering = firstFlagged(p.skus, [](const products::ProductSku& s) { return s.default_for_ordering(); });
    p.defaultForFood = firstFlagged(p.skus, [](const products::ProductSku& s) { return s.default_for_food(); });

    if (vendorProducts && !vendorProducts->empty()) {
        // The lines name the product they are assigned to. They get the product as built so
        // far (everything but its vendor lines), so the product and its lines do not own
        // each other.
        auto self = std::make_shared<UIProduct>(p);
        p.vendorProducts.reserve(vendorProducts->size());
        // All lines are handed the same snapshot. Its SKU pointers are those of p, but later
        // changes to plain fields of p, such as the title, do not reach it.
        for (const auto& record : *vendorProducts)
            p.vendorProducts.push_back(VendorProduct::fromGrpc(record, vendorsById, self));
    }
    return p;
}

// Cost, last pick time, vendor lines and the default SKU pointers are not written. A change of
// default has to be made in the flags of the SKUs to be sent.
products::Product UIProduct::toGrpc() const
{
    products::Product m;
    m.set_id(id);
    // A code of blanks only counts as missing and is replaced by the current time in whole
    // seconds. The generated code goes into the message only: the model's code stays blank, and a
    // later call makes a new one.
    if (!code.trimmed().isEmpty())
        m.set_code(ss(code));
    else
        m.set_code(std::to_string(platform().clock().now().toSecsSinceEpoch()));
    m.set_active(active);
    m.set_title(ss(title));
    m.set_product_image_id(image ? image->id() : 0);
    m.set_price(price);
    m.set_kind(ss(kind));
    tags.expandInto(m.mutable_tags());
    for (const auto& sku : skus)
        if (sku)
            *m.add_skus() = *sku;
    for (const auto& vendor : vendors)
        m.add_vendor_ids(vendor.id.value_or(0));
    // A missing sequence number or family leaves its field unset, whereas a missing image is sent
    // as id 0.
    if (sequenceNumber)
        m.set_sequence_number(*sequenceNumber);
    if (family)
        m.set_product_family_id(family->id());
    return m;
}

// A plain copy would share the SKU objects with the original. Here each SKU is cloned, and each
// default is moved to the clone at the same position: if defaultForVending was skus[1], it becomes
// c.skus[1].
UIProduct UIProduct::copyWithClonedSkus() const
{
    UIProduct c = *this;
    c.skus.clear();
    c.skus.reserve(skus.size());
    // Matches by pointer and not by content, since two SKUs may hold equal data. A default that is
    // not in the list gets a clone of its own.
    auto remap = [&](const ProductSkuPtr& old) -> ProductSkuPtr {
        if (!old)
            return nullptr;
        for (std::size_t i = 0; i < skus.size(); ++i)
            if (skus[i] == old)
                return c.skus[i];
        return std::make_shared<products::ProductSku>(*old);
    };
    // Null entries are kept so that positions agree in both lists. This loop has to finish before
    // the remap calls below, which index into c.skus.
    for (const auto& sku : skus)
        c.skus.push_back(sku ? std::make_shared<products::ProductSku>(*sku) : nullptr);
    c.defaultStorageSku = remap(defaultStorageSku);
    c.defaultForVending = remap(defaultForVending);
    c.defaultForDelivery = remap(defaultForDelivery);
    c.defaultForMicromarket = remap(defaultForMicromarket);
    c.defaultForOrdering = remap(defaultForOrdering);
    c.defaultForLoading = remap(defaultForLoading);
    c.defaultForFood = remap(defaultForFood);
    c.defaultForStorage = remap(defaultForStorage);
    return c;
}

// Counts full spans of 24 hours, not calendar days: a pick 23 hours ago gives 0 and one 47 hours
// ago gives 1. A pick time in the future gives 0 within the first day and a negative number beyond
// it.
std::optional<int> UIProduct::lastPickedDays() const
{
    if (!lastPickedAt)
        return std::nullopt;
    const qint64 msecs = lastPickedAt->msecsTo(platform().clock().now());
    return static_cast<int>(msecs / 86'400'000); // truncates toward zero
}

namespace {

// Whether the barcode, lower-cased, contains the lower-cased query. Barcodes are nearly
// always ASCII: those are searched in place, without a copy per keystroke.
bool barcodeContains(const std::string& barcode, const QString& lowerQuery)
{
    // Bytes below 0x80 mean the same in UTF-8 and Latin-1, so such a barcode can be viewed as
    // Latin-1 without decoding. Any other is decoded first, because a multi-byte character would
    // otherwise be read as several wrong ones.
    const bool ascii = std::all_of(barcode.begin(), barcode.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QLatin1StringView(barcode.data(), static_cast<qsizetype>(barcode.size())).contains(lowerQuery, Qt::CaseInsensitive);
    return qs(barcode).toLower().contains(lowerQuery);
}

} // namespace

QStringList UIProduct::returnCategories(const QString& text, bool /*searchSubItems*/) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(code, text))
        out << QStringLiteral("Product Code");
    if (isContain(title, text))
        out << QStringLiteral("Name");
    if (family && !family->name().empty() && isContainUtf8(family->name(), text))
        out << QStringLiteral("Family");
    // Stops at the first vendor line whose title matches, so the category is added once.
    if (std::any_of(vendorProducts.begin(), vendorProducts.end(), [&](const VendorProduct& vp) { return isContain(vp.title, text); }))
        out << QStringLiteral("Vendor");
    // Lowered once ahead of the loops, because barcodeContains expects a lower-case query. The
    // loops add a name for each matching barcode, so Barcode can appear more than once in the
    // result.
    const QString& query = lowerSearchQuery(text);
    for (const auto& sku : skus) {
        if (!sku)
            continue;
        for (const auto& barcode : sku->barcodes())
            if (barcodeContains(barcode, query))
                out << QStringLiteral("Barcode");
    }
    return out;
}

// True means the product is left out. Parts are hidden when no category is chosen, and under Parts
// everything else is. Any other category skips nothing here, so parts are not held back there by
// this method.
bool UIProduct::skipByCategory(const QString& category) const
{
    if (category.isEmpty())
        return isPart();
    if (category == QLatin1String("Parts"))
        return !isPart();
    return false;
}

std::vector<DefaultCategory> UIProduct::productDefaultCategories()
{
    // The product carries no sales figure, so the two selling orders rank every product
    // equal and leave the list as it is.
    auto unranked = [](const UIProduct&, const UIProduct&) { return 0; };
    std::vector<DefaultCategory> out;
    out.push_back(DefaultCategory::makeSort<UIProduct>(QStringLiteral("Top Selling First"), unranked));
    out.push_back(DefaultCategory::makeSort<UIProduct>(QStringLiteral("Lowest Selling First"), unranked));
    out.push_back(DefaultCategory::makeFilter<UIProduct>(
        QStringLiteral("No Prekit Zone"), [](const UIProduct& p) { return p.kind.isEmpty(); }, true));
    // A family with an empty name counts as no family, the same rule as in returnCategories.
    out.push_back(DefaultCategory::makeFilter<UIProduct>(
        QStringLiteral("Product Family"), [](const UIProduct& p) { return p.family && !p.family->name().empty(); }, true));
    out.push_back(DefaultCategory::makeFilter<UIProduct>(
        QStringLiteral("Archived"), [](const UIProduct& p) { return !p.isActive(); }, true));
    // Looks at the vendor lines and not at p.vendors, so a product with vendors but no lines
    // passes.
    out.push_back(DefaultCategory::makeFilter<UIProduct>(
        QStringLiteral("Without Vendor"), [](const UIProduct& p) { return p.vendorProducts.empty(); }, true));
    // skipByCategory compares with this same text, so the two have to change together.
    out.push_back(DefaultCategory::makeFilter<UIProduct>(
        QStringLiteral("Parts"), [](const UIProduct& p) { return p.isPart(); }, true));
    return out;
}

QString UIProduct::pinTitle() const
{
    return title + QStringLiteral(" (") + code + QLatin1Char(')');
}

QString UIProduct::toString() const
{
    QString out = QStringLiteral("UIProduct(id: ") + textOf(id);
    // Fields are separated by a blank and not by a comma, unlike the form the header shows for
    // UIPos.
    auto add = [&out](const char* name, const QString& value) {
        out += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral(": ") + value;
    };
    add("code", textOf(code));
    add("title", textOf(title));
    add("family", textOf(family));
    add("image", textOf(image));
    add("price", textOf(price));
    QStringList skuTexts;
    for (const auto& sku : skus)
        skuTexts << skuText(sku);
    add("skus", QStringLiteral("[") + skuTexts.join(QStringLiteral(", ")) + QLatin1Char(']'));
    add("kind", textOf(kind));
    add("current", textOf(current));
    add("par", textOf(par));
    // The cast passes the tags as their base map, so textOf handles them as an ordinary ordered
    // map.
    add("tags", textOf(static_cast<const OrderedMap<QString, QStringList>&>(tags)));
    add("active", textOf(active));
    add("auditLog", objectText(auditLog, "UIAuditLog"));
    add("vendorProducts", textOf(vendorProducts));
    add("isMain", textOf(isMain));
    add("isDuplicate", textOf(isDuplicate));
    add("cost", textOf(cost));
    add("sequenceNumber", textOf(sequenceNumber));
    add("lastPickedAt", textOf(lastPickedAt));
    add("vendors", textOf(vendors));
    add("defaultStorageSku", skuText(defaultStorageSku));
    add("defaultForVending", skuText(defaultForVending));
    add("defaultForDelivery", skuText(defaultForDelivery));
    add("defaultForMicromarket", skuText(defaultForMicromarket));
    add("defaultForOrdering", skuText(defaultForOrdering));
    add("defaultForLoading", skuText(defaultForLoading));
    add("defaultForFood", skuText(defaultForFood));
    add("defaultForStorage", skuText(defaultForStorage));
    return out + QLatin1Char(')');
}

} // namespace olp
