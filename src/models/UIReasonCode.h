#pragma once

#include <optional>

#include <QString>

#include "accounts.pb.h"
#include "models/UIEnums.h"

namespace olp {

// A reason code of the account settings: why stock was added to or removed from a
// location.
class UIReasonCode {
public:
    // Always 0: the record has no id.
    int id = 0;
    // The reason code's code.
    QString name;
    // "Add" or "Remove".
    QString kind = QStringLiteral("Remove");
    // The point-of-sale type the code applies to.
    std::optional<PosType> posType;
    // The kind of location the code applies to.
    std::optional<LocationType> locationType;

    UIReasonCode() = default;

    // NO_POS and NO_LOCATION read as absent.
    static UIReasonCode fromGrpc(const accounts::ReasonCode& reasonCode);
    // An absent type is sent as NO_POS; an absent location type is not sent.
    accounts::ReasonCode toGrpc() const;

    QString toString() const;
};

} // namespace olp
