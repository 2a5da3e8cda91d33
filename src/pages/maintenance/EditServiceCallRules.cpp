#include "pages/maintenance/EditServiceCallRules.h"

#include "models/ProtoStrings.h"
#include "models/UIPos.h"

namespace olp {

namespace {

std::vector<std::pair<QString, QString>> withoutBlankFacts(std::vector<std::pair<QString, QString>> facts)
{
    std::vector<std::pair<QString, QString>> out;
    for (auto& fact : facts)
        if (!fact.second.trimmed().isEmpty())
            out.push_back(std::move(fact));
    return out;
}

} // namespace

QString serviceCallErrorText(const std::optional<std::vector<EditServiceCallError>>& errors)
{
    if (!errors || errors->empty())
        return {};
    return errors->front() == EditServiceCallError::emptyDescription ? QStringLiteral("Describe the issue") : QStringLiteral("Pick a POS");
}

std::vector<std::pair<QString, QString>> serviceCallPosFacts(const UIPos& pos)
{
    return withoutBlankFacts({{QStringLiteral("Customer"), pos.customer ? qs(pos.customer->title()) : QString()},
                              {QStringLiteral("Location"), pos.customerLocation ? qs(pos.customerLocation->title()) : QString()},
                              {QStringLiteral("POS Code"), pos.code},
                              {QStringLiteral("POS Title"), pos.title},
                              {QStringLiteral("Route"), pos.routeTitle.value_or(QString())}});
}

std::vector<std::pair<QString, QString>> serviceCallEquipmentFacts(const locations::Equipment& equipment)
{
    return withoutBlankFacts({{QStringLiteral("Code"), qs(equipment.code())},
                              {QStringLiteral("Make"), qs(equipment.make())},
                              {QStringLiteral("Model"), qs(equipment.model())}});
}

} // namespace olp
