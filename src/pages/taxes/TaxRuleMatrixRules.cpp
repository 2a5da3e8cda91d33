/*
 * Turns a tax's flat list of rules into matrix rows and cells, and formats the texts they show.
 * rows() groups the rules by family, product or "All"; cellRule() later finds a row's rule again
 * through inRow(), which sorts rules by the same tests. Nothing is cached: both scan tax.items in
 * order, so that order decides the order of the rows and which of two rules for one cell is shown.
 */
#include "pages/taxes/TaxRuleMatrixRules.h"

#include <QLocale>

#include "models/ProtoStrings.h"

namespace olp::taxmatrix {

namespace {

// Two families with the same id but a different name are not the same here and get separate rows.
bool sameFamily(const products::ProductFamily& a, const products::ProductFamily& b)
{
    return a.SerializeAsString() == b.SerializeAsString();
}

bool inRow(const UITaxItem& rule, const Row& row)
{
    if (row.isAll())
        return isAllRule(rule);
    if (row.isProduct())
        return productOf(rule) == row.productId;
    // Past the two tests above the row is neither "All" nor a product row, so its family is set
    // and can be dereferenced.
    return rule.productFamily && sameFamily(*rule.productFamily, *row.family);
}

} // namespace

const QStringList& saleTypes()
{
    static const QStringList types{QStringLiteral("Vending"), QStringLiteral("Micromarket"), QStringLiteral("Delivery")};
    return types;
}

bool isAllRule(const UITaxItem& rule)
{
    return !rule.productFamily && productOf(rule) == 0 && rule.itemType == QStringLiteral("All");
}

// A family takes precedence: a rule with both a family and a product id gives 0. A loaded product
// with id 0 falls back to the rule's own productId.
int productOf(const UITaxItem& rule)
{
    if (rule.productFamily)
        return 0;
    if (rule.product && rule.product->id != 0)
        return rule.product->id;
    return rule.productId;
}

QString productLabel(const UITaxItem& rule)
{
    if (rule.product && !rule.product->title.trimmed().isEmpty())
        return rule.product->title.trimmed();
    return QStringLiteral("Product ") + QString::number(productOf(rule));
}

std::vector<Row> rows(const UITax& tax, const std::vector<products::ProductFamily>* added)
{
    std::vector<Row> out;
    bool hasAll = false;
    auto hasFamily = [&out](const products::ProductFamily& family) {
        for (const auto& row : out)
            if (row.family && sameFamily(*row.family, family))
                return true;
        return false;
    };
    // Asked only about non-zero ids, because family rows and the "All" row hold productId 0 and
    // would match.
    auto hasProduct = [&out](int productId) {
        for (const auto& row : out)
            if (row.productId == productId)
                return true;
        return false;
    };
    for (const auto& rule : tax.items) {
        if (rule->productFamily) {
            if (!hasFamily(*rule->productFamily))
                out.push_back(Row{qs(rule->productFamily->name()), rule->productFamily, 0, nullptr});
        } else if (const int product = productOf(*rule); product != 0) {
            // The label comes from the product's first rule; later rules of that product add
            // nothing to the row.
            if (!hasProduct(product))
                out.push_back(Row{productLabel(*rule), std::nullopt, product, rule->product});
        } else if (isAllRule(*rule) && !hasAll) {
            hasAll = true;
            out.push_back(Row{QStringLiteral("All"), std::nullopt, 0, nullptr});
        }
    }
    if (added)
        for (const auto& family : *added) {
            // hasAll is shared with the loop over the rules, so "All" appears once whether it
            // comes from a rule, from an added family or from both.
            if (family.id() == -1) {
                if (!hasAll) {
                    hasAll = true;
                    out.push_back(Row{QStringLiteral("All"), std::nullopt, 0, nullptr});
                }
            } else if (!hasFamily(family)) {
                out.push_back(Row{qs(family.name()), family, 0, nullptr});
            }
        }
    return out;
}

UITaxItemPtr cellRule(const UITax& tax, const Row& row, const QString& saleType)
{
    for (const auto& rule : tax.items)
        if (rule->saleType == saleType && inRow(*rule, row))
            return rule;
    return nullptr;
}

QString cellText(const UITaxItem& rule)
{
    // A rate that readRate() gives no value for is shown as zero, as in "0.000%".
    const double value = static_cast<double>(UITaxItem::readRate(rule.rate).value_or(0.0f));
    const QLocale locale;
    if (rule.taxType == QStringLiteral("Percentage"))
        return locale.toString(value, 'f', 3) + QLatin1Char('%');
    return locale.toCurrencyString(value, locale.currencySymbol(QLocale::CurrencySymbol), 3);
}

QString editorTitle(const Row& row, const QString& saleType)
{
    // Only the title is shortened; rules keep "Micromarket" as their sale type, which cellRule()
    // compares exactly.
    const QString column = saleType == QStringLiteral("Micromarket") ? QStringLiteral("Market") : saleType;
    return row.label + QStringLiteral(" - ") + column;
}

} // namespace olp::taxmatrix
