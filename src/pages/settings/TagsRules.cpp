/*
 * Maps a settings model's name to its page title, to the kind of save and to the wording of the
 * removal question. The functions keep no state and match names exactly, case included, so an
 * unknown name is not rejected but takes the fallback.
 */
#include "pages/settings/TagsRules.h"

namespace olp {

QString tagsPageTitle(const QString& model)
{
    if (model == QLatin1String("Product families"))
        return QStringLiteral("Product Families Tags");
    if (model == QLatin1String("Points of sale"))
        return QStringLiteral("Points of Sale Tags");
    if (model == QLatin1String("Customers"))
        return QStringLiteral("Customers Tags");
    if (model == QLatin1String("Routes"))
        return QStringLiteral("Routes Tags");
    return QStringLiteral("Products Tags");
}

TagsSave tagsSaveFor(const QString& model)
{
    if (model == QLatin1String("Customers"))
        return TagsSave::customers;
    if (model == QLatin1String("Points of sale"))
        return TagsSave::pointsOfSale;
    return TagsSave::account;
}

QString tagsRemovalQuestion(const QString& model, const QStringList& lost)
{
    const QString records = model == QLatin1String("Customers") ? QStringLiteral("customers") : QStringLiteral("points of sale");
    // An empty list still gives the question, which then ends at its line break.
    return QStringLiteral("Saving removes these tags from the ") + records + QStringLiteral(" that use them:\n") + lost.join(QStringLiteral("\n"));
}

} // namespace olp
