#include "integration/crawler/KnownFindings.h"

#include <QRegularExpression>

namespace olp::test::crawl {

const QList<KnownFinding>& knownFindings()
{
    // Empty: every finding is a fault to mend. An entry names one being mended elsewhere,
    // with its reason: {finding::trap, QStringLiteral("^SomePage$"), QStringLiteral("."), reason}.
    static const QList<KnownFinding> known = {};
    return known;
}

std::optional<QString> knownReasonFor(const Finding& f)
{
    for (const KnownFinding& k : knownFindings())
        if (k.kind == f.kind && QRegularExpression(k.wherePattern).match(f.where).hasMatch() &&
            QRegularExpression(k.detailPattern).match(f.detail).hasMatch())
            return k.reason;
    return std::nullopt;
}

} // namespace olp::test::crawl
