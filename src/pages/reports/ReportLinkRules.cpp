/*
 * Maps a column address to the kind of record it links to, and splits a cell's text into the id
 * that opens the record and the name that is shown. Text that doesn't parse gives no id or an
 * empty name rather than an error.
 */
#include "pages/reports/ReportLinkRules.h"

#include <cmath>

#include "models/ZizidTableData.h"

namespace olp::reportlink {

LinkKind kindOf(const QString& columnAddress)
{
    // The part before the first dot decides, so "points_of_sale.entity" is looked up as
    // "points_of_sale"; the match is case-sensitive.
    const QString table = columnAddress.section(QLatin1Char('.'), 0, 0);
    if (table == QLatin1String("points_of_sale"))
        return LinkKind::pointOfSale;
    if (table == QLatin1String("products"))
        return LinkKind::product;
    if (table == QLatin1String("routes"))
        return LinkKind::route;
    if (table == QLatin1String("customers") || table == QLatin1String("pay_to_customers"))
        return LinkKind::customer;
    if (table == QLatin1String("invoices"))
        return LinkKind::invoice;
    if (table == QLatin1String("payments"))
        return LinkKind::payment;
    if (table == QLatin1String("taxes"))
        return LinkKind::tax;
    if (table == QLatin1String("warehouses") || table == QLatin1String("warehouse") || table == QLatin1String("peer_warehouse") ||
        table == QLatin1String("route_warehouse") || table == QLatin1String("pos_warehouse") || table == QLatin1String("visit_warehouse"))
        return LinkKind::warehouse;
    if (table == QLatin1String("visits"))
        return LinkKind::visit;
    return LinkKind::none;
}

std::optional<int> idOf(const QString& cellText)
{
    bool ok = false;
    const double v = ZizidDataCell::getId(cellText).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(std::trunc(v));
}

QString nameOf(const QString& cellText)
{
    const int bar = cellText.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return QString();
    // For "Id: 7 | Name: Mill: North" the rest is " Name: Mill: North"; cutting at its first colon
    // and trimming leaves "Mill: North".
    const QString rest = cellText.mid(bar + 1);
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    return rest.mid(colon + 1).trimmed();
}

} // namespace olp::reportlink

namespace olp::reportlink {

QString shownText(LinkKind kind, const QString& cellText)
{
    const QString name = nameOf(cellText);
    // Routes and unlinked columns stay blank without a name. The other kinds fall back to the id,
    // so "Id: 12.0 | Name: " shows "12".
    if (kind == LinkKind::route || kind == LinkKind::none || !name.trimmed().isEmpty())
        return name;
    const auto id = idOf(cellText);
    return id ? QString::number(*id) : QString();
}

} // namespace olp::reportlink
