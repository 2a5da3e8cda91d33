#pragma once

#include <memory>

#include <QWidget>

class QRadioButton;

namespace olp {

class AppTextField;
class TaxesBloc;

// The rule editor: "Rate" (a percentage) or "Amount" (fixed), the rate field and "Done",
// which saves the rule into the tax being edited and closes the page. The sale type and
// the item type come from the matrix cell that opened it.
class EditTaxItemPage : public QWidget {
    Q_OBJECT
public:
    EditTaxItemPage(std::shared_ptr<TaxesBloc> bloc, const QString& title, QWidget* parent = nullptr);

    AppTextField* rateField() const { return rate_; }
    QRadioButton* rateButton() const { return percentage_; }
    QRadioButton* amountButton() const { return fixed_; }
    void done();

private:
    std::shared_ptr<TaxesBloc> bloc_;
    AppTextField* rate_ = nullptr;
    QRadioButton* percentage_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    QString shownType_;
};

} // namespace olp
