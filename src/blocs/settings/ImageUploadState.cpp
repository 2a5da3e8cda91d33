/*
 * Holds a product image and an account image while they are edited, checks them and hands them to
 * the backend for upload. Each edit takes the current value, changes one member, publishes the
 * result and clears the errors shown for that image. Validation publishes new errors, and the page
 * is expected to run it before an upload, because the uploads themselves look only at the file.
 * Both uploads first turn the chosen file into one that can go as JPEG.
 */
#include "blocs/settings/ImageUploadState.h"

#include "blocs/settings/JpegFiles.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

QString imageErrorText(ImageErrors error)
{
    return error == ImageErrors::emptyImage ? u"ImageErrors.emptyImage"_s : u"ImageErrors.title_is_empty"_s;
}

// Only the product image has a value from the start. The account image has none until it is reset
// or given a file, and until then its upload gives false.
ImageUploadState::ImageUploadState(ImageUploadBackend backend) : backend_(std::move(backend))
{
    productImage_.add(UIProductImage());
}

// All problems are reported together, the file first: no file and an empty name give emptyImage,
// then titleIsEmpty.
std::vector<ImageErrors> ImageUploadState::imageChecks(const std::optional<QString>& file, const std::optional<QString>& name)
{
    std::vector<ImageErrors> out;
    if (!file || file->isEmpty())
        out.push_back(ImageErrors::emptyImage);
    if (!name || name->isEmpty())
        out.push_back(ImageErrors::titleIsEmpty);
    return out;
}

void ImageUploadState::resetProductImage()
{
    productImage_.add(UIProductImage());
    productImageErrors_.add({});
}

void ImageUploadState::resetAccountImage()
{
    accountImage_.add(UIAccountImage::newUpload());
    accountImageErrors_.add({});
}

void ImageUploadState::changeImageTitle(const QString& title)
{
    UIProductImage image = productImage_.valueOr(UIProductImage());
    image.title = title;
    productImage_.add(image);
    productImageErrors_.add({});
}

void ImageUploadState::changeProductImageFile(const QString& file)
{
    UIProductImage image = productImage_.valueOr(UIProductImage());
    image.file = file;
    productImage_.add(image);
    productImageErrors_.add({});
}

void ImageUploadState::changeAccountImageFile(const QString& file)
{
    UIAccountImage image = accountImage_.valueOr(UIAccountImage::newUpload());
    image.file = file;
    accountImage_.add(image);
    accountImageErrors_.add({});
}

bool ImageUploadState::validateImageData()
{
    // Without a value both members count as missing, so both errors are published. On success the
    // error stream is not written.
    const auto image = productImage_.valueOrNull();
    const auto errors = imageChecks(image ? image->file : std::nullopt, image ? image->title : std::nullopt);
    if (errors.empty())
        return true;
    productImageErrors_.add(errors);
    return false;
}

bool ImageUploadState::validateAccountImageData()
{
    const auto image = accountImage_.valueOrNull();
    const auto errors = imageChecks(image ? image->file : std::nullopt, image ? std::optional<QString>(image->name) : std::nullopt);
    if (errors.empty())
        return true;
    accountImageErrors_.add(errors);
    return false;
}

rx::Future<bool> ImageUploadState::uploadImageData()
{
    if (!backend_.uploadImage || !productImage_.hasValue())
        return rx::Future<bool>::ready(false);
    // A local copy: it gets the JPEG's path below, while the published image keeps the file the
    // user chose.
    UIProductImage image = productImage_.value();
    // The upload is declared as JPEG: a PNG or BMP goes as a JPEG copy.
    const auto jpeg = image.file ? jpegfiles::uploadableJpeg(*image.file) : std::nullopt;
    if (!jpeg) {
        consolePrint(u"Uploading image stream exception: the file is no image"_s);
        return rx::Future<bool>::ready(false);
    }
    image.file = jpeg;
    return backend_.uploadImage(image);
}

rx::Future<bool> ImageUploadState::uploadAccountImageData()
{
    if (!backend_.uploadAccountImage || !accountImage_.hasValue())
        return rx::Future<bool>::ready(false);
    UIAccountImage image = accountImage_.value();
    const auto jpeg = image.file ? jpegfiles::uploadableJpeg(*image.file) : std::nullopt;
    // No file and a file that gives no JPEG end alike: a console line and false, without calling
    // the backend.
    if (!jpeg) {
        consolePrint(u"Uploading image stream exception: the file is no image"_s);
        return rx::Future<bool>::ready(false);
    }
    image.file = jpeg;
    auto reload = backend_.getAccount;
    return backend_.uploadAccountImage(image).map([this, reload](bool ok) {
        if (ok)
            accountImage_.add(UIAccountImage::newUpload());
        // Runs after a result of false as well, unlike the reset above. Its future is not waited
        // for, so the upload's result is passed on at once.
        if (reload)
            reload();
        return ok;
    });
}

} // namespace olp
