#pragma once

#include <memory>
#include <vector>

#include <QWidget>

namespace olp {

class AppTextField;
class UIVendor;
class VendorsBloc;

// The vendor form: code, title, address, phone, e-mail, contact person, account and
// customer numbers, order frequency, delivery, notes and the ordering methods. It shows the
// vendor the bloc edits and sends every change back; the errors show under code and title.
class EditVendorPage : public QWidget {
    Q_OBJECT
public:
    // The ordering methods offered, in their order.
    static const QStringList& methods();

    explicit EditVendorPage(std::shared_ptr<VendorsBloc> bloc, QWidget* parent = nullptr);

    AppTextField* codeField() const { return code_; }
    AppTextField* titleField() const { return title_; }

private:
    void showMethods();

    std::shared_ptr<VendorsBloc> bloc_;
    AppTextField* code_ = nullptr;
    AppTextField* title_ = nullptr;
    std::vector<QWidget*> methodChecks_;
};

// The vendor editor in a dialog: a new vendor ("Add Vendor") or a copy of the given one
// ("Edit Vendor"). Done checks and saves; the dialog closes only after a save that
// succeeded.
void openVendorEditor(QWidget* from, const std::shared_ptr<VendorsBloc>& bloc, const std::shared_ptr<UIVendor>& vendor);

} // namespace olp
