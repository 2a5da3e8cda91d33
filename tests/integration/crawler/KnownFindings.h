#pragma once

// The findings of the crawler that are known and being mended on other branches: one list,
// each entry with the reason it is here. Empty it as the mends are merged; the crawler then
// guards what they mended.

#include <optional>

#include <QList>
#include <QString>

#include "integration/crawler/CrawlReport.h"

namespace olp {
class ZizidAppBar;
}

namespace olp::test::crawl {

struct KnownFinding {
    QString kind;
    QString wherePattern;  // a regular expression over Finding::where
    QString detailPattern; // and one over Finding::detail
    QString reason;
};

const QList<KnownFinding>& knownFindings();
std::optional<QString> knownReasonFor(const Finding& f);

// Whether opening this bar's actions menu a second time is known to bring the app down
// (the crawler opens it once and reports it as known).
bool knownUnsafeSecondMenuOpening(const ZizidAppBar* bar);

} // namespace olp::test::crawl
