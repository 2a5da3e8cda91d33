#pragma once

// Which record a link cell of a report opens: the kind from the column's table, the id
// from the cell's "Id: <number> | Name: <name>" text.

#include <optional>

#include <QString>

namespace olp::reportlink {

enum class LinkKind { pointOfSale, product, route, customer, invoice, payment, tax, warehouse, visit, none };

// The kind of record the table of a column address names ("points_of_sale.entity").
LinkKind kindOf(const QString& columnAddress);
// The id of the text (its whole part: "Id: 12.0 | Name: Mill" gives 12); none when it has none.
std::optional<int> idOf(const QString& cellText);
// The name: everything after the first ": " of the part after " | " (a name may hold ":").
QString nameOf(const QString& cellText);
// What the cell shows: for a record opened by id its name, or its id when the name is
// empty or a blank; for the other kinds the name.
QString shownText(LinkKind kind, const QString& cellText);

} // namespace olp::reportlink
