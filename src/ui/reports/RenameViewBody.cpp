/*
 * Builds the rename editor once, in its constructor, and passes every edit on as the widget's own
 * textChanged signal, while the check box answers through the callback.
 */
#include "ui/reports/RenameViewBody.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace olp {

RenameViewBody::RenameViewBody(std::optional<bool> totals, std::function<void(bool)> onTotalsChanged, const QString& hint,
                               const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    field_ = new QLineEdit(text, this);
    field_->setPlaceholderText(hint);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: #EEEEEE; border: none; border-radius: 15px; padding: 8px 12px; }"));
    // Connected after the field has its text, so the starting text is not reported as an edit.
    connect(field_, &QLineEdit::textChanged, this, &RenameViewBody::textChanged);
    column->addWidget(field_);
    if (totals) {
        totals_ = new QCheckBox(QStringLiteral("Totals"), this);
        // Set before the connection below, so the starting state never reaches onTotalsChanged.
        totals_->setChecked(*totals);
        connect(totals_, &QCheckBox::toggled, this, [onTotalsChanged](bool on) {
            if (onTotalsChanged)
                onTotalsChanged(on);
        });
        column->addWidget(totals_);
    }
    column->addStretch(1);
    field_->setFocus();
}

} // namespace olp
