/*
 * Shows the location held by the bloc's editor as a scrolling form, with an account button on top
 * when the caller asks for one. The constructor copies the edited location's values into the
 * fields once; after that, data flows the other way, as each field's callback hands its new text
 * to the editor. So the location has to be selected in the editor before the page is built. Only
 * the phone rows are read from the editor again, after "Add Phone". Validation results come back
 * through the editor's error stream and are placed by field label, and saving is left to whoever
 * opens the page.
 */
#include "pages/accounts/EditLocationPage.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/accounts/CustomersBloc.h"
#include "models/ProtoStrings.h"
#include "pages/accounts/EditorFieldRows.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditLocationPage::EditLocationPage(std::shared_ptr<CustomersBloc> bloc, bool chooseAccount, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editLocationPage"));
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

    // Without the account choice both account_ and accountError_ stay null, so code that touches
    // them outside this block has to check first.
    if (chooseAccount) {
        account_ = new QPushButton(QStringLiteral("Pick Account"), content);
        account_->setObjectName(QStringLiteral("pickAccount"));
        account_->setCursor(Qt::PointingHandCursor);
        account_->setStyleSheet(ZizidTheme::themed(QStringLiteral(
            "QPushButton { text-align: left; padding: 10px; border: 1px solid $grey300; border-radius: 8px; background: white; font-size: 15px; }")));
        column_->addWidget(account_);
        accountError_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kBrand)), content);
        accountError_->hide();
        column_->addWidget(accountError_);
        connect(account_, &QPushButton::clicked, this, [this]() {
            auto b = bloc_;
            // The picker's callback needs a handle to the dialog, but the dialog exists only once
            // the picker does. The shared handle starts empty and is filled by showEditDialog's
            // result below, before the user can pick.
            auto handle = std::make_shared<EditDialogHandle>();
            // A null customer or one with id 0 closes the picker without changing the editor's
            // account; one with a non-zero id is selected first and then the picker closes.
            auto* picker = new CustomerPicker([b, handle](const std::shared_ptr<UICustomer>& picked) {
                if (picked && picked->id != 0)
                    b->editor().selectCustomerToEdit(picked);
                handle->close();
            });
            EditDialogOptions options;
            options.titleText = QStringLiteral("Account");
            *handle = showEditDialog(picker, this, std::move(options));
        });
        // The button's text follows the editor's customer, so the picker's callback need not touch
        // the button. A customer titled "North" with code "N1" reads "Account: North (N1)", and no
        // customer brings back "Pick Account".
        bloc_->editor().customerToEdit().listen(this, [this](const std::shared_ptr<UICustomer>& c) {
            account_->setText(c ? QStringLiteral("Account: ") + c->title + QStringLiteral(" (") + c->code + QLatin1Char(')')
                                : QStringLiteral("Pick Account"));
        });
    }

    // This is a copy for filling the fields. With no location selected, an empty message stands in
    // and the fields start blank.
    const auto edited = bloc_->editor().selectedLocation().valueOr(nullptr);
    const customers::Location l = edited ? *edited : customers::Location();
    // The field callbacks capture their own shared pointer to the bloc instead of the page, so the
    // bloc lives at least as long as they do.
    auto b = bloc_;
    addField(QStringLiteral("Title"), qs(l.title()), [b](const QString& v) { b->editor().changeLocationTitle(v); });
    addField(QStringLiteral("Code"), qs(l.code()), [b](const QString& v) { b->editor().changeLocationCode(v); });
    addField(QStringLiteral("Description"), qs(l.description()), [b](const QString& v) { b->editor().changeLocationDescription(v); });
    addField(QStringLiteral("Address"), qs(l.address()), [b](const QString& v) { b->editor().changeLocationAddress(v); }, true);
    addField(QStringLiteral("City"), qs(l.city()), [b](const QString& v) { b->editor().changeLocationCity(v); });
    addField(QStringLiteral("State"), qs(l.state()), [b](const QString& v) { b->editor().changeLocationState(v); });
    addField(QStringLiteral("Zip code"), qs(l.zip()), [b](const QString& v) { b->editor().changeLocationZip(v); });
    addField(QStringLiteral("PO"), qs(l.po_box()), [b](const QString& v) { b->editor().changeLocationPoBox(v); });
    addField(QStringLiteral("Contact Name"), qs(l.contacts().name()), [b](const QString& v) { b->editor().changeLocationContactName(v); });
    addField(QStringLiteral("Email"), qs(l.contacts().email()), [b](const QString& v) { b->editor().changeLocationContactEmail(v); });
    // The phone rows get a box and layout of their own, so rebuildPhones can empty that layout
    // without touching the other fields, and "Add Phone" keeps its place below them.
    auto* phonesBox = new QWidget(content);
    phones_ = new QVBoxLayout(phonesBox);
    phones_->setContentsMargins(0, 0, 0, 0);
    phones_->setSpacing(8);
    column_->addWidget(phonesBox);
    rebuildPhones();
    auto* addPhone = new QPushButton(QStringLiteral("Add Phone"), content);
    addPhone->setObjectName(QStringLiteral("addPhone"));
    addPhone->setCursor(Qt::PointingHandCursor);
    addPhone->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 14px; text-align: left; }")));
    // The editor gets the new phone first, because rebuildPhones draws its rows from the editor's
    // list. In the other order the new row would be missing until the next rebuild.
    connect(addPhone, &QPushButton::clicked, this, [this]() {
        bloc_->editor().addLocationPhone();
        rebuildPhones();
    });
    column_->addWidget(addPhone, 0, Qt::AlignLeft);
    column_->addStretch();

    // Connected after the fields are added, since show looks them up by label and uses the result
    // without a null check. A label changed above must be changed here too.
    bloc_->editor().locationErrors().listen(this, [this](const std::optional<std::vector<LocationErrors>>& errors) {
        // Runs for a field whether or not its error is present: an absent one passes nullopt,
        // which clears the text left from an earlier attempt.
        auto show = [this, &errors](const QString& label, LocationErrors e) {
            const bool has = errors && std::find(errors->begin(), errors->end(), e) != errors->end();
            fields_.value(label)->setErrorText(has ? std::optional(errorText(e)) : std::nullopt);
        };
        show(QStringLiteral("Title"), LocationErrors::wrongTitle);
        show(QStringLiteral("Code"), LocationErrors::wrongCode);
        show(QStringLiteral("Address"), LocationErrors::wrongAddress);
        // The label exists only when the account choice is on.
        if (accountError_) {
            const bool noAccount = errors && std::find(errors->begin(), errors->end(), LocationErrors::noLocation) != errors->end();
            accountError_->setText(errorText(LocationErrors::noLocation));
            accountError_->setVisible(noAccount);
        }
    });
}

// The label is also the key in fields_, so it must be unique on the page: a second field with the
// same label would replace the first in the lookup while both stayed on screen.
void EditLocationPage::addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged, bool multiLine)
{
    AppTextFieldOptions options;
    options.labelText = label;
    options.onChanged = std::move(onChanged);
    if (multiLine)
        options.maxLines = std::nullopt;
    auto* field = new AppTextField(options, column_->parentWidget());
    field->setText(value);
    column_->addWidget(field);
    fields_.insert(label, field);
}

// Remakes the phone rows from the editor's list. clearFieldRows also drops the old rows from
// fields_, so field() does not return one that is waiting for deletion; pointers to phone fields
// kept from before the call must not be used again.
void EditLocationPage::rebuildPhones()
{
    clearFieldRows(phones_, fields_);
    const auto edited = bloc_->editor().selectedLocation().valueOr(nullptr);
    QStringList phones;
    if (edited)
        for (const auto& p : edited->contacts().phones())
            phones << qs(p);
    // A location without phones still shows one blank row, whose edits go to index 0.
    if (phones.isEmpty())
        phones << QString();
    // Labels count from 1 and the editor's indexes from 0, so "Phone number 3" reports its changes
    // for index 2. The index is fixed when the row is made, which is why the rows are remade when
    // the list grows.
    for (int i = 0; i < phones.size(); ++i) {
        AppTextFieldOptions options;
        options.labelText = QStringLiteral("Phone number ") + QString::number(i + 1);
        auto b = bloc_;
        options.onChanged = [b, i](const QString& v) { b->editor().changeLocationContactPhone(v, i); };
        auto* field = new AppTextField(options, phones_->parentWidget());
        field->setText(phones[i]);
        phones_->addWidget(field);
        fields_.insert(options.labelText, field);
    }
}

} // namespace olp
