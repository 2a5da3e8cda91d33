/*
 * Turns placement rows and pending changes into the texts shown for them. The functions keep no
 * state and read optional parts (point of sale, location, warehouse, SKU) only after checking
 * them, so a row with gaps still gives a text.
 */
#include "pages/products/PlacementRowTexts.h"

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIEnums.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "utils/ReCase.h"

namespace olp::placementtexts {

QString locationTitle(const UIInventoryProduct& row)
{
    if (row.pos && row.pos->customerLocation)
        return qs(row.pos->customerLocation->title());
    return QStringLiteral("Unknown Location");
}

QString posTypeTitle(const UIInventoryProduct& row)
{
    if (!row.pos || !row.pos->posType)
        return QString();
    return titleCase(valueName(*row.pos->posType));
}

QString positionText(const UIInventoryProduct& row)
{
    // An unset type compares unequal to micromarket, so such a row shows its position.
    if (row.pos && row.pos->posType == PosType::micromarket)
        return QString::number(row.skuId);
    return row.position;
}

QString priceText(const UIInventoryProduct& row)
{
    return currencyText(placementrules::sortPrice(row));
}

bool holdsOtherSku(const UIInventoryProduct& row)
{
    // With row SKU 5, a current SKU of 7 gives true; 5, 0 or none gives false.
    return row.currentSkuId && *row.currentSkuId != 0 && *row.currentSkuId != row.skuId;
}

QString countText(std::optional<int> value)
{
    // Zero is a count and shows as "0"; just a missing value is blank.
    return value ? QString::number(*value) : QString();
}

namespace {

QString skuText(const products::ProductSku& sku)
{
    return qs(sku.unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku.conversion_factor());
}

} // namespace

QString newPriceButtonText(std::optional<double> price)
{
    return QStringLiteral("New Price: ") + (price ? currencyText(*price) : QString());
}

QString newProductButtonText(const std::optional<NewInventoryProductData>& data)
{
    // Product and SKU are needed together; with one of them missing the button reads as if nothing
    // was chosen.
    if (!data || !data->product || !data->sku)
        return QStringLiteral("New Product:");
    return QStringLiteral("New Product: ") + data->product->title + QStringLiteral(" (") + skuText(*data->sku) + QStringLiteral(")");
}

QString applyTitle(InventoryPageType mode, std::optional<double> price, const std::optional<NewInventoryProductData>& data, bool phone)
{
    // The price mode ignores `data`; every other mode takes its title from it.
    if (mode == InventoryPageType::CHANGEPRICE)
        return newPriceButtonText(price);
    if (!data || !data->product || !data->sku)
        return QString();
    if (phone)
        return data->product->title + QStringLiteral(" (") + skuText(*data->sku) + QStringLiteral(")");
    // The wide layout drops the conversion factor: "Cola Each", where the phone shows "Cola (Each
    // - 1)".
    return data->product->title + QStringLiteral(" ") + qs(data->sku->unit_of_measure());
}

QString applyLine(const UIInventoryProduct& row)
{
    if (row.pos)
        return row.pos->code;
    if (row.warehouse)
        return row.warehouse->code;
    return QString();
}

} // namespace olp::placementtexts
