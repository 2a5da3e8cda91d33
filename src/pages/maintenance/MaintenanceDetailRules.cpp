/*
 * Turns one maintenance entry into plain values for a page title and an equipment panel. The
 * entry's own piece of equipment takes precedence, and the service call's details are read where
 * there is no piece. The point of sale is settled first, because the picture and a piece's
 * "Location" cell are taken from it. Both cell lines pass through the same filter for blank values
 * last, and nothing here keeps state between calls.
 */
#include "pages/maintenance/MaintenanceDetailRules.h"

#include "models/ProtoStrings.h"
#include "models/UIEquipment.h"
#include "pages/maintenance/EditEquipmentRules.h"
#include "pages/maintenance/MaintenanceRules.h"

namespace olp::maintenancerules {

namespace {

// Blank is judged after trimming, so {"Key Code", "  "} is dropped while {"Purchase Price", ""}
// stays. The kept cells hold their order.
std::vector<std::pair<QString, QString>> shownPanelCells(std::vector<std::pair<QString, QString>> cells)
{
    std::vector<std::pair<QString, QString>> out;
    for (auto& cell : cells)
        if (!cell.second.trimmed().isEmpty() || cell.first == QStringLiteral("Purchase Price"))
            out.push_back(std::move(cell));
    return out;
}

} // namespace

QString maintenanceDetailTitle(const UIMaintenance* entry)
{
    if (entry && entry->equipment && entry->equipment->code)
        return QStringLiteral("Equipment ") + *entry->equipment->code;
    return QStringLiteral("Maintenance Details");
}

EquipmentPanelFacts equipmentPanelFacts(const UIMaintenance& entry)
{
    EquipmentPanelFacts facts;
    const auto& call = entry.serviceCall;
    const auto& piece = entry.equipment;
    // The id check matters because an unset protobuf number reads as 0. A piece whose location has
    // no such point of sale leaves pos empty, even when the call carries one.
    if (piece && piece->location && piece->location->has_point_of_sale() && piece->location->point_of_sale().id() > 0)
        facts.pos = piece->location->point_of_sale();
    else if (!piece && call && call->pos)
        facts.pos = *call->pos;
    const QString reference = facts.pos ? qs(facts.pos->reference_image_url()) : QString();
    if (reference.isEmpty())
        facts.noPhotoText = piece ? QStringLiteral("No Photo") : QStringLiteral("No photo");
    else
        facts.photoAddress = piece ? sizedImageAddress(reference, QStringLiteral("medium")) : reference;

    const bool callMachine = call && call->equipment;
    // A piece decides these values alone: one with an empty make does not borrow the make of the
    // call's machine.
    const QString make = piece ? piece->make : callMachine ? qs(call->equipment->make()) : QString();
    const QString model = piece ? piece->model : callMachine ? qs(call->equipment->model()) : QString();
    facts.heading = make.isEmpty() ? model : make + QLatin1Char(' ') + model;
    facts.code = piece ? piece->code.value_or(QString()) : callMachine ? qs(call->equipment->code()) : QString();
    facts.equipmentId = piece ? piece->id : callMachine ? std::optional<int>(call->equipment->id()) : std::nullopt;

    std::vector<std::pair<QString, QString>> first;
    std::vector<std::pair<QString, QString>> second;
    // An entry with neither a piece nor a call leaves both lines empty.
    if (piece) {
        if (facts.pos)
            first.emplace_back(QStringLiteral("Location"), qs(facts.pos->title()));
        if (piece->location)
            first.emplace_back(QStringLiteral("Address"), qs(piece->location->position().address()));
        second = {{QStringLiteral("Key Code"), piece->keyCode},
                  {QStringLiteral("Manufacturer"), piece->manufacturer},
                  {QStringLiteral("Purchase Price"), equipmentCentsText(piece->costPaid)},
                  {QStringLiteral("Purchase Date"), piece->purchaseDateNote},
                  {QStringLiteral("Property Tax Number"), piece->propertyTaxNumber}};
    } else if (call) {
        first = {{QStringLiteral("Customer"), call->customerTitle},
                 {QStringLiteral("Location"), call->locationTitle},
                 {QStringLiteral("Address"), call->address}};
        if (call->equipment)
            second.emplace_back(QStringLiteral("Key Code"), qs(call->equipment->key_code()));
    }
    facts.firstLine = shownPanelCells(std::move(first));
    facts.secondLine = shownPanelCells(std::move(second));
    return facts;
}

} // namespace olp::maintenancerules
