#pragma once

#include <optional>

#include <QString>

namespace olp {

// The account image (logo) being uploaded from the settings.
struct UIAccountImage {
    // The image's name: a new random version-4 UUID text when an upload starts.
    QString name;
    // The local image file picked for upload; none until one is picked.
    std::optional<QString> file;

    // A new upload: a fresh UUID name and no file yet.
    static UIAccountImage newUpload();

    // The public address of the uploaded image: the image store's base address,
    // "static/", the name and ".jpeg" (a "/" is put after a base address without one).
    QString urlS3(const QString& imageStoreBaseUrl) const;
};

} // namespace olp
