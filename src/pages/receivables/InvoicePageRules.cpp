#include "pages/receivables/InvoicePageRules.h"

#include <QLocale>
#include <QTimeZone>

#include "models/UIEnums.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"

namespace olp::invoicepage {

QString locationAddress(const UILocation* location)
{
    if (!location)
        return {};
    QString out = location->address;
    for (const QString* part : {&location->city, &location->state, &location->zip})
        if (!part->isEmpty())
            out += QStringLiteral(", ") + *part;
    return out;
}

QString billToText(const UICustomer* customer, std::optional<locations::BillTo> billTo, const UILocation* location)
{
    if (!customer)
        return {};
    if (!billTo || *billTo == locations::BillToCustomer) {
        QString address = customer->address1;
        if (!customer->city.isEmpty())
            address += QStringLiteral(", ") + customer->city;
        if (!customer->zipCode.isEmpty())
            address += QStringLiteral(", ") + customer->zipCode;
        return customer->title + QStringLiteral(" ") + address;
    }
    return (location ? location->title : QString()) + QStringLiteral(" ") + locationAddress(location);
}

QString shipToText(const UILocation* location)
{
    return (location ? location->title : QString()) + QStringLiteral("  ") + locationAddress(location);
}

QString issuedOnText(const QDateTime& date, const QDateTime& timestamp, const QString& zoneName)
{
    QTimeZone zone(zoneName.toUtf8());
    if (!zone.isValid())
        zone = QTimeZone::utc();
    const QLocale c = QLocale::c();
    return c.toString(date.date(), QStringLiteral("MMM dd yyyy")) + QStringLiteral(" ") +
           c.toString(timestamp.toTimeZone(zone).time(), QStringLiteral("HH:mm"));
}

bool canEdit(const UIVisit& visit)
{
    return (visit.posType && *visit.posType == PosType::delivery) || visit.status.toLower() == QLatin1String("completed");
}

QString lineTitle(const UIVisitItem& item)
{
    QString out = item.product ? QString::fromStdString(item.product->title()) : QString();
    if (!item.product || !item.skuId)
        return out;
    for (const auto& sku : item.product->skus()) {
        if (sku.id() != *item.skuId)
            continue;
        QString unit = QString::fromStdString(sku.unit_of_measure());
        if (!unit.isEmpty())
            unit[0] = unit[0].toUpper();
        return out + QStringLiteral(" - ") + unit + QStringLiteral(" (") + QString::number(sku.conversion_factor()) + QStringLiteral(")");
    }
    return out + QStringLiteral(" - SKU ") + QString::number(*item.skuId);
}

namespace {

QString invoiceSkuText(const products::ProductSku& sku)
{
    return QString::fromStdString(sku.unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku.conversion_factor());
}

} // namespace

QString productImageAddress(const products::ProductImage& image)
{
    return QString::fromStdString(image.url()) + QStringLiteral("/small-") + QString::fromStdString(image.path());
}

QString skuLine(const products::Product* product, int skuId)
{
    if (product)
        for (const auto& sku : product->skus())
            if (sku.id() == skuId)
                return invoiceSkuText(sku);
    return QStringLiteral("SKU ") + QString::number(skuId);
}

QString skuLine(const UIProduct& product, int skuId)
{
    for (const auto& sku : product.skus)
        if (sku && sku->id() == skuId)
            return invoiceSkuText(*sku);
    return QStringLiteral("SKU ") + QString::number(skuId);
}

QString countText(std::optional<int> count)
{
    return count ? QString::number(*count) : QStringLiteral("-");
}

} // namespace olp::invoicepage
