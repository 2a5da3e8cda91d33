#pragma once

// What the transfer pages show of a transfer and how they search and sort: the list of a
// warehouse's transfers (five columns) and the lines of one transfer (six columns), the
// texts of their cells and the move page's column titles.

#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIWarehouse.h"

namespace olp::transferrules {

using TransferList = std::vector<UIInventoryTransferPtr>;
using TransferLines = std::vector<UIInventoryTransferItem>;

// "WH-MAIN -> WH-NORTH", "-" for a warehouse that is not known.
QString routeText(const UIWarehouse* from, const UIWarehouse* to);
QString routeText(const UIInventoryTransfer& transfer);
// "Mar 04, 24" of the completion date, else the creation date, read in UTC.
QString dateText(const UIInventoryTransfer& transfer);
// The total cost in the currency format, 0 when there is none.
QString totalText(const UIInventoryTransfer& transfer);
// The reason as stored; "N/A" only when there is none at all.
QString reasonText(const UIInventoryTransfer& transfer);
bool isDraft(const UIInventoryTransfer& transfer);
bool isCompleted(const UIInventoryTransfer& transfer);

// ---- the list of a warehouse

// The active transfers, in their order.
TransferList activeTransfers(const TransferList& transfers);
// A blank search keeps every transfer; otherwise those whose source or destination code
// contains the search (untrimmed), in any letter case.
TransferList filterTransfers(const TransferList& transfers, const QString& search);
// Columns: 0 the creation date, 1 the destination code, 2 the total, 3 the status, 4 the
// notes. Ties keep their order.
void sortTransfers(TransferList& transfers, int column, bool ascending);

// ---- the lines of one transfer

// A search keeps the lines whose product title or code contains it, in any letter case.
TransferLines filterLines(const TransferLines& lines, const QString& search);
// Columns: 0 sequence (none as -1), 1 product code (natural order), 2 title, 3 unit of
// measure and factor, 4 quantity, 5 unit cost. Ties keep their order.
void sortLines(TransferLines& lines, int column, bool ascending);
// The six cells of a line: "#", code, title, "CASE - 12", the quantity, cost × amount.
QStringList lineTexts(const UIInventoryTransferItem& line);

// The move page's column titles: the parts of the title around "->" (untrimmed), else "-".
std::pair<QString, QString> moveColumnTitles(const QString& title);

} // namespace olp::transferrules
