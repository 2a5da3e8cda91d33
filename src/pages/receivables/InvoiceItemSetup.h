#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIVisit.h"

namespace olp {

class InvoiceBloc;
class InvoiceKeypadFields;

// "Product Setup" of an invoice line: its product card with the remove-circle button (the
// line goes after a confirmation) over the "Count" and "Price" keypad. The keys go to the
// invoice bloc, which keeps the edited line's values.
class InvoiceItemSetup : public QWidget {
    Q_OBJECT
public:
    InvoiceItemSetup(std::shared_ptr<InvoiceBloc> bloc, const UIVisitItem& item, std::function<void()> onDelete, QWidget* parent = nullptr);
    InvoiceKeypadFields* fields() const { return fields_; }
    // The remove-circle button's alert ("Delete Pick Order Item").
    void askDelete();

private:
    void show(const UIVisitItem& item);

    std::shared_ptr<InvoiceBloc> bloc_;
    std::function<void()> onDelete_;
    InvoiceKeypadFields* fields_ = nullptr;
};

} // namespace olp
