#include "integration/crawler/KnownFindings.h"

#include <QRegularExpression>

#include "ui/ZizidAppBar.h"

namespace olp::test::crawl {

const QList<KnownFinding>& knownFindings()
{
    static const QList<KnownFinding> known = {
        // Being mended on other branches.
        {finding::trap, QStringLiteral("."), QStringLiteral("^stays open after Escape$"),
         QStringLiteral("Escape reaches only barrier dialogs today; the shared way back is being built (nav)")},
        {finding::unsafeToPress, QStringLiteral("."), QStringLiteral("actions menu"),
         QStringLiteral("the menu takes the bar's header icon and frees it on closing (nav)")},
        // Found by the crawler and reported to the lead, not yet mended.
        {finding::lostEdits, QStringLiteral("^ReportsPage$"), QStringLiteral("."),
         QStringLiteral("the query form's cross drops a typed report query without asking (reports)")},
        {finding::lostEdits, QStringLiteral("^ProductAddToMarketsPage$"), QStringLiteral("."),
         QStringLiteral("the back arrow drops a typed price without saving or asking (products)")},
        {finding::lostEdits, QStringLiteral("^EditTaxPage$"), QStringLiteral("."),
         QStringLiteral("the back arrow drops a typed tax without saving or asking (taxes)")},
        {finding::noWayBack, QStringLiteral("^EditTruckPage$"), QStringLiteral("."),
         QStringLiteral("the truck editor with its own header has Done and no way back (trucks)")},
        {finding::trap, QStringLiteral("^ProductPlacementsPage$"), QStringLiteral("\u2190"),
         QStringLiteral("its arrow pops its navigator instead of leaving itself and, on some roads in, does nothing (products)")},
        {finding::leftAlive, QStringLiteral("^QLabel \"No Data\"$"), QStringLiteral("."),
         QStringLiteral("an empty list's \"No Data\" label is made and never placed, so it outlives its page")},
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

bool knownUnsafeSecondMenuOpening(const ZizidAppBar* bar)
{
    // The menu moves the caller's header icon into its own header, which dies with it.
    return bar && bar->options().iconForMultipleActionsMenu != nullptr;
}

} // namespace olp::test::crawl
