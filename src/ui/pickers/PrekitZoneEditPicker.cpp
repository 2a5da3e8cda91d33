#include "ui/pickers/PrekitZoneEditPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "models/UIProduct.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PrekitZoneEditPicker::PrekitZoneEditPicker(QWidget* zonePicker, ProductsPickerFeed feed, QWidget* parent)
    : QWidget(parent), zonePicker_(zonePicker), feed_(std::move(feed))
{
    setObjectName(QStringLiteral("prekitZoneEditPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);

    auto* header = new QWidget(panel);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    cancel_ = new PickerTextAction(
        QStringLiteral("Cencel"), QColor(pickerColors::kAccent),
        [this]() {
            QPointer<PrekitZoneEditPicker> self(this);
            askToLeave(this, [self](bool go) {
                if (go && self)
                    closeTopmost(self);
            });
        },
        header);
    auto* title = new QLabel(QStringLiteral("Add Prekit Zone"), header);
    title->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(18, Qt::black, 600).applyTo(title);
    done_ = new PickerTextAction(QStringLiteral("Done"), QColor(pickerColors::kAccent), [this]() { done(); }, header);
    row->addWidget(cancel_);
    row->addWidget(title, 1);
    row->addWidget(done_);
    panel->body()->addWidget(header);

    field_ = new QLineEdit(panel);
    field_->setObjectName(QStringLiteral("prekitZoneField"));
    field_->setMinimumHeight(44);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 10px; padding: 0 12px; %1 }")
                              .arg(ZizidTheme::appText(16, Qt::black, 400).css()));
    panel->body()->addWidget(field_);
    panel->body()->addStretch(1);
    // A typed zone asks before it goes, by "Cencel", Escape or the back arrow.
    QPointer<QLineEdit> field = field_;
    setLeaveGuard(this, askIfUnsaved(this, [field]() { return field && !field->text().isEmpty(); }));
}

void PrekitZoneEditPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, field_, [field = field_]() { field->setFocus(); });
}

void PrekitZoneEditPicker::done()
{
    const QString zone = field_->text();
    if (zone.isEmpty()) {
        showKindErrorDialog(this, QStringLiteral("Prekit Zone cannot be empty"));
        return;
    }
    if (auto product = feed_.editingProduct()) {
        // A new object, so that nothing that shares the edited product sees a half change.
        auto edited = std::make_shared<UIProduct>(*product);
        edited->kind = zone;
        feed_.changeEditingProduct(edited);
        feed_.clearEditingProductErrors();
    }
    QPointer<QWidget> zonePicker = zonePicker_;
    closeTopmost(this);
    if (zonePicker)
        closeTopmost(zonePicker);
}

} // namespace olp
