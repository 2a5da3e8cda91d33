#pragma once

#include <memory>

#include <QWidget>

#include "models/UITax.h"

class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class TaxesBloc;

// The tax area editor, inside the edit dialog whose Done validates and saves: code,
// description, state, county and city (the level grows with "Add Tax County" and "Add Tax
// City" and shrinks with the remove buttons), and the area's taxes, added new, picked
// from the other taxes, opened or removed.
class EditTaxAreaPage : public QWidget {
    Q_OBJECT
public:
    // The area being edited, none for a new one.
    explicit EditTaxAreaPage(std::shared_ptr<TaxesBloc> bloc, UITaxAreaPtr area = nullptr, QWidget* parent = nullptr);

    AppTextField* codeField() const { return code_; }
    AppTextField* descriptionField() const { return description_; }
    AppTextField* stateField() const { return state_; }
    AppTextField* countyField() const { return county_; }
    AppTextField* cityField() const { return city_; }
    QPushButton* levelButton() const { return addLevel_; }
    QWidget* noTaxesLabel() const { return noTaxes_; }
    // The cells of the taxes, in order.
    QList<QWidget*> taxCells() const;

    // The edit dialog's title for the level.
    static QString titleFor(const UITaxAreaPtr& area);

private:
    void showArea(const UITaxAreaPtr& area);

    std::shared_ptr<TaxesBloc> bloc_;
    AppTextField* code_ = nullptr;
    AppTextField* description_ = nullptr;
    AppTextField* state_ = nullptr;
    AppTextField* county_ = nullptr;
    AppTextField* city_ = nullptr;
    QWidget* countyRow_ = nullptr;
    QWidget* cityRow_ = nullptr;
    QPushButton* addLevel_ = nullptr;
    QVBoxLayout* taxes_ = nullptr;
    QWidget* noTaxes_ = nullptr;
    std::optional<TaxType> shownLevel_;
};

} // namespace olp
