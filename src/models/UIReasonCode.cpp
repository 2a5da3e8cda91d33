/*
 * Converts a reason code between its wire message and the model, field by field, with the shared
 * enum helpers translating both types; id takes no part in either direction.
 */
#include "models/UIReasonCode.h"

#include "models/ModelText.h"
#include "models/ProtoStrings.h"

namespace olp {

UIReasonCode UIReasonCode::fromGrpc(const accounts::ReasonCode& reasonCode)
{
    UIReasonCode out;
    out.name = qs(reasonCode.code());
    out.kind = qs(reasonCode.kind());
    out.posType = UIPosType::posTypeFromProto(reasonCode.pos_type());
    out.locationType = locationTypeFromProto(reasonCode.location_type());
    return out;
}

accounts::ReasonCode UIReasonCode::toGrpc() const
{
    accounts::ReasonCode out;
    out.set_code(ss(name));
    out.set_kind(ss(kind));
    out.set_pos_type(UIPosType::posTypeToProto(posType));
    // The location type is set only when the helper yields a value, so otherwise the field keeps
    // its protobuf default.
    if (const auto type = locationTypeToProto(locationType))
        out.set_location_type(*type);
    return out;
}

QString UIReasonCode::toString() const
{
    return ModelText(QStringLiteral("UIReasonCode"))
        .add("id", id)
        .add("name", name)
        .add("kind", kind)
        .add("posType", posType)
        .add("locationType", locationType)
        .str();
}

} // namespace olp
