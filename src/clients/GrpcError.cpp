#include "clients/GrpcError.h"

namespace olp {

GrpcError::GrpcError(int code, QString message, QString details)
    : std::runtime_error(message.toStdString()), code_(code), message_(std::move(message)), details_(std::move(details))
{
}

QString GrpcError::codeName(int code)
{
    static const char* const names[] = {"OK", "CANCELLED", "UNKNOWN", "INVALID_ARGUMENT", "DEADLINE_EXCEEDED",
                                        "NOT_FOUND", "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED",
                                        "FAILED_PRECONDITION", "ABORTED", "OUT_OF_RANGE", "UNIMPLEMENTED",
                                        "INTERNAL", "UNAVAILABLE", "DATA_LOSS", "UNAUTHENTICATED"};
    if (code >= 0 && code < static_cast<int>(std::size(names)))
        return QString::fromLatin1(names[code]);
    return QStringLiteral("UNKNOWN_CODE");
}

QString GrpcError::codeName() const
{
    return codeName(code_);
}

QString GrpcError::toString() const
{
    QString text = QStringLiteral("gRPC Error (code: %1, codeName: %2, message: %3").arg(code_).arg(codeName(), message_);
    if (!details_.isEmpty())
        text += QStringLiteral(", details: ") + details_;
    return text + QLatin1Char(')');
}

} // namespace olp
