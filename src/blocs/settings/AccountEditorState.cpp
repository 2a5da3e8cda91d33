/*
 * Keeps the operator account and a separate edited copy, and saves changes through the backend
 * functions it was given. editAccount copies the account into the editor, the change methods
 * replace that copy field by field, and completeEditAccount merges it into the current account and
 * hands it to saveAccount. The account itself changes only through inAccount, so a saved value
 * shows up once the reloaded account is passed in.
 */
#include "blocs/settings/AccountEditorState.h"

#include "clients/calls/CallFrame.h"
#include "models/ProtoStrings.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

AccountEditorState::AccountEditorState(AccountEditorBackend backend) : backend_(std::move(backend)) {}

void AccountEditorState::inAccount(const Shared<accounts::Account>& account)
{
    account_.add(account);
}

void AccountEditorState::setSaving(bool on)
{
    if (backend_.setSaving)
        backend_.setSaving(on);
}

rx::Future<bool> AccountEditorState::saveAccount(const accounts::Account& copy)
{
    // Without a save function the answer is false at once, with no saving flag and no reload.
    if (!backend_.upsertAccount)
        return rx::Future<bool>::ready(false);
    setSaving(true);
    rx::Promise<bool> done;
    auto reload = backend_.getAccount;
    // Both outcomes clear the flag, start the reload and only then resolve. The reload isn't
    // waited for, so a caller may get its answer while account() still has the old value. A failed
    // call reaches the caller as false, not as an error. The callbacks use this object, which
    // therefore has to outlive the call.
    backend_.upsertAccount(copy).then(
        [this, done, reload](bool ok) {
            setSaving(false);
            if (reload)
                reload();
            done.resolve(ok);
        },
        [this, done, reload](const rx::Error& e) {
            setSaving(false);
            consolePrint(u"error updateAccount : "_s + frame::failureText(e));
            if (reload)
                reload();
            done.resolve(false);
        });
    return done.future();
}

bool AccountEditorState::editAccount()
{
    if (!hasAccount())
        return false;
    // Calling this again replaces the edited copy, so unsaved changes are lost.
    editingAccount_.add(std::make_shared<const accounts::Account>(*account_.value()));
    return true;
}

// Published accounts are shared and constant, so each change copies the edited account, alters the
// copy and publishes it. Subscribers holding the earlier pointer keep an unchanged value. Without
// an edited account the change is ignored.
template <class F>
void AccountEditorState::changeEditing(F change)
{
    if (!editingAccount_.hasValue() || !editingAccount_.value())
        return;
    auto copy = std::make_shared<accounts::Account>(*editingAccount_.value());
    change(*copy);
    editingAccount_.add(copy);
}

void AccountEditorState::changeTitle(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_title(ss(text)); });
}

void AccountEditorState::changePhone(const QString& text)
{
    // mutable_contacts creates the contacts message when the account has none, so no check is
    // needed first.
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_phone(ss(text)); });
}

void AccountEditorState::changeFax(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_fax(ss(text)); });
}

void AccountEditorState::changeEmail(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_email(ss(text)); });
}

void AccountEditorState::changeAddress(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.mutable_contacts()->set_address(ss(text)); });
}

void AccountEditorState::changeInvoiceNote(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_invoice_permanent_note(ss(text)); });
}

void AccountEditorState::changeStatementNote(const QString& text)
{
    changeEditing([&text](accounts::Account& a) { a.set_statement_email_body(ss(text)); });
}

rx::Future<bool> AccountEditorState::completeEditAccount()
{
    if (!hasAccount() || !editingAccount_.hasValue() || !editingAccount_.value())
        return rx::Future<bool>::ready(false);
    // The edited fields go onto the account as it is now, so a logo stored meanwhile stays.
    accounts::Account copy = *account_.value();
    // Only the fields copied below reach the backend. A new editor field needs a line here as well
    // as its change method, or its edit is dropped on save.
    const auto& edited = *editingAccount_.value();
    copy.set_title(edited.title());
    copy.set_invoice_permanent_note(edited.invoice_permanent_note());
    copy.set_statement_email_body(edited.statement_email_body());
    auto* contacts = copy.mutable_contacts();
    contacts->set_phone(edited.contacts().phone());
    contacts->set_fax(edited.contacts().fax());
    contacts->set_email(edited.contacts().email());
    contacts->set_address(edited.contacts().address());
    return saveAccount(copy).map([](bool ok) {
        consolePrint(ok ? u"updateAccount"_s : u"error updateAccount : the account was not saved"_s);
        return ok;
    });
}

} // namespace olp
