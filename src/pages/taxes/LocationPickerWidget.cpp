/*
 * Shows a filter value as a chip and reports the user's picks through a callback, without storing
 * the value itself. A pick or a press on the delete button goes to onPicked_, and the chip's look
 * changes only when the value stream delivers the result. The owner must therefore feed picks back
 * into that stream. The callback must hold a callable, because both paths call it untested.
 */
#include "pages/taxes/LocationPickerWidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include "ui/EditDialog.h"
#include "ui/pickers/TaxAreaLocationPicker.h"

namespace olp {

LocationPickerWidget::LocationPickerWidget(rx::Stream<std::optional<QString>> value, const QString& label, OnPicked onPicked,
                                           TaxAreaLocationType type, QWidget* parent)
    : QWidget(parent), label_(label), onPicked_(std::move(onPicked)), type_(type)
{
    setObjectName(QStringLiteral("taxLocationChip"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#taxLocationChip { background: #DB2800; border-radius: 16px; }"));
    setFixedHeight(32);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 6, 0);
    row->setSpacing(2);
    chip_ = new QPushButton(label_);
    chip_->setObjectName(QStringLiteral("taxLocationChipText"));
    chip_->setCursor(Qt::PointingHandCursor);
    chip_->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 14px; border: none; background: transparent; }"));
    connect(chip_, &QPushButton::clicked, this, &LocationPickerWidget::openPicker);
    row->addWidget(chip_);
    delete_ = new QPushButton(QStringLiteral("\u2715"));
    delete_->setObjectName(QStringLiteral("taxLocationChipDelete"));
    delete_->setCursor(Qt::PointingHandCursor);
    delete_->setStyleSheet(QStringLiteral("QPushButton { color: white; font-size: 13px; border: none; background: transparent; }"));
    delete_->setVisible(false);
    connect(delete_, &QPushButton::clicked, this, [this]() { onPicked_(std::nullopt); });
    row->addWidget(delete_);
    value.listen(this, [this](const std::optional<QString>& v) {
        // With label "State", "WA" gives "State: WA" and no value gives "State". An empty string
        // also shows the bare label, yet keeps the delete button, as it still counts as a value.
        chip_->setText(v && !v->isEmpty() ? label_ + QStringLiteral(": ") + *v : label_);
        delete_->setVisible(v.has_value());
    });
}

void LocationPickerWidget::openPicker()
{
    // The picker's callback needs the dialog handle before the dialog exists. Both share this
    // empty one, which is filled when showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = label_;
    QPointer<LocationPickerWidget> self(this);
    auto* picker = new TaxAreaLocationPicker(
        [self, handle](const QString& picked) {
            // The chip may be destroyed while the dialog is open. The pick is then dropped, but
            // the dialog still closes.
            if (self)
                self->onPicked_(picked);
            handle->close();
        },
        type_);
    *handle = showEditDialog(picker, this, std::move(options));
}

} // namespace olp
