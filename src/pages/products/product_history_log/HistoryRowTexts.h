#pragma once

// The texts and sizes of a row of a product's history table.

#include <QString>
#include <QStringList>

#include "models/UIProductHistory.h"

namespace olp {

class UIProduct;

namespace historytexts {

constexpr int kRowHeight = 55;

// The sum of the inputs' changes (0 without inputs).
int changeSum(const UIProductHistory& row);
// Each input's change, in input order.
QStringList changeLines(const UIProductHistory& row);
// "Case - 24" for the product's SKU of the id; empty when the product has none.
QString packageText(const UIProduct& product, int skuId);
// The package of each input, in input order.
QStringList packageLines(const UIProduct& product, const UIProductHistory& row);
// The grey line under the event's name: the point of sale's code (visits, pick orders),
// the readable reasons (inventories), "source->destination" codes (moves); else empty.
QString detailLine(const UIProductHistory& row);
// A row with more than one input opens to one line per input.
bool canExpand(const UIProductHistory& row);
int rowHeight(const UIProductHistory& row, bool expanded);
// The id of the record the row refers to; 0 when there is none (only a record of 1 or
// more opens).
int linkedRecordId(const UIProductHistory& row);

} // namespace historytexts
} // namespace olp
