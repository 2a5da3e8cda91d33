/*
 * Maps the enums of the models to texts, protobuf values and colours, and back where a reverse is
 * needed. The valueName overloads are the base: toString puts the type name before their result,
 * and user roles use them both for sending and for recognising a text. The protobuf mappings turn
 * values without a counterpart into an absent one. Visit and work types are read from texts of
 * their own, which differ from the valueName spelling. Apart from two constant lists built on
 * first use, nothing here keeps state.
 */
#include "models/UIEnums.h"

namespace olp {

// The switch has no default, so a compiler can warn when a new enumerator lacks a case. A number
// outside the enum, forced in by a cast, falls through to an empty text. The other overloads work
// alike.
QString valueName(PosType v)
{
    switch (v) {
    case PosType::delivery: return QStringLiteral("delivery");
    case PosType::food: return QStringLiteral("food");
    case PosType::micromarket: return QStringLiteral("micromarket");
    case PosType::nonRevenue: return QStringLiteral("nonRevenue");
    case PosType::vending: return QStringLiteral("vending");
    }
    return {};
}

QString valueName(LocationType v)
{
    switch (v) {
    case LocationType::pointOfSale: return QStringLiteral("pointOfSale");
    case LocationType::warehouse: return QStringLiteral("warehouse");
    case LocationType::truck: return QStringLiteral("truck");
    }
    return {};
}

QString valueName(UIVisitType v)
{
    switch (v) {
    case UIVisitType::service: return QStringLiteral("service");
    case UIVisitType::collect: return QStringLiteral("collect");
    case UIVisitType::pogVerify: return QStringLiteral("pogVerify");
    }
    return {};
}

QString valueName(UITypeOfWork v)
{
    switch (v) {
    case UITypeOfWork::none: return QStringLiteral("none");
    case UITypeOfWork::service: return QStringLiteral("service");
    case UITypeOfWork::collect: return QStringLiteral("collect");
    case UITypeOfWork::pogVerify: return QStringLiteral("pogVerify");
    }
    return {};
}

QString valueName(MediaType v)
{
    switch (v) {
    case MediaType::photo: return QStringLiteral("photo");
    case MediaType::video: return QStringLiteral("video");
    }
    return {};
}

// These spellings are more than display text: toWire sends them and getRoleFromString compares
// against them. Renaming one changes what is sent and which role texts are understood.
QString valueName(UserRoles v)
{
    switch (v) {
    case UserRoles::superadmin: return QStringLiteral("superadmin");
    case UserRoles::driver: return QStringLiteral("driver");
    case UserRoles::service: return QStringLiteral("service");
    case UserRoles::warehouse: return QStringLiteral("warehouse");
    case UserRoles::admin: return QStringLiteral("admin");
    case UserRoles::autodrive: return QStringLiteral("autodrive");
    case UserRoles::manager: return QStringLiteral("manager");
    case UserRoles::messages: return QStringLiteral("messages");
    case UserRoles::ai_operator: return QStringLiteral("ai_operator");
    case UserRoles::sales: return QStringLiteral("sales");
    case UserRoles::truck: return QStringLiteral("truck");
    }
    return {};
}

QString valueName(LevelType v)
{
    switch (v) {
    case LevelType::above: return QStringLiteral("above");
    case LevelType::below: return QStringLiteral("below");
    case LevelType::all: return QStringLiteral("all");
    }
    return {};
}

QString levelLabel(LevelType v)
{
    switch (v) {
    case LevelType::above: return QStringLiteral("Above");
    case LevelType::below: return QStringLiteral("Below");
    // "all" sets no limit to name, so it shares the empty text after the switch.
    case LevelType::all: break;
    }
    return QString();
}

QString toString(PosType v) { return QStringLiteral("PosType.") + valueName(v); }
QString toString(LocationType v) { return QStringLiteral("LocationType.") + valueName(v); }
QString toString(UIVisitType v) { return QStringLiteral("UIVisitType.") + valueName(v); }
QString toString(UITypeOfWork v) { return QStringLiteral("UITypeOfWork.") + valueName(v); }
QString toString(MediaType v) { return QStringLiteral("MediaType.") + valueName(v); }
QString toString(UserRoles v) { return QStringLiteral("UserRoles.") + valueName(v); }
QString toString(LevelType v) { return QStringLiteral("LevelType.") + valueName(v); }

const std::vector<PosType>& allPosTypes()
{
    // Built once on the first call and kept until the program ends, so callers may hold the
    // reference. Nothing ties the list to the enum: a new type must be added by hand.
    static const std::vector<PosType> all{PosType::delivery, PosType::food, PosType::micromarket, PosType::nonRevenue,
                                          PosType::vending};
    return all;
}

const std::vector<UserRoles>& allUserRoles()
{
    // getRoleFromString searches this list, so a role left out here is never recognised in a text,
    // even if valueName knows it.
    static const std::vector<UserRoles> all{UserRoles::superadmin, UserRoles::driver,   UserRoles::service,
                                            UserRoles::warehouse,  UserRoles::admin,    UserRoles::autodrive,
                                            UserRoles::manager,    UserRoles::messages, UserRoles::ai_operator,
                                            UserRoles::sales,      UserRoles::truck};
    return all;
}

std::optional<PosType> UIPosType::posTypeFromProto(std::optional<enums::PosType> posType)
{
    if (!posType)
        return std::nullopt;
    switch (*posType) {
    case enums::DELIVERY: return PosType::delivery;
    case enums::FOOD: return PosType::food;
    case enums::MICROMARKET: return PosType::micromarket;
    case enums::NONREVENUE: return PosType::nonRevenue;
    case enums::VENDING: return PosType::vending;
    // NO_POS ends here as well, as does any other value without a case. With posTypeToProto this
    // closes the circle: an absent type is sent as NO_POS and read back as absent.
    default: return std::nullopt;
    }
}

enums::PosType UIPosType::posTypeToProto(std::optional<PosType> posType)
{
    if (!posType)
        return enums::NO_POS;
    switch (*posType) {
    case PosType::delivery: return enums::DELIVERY;
    case PosType::food: return enums::FOOD;
    case PosType::micromarket: return enums::MICROMARKET;
    case PosType::nonRevenue: return enums::NONREVENUE;
    case PosType::vending: return enums::VENDING;
    }
    return enums::NO_POS;
}

// The colours are 0xAARRGGBB with full opacity in the top byte: 0xFFA1887F is red A1, green 88,
// blue 7F. Without a type there is no colour, and the caller has to choose one.
std::optional<quint32> UIPosType::posTypeToUiColor(std::optional<PosType> posType)
{
    if (!posType)
        return std::nullopt;
    switch (*posType) {
    case PosType::delivery: return 0xFFA1887Fu;    // brown 300
    case PosType::food: return 0xFF607D8Bu;        // blue grey
    case PosType::micromarket: return 0xFF3F51B5u; // indigo
    case PosType::nonRevenue: return 0xFF03A9F4u;  // light blue
    case PosType::vending: return 0xFF00BCD4u;     // cyan
    }
    return std::nullopt;
}

std::optional<LocationType> locationTypeFromProto(std::optional<enums::LocationType> type)
{
    if (!type)
        return std::nullopt;
    switch (*type) {
    case enums::POINTOFSALE: return LocationType::pointOfSale;
    case enums::WAREHOUSE: return LocationType::warehouse;
    case enums::TRUCK: return LocationType::truck;
    default: return std::nullopt;
    }
}

// Unlike posTypeToProto, an absent type stays absent instead of becoming a "none" value, so the
// caller must decide what to do with the message field.
std::optional<enums::LocationType> locationTypeToProto(std::optional<LocationType> type)
{
    if (!type)
        return std::nullopt;
    switch (*type) {
    case LocationType::pointOfSale: return enums::POINTOFSALE;
    case LocationType::warehouse: return enums::WAREHOUSE;
    case LocationType::truck: return enums::TRUCK;
    }
    return std::nullopt;
}

// An empty or unknown text counts as a service visit, whereas typeOfWorkFromText gives none for
// it. Use that one where an unknown text must stay distinguishable from "service".
UIVisitType visitTypeFromText(const QString& typeOfWork)
{
    const QString t = typeOfWork.toLower();
    if (t == QLatin1String("collect"))
        return UIVisitType::collect;
    if (t == QLatin1String("pog_verify"))
        return UIVisitType::pogVerify;
    return UIVisitType::service;
}

UITypeOfWork typeOfWorkFromText(const QString& typeOfWork)
{
    const QString t = typeOfWork.toLower();
    if (t == QLatin1String("service"))
        return UITypeOfWork::service;
    if (t == QLatin1String("collect"))
        return UITypeOfWork::collect;
    // The text has an underscore, unlike the name from valueName: "POG_VERIFY" matches after
    // lowering, but "pogVerify" becomes "pogverify" and ends as none.
    if (t == QLatin1String("pog_verify"))
        return UITypeOfWork::pogVerify;
    return UITypeOfWork::none;
}

std::optional<UserRoles> UserRole::getRoleFromString(const QString& text)
{
    // The comparison is exact, including case, so "driver" is found and "Driver" is not.
    for (UserRoles r : allUserRoles())
        if (valueName(r) == text)
            return r;
    return std::nullopt;
}

std::vector<UserRoles> UserRole::getRolesFromList(const QStringList& texts)
{
    std::vector<UserRoles> out;
    // Unknown texts are skipped without notice, while order and duplicates are kept: "driver",
    // "x", "driver" gives driver twice. The result can therefore be shorter than the input, or
    // empty.
    for (const QString& t : texts)
        if (auto r = getRoleFromString(t))
            out.push_back(*r);
    return out;
}

// The reverse of getRoleFromString: each role in allUserRoles() comes back unchanged from a round
// trip through its text.
QString UserRole::toWire(UserRoles role)
{
    return valueName(role);
}

} // namespace olp
