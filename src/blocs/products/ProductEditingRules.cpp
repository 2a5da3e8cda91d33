/*
 * Turns the editors' texts into values, checks them, and works out what a save has to write or
 * send. The validators collect error lists and change nothing, while applySku writes into the SKU
 * it is given. Both go through the same two number readers, so a text that passes validateSku is
 * read the same way when applySku stores it. Validation has to come first, because applySku skips
 * a factor or price it can't read without reporting it.
 */
#include "blocs/products/ProductEditingRules.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/TypedNumbers.h"

namespace olp::producteditrules {

namespace {

bool editHasFlag(const products::ProductSku& sku, const QString& key)
{
    if (key == QStringLiteral("vending"))
        return sku.default_for_vending();
    if (key == QStringLiteral("delivery"))
        return sku.default_for_delivery();
    if (key == QStringLiteral("micromarket"))
        return sku.default_for_micromarket();
    if (key == QStringLiteral("ordering"))
        return sku.default_for_ordering();
    // The one key whose name differs from its flag: "loading" stands for default_for_picking.
    if (key == QStringLiteral("loading"))
        return sku.default_for_picking();
    if (key == QStringLiteral("food"))
        return sku.default_for_food();
    if (key == QStringLiteral("storage"))
        return sku.default_for_storage();
    // An unknown key counts as a flag that is not set.
    return false;
}

} // namespace

std::optional<int> readCents(const QString& text)
{
    // Beyond 20 million dollars is more than a price can hold.
    const auto cents = parseTypedMoney(text, MoneyField{-2'000'000'000, 2'000'000'000});
    // Zero is a value, not a failure: callers test the optional, so a typed 0 stays distinct from
    // unreadable text. The limits lie inside the range of a 32-bit int.
    return cents.ok() ? std::optional<int>(cents.intValue()) : std::nullopt;
}

std::optional<int> readWholeNumber(const QString& text)
{
    // Serves both the SKU's conversion factor and the product's sequence number, so a change of
    // range here affects both.
    const auto n = parseTypedQuantity(text, QuantityField::signedInt32());
    return n.ok() ? std::optional<int>(n.intValue()) : std::nullopt;
}

ProductErrorList validateProduct(const UIProduct& product, const IdMap<products::Product>* products)
{
    ProductErrorList errors;
    if (product.title.isEmpty())
        errors.push_back(ProductErrors::wrongTitle);
    // Without the products cache the code can't be compared and passes. A new product has id 0, so
    // a stored product with another id and the same code is a clash.
    if (!product.code.isEmpty() && products) {
        const std::string code = ss(product.code);
        for (const auto& [id, other] : *products)
            if (other->id() != product.id && other->code() == code) {
                errors.push_back(ProductErrors::wrongCode);
                // One clash is enough; going on would list the same error once per product.
                break;
            }
    }
    if (!product.family)
        errors.push_back(ProductErrors::noFamily);
    if (product.skus.empty())
        errors.push_back(ProductErrors::noSku);
    return errors;
}

ProductFamilyErrorList validateFamily(const UIProductFamily& family)
{
    ProductFamilyErrorList errors;
    if (family.name.isEmpty())
        errors.push_back(ProductFamilyErrors::wrongTitle);
    if (family.code.isEmpty())
        errors.push_back(ProductFamilyErrors::wrongCode);
    return errors;
}

// The SKU is told apart from its siblings by address, so sku should be the very object held in
// skus, not a copy. With active factors 1 and 12, editing the second: 1 is refused, 12 and 24
// pass.
ProductSkuErrorList validateSku(const products::ProductSku& sku, const std::vector<std::shared_ptr<products::ProductSku>>& skus,
                                const QString& unitOfMeasure, const QString& conversionFactor, const QString& price)
{
    ProductSkuErrorList errors;
    if (unitOfMeasure.isEmpty())
        errors.push_back(ProductSkuErrors::wrongUnitOfMeasure);
    if (!price.trimmed().isEmpty() && !readCents(price))
        errors.push_back(ProductSkuErrors::wrongPrice);
    const auto factor = readWholeNumber(conversionFactor.trimmed());
    bool taken = false;
    if (factor)
        for (const auto& other : skus)
            if (other && other.get() != &sku && other->active() && other->conversion_factor() == *factor)
                taken = true;
    // Lets a SKU that already shares its factor with another be edited without being forced to
    // change it.
    const bool own = factor && *factor == sku.conversion_factor();
    if (!factor || (taken && !own))
        errors.push_back(ProductSkuErrors::wrongConversionFactor);
    return errors;
}

QStringList splitBarcodes(const QString& text)
{
    QString compact = text;
    // Blanks inside a code go too: "12 34, 56" gives "1234" and "56".
    compact.remove(QRegularExpression(QStringLiteral("\\s+")));
    // Empty pieces are kept, and an empty text gives one empty entry, which is why applySku tests
    // for that first.
    return compact.split(QLatin1Char(','));
}

void applySku(products::ProductSku& sku, const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
              const QString& price, const QStringList& defaultForKeys)
{
    sku.set_active(true);
    // Each flag is written either way, so a key left out clears its flag. default_for_picking is
    // not written and keeps its value.
    sku.set_default_for_vending(defaultForKeys.contains(QStringLiteral("vending")));
    sku.set_default_for_delivery(defaultForKeys.contains(QStringLiteral("delivery")));
    sku.set_default_for_micromarket(defaultForKeys.contains(QStringLiteral("micromarket")));
    sku.set_default_for_ordering(defaultForKeys.contains(QStringLiteral("ordering")));
    sku.set_default_for_food(defaultForKeys.contains(QStringLiteral("food")));
    sku.set_default_for_storage(defaultForKeys.contains(QStringLiteral("storage")));
    sku.set_unit_of_measure(ss(unitOfMeasure));
    if (const auto factor = readWholeNumber(conversionFactor.trimmed()))
        sku.set_conversion_factor(*factor);
    // A blank text keeps the stored price. mutable_price creates the price when there is none, so
    // it is called only once the text has been read.
    if (!price.trimmed().isEmpty())
        if (const auto cents = readCents(price))
            sku.mutable_price()->set_value(*cents);
    if (!barcodes.isEmpty()) {
        // The typed codes replace the stored ones; without the clear they would be appended to
        // them.
        sku.clear_barcodes();
        for (const auto& code : splitBarcodes(barcodes))
            sku.add_barcodes(ss(code));
    }
}

QStringList skuDefaultForKeysSet(const products::ProductSku& sku)
{
    QStringList out;
    for (const auto& key : skuDefaultForKeys())
        if (editHasFlag(sku, key))
            out << key;
    return out;
}

// The counterpart of applySku: the texts given here can be typed back unchanged. The ", " between
// barcodes is undone by splitBarcodes, which drops the blank.
SkuEditorTexts skuEditorTexts(const products::ProductSku& sku)
{
    SkuEditorTexts t;
    t.unitOfMeasure = qs(sku.unit_of_measure());
    t.conversionFactor = QString::number(sku.conversion_factor());
    QStringList codes;
    for (const auto& code : sku.barcodes()) {
        QString c = qs(code);
        c.remove(QRegularExpression(QStringLiteral("\\s+")));
        codes << c;
    }
    t.barcodes = codes.join(QStringLiteral(", "));
    // Without a price the text stays empty, which applySku takes as no change.
    if (sku.has_price())
        t.price = numberText(sku.price().value() / 100.0);
    for (const auto& key : skuEditableDefaultForKeys())
        if (editHasFlag(sku, key))
            t.defaultFor << key;
    return t;
}

bool isEachUnit(const QString& unitOfMeasure)
{
    return unitOfMeasure.compare(QStringLiteral("each"), Qt::CaseInsensitive) == 0;
}

QString productPriceText(int cents)
{
    // Divides by 100.0 to keep the cents: 1205 becomes 12.05, where whole-number division would
    // give 12.
    return fixedText(cents / 100.0, 2);
}

std::vector<VendorProduct> changedVendorLines(const UIProduct& product, const std::vector<std::shared_ptr<VendorProduct>>& known)
{
    QSet<int> wanted;
    for (const auto& line : product.vendorProducts)
        if (line.id)
            wanted.insert(*line.id);
    std::vector<VendorProduct> out;
    QSet<int> seen;
    for (const auto& line : known) {
        if (!line || !line->id)
            continue;
        seen.insert(*line->id);
        const bool assignedHere = line->productId && *line->productId == product.id;
        const bool wantedHere = wanted.contains(*line->id);
        // Also passes over lines of other products that are not wanted here, so their assignment
        // stays.
        if (assignedHere == wantedHere)
            continue;
        // Changes a copy, as the known lines are shared with their other holders.
        VendorProduct changed = *line;
        changed.productId = wantedHere ? std::optional<int>(product.id) : std::nullopt;
        out.push_back(std::move(changed));
    }
    // A wanted line the known lines do not hold (not loaded yet) is sent as the editor has it.
    for (const auto& line : product.vendorProducts)
        if (line.id && !seen.contains(*line.id) && line.productId != product.id) {
            VendorProduct changed = line;
            changed.productId = product.id;
            out.push_back(std::move(changed));
        }
    return out;
}

// "code: 3 message: Zone in use details: []" gives "Zone in use " with the blank at the end. The
// markers must be whole words; without "message:" the text is taken from its start.
QString backendMessage(const QString& errorText)
{
    QStringList words = errorText.split(QLatin1Char(' '));
    const auto messageAt = words.indexOf(QStringLiteral("message:"));
    if (messageAt >= 0)
        words = words.mid(messageAt + 1);
    // Searched after the cut, so a "details:" ahead of the message does not count.
    const auto detailsAt = words.indexOf(QStringLiteral("details:"));
    if (detailsAt < 0)
        return QString();
    QString out;
    for (qsizetype i = 0; i < detailsAt; ++i)
        out += words[i] + QLatin1Char(' ');
    return out;
}

std::optional<int> readRoundAmount(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    // Refuses a sign or blanks, which toInt alone would accept.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(*text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok);
    // Digits alone may still be too large: "99999999999" matches the pattern but overflows int,
    // giving none.
    return ok ? std::optional<int>(value) : std::nullopt;
}

VendorProductErrorList validateVendorProduct(const QString& title, const QString& code,
                                             const std::vector<std::shared_ptr<VendorProduct>>& vendorLines)
{
    VendorProductErrorList errors;
    if (title.trimmed().isEmpty())
        errors.push_back(VendorProductErrors::blankTitle);
    if (code.trimmed().isEmpty())
        errors.push_back(VendorProductErrors::blankCode);
    // A blank text is reported alone; the present lines are compared only when both texts are
    // filled in.
    if (!errors.empty())
        return errors;
    bool titleTaken = false;
    bool codeTaken = false;
    // Title and code are tracked apart, so they may clash with two different lines. The entries
    // must not be null.
    for (const auto& line : vendorLines) {
        titleTaken = titleTaken || line->title.compare(title, Qt::CaseInsensitive) == 0;
        codeTaken = codeTaken || line->vendorCode.compare(code, Qt::CaseInsensitive) == 0;
    }
    if (titleTaken)
        errors.push_back(VendorProductErrors::existingTitle);
    if (codeTaken)
        errors.push_back(VendorProductErrors::existingCode);
    return errors;
}

} // namespace olp::producteditrules
