#include "pages/maintenance/EquipmentConfirmationPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "pages/maintenance/EditEquipmentRules.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

EquipmentConfirmationPage::EquipmentConfirmationPage(std::shared_ptr<EquipmentBloc> bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("equipmentConfirmationPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("confirmationPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#confirmationPanel { background: #EEEEEE; border-radius: 16px; }"));
    rows_ = new QVBoxLayout(panel);
    rows_->setContentsMargins(30, 30, 30, 30);
    rows_->setSpacing(10);
    outer->addWidget(panel);
    outer->addStretch();
    QPointer<EquipmentConfirmationPage> self(this);
    bloc->editedEquipment().listen(this, [self](const UIEquipmentPtr& piece) {
        if (!self || !piece)
            return;
        while (QLayoutItem* item = self->rows_->takeAt(0)) {
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        const QString location = piece->location ? locationTitle(*piece->location) : QString();
        for (const auto& [label, value] : equipmentConfirmationRows(*piece, location)) {
            auto* line = new QWidget();
            line->setObjectName(QStringLiteral("confirmationRow"));
            line->setProperty("rowText", label + QStringLiteral(": ") + value);
            auto* h = new QHBoxLayout(line);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(10);
            // The label keeps its whole width; the value takes the rest of the row, shrinking
            // to fit it (an ellipsis only past the smallest size).
            auto* name = ZizidTheme::label(label, ZizidTheme::bodyText(16, 600, Qt::black), line);
            name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            h->addWidget(name);
            auto* shown = new ShrinkToFitLabel(value, ZizidTheme::bodyText(18, 600, Qt::black), 1, line);
            shown->setObjectName(QStringLiteral("confirmationValue"));
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            h->addWidget(shown, 1);
            self->rows_->addWidget(line);
        }
    });
}

QStringList EquipmentConfirmationPage::rowTexts() const
{
    QStringList out;
    for (int i = 0; i < rows_->count(); ++i)
        if (QWidget* w = rows_->itemAt(i)->widget())
            out << w->property("rowText").toString();
    return out;
}

} // namespace olp
