#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace olp {

class AppTable;
class UIVendor;

// One vendor: "Vendor Info" with "Edit" and "Archive", its title, address and contact texts,
// and its own catalogue lines (title, code, our product they are assigned to). It follows
// the vendor the bloc has selected, starting from the one it was opened for.
class VendorDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit VendorDetailsPage(std::shared_ptr<UIVendor> vendor, QWidget* parent = nullptr);

    const std::shared_ptr<UIVendor>& shownVendor() const { return vendor_; }
    AppTable* table() const { return table_; }

private:
    void showVendor(const std::shared_ptr<UIVendor>& vendor);
    void showLines();

    std::shared_ptr<UIVendor> vendor_;
    QWidget* body_ = nullptr;
    QWidget* progress_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* contact_ = nullptr;
    QLabel* noData_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
