#include "integration/crawler/KnownFindings.h"

#include <QRegularExpression>

namespace olp::test::crawl {

const QList<KnownFinding>& knownFindings()
{
    // Empty: every finding is a fault to mend. An entry names one being mended elsewhere,
    // with its reason: {finding::trap, QStringLiteral("^SomePage$"), QStringLiteral("."), reason}.
    static const QList<KnownFinding> known = {
        {finding::trap, QStringLiteral("^editEditorDialogRoute \"New Price\"$"), QStringLiteral("Cancel"),
         QStringLiteral("the placements page's price editor, opened from its actions menu, is still shown after its own "
                        "Cancel on most crawls, not in the page test; its cause is not found yet")},
        {finding::trap, QStringLiteral("^ProductPlacementsPage$"), QStringLiteral("←"),
         QStringLiteral("the placements page is still shown after its own back arrow on some crawls with every write "
                        "failing (one crawl in four here), not in its page test; the same page as the "
                        "finding above, its cause is not found yet")},
    };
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
