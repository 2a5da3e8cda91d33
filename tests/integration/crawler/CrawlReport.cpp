#include "integration/crawler/CrawlReport.h"

#include "integration/crawler/KnownFindings.h"

namespace olp::test::crawl {

void CrawlReport::add(const Finding& f)
{
    for (const Finding& seen : findings_ + known_)
        if (seen.kind == f.kind && seen.where == f.where && seen.detail == f.detail)
            return;
    if (knownReasonFor(f))
        known_.append(f);
    else
        findings_.append(f);
}

namespace {

QString crawlCountLines(const QString& heading, const std::map<QString, int>& counts)
{
    int total = 0;
    for (const auto& [name, n] : counts)
        total += n;
    QString out = QStringLiteral("%1: %2 kinds, %3 visits\n").arg(heading).arg(counts.size()).arg(total);
    for (const auto& [name, n] : counts)
        out += QStringLiteral("  %1 ×%2\n").arg(name).arg(n);
    return out;
}

} // namespace

QString CrawlReport::summary() const
{
    QString out;
    out += crawlCountLines(QStringLiteral("pages"), pages_);
    out += crawlCountLines(QStringLiteral("dialogs and pushed pages"), dialogs_);
    out += crawlCountLines(QStringLiteral("alerts and windows"), windows_);
    out += crawlCountLines(QStringLiteral("actions menus"), menus_);
    out += QStringLiteral("presses %1, fields typed into %2, left by own control %3, by Escape %4, asked %5, saved %6, "
                          "failed saves checked %7, window closed in place %8, fields whose label was clicked %9, kept editing after a question %10\n")
               .arg(presses).arg(typed).arg(leftByOwnControl).arg(leftByEscape).arg(asked).arg(saved).arg(failedSaves)
               .arg(closedInPlace).arg(labelsClicked).arg(keptEditing);
    if (!skipped_.isEmpty())
        out += QStringLiteral("left out (they leave the app): %1\n").arg(skipped_.join(QStringLiteral(", ")));
    for (const Finding& f : known_)
        out += QStringLiteral("known: %1 [%2]\n").arg(f.text(), knownReasonFor(f).value_or(QString()));
    for (const Finding& f : findings_)
        out += QStringLiteral("FOUND: %1\n").arg(f.text());
    return out;
}

} // namespace olp::test::crawl
