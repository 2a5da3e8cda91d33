#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

namespace olp {

class LazyListView;
class UIVendor;

// The active vendors under the category search, by title ignoring case, in one block: a
// header row ("Vendor", "Contact Person", "Phone") above the first vendor, then a card per
// vendor with an arrow. Nothing at all (no header) without vendors. A tap calls the handler
// when there is one, else opens the vendor's details.
class VendorsGrid : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIVendor>&)>;
    explicit VendorsGrid(OnTap onTap = {}, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UIVendor>>& shown() const { return *shown_; }

private:
    std::shared_ptr<std::vector<std::shared_ptr<UIVendor>>> shown_;
    LazyListView* list_ = nullptr;
};

// The active vendors sorted by lower-cased title.
std::vector<std::shared_ptr<UIVendor>> vendorsGridRows(const std::vector<std::shared_ptr<UIVendor>>& vendors);

} // namespace olp
