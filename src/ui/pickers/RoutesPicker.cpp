#include "ui/pickers/RoutesPicker.h"

#include <algorithm>

namespace olp {

void sortRoutesByCode(UIRouteList& routes)
{
    std::stable_sort(routes.begin(), routes.end(), [](const auto& a, const auto& b) { return a->code < b->code; });
}

QStringList routeTagValues(const UIRouteList& routes, const QString& category)
{
    QStringList out;
    for (const auto& r : routes) {
        if (const QStringList* values = r->tags.find(category))
            for (const auto& v : *values)
                if (!out.contains(v))
                    out << v;
    }
    return out;
}

QStringList toggledTagValue(QStringList values, const QString& value)
{
    if (!values.removeOne(value))
        values << value;
    return values;
}

UIRouteList routesWithTagValues(const UIRouteList& routes, const QString& category, const QStringList& values)
{
    UIRouteList out;
    for (const auto& r : routes)
        if (r->hasTagValues(category, values))
            out.push_back(r);
    return out;
}

} // namespace olp
