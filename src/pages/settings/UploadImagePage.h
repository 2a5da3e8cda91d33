#pragma once

// The two image uploads: the account logo ("Upload Account Image Tool") and a picture for
// the product image catalogue ("Upload Product Image Tool", with its title and a
// confirmation). Both pick one image file (jpg, png, bmp, jpeg); a PNG or BMP goes as JPEG.
// The "Account Logo" and "Super Admin" panes are the tiles (ToolTiles) that open them.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTextField;

class UploadImagePage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { account, product };
    UploadImagePage(std::shared_ptr<SettingsBloc> bloc, Kind kind, QWidget* parent = nullptr);

    // Opens the file dialog and takes the chosen file.
    void pickFile();
    void upload();

    AppTextField* titleField() const { return title_; }
    QPushButton* imageArea() const { return image_; }
    QPushButton* uploadButton() const { return upload_; }
    QLabel* imageError() const { return imageError_; }
    static const QStringList& extensions();

private:
    void render();

    std::shared_ptr<SettingsBloc> bloc_;
    Kind kind_;
    AppTextField* title_ = nullptr;
    QPushButton* image_ = nullptr;
    QLabel* imageError_ = nullptr;
    QPushButton* upload_ = nullptr;
    bool uploading_ = false;
};

// "Account Logo": the tile "Add Image".
QWidget* makeAccountLogoPane(std::shared_ptr<SettingsBloc> bloc);
// "Super Admin": "Add Product Image", then "Merge Tool" (the products family's page, through
// its opener slot).
QWidget* makeSuperAdminPane(std::shared_ptr<SettingsBloc> bloc);

} // namespace olp
