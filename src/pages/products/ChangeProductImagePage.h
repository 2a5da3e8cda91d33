#pragma once

// ChangeProductImagePage: the catalogue's images, narrowed by a search, for one product; a
// tap on an image calls the pick action with it (the caller assigns it and closes).

#include <functional>
#include <memory>

#include <QWidget>

#include "products.pb.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace olp {

class ProductsBloc;
class UIProduct;

class ChangeProductImagePage : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const products::ProductImage&)>;
    ChangeProductImagePage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, OnPicked onPicked,
                           QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QStringList shownNames() const { return shownNames_; }
    // Taps the cell of the shown image at the position.
    void pick(int index);

private:
    std::shared_ptr<ProductsBloc> bloc_;
    OnPicked onPicked_;
    QLineEdit* search_ = nullptr;
    QLabel* waiting_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QStringList shownNames_;
    std::vector<products::ProductImage> shown_;
};

} // namespace olp
