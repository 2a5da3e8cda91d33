#include "pages/settings/PrekitZoneNamePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/settings/PrekitZoneRules.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

using namespace Qt::StringLiterals;

PrekitZoneNamePage::PrekitZoneNamePage(std::shared_ptr<ProductsBloc> bloc, std::function<void()> onSaved, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), onSaved_(std::move(onSaved))
{
    setObjectName(u"prekitZoneNamePage"_s);
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* back = new QPushButton(u"\u2190"_s);
    back->setToolTip(u"Back to the products"_s);
    back->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 18px; padding: 4px 8px; background: transparent; }"_s));
    connect(back, &QPushButton::clicked, this, [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
    });
    top->addWidget(back);
    top->addStretch(1);
    save_ = settingsBarAction(u"Save"_s, [this]() { save(); });
    top->addWidget(save_);
    col->addLayout(top);
    heading_ = u"Select "_s + QString::number(bloc_->prekitZones().kindProducts().valueOr({}).size()) + u" products"_s;
    col->addWidget(new QLabel(heading_));
    field_ = new QLineEdit();
    field_->setPlaceholderText(u"Prekit Zone value"_s);
    connect(field_, &QLineEdit::returnPressed, this, [this]() { save(); });
    col->addWidget(field_);
    col->addStretch(1);
}

void PrekitZoneNamePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The page opens to be typed in: the field has the focus as soon as it shows (a focus
    // given before the page was placed does not survive the move into its navigator).
    field_->setFocus(Qt::OtherFocusReason);
}

QString PrekitZoneNamePage::heading() const
{
    return heading_;
}

void PrekitZoneNamePage::save()
{
    if (saving_)
        return;
    if (const QString error = prekitZoneNameError(field_->text()); !error.isEmpty()) {
        showKindErrorDialog(this, error, true);
        return;
    }
    saving_ = true;
    QPointer<PrekitZoneNamePage> self = this;
    bloc_->prekitZones().addNewKind(field_->text()).then([self](const std::optional<PrekitZoneErro>& error) {
        if (!self)
            return;
        self->saving_ = false;
        // A refused zone keeps the page open with its text.
        if (!error && self->onSaved_)
            self->onSaved_();
    });
}

} // namespace olp
