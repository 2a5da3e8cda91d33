/*
 * Builds the warehouse form and ties it to the bloc's warehouse editor. Edits go out through the
 * fields' callbacks, while code errors and the save error come back through two listeners. The
 * page neither validates nor saves; it starts from the warehouse being edited, if there is one.
 */
#include "pages/warehouses/EditWarehousePage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditWarehousePage::EditWarehousePage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editWarehousePage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    // The callbacks hold the bloc weakly, so the fields don't prolong its life; once it is gone,
    // edits are dropped.
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    AppTextFieldOptions code;
    code.labelText = QStringLiteral("Code");
    code.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->warehouseEditor().changeWarehouseCode(text);
    };
    code_ = new AppTextField(code);
    code_->setObjectName(QStringLiteral("warehouseCode"));
    AppTextFieldOptions description;
    description.labelText = QStringLiteral("Description");
    description.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->warehouseEditor().changeWarehouseDescription(text);
    };
    description_ = new AppTextField(description);
    description_->setObjectName(QStringLiteral("warehouseDescription"));
    saveError_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(0xFFDB2800)));
    saveError_->setObjectName(QStringLiteral("warehouseSaveError"));
    saveError_->setWordWrap(true);
    // A hidden label takes no room in the layout, so the form has no gap until a save fails.
    saveError_->setVisible(false);
    col->addWidget(code_);
    col->addWidget(description_);
    col->addWidget(saveError_);
    col->addStretch(1);

    // Without an edited warehouse both fields keep their empty start.
    if (const auto edited = bloc_->warehouseEditor().editedWarehouse().valueOr(nullptr)) {
        code_->setText(edited->code);
        description_->setText(edited->description);
    }
    bloc_->warehouseEditor().editingWarehouseErrors().listen(this, [this](const std::optional<std::vector<EditingWarehouseError>>& errors) {
        if (!errors || errors->empty()) {
            code_->setErrorText(std::nullopt);
            return;
        }
        // Only the first error is shown, and both texts belong to the code field. Anything other
        // than existingCode reads as a missing code.
        code_->setErrorText(errors->front() == EditingWarehouseError::existingCode ? QStringLiteral("Code already exist")
                                                                                    : QStringLiteral("Enter Code"));
    });
    bloc_->warehouseEditor().warehouseSaveError().listen(this, [this](const QString& text) {
        saveError_->setText(text);
        // An empty text hides the label again, which is how an earlier failure is cleared.
        saveError_->setVisible(!text.isEmpty());
    });
}

} // namespace olp
