#pragma once

// The two image uploads: the account logo ("Upload Account Image Tool") and a picture for
// the product image catalogue ("Upload Product Image Tool", with its title and a
// confirmation). Both pick one image file (jpg, png, bmp, jpeg); a PNG or BMP goes as JPEG.
// AccountLogoPage and SuperAdminPage are the tiles that open them.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "core/rx/Subscription.h"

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
    rx::SubscriptionBag subscriptions_;
};

// A grid of tiles, each a name that runs its action.
class ToolTiles : public QWidget {
    Q_OBJECT
public:
    struct Tool {
        QString name;
        std::function<void(QWidget* from)> open;
    };
    explicit ToolTiles(std::vector<Tool> tools, QWidget* parent = nullptr);
    QStringList names() const;
    QPushButton* tile(const QString& name) const;
};

// "Account Logo": the tile "Add Image".
QWidget* makeAccountLogoPane();
// "Super Admin": "Add Product Image", then "Merge Tool" (the products family's page, through
// its opener slot).
QWidget* makeSuperAdminPane();

} // namespace olp
