#pragma once

// The editor of "Account Details": the title, the contacts and the two notes the documents
// print, on the bloc's editing copy of the account; a statement note past 1000 characters
// says so.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

namespace olp {

class AppTextField;

class AccountDetailsEditor : public QWidget {
    Q_OBJECT
public:
    explicit AccountDetailsEditor(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    // The field of a label ("Title" ... "Statement Note").
    AppTextField* field(const QString& label) const;

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QList<std::pair<QString, AppTextField*>> fields_;
};

// Opens the editor on a fresh copy ("Edit" of the hub and of the phone page); nothing
// before the account. "Done" waits for the save: it closes on success and keeps the typed
// values after a failure.
void openAccountEditor(QWidget* from, const std::shared_ptr<SettingsBloc>& bloc, const QString& title);

} // namespace olp
