// The images the settings pages upload: the checks of each image, the JPEG copy that is
// uploaded, and the account image page starting afresh after an upload.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "blocs/settings/ImageUploadState.h"
#include "blocs/settings/JpegFiles.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Drives ImageUploadState through recording callbacks, so a test can see which images reach the
// backend and in what form. Both upload callbacks store the image they are given and return a
// ready future holding answer, so a test can read value() straight after the call. The account
// callback only counts its calls in reloads. The tests work on real files in a temporary
// directory, because an upload depends on what a file holds and not just on its name.
struct ImageUploadStateTest : ::testing::Test {
    QTemporaryDir dir;
    std::vector<UIProductImage> productUploads;
    std::vector<UIAccountImage> accountUploads;
    bool answer = true;
    int reloads = 0;
    // Declared last, so everything the callbacks write to is constructed before images and
    // destroyed after it.
    ImageUploadState images{backend()};

    ImageUploadBackend backend()
    {
        ImageUploadBackend b;
        // answer is read when the upload runs, not when the backend is built, so a test can switch
        // it between two uploads.
        b.uploadImage = [this](const UIProductImage& image) {
            productUploads.push_back(image);
            return rx::Future<bool>::ready(answer);
        };
        b.uploadAccountImage = [this](const UIAccountImage& image) {
            accountUploads.push_back(image);
            return rx::Future<bool>::ready(answer);
        };
        b.getAccount = [this]() {
            ++reloads;
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        return b;
    }

    QString picture(const char* name, const char* format)
    {
        // format decides how the picture is encoded; the extension in name plays no part, so the
        // two have to be given to match.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(QString::fromUtf8(name));
        image.save(path, format);
        return path;
    }
};

} // namespace

TEST_F(ImageUploadStateTest, AProductImageNeedsAFileAndATitle)
{
    using I = ImageErrors;
    EXPECT_FALSE(images.validateImageData());
    // The whole list is compared, so the order counts too: the missing image comes before the
    // missing title.
    EXPECT_EQ(images.productImageErrors().value(), (std::vector<I>{I::emptyImage, I::titleIsEmpty}));
    images.changeImageTitle(QStringLiteral("Cola"));
    EXPECT_TRUE(images.productImageErrors().value().empty()) << "a change clears the errors";
    EXPECT_FALSE(images.validateImageData());
    EXPECT_EQ(images.productImageErrors().value(), std::vector<I>{I::emptyImage});
    images.changeProductImageFile(picture("cola.png", "PNG"));
    EXPECT_TRUE(images.validateImageData());

    EXPECT_TRUE(images.uploadImageData().value());
    ASSERT_EQ(productUploads.size(), 1u);
    ASSERT_TRUE(productUploads[0].file.has_value());
    EXPECT_TRUE(jpegfiles::isJpeg(*productUploads[0].file)) << "a PNG goes as a JPEG copy";
    EXPECT_EQ(productUploads[0].title, QStringLiteral("Cola"));
    images.resetProductImage();
    EXPECT_FALSE(images.productImage().value().file.has_value());
}

TEST_F(ImageUploadStateTest, AFileThatIsNoImageIsNotUploaded)
{
    // The name ends in .jpg but the content is plain text, so a check of the extension alone would
    // let it through.
    QFile text(dir.filePath(QStringLiteral("notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    images.changeImageTitle(QStringLiteral("Cola"));
    images.changeProductImageFile(text.fileName());
    EXPECT_FALSE(images.uploadImageData().value());
    images.resetAccountImage();
    images.changeAccountImageFile(text.fileName());
    EXPECT_FALSE(images.uploadAccountImageData().value());
    EXPECT_TRUE(productUploads.empty());
    EXPECT_TRUE(accountUploads.empty());
    EXPECT_EQ(reloads, 0);
}

TEST_F(ImageUploadStateTest, AnAccountImageUploadReloadsTheAccountAndStartsAfresh)
{
    EXPECT_FALSE(images.uploadAccountImageData().value()) << "no image yet";
    images.resetAccountImage();
    EXPECT_FALSE(images.validateAccountImageData());
    images.changeAccountImageFile(picture("logo.jpg", "JPEG"));
    // Copied out of the state now, since an accepted upload clears the image and the path is still
    // needed for the comparisons.
    const QString file = *images.accountImage().value().file;
    answer = false;
    EXPECT_FALSE(images.uploadAccountImageData().value());
    EXPECT_EQ(images.accountImage().value().file, file) << "a failed upload keeps the image";
    answer = true;
    EXPECT_TRUE(images.uploadAccountImageData().value());
    ASSERT_EQ(accountUploads.size(), 2u);
    EXPECT_EQ(accountUploads[1].file, file) << "a JPEG goes as it is";
    EXPECT_FALSE(images.accountImage().value().file.has_value());
    // The try without an image reached no callback; the refused and the accepted upload each
    // reloaded the account, which makes two.
    EXPECT_EQ(reloads, 2);
}

} // namespace OLP_TEST_FILE
