#pragma once

// The findings of the crawler that are known and being mended on other branches: one list,
// each entry with the reason it is here. Empty it as the mends are merged; the crawler then
// guards what they mended.

#include <optional>

#include <QList>
#include <QString>

#include "integration/crawler/CrawlReport.h"

namespace olp::test::crawl {

struct KnownFinding {
    QString kind;
    QString wherePattern;  // a regular expression over Finding::where
    QString detailPattern; // and one over Finding::detail
    QString reason;
};

const QList<KnownFinding>& knownFindings();
std::optional<QString> knownReasonFor(const Finding& f);

} // namespace olp::test::crawl
