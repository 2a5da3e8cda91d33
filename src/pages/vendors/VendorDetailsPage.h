#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppSearchBar;
class AppTable;
class AppTextField;
class ProductsBloc;
class UIVendor;
class VendorProduct;
class VendorsBloc;

// One vendor: "Vendor Info" with "Edit" and "Archive", its title, address and contact texts,
// a search, the form that adds a line to the vendor's own catalogue, and those lines (title,
// code, our product they are assigned to with "Add" or its removal, and a delete icon),
// sortable by title and code. It follows the vendor the bloc has selected, starting from the
// one it was opened for.
class VendorDetailsPage : public QWidget {
    Q_OBJECT
public:
    VendorDetailsPage(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, std::shared_ptr<UIVendor> vendor,
                      QWidget* parent = nullptr);

    const std::shared_ptr<UIVendor>& shownVendor() const { return vendor_; }
    AppTable* table() const { return table_; }
    AppSearchBar* searchBar() const { return search_; }
    AppTextField* titleField() const { return titleField_; }
    AppTextField* codeField() const { return codeField_; }
    QPushButton* addButton() const { return add_; }
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return ascending_; }

    // "Add Product": checks the form, saves the new line, then clears the form.
    void addVendorProduct();
    void sortBy(int column);
    // The assignment of one of our products to a line, as the row's "Add" opens it.
    void pickProductFor(const std::shared_ptr<VendorProduct>& line);

private:
    void showVendor(const std::shared_ptr<UIVendor>& vendor);
    void showLines();
    void showErrors();

    std::shared_ptr<VendorsBloc> bloc_;
    std::shared_ptr<ProductsBloc> products_;
    std::shared_ptr<UIVendor> vendor_;
    int sortColumn_ = 0;
    bool ascending_ = false;
    QWidget* body_ = nullptr;
    QWidget* progress_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* contact_ = nullptr;
    AppSearchBar* search_ = nullptr;
    AppTextField* titleField_ = nullptr;
    AppTextField* codeField_ = nullptr;
    QPushButton* add_ = nullptr;
    QLabel* noData_ = nullptr;
    AppTable* table_ = nullptr;
};

// Selects the vendor and pushes its details page on the navigator of `from`.
void openVendorDetails(QWidget* from, const std::shared_ptr<VendorsBloc>& bloc, const std::shared_ptr<ProductsBloc>& products,
                       const std::shared_ptr<UIVendor>& vendor);

} // namespace olp
