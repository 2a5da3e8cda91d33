#pragma once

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
    // The full text form, for the log and the error dialog's details.
    QString toString() const;

    static QString codeName(int code);

private:
    int code_;
    QString message_;
    QString details_;
};

} // namespace olp
