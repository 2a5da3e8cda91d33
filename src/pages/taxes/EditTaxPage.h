#pragma once

#include <memory>

#include <QWidget>

#include "models/UITax.h"

class QCheckBox;
class QGridLayout;
class QPushButton;

namespace olp {

class AppTextField;
class TaxesBloc;

// The tax editor inside the area's edit dialog: code, description, the rule matrix
// (family rows by sale-type columns, a cell opening the rule editor), "Add Tax Rule",
// "Price Includes Tax" and "Done", which puts the tax into the area being edited.
class EditTaxPage : public QWidget {
    Q_OBJECT
public:
    // The tax it was opened for (its code is the title), none for a new tax.
    EditTaxPage(std::shared_ptr<TaxesBloc> bloc, UITaxPtr tax, QWidget* parent = nullptr);

    AppTextField* codeField() const { return code_; }
    AppTextField* descriptionField() const { return description_; }
    QCheckBox* priceIncludesTax() const { return includes_; }
    // The matrix cell of a row and a column (0 Vending, 1 Micromarket, 2 Delivery).
    QPushButton* cell(int row, int column) const;
    int rowCount() const { return rowCount_; }
    // Whether the tax was changed since the page showed it ("Done" not pressed yet).
    bool hasChanges() const { return changed_; }
    void done();

private:
    void rebuildMatrix();
    void openCell(int row, int column);

    std::shared_ptr<TaxesBloc> bloc_;
    AppTextField* code_ = nullptr;
    AppTextField* description_ = nullptr;
    QCheckBox* includes_ = nullptr;
    QWidget* form_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* matrix_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int rowCount_ = 0;
    bool filled_ = false;
    bool changed_ = false;
};

} // namespace olp
