/*
 * Typed text goes out to the bloc's preset through the field's callback, and the bloc's error
 * lists come back as the text under the field. Both paths are wired in the constructor.
 */
#include "pages/reports/EditReportNamePage.h"

#include <algorithm>

#include <QPointer>
#include <QVBoxLayout>

#include "blocs/reports/ReportsBloc.h"
#include "ui/inputs/AppTextField.h"

namespace olp {

EditReportNamePage::EditReportNamePage(std::shared_ptr<ReportsBloc> bloc, const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("editReportNamePage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("reportNamePanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#reportNamePanel { background: #F5F5F5; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);

    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Name");
    options.textInputAction = AppTextInputAction::done;
    // The callback stays with the field, so it holds the bloc weakly: it does not keep the bloc
    // alive, and a change after the bloc is gone is dropped.
    std::weak_ptr<ReportsBloc> weak = bloc;
    options.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->preset().changePresetName(text);
    };
    field_ = new AppTextField(options, panel);
    field_->setObjectName(QStringLiteral("reportNameField"));
    field_->setText(name);
    column->addWidget(field_, 0, Qt::AlignVCenter);
    outer->addWidget(panel);
    outer->addStretch(1);

    // With a null bloc the field still shows the name, but edits go nowhere because the weak
    // pointer never locks.
    if (!bloc)
        return;
    QPointer<EditReportNamePage> self(this);
    bloc->run().errors().listen(this, [self](const std::vector<ReportErrors>& errors) {
        if (!self)
            return;
        // Each list replaces the last: one without no_name, an empty one included, clears both the
        // flag and the text.
        self->missingName_ = std::find(errors.begin(), errors.end(), ReportErrors::no_name) != errors.end();
        self->field_->setErrorText(self->missingName_ ? std::optional<QString>(QStringLiteral("Input Report Name")) : std::nullopt);
    });
}

} // namespace olp
