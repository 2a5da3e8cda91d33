#pragma once

// VendorProductPicker: "Pick Vendor Product": the lines of the allowed vendors, narrowed by
// a search and a vendor chip; a tap on a card calls the pick action (the caller closes it).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIVendor.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace olp {

class ProductsBloc;

class VendorProductPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const VendorProduct&)>;
    VendorProductPicker(std::shared_ptr<ProductsBloc> bloc, std::vector<int> allowedVendorIds, OnPicked onPicked, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QStringList chipTexts() const;
    QStringList shownTitles() const { return shownTitles_; }
    QString emptyText() const;

private:
    void showChips();
    void showLines(const std::optional<std::vector<std::shared_ptr<VendorProduct>>>& lines);

    std::shared_ptr<ProductsBloc> bloc_;
    std::vector<int> allowed_;
    OnPicked onPicked_;
    QLineEdit* search_ = nullptr;
    QWidget* chipsRow_ = nullptr;
    QHBoxLayout* chips_ = nullptr;
    QWidget* gridHost_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* empty_ = nullptr;
    QStringList shownTitles_;
};

} // namespace olp
