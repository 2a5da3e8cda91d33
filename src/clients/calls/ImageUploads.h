#pragma once

#include <QString>
#include <QUrl>

#include "clients/calls/CallFamily.h"
#include "core/OrderedMap.h"

namespace olp {

struct UIAccountImage;
class UIProductImage;

// JPEG uploads over HTTPS to the backend's upload endpoints, and the assignment of a
// catalogue image to a product.
class ImageUploads {
public:
    // Adds the picture to the catalogue of product images under its title; on success the
    // image list is reloaded (not waited for). True only for status 200 or 204.
    rx::Future<bool> uploadImage(const UIProductImage& image);
    // Uploads the account's logo under the image's name, then stores the logo's public
    // address in the cached account and saves the account; true when both succeeded.
    rx::Future<bool> uploadAccountImage(const UIAccountImage& image);
    // Links a catalogue image to a product: `ids` holds "product_id" and "image_id".
    rx::Future<UpsertResponse<NoData>> assignImageForProduct(const OrderedMap<QString, int>& ids);

    // The upload address: the upload base address, the path and "?" + key + "=" + the value
    // encoded as a URL query value.
    static QUrl uploadUrl(const QString& path, const QString& key, const QString& value);
    // Whether an upload answer's status counts as success (200 and 204 only).
    static bool isUploadSuccess(int status) { return status == 200 || status == 204; }
};

} // namespace olp
