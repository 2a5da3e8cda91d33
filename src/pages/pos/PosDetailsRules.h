#pragma once

// The texts of a point of sale's page that need no screen: the rows of its information
// block and the actions its app bar offers.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIPos.h"

namespace olp {

class UIVisit;

// What a row's link opens.
enum class PosInfoLink { none, account, route, warehouse, equipment, taxArea, commission, lastVisit, media, remoteDex };

struct PosInfoRow {
    QString label;
    QString value;
    PosInfoLink link = PosInfoLink::none;
};

// The two groups of the information block, in order: account, location, address, route,
// open days, warehouse; key, telemeter, equipment, tax area, commission, last visit, media,
// remote DEX and last VDI where they apply.
std::vector<PosInfoRow> posInfoFirstGroup(const UIPos& pos);
std::vector<PosInfoRow> posInfoSecondGroup(const UIPos& pos, const std::shared_ptr<UIVisit>& lastVisit, int mediaCount);

// The widths of a strip's cells on one line of `available` pixels: each cell's natural
// width while they all fit; otherwise the widest are cut to one shared width, never below
// their `minimum` (a cell's label), so the narrow cells stay whole and the cut ones elide.
// When even the minimums do not fit, each cell gets its minimum.
std::vector<int> fittedCellWidths(const std::vector<int>& natural, const std::vector<int>& minimum, int available);

// "on December 14, 2026" for a visit that started, else empty.
QString visitMediaSubtitle(const std::shared_ptr<UIVisit>& lastVisit);

// The labels of the app bar's actions, in order, for the kind and its VDI provider.
QStringList posDetailsActions(const UIPos& pos);
// "Standing Order" for a delivery point of sale, "Manage Inventory" otherwise.
QString inventoryActionLabel(std::optional<PosType> kind);
// Whether the kind has a planogram (vending and food) rather than an inventory.
bool hasPlanogram(std::optional<PosType> kind);

} // namespace olp
