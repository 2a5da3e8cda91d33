/*
 * Carries a failed call's status code, message and details as an exception, and renders them as a
 * code name or as one line of text. Code handed only a std::exception_ptr gets the typed error
 * back through from().
 */
#include "clients/GrpcError.h"

namespace olp {

// The base class is initialised first, so what() takes its UTF-8 copy of the message before the
// member moves the string away.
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
    // The code is the index into the table: 14 gives UNAVAILABLE and 16, the last,
    // UNAUTHENTICATED, while -1 or 17 falls through to UNKNOWN_CODE.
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
    // This form reaches users and some callers read the message back out of it (the words
    // between "message:" and "details:"), so it stays exactly like this.
    return QStringLiteral("gRPC Error (code: ") + QString::number(code_) + QStringLiteral(", codeName: ") + codeName() +
           QStringLiteral(", message: ") + message_ + QStringLiteral(", details: ") +
           (details_.isEmpty() ? QStringLiteral("[]") : details_) + QStringLiteral(", rawResponse: null, trailers: {})");
}

std::optional<GrpcError> GrpcError::from(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so it is answered first.
    if (!error)
        return std::nullopt;
    try {
        // An exception_ptr does not reveal its type; rethrowing and catching is the way to look
        // inside.
        std::rethrow_exception(error);
    } catch (const GrpcError& e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace olp
