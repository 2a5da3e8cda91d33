#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "customers.pb.h"

namespace olp {

class UICustomer;

// The point-of-sale editor's two-step picker, pushed inside its dialog: a customer, then one
// of its locations. Neither step closes a page: the caller closes both.
class CustomerLocationPickerPage : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::shared_ptr<UICustomer>&, const customers::Location&)>;
    explicit CustomerLocationPickerPage(OnPicked onPicked, QWidget* parent = nullptr);

    // The second step, as a tap on a customer opens it.
    void pickCustomer(const std::shared_ptr<UICustomer>& customer);

private:
    OnPicked onPicked_;
};

} // namespace olp
