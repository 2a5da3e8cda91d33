#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "models/Pinable.h"
#include "models/TagMap.h"
#include "models/UIVendor.h"
#include "products.pb.h"

namespace olp {

class UIAuditLog;

// The SKUs of a product are the messages themselves, shared by the product's list and its
// default-SKU fields, so an edit of a SKU in the list shows in the defaults too. An editor
// works on a copy made by copyWithClonedSkus().
using ProductSkuPtr = std::shared_ptr<products::ProductSku>;

// One catalogue product.
class UIProduct : public CategorySearchable, public Pinable {
public:
    int id = 0;
    QString code;
    QString title;
    std::optional<products::ProductFamily> family;
    std::optional<products::ProductImage> image;
    // Selling price in cents.
    int price = 0;
    std::vector<ProductSkuPtr> skus;
    // The prekit zone; "" for none.
    QString kind;
    int current = 0;
    int par = 1;
    TagMap tags;
    // False for an archived product.
    bool active = false;
    std::shared_ptr<UIAuditLog> auditLog;
    // The vendors' catalogue lines assigned to this product.
    std::vector<VendorProduct> vendorProducts;
    bool isMain = false;
    // Set by the merge tool on the duplicates of a merge group.
    bool isDuplicate = false;
    // Cost in currency units.
    double cost = 0;
    std::optional<int> sequenceNumber;
    // Local; always set by fromGrpc (the epoch for a product never picked).
    std::optional<QDateTime> lastPickedAt;
    // The vendors named by the product's vendorIds.
    std::vector<UIVendor> vendors;
    // The SKU the product is stored in (see fromGrpc).
    ProductSkuPtr defaultStorageSku;
    // The first SKU carrying the flag of the same name.
    ProductSkuPtr defaultForVending;
    ProductSkuPtr defaultForDelivery;
    ProductSkuPtr defaultForMicromarket;
    ProductSkuPtr defaultForOrdering;
    ProductSkuPtr defaultForLoading; // filled by nothing here
    ProductSkuPtr defaultForFood;
    ProductSkuPtr defaultForStorage; // filled by nothing here (see defaultStorageSku)

    // A new product with the given code and title (the vendors page uses "0000" and
    // "Unknown" for a line whose SKU belongs to no cached product).
    explicit UIProduct(QString code = {}, QString title = {});

    // `family` and `image` are the records of the product's productFamilyId and
    // productImageId; `vendorProducts` the vendor lines whose productId is the product's
    // (none: no vendor products); `vendorsById` the vendor cache (none: no vendors).
    static UIProduct fromGrpc(const products::Product& product,
                              const std::optional<products::ProductFamily>& family = std::nullopt,
                              const std::optional<products::ProductImage>& image = std::nullopt,
                              const std::vector<vendors::Product>* vendorProducts = nullptr,
                              const VendorsById* vendorsById = nullptr);

    // The record for the product upsert. A blank code is replaced by the current time in
    // whole seconds since the epoch; cost, lastPickedAt, the vendor products and the
    // default-SKU fields are not sent.
    products::Product toGrpc() const;

    // The storage SKU of a list: the first SKU flagged for storage when it is active;
    // otherwise the active SKU with the largest conversion factor (the last of equals);
    // otherwise the largest of all SKUs; none without SKUs.
    static ProductSkuPtr chooseStorageSku(const std::vector<ProductSkuPtr>& skus);

    // A copy whose SKUs are new messages (the default-SKU fields point at the new ones), for
    // an editor that must not touch the cached product.
    UIProduct copyWithClonedSkus() const;

    // Whole days from lastPickedAt to now, truncated toward zero (negative for a date in
    // the future); none for a product without lastPickedAt.
    std::optional<int> lastPickedDays() const;

    // CategorySearchable
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool skipByCategory(const QString& category) const override;
    bool isActive() const override { return active; }
    std::vector<DefaultCategory> defaultCategories() const override { return productDefaultCategories(); }
    static std::vector<DefaultCategory> productDefaultCategories();

    // Pinable
    int pinId() const override { return id; }
    QString groupTitle() const override { return QStringLiteral("products"); }
    QString pinTitle() const override;

    // "UIProduct(id: 1 code: A title: B ...)".
    QString toString() const;

    // Whether the product carries the "Parts" tag category.
    bool isPart() const { return tags.contains(QStringLiteral("Parts")); }
};

using UIProductPtr = std::shared_ptr<UIProduct>;

} // namespace olp
