#pragma once

#include <optional>

#include <QString>

namespace olp {

// An image the user is about to add to the account's catalogue of product images: the
// title typed by the user and the JPEG file picked for it. Both are absent until the
// settings page sets them.
class UIProductImage {
public:
    std::optional<QString> title;
    // Path of the local JPEG file.
    std::optional<QString> file;

    UIProductImage() = default;
};

} // namespace olp
