#pragma once

// The header form of a purchase document: vendor, date and, for a receipt, the order it
// receives. It shows what the vendors bloc edits and sends each change back to it.

#include <functional>
#include <memory>

#include <QWidget>

#include "models/OrderDocument.h"

class QLabel;
class QPushButton;

namespace olp {

class VendorsBloc;

// The header form. Its Done (set by the opener) checks the document.
class OrderCreationPage : public QWidget {
    Q_OBJECT
public:
    OrderCreationPage(std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, QWidget* parent = nullptr);

    QPushButton* vendorButton() const { return vendor_; }
    QPushButton* dateButton() const { return date_; }
    // What "OK" after a successful archive runs (set by the opener).
    void setOnArchived(std::function<void()> run) { onArchived_ = std::move(run); }
    QLabel* vendorError() const { return vendorError_; }
    QLabel* dateError() const { return dateError_; }

private:
    void show();

    std::shared_ptr<VendorsBloc> bloc_;
    OrderDocumentType type_;
    QPushButton* vendor_ = nullptr;
    QPushButton* order_ = nullptr;
    QPushButton* date_ = nullptr;
    std::function<void()> onArchived_;
    QLabel* vendorError_ = nullptr;
    QLabel* dateError_ = nullptr;
};

// Opens the header form for the document being edited: Done takes the choices and, for a
// new document (`onCreated` given), checks it and calls `onCreated` once it passes.
void openOrderCreation(QWidget* from, std::shared_ptr<VendorsBloc> bloc, OrderDocumentType type, std::function<void(QWidget* from)> onCreated);

} // namespace olp
