#pragma once

// The operator account in the settings bloc: the account as the backend holds it, the copy
// the account details editor changes, and the save of a changed copy. The cached account is
// never changed: every save sends a copy, and the account is loaded again so the pages show
// what the backend holds.

#include <functional>

#include <QString>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

struct AccountEditorBackend {
    // True on success; a failure is reported on the client's error stream.
    std::function<rx::Future<bool>(const accounts::Account&)> upsertAccount;
    std::function<rx::Future<rx::Unit>()> getAccount;
    // The saving flag of the settings area.
    std::function<void(bool)> setSaving;
};

class AccountEditorState {
public:
    explicit AccountEditorState(AccountEditorBackend backend);
    AccountEditorState(const AccountEditorState&) = delete;
    AccountEditorState& operator=(const AccountEditorState&) = delete;

    // The account as the backend holds it; nothing until it arrives.
    rx::ValueStream<Shared<accounts::Account>> account() const { return account_; }
    rx::ValueStream<Shared<accounts::Account>> editingAccount() const { return editingAccount_; }
    bool hasAccount() const { return account_.hasValue() && account_.value(); }

    // The account as the backend holds it (the bloc follows the client's cache).
    void inAccount(const Shared<accounts::Account>& account);
    // A copy of the account into the editor; false (nothing done) before the account.
    bool editAccount();
    void changeTitle(const QString& text);
    void changePhone(const QString& text);
    void changeFax(const QString& text);
    void changeEmail(const QString& text);
    void changeAddress(const QString& text);
    void changeInvoiceNote(const QString& text);
    void changeStatementNote(const QString& text);
    // Saves the edited copy; true on success. The edit stays in the editor after a
    // failure, and the account is loaded again either way.
    rx::Future<bool> completeEditAccount();
    // Sends a copy of the account and reloads the account, whatever the answer; the saving
    // flag is on meanwhile.
    rx::Future<bool> saveAccount(const accounts::Account& copy);

private:
    template <class F>
    void changeEditing(F change);
    void setSaving(bool on);

    AccountEditorBackend backend_;
    rx::BehaviorSubject<Shared<accounts::Account>> account_;
    rx::BehaviorSubject<Shared<accounts::Account>> editingAccount_;
};

} // namespace olp
