/*
 * Fetches picture bytes for the documents through a replaceable source and decodes them into
 * shared, read-only images. A request goes to one process-wide source, which is created on first
 * use as a wrapper of the image loader.
 */
#include "documents/DocumentImages.h"

#include "clients/ImageLoader.h"

namespace olp {

namespace documentimages {

class LoaderSource : public DocumentImageSource {
public:
    rx::Future<std::optional<QByteArray>> get(const QString& address) override
    {
        return imageLoader().load(address).map([](const LoadedImage& image) -> std::optional<QByteArray> {
            // The loader's placeholder counts as no picture here, so the caller gets an empty
            // result and decides itself what to print.
            if (image.isPlaceholder || image.bytes.isEmpty())
                return std::nullopt;
            return image.bytes;
        });
    }
};

std::shared_ptr<DocumentImageSource>& current()
{
    static std::shared_ptr<DocumentImageSource> source;
    return source;
}

} // namespace documentimages

DocumentImageSource& documentImageSource()
{
    // The slot is filled on demand. The returned reference must not be kept across a change of
    // source, since the slot owns the object.
    auto& s = documentimages::current();
    if (!s)
        s = std::make_shared<documentimages::LoaderSource>();
    return *s;
}

void setDocumentImageSource(std::shared_ptr<DocumentImageSource> source)
{
    documentimages::current() = std::move(source);
}

rx::Future<std::optional<QByteArray>> getImage(const QString& address)
{
    return documentImageSource().get(address);
}

std::shared_ptr<const QImage> decodeImage(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return nullptr;
    return std::make_shared<const QImage>(std::move(image));
}

std::shared_ptr<const QImage> placeholderImage()
{
    static const std::shared_ptr<const QImage> placeholder = decodeImage(ImageLoader::placeholderBytes());
    return placeholder;
}

} // namespace olp
