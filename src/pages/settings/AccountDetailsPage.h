#pragma once

// "Account Details": the account's title, contacts, address, time zone and logo. Until the
// account arrives a progress indicator shows and "Edit" does nothing (the editor is
// AccountDetailsEditor).

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QLabel;
class QStackedWidget;

namespace olp {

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
};

// The page of a phone: the details with "Edit" in the bar.
QWidget* makeAccountDetailsPage(std::shared_ptr<SettingsBloc> bloc);

} // namespace olp
