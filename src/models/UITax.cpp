/*
 * Copies sales tax areas, taxes and tax rules between backend messages and the models the user
 * edits, in both directions. Reading an area builds its taxes, and each tax its rules, resolving
 * product and family ids through the maps passed down; writing walks the same tree back. A rate
 * that cannot be read stops the writing of the whole area with an exception. Each model also names
 * the search categories in which a typed text is found.
 */
#include "models/UITax.h"

#include <cmath>
#include <limits>

#include "models/ProtoStrings.h"

namespace olp {

// The switch has no default, so a compiler can warn when a new level is left out. The empty text
// after it is reached only by a value outside the enumerators.
QString toString(TaxType type)
{
    switch (type) {
    case TaxType::state:
        return QStringLiteral("TaxType.state");
    case TaxType::county:
        return QStringLiteral("TaxType.county");
    case TaxType::city:
        return QStringLiteral("TaxType.city");
    }
    return {};
}

// The base class takes a std::string, so the message is built as a QString and converted to UTF-8.
// The text is quoted as typed: abc gives: Tax rate "abc" is not a number.
InvalidTaxRate::InvalidTaxRate(const QString& rate)
    : std::invalid_argument(QStringLiteral("Tax rate \"%1\" is not a number").arg(rate).toStdString())
{
}

// ---------------------------------------------------------------------------------------
// UITaxItem
// ---------------------------------------------------------------------------------------

UITaxItem UITaxItem::fromGrpc(const taxes::TaxItem& item, UIProductPtr product,
                              std::optional<products::ProductFamily> productFamily)
{
    UITaxItem m;
    m.id = item.id();
    m.saleType = qs(item.sale_type());
    m.itemType = qs(item.item_type());
    m.active = item.active();
    m.taxType = qs(item.tax_type());
    // The ids are kept even when no product or family was passed, so that toGrpc can write the
    // restriction back unchanged.
    m.productId = item.product_id();
    m.productFamilyId = item.product_family_id();
    if (product)
        m.product = std::move(product);
    if (productFamily)
        m.productFamily = std::move(productFamily);
    // Text and stored value must come from the same float: toGrpc formats storedRate again and
    // compares it with the text to tell whether the user changed it.
    m.rate = rateText(item.rate());
    m.storedRate = item.rate();
    m.notes = qs(item.notes());
    return m;
}

taxes::TaxItem UITaxItem::toGrpc() const
{
    // The comparison is textual. A stored 8.1256 shows as "8.126" and goes back as 8.1256 while
    // that text stands. Typing "8.13" makes the texts differ, so the new text is parsed. "8.25"
    // typed over "8.250" also counts as a change, but parses to the same rate.
    const bool unchanged = storedRate && rate == rateText(*storedRate);
    const auto value = unchanged ? storedRate : readRate(rate);
    if (!value)
        throw InvalidTaxRate(rate);
    taxes::TaxItem m;
    m.set_id(id);
    m.set_sale_type(ss(saleType));
    m.set_item_type(ss(itemType));
    m.set_tax_type(ss(taxType));
    // A loaded product or family wins over the id that was read. Removing a restriction therefore
    // takes both steps: clear the object and set the id to 0.
    m.set_product_id(product ? product->id : productId);
    m.set_product_family_id(productFamily ? productFamily->id() : productFamilyId);
    m.set_rate(*value);
    m.set_notes(ss(notes));
    return m;
}

std::optional<float> UITaxItem::readRate(const QString& rate)
{
    bool ok = false;
    // The C locale's form: "8.5", "-1", "1e-2"; no group separators.
    const double value = rate.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

// Fixed notation, never an exponent. The same float must give the same text every time, because
// toGrpc recognises an untouched rate by it.
QString UITaxItem::rateText(float rate)
{
    return QString::number(static_cast<double>(rate), 'f', 3);
}

QStringList UITaxItem::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(saleType, text))
        out << QStringLiteral("Sale type");
    if (isContain(itemType, text))
        out << QStringLiteral("Tax item type");
    if (isContain(taxType, text))
        out << QStringLiteral("Tax rule");
    return out;
}

std::vector<DefaultCategory> UITaxItem::taxDefaultCategories()
{
    return {DefaultCategory::archived()};
}

// ---------------------------------------------------------------------------------------
// UITax
// ---------------------------------------------------------------------------------------

UITax UITax::fromGrpc(const taxes::Tax& tax, std::vector<UITaxItemPtr> items)
{
    UITax m;
    m.id = tax.id();
    m.description = qs(tax.description());
    m.code = qs(tax.code());
    m.notes = qs(tax.notes());
    m.reportAs = qs(tax.report_as());
    m.active = tax.active();
    m.priceIncludesTax = tax.price_includes_tax();
    m.items = std::move(items);
    return m;
}

UITax UITax::fromGrpc(const taxes::Tax& tax, const TaxProductsById& products, const TaxProductFamiliesById& families)
{
    std::vector<UITaxItemPtr> items;
    items.reserve(static_cast<std::size_t>(tax.items_size()));
    for (const auto& item : tax.items()) {
        // find gives a null pointer for an id the map does not hold, and the rule is then built
        // without the object but with its id. The product is shared with the map, while the family
        // is copied into the rule.
        const UIProductPtr* product = products.find(item.product_id());
        const products::ProductFamily* family = families.find(item.product_family_id());
        items.push_back(std::make_shared<UITaxItem>(UITaxItem::fromGrpc(
            item, product ? *product : nullptr,
            family ? std::optional<products::ProductFamily>(*family) : std::nullopt)));
    }
    return fromGrpc(tax, std::move(items));
}

taxes::Tax UITax::toGrpc() const
{
    taxes::Tax m;
    m.set_id(id);
    m.set_description(ss(description));
    m.set_code(ss(code));
    m.set_notes(ss(notes));
    m.set_report_as(ss(reportAs));
    m.set_price_includes_tax(priceIncludesTax);
    // Rules are written in list order, and each entry must be non-null. InvalidTaxRate from a rule
    // passes straight through, so no partly filled tax is returned.
    for (const auto& item : items)
        *m.add_items() = item->toGrpc();
    return m;
}

QStringList UITax::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(description, text))
        out << QStringLiteral("Description");
    if (isContain(code, text))
        out << QStringLiteral("Code");
    return out;
}

// ---------------------------------------------------------------------------------------
// UITaxArea
// ---------------------------------------------------------------------------------------

UITaxArea UITaxArea::fromGrpc(const taxes::TaxArea& area, const TaxProductsById& products,
                              const TaxProductFamiliesById& families)
{
    UITaxArea m;
    m.id = area.id();
    m.name = qs(area.name());
    m.state = qs(area.state());
    m.county = qs(area.county());
    m.city = qs(area.city());
    m.description = qs(area.description());
    m.code = qs(area.code());
    m.notes = qs(area.notes());
    m.active = area.active();
    // The most specific text decides: state "TX" with county "Travis" and no city is a county
    // area. The level is worked out here only; editing the texts later does not change taxType,
    // and toGrpc does not send it.
    if (!area.city().empty())
        m.taxType = TaxType::city;
    else if (!area.county().empty())
        m.taxType = TaxType::county;
    else
        m.taxType = TaxType::state;
    m.taxes.reserve(static_cast<std::size_t>(area.taxes_size()));
    for (const auto& tax : area.taxes())
        m.taxes.push_back(std::make_shared<UITax>(UITax::fromGrpc(tax, products, families)));
    return m;
}

taxes::TaxArea UITaxArea::toGrpc() const
{
    taxes::TaxArea m;
    m.set_id(id);
    m.set_state(ss(state));
    m.set_county(ss(county));
    m.set_city(ss(city));
    m.set_name(ss(name));
    m.set_description(ss(description));
    m.set_code(ss(code));
    m.set_notes(ss(notes));
    for (const auto& tax : taxes)
        *m.add_taxes() = tax->toGrpc();
    return m;
}

// The labels come out in the order of the tests. The area's name, description and taxes are not
// searched.
QStringList UITaxArea::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(state, text))
        out << QStringLiteral("State");
    if (isContain(code, text))
        out << QStringLiteral("Code");
    if (isContain(city, text))
        out << QStringLiteral("City");
    if (isContain(county, text))
        out << QStringLiteral("County");
    return out;
}

} // namespace olp
