#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "zizid/protobuf/enums.pb.h"

namespace olp {

// Enums shared by several view models and pages. Each toString gives the enum's name, "."
// and the value's name ("PosType.vending"); the declaration order is the index that the
// pages' labels and colours switch on.

// The type of a point of sale as the pages know it.
enum class PosType { delivery, food, micromarket, nonRevenue, vending };

// The kind of a stock-keeping location.
enum class LocationType { pointOfSale, warehouse, truck };

// The kind of work of a visit.
enum class UIVisitType { service, collect, pogVerify };

// The kind of work of a scheduled visit of the calendar.
enum class UITypeOfWork { none, service, collect, pogVerify };

// The kind of a visit's media item.
enum class MediaType { photo, video };

// The roles a user can hold; the wire text of each is its name ("ai_operator").
enum class UserRoles { superadmin, driver, service, warehouse, admin, autodrive, manager, messages, ai_operator, sales, truck };

// The stock level a point of sale's product view is narrowed to; all is no narrowing.
enum class LevelType { above, below, all };

QString toString(PosType v);
QString toString(LocationType v);
QString toString(UIVisitType v);
QString toString(UITypeOfWork v);
QString toString(MediaType v);
QString toString(UserRoles v);
QString toString(LevelType v);

// The part after "." of toString: the value's own name ("nonRevenue", "ai_operator").
QString valueName(PosType v);
QString valueName(LocationType v);
QString valueName(UIVisitType v);
QString valueName(UITypeOfWork v);
QString valueName(MediaType v);
QString valueName(UserRoles v);
QString valueName(LevelType v);

// The label of a level: "Above", "Below", and "" for all.
QString levelLabel(LevelType v);

// Every value in declaration order.
const std::vector<PosType>& allPosTypes();
const std::vector<UserRoles>& allUserRoles();

// The index of a value (its position in declaration order).
template <class E>
constexpr int enumIndex(E v)
{
    return static_cast<int>(v);
}

// Conversions of the point-of-sale type to and from the message enum, and its colour.
class UIPosType {
public:
    // DELIVERY, FOOD, MICROMARKET, NONREVENUE, VENDING convert; NO_POS, any other value
    // and an absent argument give none.
    static std::optional<PosType> posTypeFromProto(std::optional<enums::PosType> posType);
    // The message value; an absent type is written as NO_POS.
    static enums::PosType posTypeToProto(std::optional<PosType> posType);
    // The colour of a type in lists, cards and labels, as 0xAARRGGBB: delivery 0xFFA1887F,
    // food 0xFF607D8B, micromarket 0xFF3F51B5, nonRevenue 0xFF03A9F4, vending 0xFF00BCD4;
    // none for an absent type.
    static std::optional<quint32> posTypeToUiColor(std::optional<PosType> posType);
};

// NO_LOCATION (or nothing) reads as none; none leaves the message field unset (none here).
std::optional<LocationType> locationTypeFromProto(std::optional<enums::LocationType> type);
std::optional<enums::LocationType> locationTypeToProto(std::optional<LocationType> type);

// From a visit's type-of-work text, lower-cased: "service", "collect", "pog_verify"; any
// other text (the empty one too) gives service.
UIVisitType visitTypeFromText(const QString& typeOfWork);
// The same texts for the calendar; any other text gives none.
UITypeOfWork typeOfWorkFromText(const QString& typeOfWork);

// Conversions of roles from their wire texts.
class UserRole {
public:
    // The role whose wire text equals the text exactly (case-sensitive); none otherwise.
    static std::optional<UserRoles> getRoleFromString(const QString& text);
    // The roles of the texts in their order; texts that name no role are left out, a
    // repeated text gives its role again.
    static std::vector<UserRoles> getRolesFromList(const QStringList& texts);
    // The wire text of a role ("superadmin", "ai_operator").
    static QString toWire(UserRoles role);
};

} // namespace olp
