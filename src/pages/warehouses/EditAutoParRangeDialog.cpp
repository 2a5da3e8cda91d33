/*
 * Builds a one-field form that passes each edit to the bloc's stock part and shows the error state
 * coming back from it. The form doesn't check the text itself.
 */
#include "pages/warehouses/EditAutoParRangeDialog.h"

#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "ui/inputs/AppTextField.h"

namespace olp {

EditAutoParRangeDialog::EditAutoParRangeDialog(std::shared_ptr<WarehousesBloc> bloc, int initialRange, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editAutoParRangeDialog"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    // Taken from bloc_, as the bloc parameter is empty after the move. The child field outlives
    // the bloc_ member during destruction, so its callback must check that the bloc is still
    // there.
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Auto Par Range");
    options.keyboardType = AppKeyboardType::number;
    options.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->stock().updateAutoPar(text);
    };
    range_ = new AppTextField(options);
    range_->setObjectName(QStringLiteral("autoParRange"));
    range_->setText(QString::number(initialRange));
    col->addWidget(range_);
    col->addStretch(1);
    bloc_->stock().autoParRangeError().listen(this, [this](bool wrong) {
        range_->setErrorText(wrong ? std::optional<QString>(QStringLiteral("Wrong Auto Par Range")) : std::nullopt);
    });
}

} // namespace olp
