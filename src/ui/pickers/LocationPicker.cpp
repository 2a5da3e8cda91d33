#include "ui/pickers/LocationPicker.h"

#include "models/ModelConventions.h"

namespace olp {

namespace {

bool locationPickerMatches(const locations::Location& l, const QString& term)
{
    if (term.isEmpty())
        return true;
    const auto& pos = l.point_of_sale();
    for (const std::string* text : {&pos.title(), &pos.code(), &pos.serial_number(), &pos.telemeter_identifier(), &l.truck().name(),
                                    &l.warehouse().code(), &l.warehouse().description()})
        if (qs(*text).toLower().contains(term))
            return true;
    return false;
}

int locationPickerGroup(const locations::Location& l)
{
    if (l.has_point_of_sale() && !l.point_of_sale().title().empty() && l.point_of_sale().active())
        return 0;
    if (l.has_warehouse() && !l.warehouse().description().empty() && l.warehouse().active())
        return 1;
    if (l.has_truck() && !l.truck().name().empty() && l.truck().active())
        return 2;
    return 3;
}

} // namespace

LocationMessageList filteredLocations(const LocationMessageList& locations, const QString& searchTerm)
{
    const QString term = searchTerm.toLower();
    LocationMessageList groups[4];
    for (const auto& l : locations)
        if (l && locationPickerMatches(*l, term))
            groups[locationPickerGroup(*l)].push_back(l);
    LocationMessageList out;
    for (auto& g : groups)
        out.insert(out.end(), g.begin(), g.end());
    return out;
}

QString locationTitle(const locations::Location& location)
{
    const QString separator = QStringLiteral(", ");
    if (!location.point_of_sale().code().empty())
        return qs(location.point_of_sale().title()) + separator + qs(location.point_of_sale().code());
    if (!location.truck().code().empty())
        return qs(location.truck().description()) + separator + qs(location.truck().code());
    if (!location.warehouse().code().empty())
        return qs(location.warehouse().description()) + separator + qs(location.warehouse().code());
    return QString();
}

QStringList locationPositionLines(const locations::Location& location)
{
    QStringList out;
    const auto& p = location.position();
    if (!p.address().empty())
        out << qs(p.address()) + QStringLiteral(", ");
    if (!p.city().empty())
        out << qs(p.city()) + QStringLiteral(", ");
    if (!p.zip().empty())
        out << qs(p.zip());
    return out;
}

} // namespace olp
