#pragma once

// The rules of editing the catalogue: checking a product, a SKU and a family, reading typed
// money, what a product save sends of the vendors' lines, the texts the SKU editor opens
// with, and the backend's message in a failed prekit-zone change. Pure functions.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "clients/Caches.h"
#include "models/UIVendor.h"
#include "products.pb.h"

namespace olp {

class UIProduct;
class UIProductFamily;

enum class ProductErrors { noFamily, noSku, wrongCode, wrongPrice, wrongTitle };
enum class ProductFamilyErrors { wrongCode, wrongTitle };
enum class ProductSkuErrors { wrongConversionFactor, wrongPrice, wrongUnitOfMeasure };
enum class VendorProductErrors { blankCode, blankTitle, existingCode, existingTitle };

using ProductErrorList = std::vector<ProductErrors>;
using ProductFamilyErrorList = std::vector<ProductFamilyErrors>;
using ProductSkuErrorList = std::vector<ProductSkuErrors>;
using VendorProductErrorList = std::vector<VendorProductErrors>;

// The default-for keys of a SKU, in the order of its flags.
inline const QStringList& skuDefaultForKeys()
{
    static const QStringList keys = {QStringLiteral("vending"), QStringLiteral("delivery"), QStringLiteral("micromarket"),
                                     QStringLiteral("ordering"), QStringLiteral("loading"), QStringLiteral("food"),
                                     QStringLiteral("storage")};
    return keys;
}
// The six the SKU editor changes ("loading" is only shown).
inline const QStringList& skuEditableDefaultForKeys()
{
    static const QStringList keys = {QStringLiteral("vending"), QStringLiteral("delivery"), QStringLiteral("micromarket"),
                                     QStringLiteral("ordering"), QStringLiteral("food"), QStringLiteral("storage")};
    return keys;
}

// A failed prekit-zone change: the backend's message and the products with a SKU whose
// conversion factor is below 1 (once per such SKU).
struct PrekitZoneErro {
    QString errorText;
    std::vector<std::shared_ptr<UIProduct>> listProdError;
    // The failure's whole text, as the client gave it (empty when nothing was sent).
    QString fullText;
};

namespace producteditrules {

// Typed money of at most two decimals in cents (a comma is the decimal point); none for any
// other text or an amount past 20 million dollars.
std::optional<int> readCents(const QString& text);
// A whole number of the int range; none for anything else (a sign and blanks around are
// allowed).
std::optional<int> readWholeNumber(const QString& text);

// The product's errors, in this order: no title, a code another product has (exactly;
// the product's own id left out; an empty code passes), no family, no SKU.
ProductErrorList validateProduct(const UIProduct& product, const IdMap<products::Product>* products);

// The family's errors: no name, no code.
ProductFamilyErrorList validateFamily(const UIProductFamily& family);

// Checks the SKU editor's texts against the product being edited: the unit must not be
// empty, a non-blank price must be a number, and the factor must be a whole number no other
// active SKU of the product has (the SKU's own present factor always passes).
ProductSkuErrorList validateSku(const products::ProductSku& sku, const std::vector<std::shared_ptr<products::ProductSku>>& skus,
                                const QString& unitOfMeasure, const QString& conversionFactor, const QString& price);
// Writes the checked texts into the SKU: active; the six default-for flags from the keys;
// the unit and factor; the price when the text is not blank; the barcodes, when the text is
// not empty, with all white space removed and split at commas.
void applySku(products::ProductSku& sku, const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
              const QString& price, const QStringList& defaultForKeys);

// The barcodes of a typed text (see applySku).
QStringList splitBarcodes(const QString& text);

// The SKU editor's opening texts.
struct SkuEditorTexts {
    QString unitOfMeasure;
    QString conversionFactor;
    QString barcodes;
    QString price;
    QStringList defaultFor;
};
SkuEditorTexts skuEditorTexts(const products::ProductSku& sku);
// The keys of the flags set on the SKU, in key order ("loading" included).
QStringList skuDefaultForKeysSet(const products::ProductSku& sku);
// Whether the SKU's unit is "each" in any letter case (its unit and factor are fixed).
bool isEachUnit(const QString& unitOfMeasure);

// The product editor's price text: cents ÷ 100 with exactly two decimals.
QString productPriceText(int cents);

// What a save of the product sends of the vendors' lines: every known line whose
// assignment to this product changes, with its own id and the new product id (none when it
// leaves the product). Lines that keep their assignment are not sent.
std::vector<VendorProduct> changedVendorLines(const UIProduct& product, const std::vector<std::shared_ptr<VendorProduct>>& known);

// The backend's own message in a client error text ("... message: <text> details: [...]"):
// the words after the first "message:" up to the first "details:", each followed by one
// blank; empty when no "details:" follows.
QString backendMessage(const QString& errorText);

// The family's round amount typed: a whole decimal number, none for anything else.
std::optional<int> readRoundAmount(const std::optional<QString>& text);

// A new vendor line's errors for the vendor's present lines.
VendorProductErrorList validateVendorProduct(const QString& title, const QString& code,
                                             const std::vector<std::shared_ptr<VendorProduct>>& vendorLines);

} // namespace producteditrules
} // namespace olp
