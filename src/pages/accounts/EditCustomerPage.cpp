#include "pages/accounts/EditCustomerPage.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/customers/CustomersBloc.h"
#include "models/Receivables.h"
#include "pages/accounts/PaymentPickers.h"
#include "ui/Navigator.h"
#include "pages/accounts/EditorFieldRows.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditCustomerPage::EditCustomerPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editCustomerPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(16, 12, 16, 16);
    column_->setSpacing(8);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    const auto edited = bloc_->customerToEdit().valueOr(nullptr);
    const UICustomer c = edited ? *edited : UICustomer();
    auto b = bloc_;
    addField(QStringLiteral("Title"), c.title, [b](const QString& v) { b->changeCustomerTitle(v); });
    addField(QStringLiteral("Code"), c.code, [b](const QString& v) { b->changeCustomerCode(v); });
    addField(QStringLiteral("Customer Phone Number"), c.phoneNumber, [b](const QString& v) { b->changeCustomerPhoneNumber(v); });
    addField(QStringLiteral("Contact Name"), c.contactName, [b](const QString& v) { b->changeCustomerContactName(v); });
    auto* emailsBox = new QWidget(content);
    emails_ = new QVBoxLayout(emailsBox);
    emails_->setContentsMargins(0, 0, 0, 0);
    emails_->setSpacing(8);
    column_->addWidget(emailsBox);
    rebuildEmails();
    auto* addEmail = new QPushButton(QStringLiteral("Add Email"), content);
    addEmail->setObjectName(QStringLiteral("addEmail"));
    addEmail->setCursor(Qt::PointingHandCursor);
    addEmail->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 14px; text-align: left; }")));
    connect(addEmail, &QPushButton::clicked, this, [this]() {
        bloc_->addCustomerEmail();
        rebuildEmails();
    });
    column_->addWidget(addEmail, 0, Qt::AlignLeft);
    addField(QStringLiteral("Web"), c.web, [b](const QString& v) { b->changeCustomerWeb(v); });
    addField(QStringLiteral("Customer Address"), c.address1, [b](const QString& v) { b->changeCustomerAddress1(v); });
    addField(QStringLiteral("Billing Address"), c.address2, [b](const QString& v) { b->changeCustomerAddress2(v); });
    addField(QStringLiteral("Address 3"), c.address3, [b](const QString& v) { b->changeCustomerAddress3(v); });
    addField(QStringLiteral("City"), c.city, [b](const QString& v) { b->changeCustomerCity(v); });
    addField(QStringLiteral("Province"), c.province, [b](const QString& v) { b->changeCustomerProvince(v); });
    addField(QStringLiteral("State"), c.state, [b](const QString& v) { b->changeCustomerState(v); });
    addField(QStringLiteral("Zip code"), c.zipCode, [b](const QString& v) { b->changeCustomerZip(v); });
    // The payment terms open their pickers in the editor's own navigator.
    auto addChoiceRow = [this, content](const QString& name, const QString& label, std::function<QWidget*()> makePicker) {
        auto* row = new QPushButton(label, content);
        row->setObjectName(name);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral(
            "QPushButton { text-align: left; padding: 10px; border: 1px solid $grey300; border-radius: 8px; background: white; font-size: 15px; }")));
        connect(row, &QPushButton::clicked, this, [this, makePicker]() {
            if (Navigator* nav = Navigator::of(this))
                nav->push(makePicker());
        });
        column_->addWidget(row);
        return row;
    };
    auto* period = addChoiceRow(QStringLiteral("paymentPeriod"), QString(), [b]() -> QWidget* {
        const auto edited = b->customerToEdit().valueOr(nullptr);
        return new PaymentPeriodPicker(edited ? edited->paymentPeriod : std::nullopt,
                                       [b](const QString& v) { b->changeCustomerPaymentPeriod(v); });
    });
    auto* type = addChoiceRow(QStringLiteral("paymentType"), QString(), [b]() -> QWidget* {
        const auto edited = b->customerToEdit().valueOr(nullptr);
        return new PaymentTypePicker(edited ? edited->paymentType : std::nullopt,
                                     [b](enums::PaymentType v) { b->changeCustomerPaymentType(v); });
    });
    QPointer<QPushButton> periodRow = period;
    QPointer<QPushButton> typeRow = type;
    bloc_->customerToEdit().listen(this, [periodRow, typeRow](const std::shared_ptr<UICustomer>& c) {
        if (periodRow)
            periodRow->setText(QStringLiteral("Payment Period: ") + (c && c->paymentPeriod ? *c->paymentPeriod : QString()));
        if (typeRow)
            typeRow->setText(QStringLiteral("Payment Type: ") +
                             (c && c->paymentType ? UIPayment::paymentTypeToString(*c->paymentType) : QString()));
    });
    column_->addStretch();

    bloc_->customerErrors().listen(this, [this](const std::optional<std::vector<CustomerErrors>>& errors) {
        auto has = [&errors](CustomerErrors e) { return errors && std::find(errors->begin(), errors->end(), e) != errors->end(); };
        fields_.value(QStringLiteral("Title"))->setErrorText(has(CustomerErrors::wrongTitle) ? std::optional(errorText(CustomerErrors::wrongTitle)) : std::nullopt);
        fields_.value(QStringLiteral("Code"))->setErrorText(has(CustomerErrors::wrongCode) ? std::optional(errorText(CustomerErrors::wrongCode)) : std::nullopt);
    });
}

void EditCustomerPage::addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged)
{
    AppTextFieldOptions options;
    options.labelText = label;
    options.onChanged = std::move(onChanged);
    auto* field = new AppTextField(options, column_->parentWidget());
    field->setText(value);
    column_->addWidget(field);
    fields_.insert(label, field);
}

void EditCustomerPage::rebuildEmails()
{
    clearFieldRows(emails_, fields_);
    const auto edited = bloc_->customerToEdit().valueOr(nullptr);
    QStringList emails = edited ? edited->emails : QStringList();
    if (emails.isEmpty())
        emails << QString();
    for (int i = 0; i < emails.size(); ++i) {
        AppTextFieldOptions options;
        options.labelText = QStringLiteral("Email ") + QString::number(i + 1);
        options.keyboardType = AppKeyboardType::emailAddress;
        auto b = bloc_;
        options.onChanged = [b, i](const QString& v) { b->changeCustomerEmail(v, i); };
        auto* field = new AppTextField(options, emails_->parentWidget());
        field->setText(emails[i]);
        emails_->addWidget(field);
        fields_.insert(options.labelText, field);
    }
}

} // namespace olp
