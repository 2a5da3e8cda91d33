#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

namespace olp {

class LazyListView;
class ProductsBloc;
class UIVendor;
class VendorsBloc;

// The active vendors under the category search, by title ignoring case, in one block: a
// header row ("Vendor", "Contact Person", "Phone") above the first vendor, then a card per
// vendor with an arrow. Nothing at all (no header) without vendors. A tap calls the handler
// when there is one, else opens the vendor's details.
class VendorsGrid : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIVendor>&)>;
    // The details open with the products bloc's catalogue lines of the vendor.
    VendorsGrid(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, OnTap onTap = {}, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UIVendor>>& shown() const { return *shown_; }

private:
    std::shared_ptr<std::vector<std::shared_ptr<UIVendor>>> shown_;
    LazyListView* list_ = nullptr;
};

} // namespace olp
