#include "ui/shell/PageOpeners.h"

#include <QString>

#include "ui/shell/DrawerPages.h"

namespace olp {

const PageOpeners::OpenPin* PageOpeners::Pins::forGroup(const QString& groupTitle) const
{
    const QString group = groupTitle.toLower();
    if (group == QLatin1String("point_of_sales"))
        return &pointOfSales;
    if (group == QLatin1String("customers"))
        return &customers;
    if (group == QLatin1String("products"))
        return &products;
    if (group == QLatin1String("warehouses"))
        return &warehouses;
    if (group == QLatin1String("reports"))
        return &reports;
    return nullptr;
}

PageOpeners& pageOpeners()
{
    static PageOpeners openers;
    return openers;
}

void resetPageRegistrationsForTests()
{
    pageOpeners() = PageOpeners();
    for (const DrawerEntry& entry : drawerEntries())
        setDrawerPage(entry.page, {});
}

} // namespace olp
