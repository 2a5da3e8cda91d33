/*
 * Turns the lines of an order document into what its table, summary and dialogs show. Column
 * numbers are positions in columnTitles(), and LineSort::tap and sortLines rely on the same
 * numbering. Search, sort and cells share lineTitle and lineCode, so a line is found and ordered
 * by the texts its cells show. Costs stay in whole cents until lineCells formats them.
 */
#include "blocs/vendors/OrderLinesRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/UIProduct.h"
#include "utils/TextUtils.h"

namespace olp::orderlines {

namespace {

// The product's title wins; a DazevaReceiptItem line without a product falls back to its vendor
// product. The type is tested before the static_cast, which itself checks nothing.
QString lineTitle(const OrderDocumentItem& line)
{
    if (line.product)
        return line.product->title;
    if (line.getType() == OrderDocumentItemType::DazevaReceiptItem) {
        const auto& d = static_cast<const UIDazevaReceiptItem&>(line);
        return d.vendorProduct ? d.vendorProduct->title : QString();
    }
    return {};
}

QString lineCode(const OrderDocumentItem& line)
{
    if (line.product)
        return line.product->code;
    if (line.getType() == OrderDocumentItemType::DazevaReceiptItem) {
        const auto& d = static_cast<const UIDazevaReceiptItem&>(line);
        return d.vendorProduct ? d.vendorProduct->vendorCode : QString();
    }
    return {};
}

// Unit and factor are joined as text, so packages of one unit sort by digits and not by size:
// CASE12 comes before CASE6. No SKU gives an empty key, first when ascending.
QString packageKey(const OrderDocumentItem& line)
{
    return line.sku ? QString::fromStdString(line.sku->unit_of_measure()) + QString::number(line.sku->conversion_factor()) : QString();
}

// Widened before multiplying, so a large quantity times cost does not overflow int while sorting.
// A missing quantity or cost counts as 0.
std::int64_t subtotalOf(const OrderDocumentItem& line)
{
    return static_cast<std::int64_t>(line.qty.value_or(0)) * line.cost.value_or(0);
}

template <class T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

const QStringList& columnTitles()
{
    static const QStringList titles{QStringLiteral("#"),       QStringLiteral("Product Code"), QStringLiteral("Vendor Product"),
                                    QStringLiteral("Product Title"), QStringLiteral("Package"), QStringLiteral("Quantity"),
                                    QStringLiteral("Cost"),    QStringLiteral("Subtotal")};
    return titles;
}

void LineSort::tap(int tapped)
{
    if (tapped == kVendorProductColumn || tapped < 0 || tapped >= columnTitles().size())
        return;
    column = tapped;
    // One flag serves every column: from the opening quantity descending, a tap on column 1 gives
    // ascending, and a next tap on column 6 gives descending.
    ascending = !ascending;
}

OrderDocumentItems searchLines(const OrderDocumentItems& lines, const QString& text)
{
    if (text.isEmpty())
        return lines;
    const QString query = text.toLower();
    OrderDocumentItems out;
    // Null lines are dropped here, but stay in the list returned for an empty text.
    for (const auto& line : lines)
        if (line && (lineTitle(*line).toLower().contains(query) || lineCode(*line).toLower().contains(query)))
            out.push_back(line);
    return out;
}

void sortLines(OrderDocumentItems& lines, int column, bool ascending)
{
    if (column < 0 || column == kVendorProductColumn || column >= columnTitles().size())
        return;
    const auto compare = [column](const OrderDocumentItem& a, const OrderDocumentItem& b) {
        switch (column) {
        case 0:
            return threeWay(a.sequenceNumber.value_or(-1), b.sequenceNumber.value_or(-1));
        case 1:
            return naturalCompare(lineCode(a), lineCode(b));
        case 3:
            return threeWay(lineTitle(a), lineTitle(b));
        case 4:
            return threeWay(packageKey(a), packageKey(b));
        case 5:
            return threeWay(a.qty.value_or(0), b.qty.value_or(0));
        case 6:
            return threeWay(a.cost.value_or(0), b.cost.value_or(0));
        // Only column 7 gets here, as the guard above has turned away column 2 and everything
        // outside 0 to 7.
        default:
            return threeWay(subtotalOf(a), subtotalOf(b));
        }
    };
    // Descending tests c > 0 instead of negating c < 0, so equal lines never count as ordered and
    // keep their places in both directions. The pointers are dereferenced, so the list must hold
    // no null line.
    std::stable_sort(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
        const int c = compare(*a, *b);
        return ascending ? c < 0 : c > 0;
    });
}

LineCells lineCells(const OrderDocumentItem& line, int vendorId)
{
    LineCells c;
    if (line.sequenceNumber)
        c.sequence = QString::number(*line.sequenceNumber);
    c.code = lineCode(line);
    c.title = lineTitle(line);
    if (line.product) {
        c.archived = !line.product->active;
        // Id 0 stands for no vendor and must not be matched. Otherwise the product's first entry
        // for the vendor gives the code.
        if (vendorId != 0)
            for (const auto& vp : line.product->vendorProducts)
                if (vp.vendor && vp.vendor->id() == vendorId) {
                    c.vendorProduct = vp.vendorCode;
                    break;
                }
    }
    // Tested before the plain SKU case, so an unknown product shows its SKU id, or 0 without a
    // SKU, and not a package.
    if (vendorrules::isUnknownProductLine(line))
        c.package = QStringLiteral("SKU ") + QString::number(line.sku ? line.sku->id() : 0);
    else if (line.sku)
        c.package = QString::fromStdString(line.sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(line.sku->conversion_factor());
    c.quantity = line.qty ? QString::number(*line.qty) : QString();
    c.cost = currencyTextFromCents(line.cost.value_or(0));
    c.subtotal = currencyTextFromCents(static_cast<int>(subtotalOf(line)));
    return c;
}

QuantityChips quantityChips(const OrderDocumentItems& lines, bool showAll)
{
    QuantityChips out;
    const auto totals = totalsBySku(lines);
    // With 11 units there are 8 chips and "+ 3", or with showAll 11 chips and no extra text.
    // canExpand is true in both cases, so the link can also fold the list again.
    out.canExpand = totals.size() > 8;
    std::size_t shown = 0;
    for (const auto& [unit, quantity] : totals) {
        if (!showAll && shown == 8)
            break;
        out.chips << unit + QStringLiteral(": ") + QString::number(quantity);
        ++shown;
    }
    if (!showAll && totals.size() > 8)
        out.more = QStringLiteral("+ ") + QString::number(totals.size() - 8);
    return out;
}

QString poNumber(const std::optional<QString>& orderDate, int id)
{
    return purchaseOrderNumber(orderDate, id);
}

QString invalidDocumentText(const std::vector<OrderDocumentErrors>& errors, OrderDocumentType type)
{
    if (errors.empty())
        return {};
    switch (errors.back()) {
    case OrderDocumentErrors::noVendor:
        return QStringLiteral("Provide Vendor");
    case OrderDocumentErrors::noLocation:
        return QStringLiteral("Provide Location");
    case OrderDocumentErrors::noItems:
        return type == OrderDocumentType::PurchaseOrder ? QStringLiteral("No Items in Order") : QStringLiteral("Add Items to Order");
    case OrderDocumentErrors::noDate:
        return QStringLiteral("Provide Date");
    case OrderDocumentErrors::noProductFamily:
        break;
    }
    return QStringLiteral("Provide Product Family");
}

OrderDocumentItems zeroQuantityLines(const OrderDocumentItems& lines)
{
    OrderDocumentItems out;
    for (const auto& line : lines)
        if (line && line->qty && *line->qty == 0)
            out.push_back(line);
    return out;
}

} // namespace olp::orderlines
