#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/rx/Future.h"

// Pictures for the documents: downloads through the image loader of the backend client
// (https only, the deployment's certificates) and the product placeholder.

namespace olp {

// Where the writers download pictures from; tests put their own in.
class DocumentImageSource {
public:
    virtual ~DocumentImageSource() = default;
    // The picture's bytes; none when it cannot be had.
    virtual rx::Future<std::optional<QByteArray>> get(const QString& address) = 0;
};

// The source in use (the image loader unless one was set).
DocumentImageSource& documentImageSource();
// Replaces the source; null puts the image loader back.
void setDocumentImageSource(std::shared_ptr<DocumentImageSource> source);

// The bytes of the picture at the address; none when it cannot be had (not https, no
// connection, an answer other than success, no picture). Never fails.
rx::Future<std::optional<QByteArray>> getImage(const QString& address);

// The picture of the bytes; null when they are no picture.
std::shared_ptr<const QImage> decodeImage(const QByteArray& bytes);
// "assets/product_placeholder.png", decoded once and shared.
std::shared_ptr<const QImage> placeholderImage();

} // namespace olp
