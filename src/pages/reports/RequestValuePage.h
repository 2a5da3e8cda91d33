#pragma once

// The pages that ask for the rest of a filter or a date grouping once a field is picked
// share this frame. Each reports what was chosen through its onAdd and never closes itself:
// the picker builds the clause, stores it and closes the popover.

#include <optional>
#include <vector>

#include <QWidget>

#include "models/reports/ReportQuery.h"
#include "pages/reports/PopoverPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class OperatorsButton;

// The common frame: a white page titled by the field, a scrolling column and the accent
// button at the bottom right.
class RequestValuePage : public PopoverPage {
    Q_OBJECT
public:
    RequestValuePage(const QString& title, const QString& buttonText, QWidget* parent = nullptr);
    QPushButton* addButton() const { return add_; }
    OperatorsButton* operatorsButton() const { return operators_; }
    QLineEdit* textField() const { return text_; }
    QCheckBox* parameterSwitch() const { return parameter_; }

protected:
    void addOperators(const QString& label, const std::vector<Operator>& choices);
    void addTextField(const QString& label);
    void addParameterSwitch();
    QVBoxLayout* column() const { return column_; }

    Operator op_;
    std::optional<QString> textValue_;
    bool asParameter_ = false;

private:
    QVBoxLayout* column_ = nullptr;
    QPushButton* add_ = nullptr;
    OperatorsButton* operators_ = nullptr;
    QLineEdit* text_ = nullptr;
    QCheckBox* parameter_ = nullptr;
};

} // namespace olp
