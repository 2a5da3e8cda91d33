/*
 * Lets the user pick an image, shows it and uploads it, for the account or for the product
 * catalogue. The page keeps no image itself: picking and typing write to the bloc's image state,
 * and the bloc's streams call render(), which redraws from that state. upload() goes ahead only
 * after the bloc's validation, and the product kind also waits for a confirmation. The panes at
 * the end are tiles that push this page on the surrounding navigator.
 */
#include "pages/settings/UploadImagePage.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/settings/SettingsFrame.h"
#include "pages/settings/ToolTiles.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/SessionFeed.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"
#include "utils/platform/FileOpenChooser.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QString uploadTileStyle()
{
    return u"QPushButton { background: white; border: none; border-radius: 8px; padding: 16px; font-size: 16px; color: black; }"_s;
}

bool holdsImageError(const std::vector<ImageErrors>& errors, ImageErrors e)
{
    // An empty list holds no error, so the matching message stays hidden.
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

} // namespace

const QStringList& UploadImagePage::extensions()
{
    // Built once and kept for the program's life, so the returned reference stays valid for
    // callers.
    static const QStringList list{u"jpg"_s, u"png"_s, u"bmp"_s, u"jpeg"_s};
    return list;
}

UploadImagePage::UploadImagePage(std::shared_ptr<SettingsBloc> bloc, Kind kind, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc)), kind_(kind)
{
    setObjectName(kind == Kind::account ? u"uploadAccountImagePage"_s : u"uploadProductImagePage"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);
    // Every opening starts from an empty image.
    if (kind_ == Kind::account)
        bloc_->imageUpload().resetAccountImage();
    else
        bloc_->imageUpload().resetProductImage();
    if (kind_ == Kind::product) {
        AppTextFieldOptions options;
        options.labelText = u"Title"_s;
        // The handler holds the bloc itself and not the page, so it needs nothing from this
        // widget. Typing goes straight to the image state, where validation and the confirmation
        // read the title.
        auto target = bloc_;
        options.onChanged = [target](const QString& text) { target->imageUpload().changeImageTitle(text); };
        title_ = new AppTextField(options);
        col->addWidget(title_);
    }
    image_ = new QPushButton();
    image_->setObjectName(u"imageArea"_s);
    image_->setCursor(Qt::PointingHandCursor);
    image_->setMinimumHeight(120);
    connect(image_, &QPushButton::clicked, this, [this]() { pickFile(); });
    col->addWidget(image_);
    imageError_ = new QLabel(kind_ == Kind::account ? u"Select Image"_s : u"Select Image "_s);
    imageError_->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 13px;"_s));
    imageError_->setAlignment(kind_ == Kind::account ? Qt::AlignCenter : Qt::AlignLeft);
    // Hidden until render() finds the empty image error.
    imageError_->hide();
    col->addWidget(imageError_);
    upload_ = new QPushButton(u"Upload Image"_s);
    upload_->setObjectName(u"uploadImage"_s);
    upload_->setCursor(Qt::PointingHandCursor);
    upload_->setStyleSheet(uploadTileStyle());
    connect(upload_, &QPushButton::clicked, this, [this]() { upload(); });
    col->addWidget(upload_);
    col->addStretch(1);

    // Each kind listens only to its own image and errors, matching what render() reads. The upload
    // state is followed for the account kind alone, so uploading_ stays false on a product page.
    if (kind_ == Kind::account) {
        bloc_->imageUpload().accountImage().listen(this, [this](const UIAccountImage&) { render(); });
        bloc_->imageUpload().accountImageErrors().listen(this, [this](const std::vector<ImageErrors>&) { render(); });
        // The upload control waits while the backend client writes.
        sessionFeed().isUploading.listen(this, [this](bool up) {
            // The flag backs up the disabled button, because upload() is public and can be called
            // without a click.
            uploading_ = up;
            upload_->setText(up ? u"Uploading\u2026"_s : u"Upload Image"_s);
            upload_->setEnabled(!up);
        });
    } else {
        bloc_->imageUpload().productImage().listen(this, [this](const UIProductImage& image) {
            // Typing flows from the field to the bloc, and this is the one way back: when the
            // state's title is empty while the field still shows text, the field is emptied too.
            // Testing the field's text first avoids setting an empty field again.
            if (title_ && image.title.value_or(QString()).isEmpty() && !title_->text().isEmpty())
                title_->setText(QString());
            render();
        });
        bloc_->imageUpload().productImageErrors().listen(this, [this](const std::vector<ImageErrors>&) { render(); });
    }
}

void UploadImagePage::render()
{
    // Before a stream has a value, the default image and an empty error list stand in.
    const std::optional<QString> file =
        kind_ == Kind::account ? bloc_->imageUpload().accountImage().valueOr(UIAccountImage()).file : bloc_->imageUpload().productImage().valueOr(UIProductImage()).file;
    const auto errors = kind_ == Kind::account ? bloc_->imageUpload().accountImageErrors().valueOr({}) : bloc_->imageUpload().productImageErrors().valueOr({});
    if (!file) {
        image_->setIcon(QIcon());
        image_->setText(u"+  Select Image"_s);
        image_->setStyleSheet(ZizidTheme::themed(u"QPushButton { background: white; border: none; border-radius: 8px; color: $brand; font-size: 16px; }"_s));
    } else {
        // A file that can't be read as a picture gives a null pixmap. The button then shows the
        // file's path as text, so the user still sees what was chosen.
        const QPixmap picture(*file);
        image_->setText(picture.isNull() ? *file : QString());
        // A window wider than tall gives a quarter of its height, otherwise half of the page's
        // width counts, and never less than 120. In a 1200 x 800 window the height is 200.
        const int height = qMax(120, window() && window()->width() > window()->height() ? window()->height() / 4 : width() / 2);
        image_->setIcon(QIcon(picture));
        // The picture keeps its proportions within a box four times as wide as tall. With a height
        // of 200 the box is 800 x 200, and a 1000 x 500 picture becomes 400 x 200.
        image_->setIconSize(picture.isNull() ? QSize() : picture.size().scaled(QSize(height * 4, height), Qt::KeepAspectRatio));
        image_->setStyleSheet(u"QPushButton { background: transparent; border: none; }"_s);
    }
    imageError_->setVisible(holdsImageError(errors, ImageErrors::emptyImage));
    // Only the product kind has a title field. Passing nullopt takes away an earlier message once
    // the error is gone.
    if (title_)
        title_->setErrorText(holdsImageError(errors, ImageErrors::titleIsEmpty) ? std::optional<QString>(u"Input image title"_s) : std::nullopt);
}

void UploadImagePage::pickFile()
{
    const auto file = chooseFileToOpen(u"Select Image"_s, extensions());
    // Cancelling leaves an image chosen earlier as it is.
    if (!file) {
        consolePrint(u"User canceled the picker"_s);
        return;
    }
    // Only the state changes here; the picture appears when the image stream calls render().
    if (kind_ == Kind::account)
        bloc_->imageUpload().changeAccountImageFile(*file);
    else
        bloc_->imageUpload().changeProductImageFile(*file);
}

void UploadImagePage::upload()
{
    if (kind_ == Kind::account) {
        // The running upload is tested first, so a second call during it doesn't even validate.
        if (uploading_ || !bloc_->imageUpload().validateAccountImageData())
            return;
        bloc_->imageUpload().uploadAccountImageData();
        return;
    }
    if (!bloc_->imageUpload().validateImageData())
        return;
    auto bloc = bloc_;
    // Read after validation has passed, since value() needs an image to be present. The dialog
    // repeats this title for the user to confirm.
    const QString title = bloc_->imageUpload().productImage().value().title.value_or(QString());
    // The upload runs from the dialog's action alone. That action holds the bloc and not the page,
    // so it doesn't depend on this widget still existing.
    showErrorDialogWithActions(u"Title: "_s + title, this, {}, [bloc]() { bloc->imageUpload().uploadImageData(); }, u"Confirm"_s);
}

namespace {

void pushUploadPage(QWidget* from, const std::shared_ptr<SettingsBloc>& bloc, UploadImagePage::Kind kind)
{
    // Without a navigator around the tile nothing opens, and the page isn't created either.
    if (Navigator* nav = Navigator::of(from))
        nav->push(settingsPage(kind == UploadImagePage::Kind::account ? u"Upload Account Image Tool"_s : u"Upload Product Image Tool"_s,
                               new UploadImagePage(bloc, kind)));
}

} // namespace

QWidget* makeAccountLogoPane(std::shared_ptr<SettingsBloc> bloc)
{
    return new ToolTiles({{u"Add Image"_s, [bloc](QWidget* from) { pushUploadPage(from, bloc, UploadImagePage::Kind::account); }}});
}

QWidget* makeSuperAdminPane(std::shared_ptr<SettingsBloc> bloc)
{
    // The merge tool's opener is looked up at the click and not when the pane is built, so it may
    // be set later. While it is empty, the tile does nothing.
    return new ToolTiles({{u"Add Product Image"_s, [bloc](QWidget* from) { pushUploadPage(from, bloc, UploadImagePage::Kind::product); }},
                          {u"Merge Tool"_s, [](QWidget* from) {
                               if (const auto& open = pageOpeners().openMergeTool)
                                   open(from);
                           }}});
}

} // namespace olp
