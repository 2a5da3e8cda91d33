#pragma once

// The views the point-of-sale editor pushes on top of its form, inside its dialog: the
// pick-order trigger page, the product type picker and the two-step customer location
// picker. Each closes itself with its back arrow.

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "customers.pb.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTextField;
class UICustomer;

// The edited point of sale's pick-order trigger: every change goes straight into the
// copy the point-of-sale bloc edits; an out-of-range value shows its error and leaves the
// last accepted one in place.
class PickOrderTriggerPage : public QWidget {
    Q_OBJECT
public:
    explicit PickOrderTriggerPage(std::optional<QString> text, QWidget* parent = nullptr);
    AppTextField* field() const { return field_; }

private:
    AppTextField* field_ = nullptr;
};

// The product types the edited point of sale sells: a tap toggles one; the picker stays open.
class PosProductTypePicker : public QWidget {
    Q_OBJECT
public:
    explicit PosProductTypePicker(QWidget* parent = nullptr);
    // The rows shown, with " \u2713" after the chosen ones (tests).
    QStringList rowTexts() const;

private:
    void rebuild();
    QWidget* rows_ = nullptr;
};

// A customer, then one of its locations. Neither step closes a page: the caller closes both.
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
