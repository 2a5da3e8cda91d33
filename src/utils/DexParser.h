#pragma once

#include <QString>

#include "core/OrderedMap.h"

namespace olp {

struct DexTables;

// What the parser knows of one data element: its member name in the DEX document, its label
// in the display map and on the details page, and what it means.
struct DexFieldEntry {
    QString jsonName;
    QString label;
    QString description;
};

// Reads the DEX audit text that a machine's controller delivers (one segment a line, its
// elements separated by "*") into two forms:
// - the DEX document (`parseDex`): compact JSON of record groups, "products" and "events" as
//   lists of records, keyed by the short JSON names ("number", "price", "vends", …), which the
//   planogram pages and documents look up by a slot's label;
// - the display map (`parseDexToMap`): labelled values per group title, as the DEX details
//   page shows them.
// Elements and segments outside its tables are passed over without a word; neither call throws.
class DexParser {
public:
    using DisplayMap = OrderedMap<QString, OrderedMap<QString, QString>>;

    DexParser();

    QString parseDex(const QString& text) const;
    DisplayMap parseDexToMap(const QString& text) const;

    // Segment prefix to group name (document) and to group title (display map); element key
    // to its entry.
    const OrderedMap<QString, QString>& groupNames() const;
    const OrderedMap<QString, QString>& groupTitles() const;
    const OrderedMap<QString, DexFieldEntry>& fieldDictionary() const;

private:
    const DexTables* tables_;
};

} // namespace olp
