#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include <QWidget>

#include "models/UICommissionSubsidy.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class CommissionSubsidyBloc;

// The rule editor inside the edit dialog: name, code, description, the two back-out
// flags and the grid of the shown kind's lines (the "All" row, families, products by
// Vending, Micromarket and Delivery). The caller validates and saves on Done.
class EditCommissionSubsidyPage : public QWidget {
    Q_OBJECT
public:
    // The rule edited (its fields fill the texts once), or none for a new rule.
    explicit EditCommissionSubsidyPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<UICommissionSubsidy> rule = nullptr,
                                       QWidget* parent = nullptr);

    AppTextField* nameField() const { return name_; }
    QLabel* noItemsText() const { return noItems_; }
    QVBoxLayout* gridRows() const { return rows_; }
    int shownKind() const { return kind_; }
    void selectKind(int kind);
    // A cell of a grid row: its line edited, or a new line of the row's scope.
    void openCell(int row, int column);
    void removeRow(int row);
    // "Add Rule": the item picker without the scopes that have a row.
    void addRule();

private:
    void rebuild();

    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    std::shared_ptr<UICommissionSubsidy> shown_;
    int kind_ = 0;
    std::vector<int> familyIds_;
    std::vector<int> productIds_;
    struct GridRow {
        QString label;
        std::array<UICommissionSubsidyItemPtr, 3> cells;
        std::variant<std::monostate, products::Product, products::ProductFamily> scope;
    };
    std::vector<GridRow> grid_;
    AppTextField* name_ = nullptr;
    AppTextField* code_ = nullptr;
    AppTextField* description_ = nullptr;
    QCheckBox* backoutTax_ = nullptr;
    QCheckBox* backoutCost_ = nullptr;
    QPushButton* kinds_[2] = {};
    QVBoxLayout* rows_ = nullptr;
    QLabel* noItems_ = nullptr;
};

} // namespace olp
