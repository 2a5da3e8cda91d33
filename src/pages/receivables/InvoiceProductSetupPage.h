#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIPickOrder.h"

namespace olp {

class InvoiceBloc;
class InvoiceKeypadFields;

// The new line's count and price, with "Cancel" (back to the SKUs) and "Add".
class InvoiceProductSetupPage : public QWidget {
    Q_OBJECT
public:
    InvoiceProductSetupPage(std::shared_ptr<InvoiceBloc> bloc, std::shared_ptr<UIPickOrderItem> item, std::function<void()> onAdd,
                            QWidget* parent = nullptr);
    InvoiceKeypadFields* fields() const { return fields_; }

private:
    void show(const UIPickOrderItem& item);

    std::shared_ptr<InvoiceBloc> bloc_;
    InvoiceKeypadFields* fields_ = nullptr;
};

} // namespace olp
