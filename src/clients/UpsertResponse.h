#pragma once

#include <optional>

#include <QString>

namespace olp {

// The result of every write: success, the saved records where the call gives them, and the
// error text of a failure.
template <class T>
struct UpsertResponse {
    bool success = false;
    std::optional<T> data;
    std::optional<QString> error;

    static UpsertResponse ok(std::optional<T> data = std::nullopt) { return UpsertResponse{true, std::move(data), std::nullopt}; }
    static UpsertResponse failed(QString error) { return UpsertResponse{false, std::nullopt, std::move(error)}; }
};

// For writes whose result carries no records.
struct NoData {
    bool operator==(const NoData&) const = default;
};

} // namespace olp
