#pragma once

// The warehouse's pick orders of a day as its "Pick Orders" tab lists them: who picked them,
// the last visit of their points of sale, the search and the column sortings, and the
// header's figures. Free functions over the view models, without a screen or a backend.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QString>

#include "models/UIPickOrder.h"

namespace olp {

class UIUser;
class UIVisit;

enum class PickOrdersTableSorting {
    PickerAsc,
    PickerDesc,
    DateAsc,
    DateDesc,
    ItemsAsc,
    ItemsDesc,
    PosAsc,
    PosDesc,
    RouteAsc,
    RouteDesc,
    StatusAsc,
    StatusDesc,
};

namespace warehousepickorders {

using UsersById = QHash<int, std::shared_ptr<UIUser>>;

// Every user who picked lines of an order is attached to the first of those lines (the
// order's pickers then name each of them once, in line order). The orders are changed in
// place; a line already attached keeps its user.
void attachPickers(const std::vector<UIPickOrderPtr>& orders, const UsersById& users);

// The last-visit id of every order's point of sale, in order (orders without one skipped,
// repeats kept).
std::vector<int> lastVisitIds(const std::vector<UIPickOrderPtr>& orders);
// Each order whose point of sale's last visit is among the visits gets it; the others keep
// what they had.
void attachLastVisits(const std::vector<UIPickOrderPtr>& orders, const std::vector<std::shared_ptr<UIVisit>>& visits);

// With two characters or more: the orders whose point-of-sale title, code or type name
// ("vending", "nonrevenue", ...) or route code contains the text, ignoring case. A shorter
// text keeps every order.
std::vector<UIPickOrderPtr> searchPickOrders(const std::vector<UIPickOrderPtr>& orders, const QString& text);

// Sorts in place by the column order (texts by character code; an order without a route or
// point of sale counts as an empty text).
void sortPickOrders(std::vector<UIPickOrderPtr>& orders, PickOrdersTableSorting sorting);

// What a tap on a column title makes of the sorting: the column's descending order when its
// ascending one is shown, else its ascending one.
PickOrdersTableSorting toggledSorting(PickOrdersTableSorting current, PickOrdersTableSorting ascending);

// The header's figures over every line of the listed orders.
struct PickOrdersHeaderFigures {
    int pickOrders = 0;
    int totalLines = 0;
    int pickedLines = 0;
    // Picked lines / all lines × 100 rounded down; 0 without lines.
    int pickedPercentage = 0;
};
PickOrdersHeaderFigures headerFigures(const std::vector<UIPickOrderPtr>& orders);

// The names of the users attached to the lines, in line order: " Ann / Bob"; empty
// without pickers.
QString pickerNames(const UIPickOrder& order);
// "12 of 40" (picked amounts of all amounts).
QString itemsPickedText(const UIPickOrder& order);
// The date the "Last Visit" cell shows ("MMM dd, yy", local time): the completion, else the
// planned day, else the creation; empty without a visit.
QString lastVisitText(const UIVisit* visit);

} // namespace warehousepickorders

} // namespace olp
