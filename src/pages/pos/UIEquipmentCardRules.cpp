/*
 * Turns a piece of equipment into the texts and the photo address its card shows, without touching
 * widgets or keeping state. Optional parts of the location are checked before they are read.
 */
#include "pages/pos/UIEquipmentCardRules.h"

#include "models/ProtoStrings.h"

namespace olp {

namespace {

// Text made only of whitespace counts as blank, but the facts show the stored value untrimmed.
bool equipmentFactBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

QString equipmentCardTitle(const QString& make, const QString& model)
{
    // "AB" and "X1" give "AB X1"; an empty make gives "X1".
    return make.isEmpty() ? model : make + QStringLiteral(" ") + model;
}

std::vector<EquipmentCardFact> equipmentCardFacts(const UIEquipment& piece)
{
    std::vector<EquipmentCardFact> out;
    if (piece.location && piece.location->has_point_of_sale() && !equipmentFactBlank(qs(piece.location->point_of_sale().title())))
        out.push_back({QStringLiteral("Location"), qs(piece.location->point_of_sale().title())});
    if (piece.location && piece.location->has_position() && !equipmentFactBlank(qs(piece.location->position().address())))
        out.push_back({QStringLiteral("Address"), qs(piece.location->position().address())});
    if (!equipmentFactBlank(piece.keyCode))
        out.push_back({QStringLiteral("Key Code"), piece.keyCode});
    if (!equipmentFactBlank(piece.manufacturer))
        out.push_back({QStringLiteral("Manufacturer"), piece.manufacturer});
    // Dividing by 100.0 keeps the cents: 1999 becomes "19.99", and 5 becomes "0.05".
    out.push_back({QStringLiteral("Purchase Price"), QString::number(piece.costPaid / 100.0, 'f', 2)});
    if (!equipmentFactBlank(piece.propertyTaxNumber))
        out.push_back({QStringLiteral("Property Tax Number"), piece.propertyTaxNumber});
    return out;
}

QString equipmentCardPhotoUrl(const UIEquipment& piece)
{
    if (piece.location && piece.location->has_point_of_sale())
        return qs(piece.location->point_of_sale().reference_image_url());
    // The card reads an empty address as having no photo.
    return QString();
}

} // namespace olp
