/*
 * Turns a sort direction into one arrow icon: the flag becomes a mark, the mark an angle, and the
 * angle decides whether the downward icon is returned as drawn or rotated.
 */
#include "ui/table/SortArrow.h"

#include <QTransform>

#include "ui/Icons.h"

namespace olp {

TableSorting tableSortingFor(bool ascending)
{
    return ascending ? TableSorting::Asc : TableSorting::Desc;
}

double sortArrowAngle(TableSorting sorting)
{
    return sorting == TableSorting::Asc ? 0.0 : 180.0;
}

QPixmap sortArrowPixmap(TableSorting sorting, int size, const QColor& colour)
{
    const QPixmap down = icons::pixmap(QStringLiteral("arrow_downward"), size, colour);
    const double angle = sortArrowAngle(sorting);
    return angle == 0.0 ? down : down.transformed(QTransform().rotate(angle));
}

} // namespace olp
