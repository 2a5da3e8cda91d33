/*
 * Builds a scrolling form over the bloc's editing copy of an account and opens it in a dialog. The
 * fields are filled once from that copy. After that, typed text goes to the copy through the
 * bloc's account editor, and a listener on the copy brings back only the error of the statement
 * note, not the texts. The copy therefore has to be made before the form, which the opening
 * function sees to, and Done saves it through the same bloc.
 */
#include "pages/settings/AccountDetailsEditor.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "pages/settings/AccountDetailsRules.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"

namespace olp {

using namespace Qt::StringLiterals;

AccountDetailsEditor::AccountDetailsEditor(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"editAddressDetailsPage"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(16);
    // Without an editing copy the form starts from a default account, so the fields come up blank
    // and no null is dereferenced.
    const Shared<accounts::Account> start = bloc_->accountEditor().editingAccount().valueOr(nullptr);
    const accounts::Account a = start ? *start : accounts::Account();
    struct Spec {
        QString label;
        QString text;
        std::optional<int> lines;
        // The setter of the field as a pointer to member, so that one loop can build and connect
        // them all.
        void (AccountEditorState::*change)(const QString&);
    };
    const Spec specs[] = {
        {u"Title"_s, qs(a.title()), 3, &AccountEditorState::changeTitle},
        {u"Phone"_s, qs(a.contacts().phone()), 1, &AccountEditorState::changePhone},
        {u"Fax"_s, qs(a.contacts().fax()), 1, &AccountEditorState::changeFax},
        {u"Email"_s, qs(a.contacts().email()), 1, &AccountEditorState::changeEmail},
        {u"Address"_s, qs(a.contacts().address()), 7, &AccountEditorState::changeAddress},
        {u"Invoice Note"_s, qs(a.invoice_permanent_note()), 7, &AccountEditorState::changeInvoiceNote},
        {u"Statement Note"_s, qs(a.statement_email_body()), 7, &AccountEditorState::changeStatementNote},
    };
    for (const auto& spec : specs) {
        AppTextFieldOptions options;
        options.labelText = spec.label;
        options.maxLines = spec.lines;
        auto change = spec.change;
        // The handler holds its own share of the bloc, so the bloc outlives any change the field
        // can still report.
        auto target = bloc_;
        options.onChanged = [target, change](const QString& text) { (target->accountEditor().*change)(text); };
        auto* field = new AppTextField(options);
        field->setText(spec.text);
        col->addWidget(field);
        fields_.push_back({spec.label, field});
    }
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    bloc_->accountEditor().editingAccount().listen(this, [this](const Shared<accounts::Account>& copy) {
        if (!copy)
            return;
        const QString error = accountStatementNoteError(qs(copy->statement_email_body()));
        // The label has to be spelled as in specs, because field() finds nothing under another
        // one. An empty text is turned into nullopt: a note of 1000 passes no error, one of 1001
        // passes the message.
        field(u"Statement Note"_s)->setErrorText(error.isEmpty() ? std::nullopt : std::optional<QString>(error));
    });
}

AppTextField* AccountDetailsEditor::field(const QString& label) const
{
    for (const auto& [name, f] : fields_)
        if (name == label)
            return f;
    return nullptr;
}

void openAccountEditor(QWidget* from, const std::shared_ptr<SettingsBloc>& bloc, const QString& title)
{
    // editAccount() has to succeed before the form is built, since its constructor reads the
    // editing copy.
    if (!bloc || !bloc->accountEditor().editAccount())
        return;
    // onDone needs the handle before showEditDialog() has returned it, so it shares an empty one
    // that is filled by the last statement.
    auto editor = std::make_shared<EditDialogHandle>();
    // Shared by the click and the save's continuation: a second Done during a save is ignored, and
    // both outcomes clear it so that a failed save can be repeated.
    auto busy = std::make_shared<bool>(false);
    EditDialogOptions options;
    options.width = 500;
    options.titleText = title;
    options.onDone = [bloc, editor, busy]() {
        if (*busy)
            return;
        *busy = true;
        bloc->accountEditor().completeEditAccount().then([editor, busy](bool ok) {
            *busy = false;
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(new AccountDetailsEditor(bloc), from, std::move(options));
}

} // namespace olp
