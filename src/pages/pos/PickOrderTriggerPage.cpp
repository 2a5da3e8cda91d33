/*
 * Puts one number field on a picker panel and ties it to the point-of-sale bloc in both
 * directions. What is typed goes to the bloc as raw text, and the bloc's error list decides
 * whether the field shows a message. The page checks no range itself and keeps no copy of the
 * value.
 */
#include "pages/pos/PickOrderTriggerPage.h"

#include <algorithm>
#include <vector>

#include <QPointer>
#include <QVBoxLayout>

#include "blocs/pos/PointOfSalesBloc.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// An absent list counts as no error, and other errors in it are passed over, so this field is
// marked for its own value only.
bool holdsTriggerError(const std::optional<std::vector<EditingPosError>>& errors)
{
    return errors && std::find(errors->begin(), errors->end(), EditingPosError::wrongPickOrderTrigger) != errors->end();
}

} // namespace

PickOrderTriggerPage::PickOrderTriggerPage(std::shared_ptr<PointOfSalesBloc> poses, std::optional<QString> text, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pickOrderTriggerPage"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);
    AppTextFieldOptions o;
    o.labelText = QStringLiteral("Pick Order Trigger");
    o.keyboardType = AppKeyboardType::number;
    // The lambda shares ownership of the bloc, which therefore lives at least as long as this
    // callback does.
    o.onChanged = [poses](const QString& t) { poses->changePickOrderTrigger(t); };
    field_ = new AppTextField(o, panel);
    field_->setObjectName(QStringLiteral("fieldPickOrderTrigger"));
    // An absent trigger is shown as 0, not as a blank field.
    field_->setText(text.value_or(QStringLiteral("0")));
    panel->body()->addWidget(field_);
    auto* help = ZizidTheme::label(QStringLiteral("Trigger percent causes Zizid Olp to skip product pick until the column has sold at "
                                                  "least this percentage of the par value"),
                                   ZizidTheme::bodyText(14), panel);
    help->setWordWrap(true);
    panel->body()->addWidget(help);
    panel->body()->addStretch();

    QPointer<AppTextField> shown(field_);
    // Every report either sets or clears the message, so it goes away with the first list that no
    // longer holds the trigger error.
    poses->editingPosErrors().listen(this, [shown](const std::optional<std::vector<EditingPosError>>& errors) {
        if (shown)
            shown->setErrorText(holdsTriggerError(errors) ? std::optional<QString>(QStringLiteral("Value shoud be between 0 and 100"))
                                                          : std::nullopt);
    });
}

} // namespace olp
