#include "pages/settings/PrekitZoneRules.h"

#include <algorithm>

namespace olp {

QStringList sortedPrekitZoneList(QStringList zones)
{
    std::stable_sort(zones.begin(), zones.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    return zones;
}

QString prekitZoneNameError(const QString& name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("Prekit Zone cannot be empty") : QString();
}

} // namespace olp
