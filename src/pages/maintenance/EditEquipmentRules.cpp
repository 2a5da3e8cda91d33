/*
 * Turns an equipment piece into display text, for single form fields, for prices and for the
 * ordered rows of the confirmation step; these are plain functions without state.
 */
#include "pages/maintenance/EditEquipmentRules.h"

namespace olp {

QString equipmentFieldText(const UIEquipment& piece, EquipmentBloc::TextField field)
{
    using Field = EquipmentBloc::TextField;
    switch (field) {
    case Field::code:
        // The code is optional in the piece; a missing one shows as an empty field.
        return piece.code.value_or(QString());
    case Field::description:
        return piece.description;
    case Field::keyCode:
        return piece.keyCode;
    case Field::make:
        return piece.make;
    case Field::model:
        return piece.model;
    case Field::manufacturer:
        return piece.manufacturer;
    case Field::serialNumber:
        return piece.serialNumber;
    case Field::purchaseDateNote:
        return piece.purchaseDateNote;
    case Field::propertyTaxNumber:
        return piece.propertyTaxNumber;
    case Field::assetNumber:
        return piece.assetNumber;
    }
    // Reached only by a value outside the cases above, which gives an empty text.
    return {};
}

QString equipmentCentsText(int cents)
{
    // Dividing by 100.0 keeps the cents: 5 gives "0.05", where an integer division would give
    // "0.00".
    return QString::number(cents / 100.0, 'f', 2);
}

std::vector<std::pair<QString, QString>> equipmentConfirmationRows(const UIEquipment& piece, const QString& locationText)
{
    std::vector<std::pair<QString, QString>> rows;
    // Without a location the row is dropped and locationText is ignored.
    if (piece.location)
        rows.emplace_back(QStringLiteral("Location"), locationText);
    rows.emplace_back(QStringLiteral("Description"), piece.description);
    // A code that is set but empty still gets its row, unlike a date note of spaces, which is
    // dropped below.
    if (piece.code)
        rows.emplace_back(QStringLiteral("VEQ Code"), *piece.code);
    rows.emplace_back(QStringLiteral("Key Code"), piece.keyCode);
    rows.emplace_back(QStringLiteral("Make"), piece.make);
    rows.emplace_back(QStringLiteral("Model"), piece.model);
    rows.emplace_back(QStringLiteral("Manufacturer"), piece.manufacturer);
    rows.emplace_back(QStringLiteral("Purchase Price"), equipmentCentsText(piece.costPaid));
    if (!piece.purchaseDateNote.trimmed().isEmpty())
        rows.emplace_back(QStringLiteral("Purchase Date"), piece.purchaseDateNote);
    rows.emplace_back(QStringLiteral("Property Tax Number"), piece.propertyTaxNumber);
    rows.emplace_back(QStringLiteral("Asset Number"), piece.assetNumber);
    // The row is kept without tags, with an empty value.
    rows.emplace_back(QStringLiteral("Tags"), piece.tags.join(QStringLiteral(", ")));
    return rows;
}

} // namespace olp
