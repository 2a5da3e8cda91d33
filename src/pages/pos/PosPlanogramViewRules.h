#pragma once

// The rules of a machine's planogram view on its point of sale's page: the DEX columns of
// the last remote read, the DEX record of each slot, and the frame and row sizes.

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/UIPos.h"
#include "ui/product_card/ProductCellRules.h"

namespace dex {
class Dex;
}

namespace olp {

// The DEX columns ("products") of a read, each with its texts; empty without a read or
// without columns. Parse once per read, not per drawing.
std::vector<DexRecord> dexColumnsOf(const dex::Dex* read);

// The slot's DEX record: the column whose "number" is the label; for a label of several
// columns ("A1, A2") the first column's record with the others' "vends" and
// "vends_lifetime" added (a missing or unreadable value makes the sum ""); none when the
// first column has no record.
std::optional<DexRecord> slotDexRecord(const QString& label, const std::vector<DexRecord>& columns);

// Whether the read came at least one whole second after the last visit (true without
// either).
bool remoteDexAfterVisit(const dex::Dex* read, const std::optional<QDateTime>& lastVisitDate);

// The frame's least width. On a phone 100 per slot of the widest row (the frame scrolls
// sideways); on a large screen 160, the frame filling the page's width whatever it is (the
// window may be far narrower than the screen), its slots sharing it.
int planogramFrameWidth(const PlanogramRows& rows, bool phone);
// The height of a row of that many labels, in row units: 1.3 up to 5, 1 up to 10, 0.8 beyond.
double planogramRowFactor(int labels);

// The first line of a label, none without one.
const locations::InventoryV2* firstLineOfLabel(const std::vector<locations::InventoryV2>& lines, const QString& label);

} // namespace olp
