#include "ui/pickers/CustomerLocationsPicker.h"

namespace olp {

QString customerLocationLine(const UILocation& location)
{
    return (location.address + QLatin1Char(' ') + location.city + QLatin1Char(' ') + location.state + QLatin1Char(' ') + location.zip)
        .trimmed();
}

std::vector<customers::Location> customerLocationsMatching(const std::vector<customers::Location>& locations,
                                                           const QString& searchTerm)
{
    std::vector<customers::Location> out;
    for (const auto& l : locations)
        if (qs(l.title()).contains(searchTerm, Qt::CaseSensitive))
            out.push_back(l);
    return out;
}

} // namespace olp
