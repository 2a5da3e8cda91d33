#pragma once

// One invoice: its status with "Void Invoice", the issue date in the account's zone with
// "Edit"/"Save", the parties, note and route, its own figures, and its lines (the lines of
// its delivery visit). In edit mode the figures are the ones computed from the lines, a
// tap on a line opens its editor and "+ Add Product" adds one. "Create PDF" saves the
// invoice's document. The page shows the invoice the customers bloc has selected.

#include <memory>

#include <QWidget>

#include "clients/Caches.h"

class QVBoxLayout;
class QPushButton;

namespace accounts {
class Account;
}

namespace olp {

class CustomersBloc;
class InvoiceBloc;
class VisitsBloc;
struct UIInvoiceCalculations;

class InvoiceDetailsPage : public QWidget {
    Q_OBJECT
public:
    // A saved or voided invoice reloads the visits bloc's selected days (when one is given).
    InvoiceDetailsPage(std::shared_ptr<InvoiceBloc> invoice, std::shared_ptr<CustomersBloc> customers, std::shared_ptr<VisitsBloc> visits,
                       QWidget* parent = nullptr);
    // Leaving the page ends edit mode and drops the edited lines.
    ~InvoiceDetailsPage() override;

    bool isWaiting() const { return !calculations_; }
    QPushButton* pdfAction() const { return pdf_; }
    // "Edit" or "Save", as the header's button reads.
    void editOrSave();
    void openVoidDialog();
    void createPdf();
    // Edit mode only: the line at that place of the visit in its editor.
    void editLine(int index);
    void addProduct();

private:
    void rebuild();
    void save();
    QWidget* header(QWidget* parent);
    QWidget* lines(QWidget* parent);

    std::shared_ptr<InvoiceBloc> invoice_;
    std::shared_ptr<CustomersBloc> customers_;
    std::shared_ptr<VisitsBloc> visits_;
    std::shared_ptr<UIInvoiceCalculations> calculations_;
    Shared<accounts::Account> account_;
    bool edit_ = false;
    // A save sent and not answered yet.
    bool saving_ = false;
    // A line was changed, added or deleted since edit mode began (or the last save).
    bool linesChanged_ = false;
    QVBoxLayout* layout_ = nullptr;
    QWidget* body_ = nullptr;
    QPushButton* pdf_ = nullptr;
};

} // namespace olp
