#pragma once

// "Account Details": the account's title, contacts, address, time zone and logo, and the
// editor of the title, the contacts and the two notes the documents print. Until the
// account arrives a progress indicator shows and "Edit" does nothing. "Done" waits for
// the save: it closes on success and keeps the typed values after a failure.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "core/rx/Subscription.h"

class QLabel;
class QStackedWidget;

namespace olp {

class AppTextField;

class AccountDetailsPanel : public QWidget {
    Q_OBJECT
public:
    explicit AccountDetailsPanel(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    // The value of a row ("Title", "Phone", "Fax", "Email", "Address", "Time Zone").
    QString value(const QString& label) const;
    QLabel* logo() const { return logo_; }
    bool isLoading() const;

private:
    void showAccount(const accounts::Account& account);

    std::shared_ptr<SettingsBloc> bloc_;
    QStackedWidget* stack_ = nullptr;
    QLabel* logo_ = nullptr;
    QList<std::pair<QString, QLabel*>> rows_;
    rx::SubscriptionBag subscriptions_;
};

class AccountDetailsEditor : public QWidget {
    Q_OBJECT
public:
    explicit AccountDetailsEditor(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    // The field of a label ("Title" ... "Statement Note").
    AppTextField* field(const QString& label) const;

    static QString statementNoteError(const QString& note);

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QList<std::pair<QString, AppTextField*>> fields_;
    rx::SubscriptionBag subscriptions_;
};

// Opens the editor on a fresh copy ("Edit" of the hub and of the phone page); nothing
// before the account.
void openAccountEditor(QWidget* from, const QString& title);

QWidget* makeAccountDetailsPage();

} // namespace olp
