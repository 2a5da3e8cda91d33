#pragma once

// The two images the settings pages prepare for upload: a product image with its title,
// and the account's image; their checks, and the uploads (as JPEG: a PNG or BMP goes as a
// JPEG copy).

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIAccountImage.h"
#include "models/UIProductImage.h"

namespace olp {

enum class ImageErrors { emptyImage, titleIsEmpty };
QString imageErrorText(ImageErrors error);

struct ImageUploadBackend {
    // Each true on success.
    std::function<rx::Future<bool>(const UIProductImage&)> uploadImage;
    std::function<rx::Future<bool>(const UIAccountImage&)> uploadAccountImage;
    // Loads the account again (after an account image upload).
    std::function<rx::Future<rx::Unit>()> getAccount;
};

class ImageUploadState {
public:
    explicit ImageUploadState(ImageUploadBackend backend);
    ImageUploadState(const ImageUploadState&) = delete;
    ImageUploadState& operator=(const ImageUploadState&) = delete;

    rx::ValueStream<UIProductImage> productImage() const { return productImage_; }
    rx::ValueStream<UIAccountImage> accountImage() const { return accountImage_; }
    rx::ValueStream<std::vector<ImageErrors>> productImageErrors() const { return productImageErrors_; }
    rx::ValueStream<std::vector<ImageErrors>> accountImageErrors() const { return accountImageErrors_; }

    // The image pages start afresh when they open.
    void resetProductImage();
    void resetAccountImage();
    void changeImageTitle(const QString& title);
    void changeProductImageFile(const QString& file);
    void changeAccountImageFile(const QString& file);
    bool validateImageData();
    bool validateAccountImageData();
    rx::Future<bool> uploadImageData();
    // On success the page returns to a new empty image; the account is loaded again.
    rx::Future<bool> uploadAccountImageData();

    static std::vector<ImageErrors> imageChecks(const std::optional<QString>& file, const std::optional<QString>& name);

private:
    ImageUploadBackend backend_;
    rx::BehaviorSubject<UIProductImage> productImage_;
    rx::BehaviorSubject<UIAccountImage> accountImage_;
    rx::BehaviorSubject<std::vector<ImageErrors>> productImageErrors_;
    rx::BehaviorSubject<std::vector<ImageErrors>> accountImageErrors_;
};

} // namespace olp
