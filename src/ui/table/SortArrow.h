#pragma once

// The one sort mark of every table: a column sorted smallest first (ascending) shows an
// arrow pointing down, one sorted largest first (descending) an arrow pointing up. Both
// tables (AppTable's titles and the data table's heading) and every page that marks its
// sort column go through these, so no table draws the mark its own way.
//
//     title.sorting = tableSortingFor(ascending_);

#include <QColor>
#include <QPixmap>

#include "ui/table/AppTableModels.h"

namespace olp {

// The mark of a column sorted in this direction.
TableSorting tableSortingFor(bool ascending);

// The turn, in degrees, of the downward arrow that shows the mark: 0 for ascending (it
// points down), 180 for descending (it points up).
double sortArrowAngle(TableSorting sorting);

// The downward arrow icon, `size` pixels square, in `colour`, turned by sortArrowAngle.
QPixmap sortArrowPixmap(TableSorting sorting, int size, const QColor& colour);

} // namespace olp
