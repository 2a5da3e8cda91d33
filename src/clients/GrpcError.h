#pragma once

#include <exception>
#include <optional>
#include <stdexcept>

#include <QString>

namespace olp {

// A failed gRPC call: its status code and message, as the caller sees them.
class GrpcError : public std::runtime_error {
public:
    GrpcError(int code, QString message, QString details = {});

    int code() const { return code_; }
    // The status code's name ("UNAVAILABLE").
    QString codeName() const;
    // The status message, the part users are shown.
    const QString& message() const { return message_; }
    const QString& details() const { return details_; }
    // The full text form: "gRPC Error (code: 14, codeName: UNAVAILABLE, message: ..., details: [], ...)".
    QString toString() const;

    static QString codeName(int code);
    // The gRPC error an error event carries, if it is one.
    static std::optional<GrpcError> from(const std::exception_ptr& error);

private:
    int code_;
    QString message_;
    QString details_;
};

} // namespace olp
