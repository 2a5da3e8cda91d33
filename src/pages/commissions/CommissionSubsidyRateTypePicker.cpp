/*
 * Shows one row for each of the two rate types and marks the current one with a check. A tap goes
 * to choose, which hands the type to the callback and then pops the page. The picker keeps no
 * selection of its own, so the caller has to store the choice.
 */
#include "pages/commissions/CommissionSubsidyRateTypePicker.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/commissions/CommissionEditorWidgets.h"
#include "pages/commissions/CommissionRatesRules.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

CommissionSubsidyRateTypePicker::CommissionSubsidyRateTypePicker(std::optional<CommissionSubsidyItemRateType> rateType,
                                                                 std::function<void(CommissionSubsidyItemRateType)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect))
{
    setObjectName(QStringLiteral("commissionRateTypePicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#commissionRateTypePicker { background: #EEEEEE; border-radius: 8px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 16);
    col->setSpacing(0);
    col->addWidget(commissionPanelHeader(this, QString()));
    for (auto type : {CommissionSubsidyItemRateType::percentage, CommissionSubsidyItemRateType::perUnitAmount}) {
        // The type is captured by value, as the loop variable is gone when the row is tapped.
        auto* row = new CommissionTappable([this, type]() { choose(type); });
        row->setObjectName(QStringLiteral("commissionRateTypeChoice"));
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("#commissionRateTypeChoice { background: white; }"));
        auto* h = new QHBoxLayout(row);
        h->addWidget(ZizidTheme::label(commissionrates::rateTypeLabel(type), ZizidTheme::bodyText(15, 400, Qt::black)), 1);
        // An empty optional equals no type, so without a current type neither row gets the check
        // mark.
        if (rateType == type)
            h->addWidget(ZizidTheme::label(QStringLiteral("\u2713"), ZizidTheme::bodyText(16, 600, QColor(0xFFD32F2F))));
        col->addWidget(row);
        col->addWidget(commissionEditorDivider(Qt::Horizontal));
    }
    col->addStretch(1);
}

// Choosing the type that is already checked also calls back and closes. Without a navigator the
// callback still runs and the picker stays open.
void CommissionSubsidyRateTypePicker::choose(CommissionSubsidyItemRateType rateType)
{
    if (onSelect_)
        onSelect_(rateType);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
