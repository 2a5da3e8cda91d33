/*
 * Works out the texts and colours of planogram slots and inventory cells from an inventory item,
 * its product and a DEX record, so that drawing code only has to show the results.
 * planogramSlotState sets defaults and the status highlight first, then lets the telemetry figures
 * override them, and builds the caption from the outcome. inventoryCellTexts fills the shared
 * texts and then branches by type of point of sale. Number and currency texts go through the
 * default QLocale. Nothing is stored between calls.
 */
#include "ui/product_card/ProductCellRules.h"

#include <cmath>

#include <QLocale>

#include "models/UIProduct.h"

namespace olp {

namespace {

// The whole part of a DEX number text; none for a text that is no finite number.
std::optional<int> dexNumber(const QString* text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Whole numbers are read directly; only a text such as "12.9" goes on to the double path,
    // where it becomes 12, and "-3.7" becomes -3.
    const int whole = text->trimmed().toInt(&ok);
    if (ok)
        return whole;
    const double d = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::abs(d) > 2e9)
        return std::nullopt;
    return static_cast<int>(std::trunc(d));
}

} // namespace

int dexVendCount(const DexRecord& record)
{
    // A record without "vends_lifetime" (or with a text that is no number) reads "vends".
    if (auto lifetime = dexNumber(record.find(QStringLiteral("vends_lifetime"))))
        return *lifetime;
    // A lifetime count of 0 is a valid reading and has already returned above; it does not fall
    // through to "vends".
    return dexNumber(record.find(QStringLiteral("vends"))).value_or(0);
}

bool isNarrowPlanogramCell(double maxWidth)
{
    // The limit itself is not narrow: 149.9 is, 150 is not.
    return maxWidth < 150;
}

QString simpleCurrencyText(int cents)
{
    const QLocale locale;
    // Dividing by 100.0 and not 100 keeps the cents, which integer division would drop.
    return locale.toCurrencyString(cents / 100.0, locale.currencySymbol(QLocale::CurrencySymbol), 2);
}

QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

PlanogramSlotState planogramSlotState(const PlanogramSlotInputs& in)
{
    PlanogramSlotState s;
    const locations::InventoryV2* item = in.inventoryItem;
    // The starting value, 0 for an empty slot. A remote reading after the visit replaces it
    // further down.
    s.numberText = QString::number(item ? item->amount() : 0);
    const QString status = in.status.toLower();
    if ((in.hightlightStockouts && status == QStringLiteral("stockout")) ||
        (in.hightlightMissmatch && status == QStringLiteral("mismatch"))) {
        s.cardColor = kHighlightCard;
        s.numberColor = kHighlightNumber;
    }
    // Both a missing type and food switch off the telemetry figures and the caption.
    const bool sells = in.posType && *in.posType != PosType::food;
    if (sells && in.itemDex && item) {
        // Vends since the item's stored count: a DEX count of 112 against cum_vends 100 gives 12
        // sold.
        s.soldCount = dexVendCount(*in.itemDex) - item->cum_vends();
        // Sales are bad when negative or above the capacity, so 12 sold with a capacity of 10 is
        // bad. A capacity of 0 switches off the upper check only.
        if (in.remoteDexAfterVisit && (s.soldCount < 0 || (item->capacity() != 0 && s.soldCount > item->capacity()))) {
            s.badSales = true;
            s.cardColor = kHighlightCard;
            s.numberColor = kHighlightNumber;
        }
        if (in.remoteDexAfterVisit) {
            // An amount of 8 with 3 sold shows "5"; with 12 sold it shows "0", never a negative
            // number.
            const int left = item->amount() - s.soldCount;
            s.numberText = QString::number(left < 1 ? 0 : left);
        }
    }
    if (sells) {
        if (s.badSales) {
            s.caption = QStringLiteral("Bad Sales (") + QString::number(s.soldCount) + QStringLiteral(")");
            s.captionColor = kHighlightNumber;
        } else {
            s.caption = QStringLiteral("Telemetry");
            s.captionColor = 0xFF9E9E9E;
        }
    }
    if (item) {
        const bool micromarket = in.posType == PosType::micromarket;
        // Labels and values are matched by position, so each label added here needs its value
        // added at the same step.
        s.labels << (micromarket ? QStringLiteral("Max") : QStringLiteral("Cap"));
        s.values << QString::number(item->capacity());
        if (!micromarket) {
            s.labels << QStringLiteral("Par");
            s.values << QString::number(item->par());
        }
        s.labels << QStringLiteral("Visit");
        s.values << QString::number(item->amount());
        s.adsText = twoDecimals(item->ads());
        s.priceText = simpleCurrencyText(item->price());
    }
    return s;
}

QString productThumbnailUrl(const UIProduct* product)
{
    if (!product || !product->image)
        return {};
    return QString::fromStdString(product->image->url()) + QStringLiteral("/small-") +
           QString::fromStdString(product->image->path());
}

InventoryCellTexts inventoryCellTexts(const locations::InventoryV2& item, const UIProduct* product, bool showLimits,
                                      bool showSkuInfo, std::optional<PosType> posType)
{
    InventoryCellTexts t;
    t.title = product ? product->title : QString();
    t.inactive = product && !product->active;
    const products::ProductSku* sku = nullptr;
    if (product)
        for (const auto& s : product->skus)
            if (s && s->id() == item.sku_id()) {
                sku = s.get();
                break;
            }
    if (showSkuInfo && sku)
        t.skuLine = QString::fromStdString(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor());
    const QString price = simpleCurrencyText(item.price());
    // An ADS of 0 gives an empty text here, unlike in planogramSlotState, where it reads "0.00".
    const QString ads = item.ads() != 0 ? twoDecimals(item.ads()) : QString();
    if (posType == PosType::delivery) {
        // Without the item's SKU the line keeps the price alone.
        t.details.push_back({sku ? price + QStringLiteral(" SKU: ") + QString::fromStdString(sku->unit_of_measure()) : price});
        // Delivery returns here with the par as its large number; showLimits has no effect on it.
        t.amountText = QString::number(item.par());
        return t;
    }
    t.amountText = QString::number(item.amount());
    if (posType == PosType::micromarket) {
        t.details.push_back({price});
        QStringList limits;
        if (showLimits) {
            limits << QStringLiteral("Min: ") + QString::number(item.restock().value());
            limits << QStringLiteral("Max: ") + QString::number(item.capacity());
        }
        if (item.ads() != 0)
            limits << QStringLiteral("ADS: ") + ads;
        // Without limits and ADS no second line is added, so the details hold no empty line.
        if (!limits.isEmpty())
            t.details.push_back(limits);
        return t;
    }
    // The remaining types, and an item without a type, get a single line with two parts.
    QString parCap = QStringLiteral("Par: ") + QString::number(item.par());
    if (showLimits)
        parCap += QStringLiteral(" Cap: ") + QString::number(item.capacity());
    t.details.push_back({parCap, QStringLiteral("ADS: ") + ads});
    return t;
}

} // namespace olp
