#pragma once

// The account's reason codes: a list of "CODE  (Kind)" rows with their type label and a
// confirmed "Delete".

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QVBoxLayout;

namespace olp {

class ReasonCodesList : public QWidget {
    Q_OBJECT
public:
    explicit ReasonCodesList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    // The rows' texts ("EXPIRED  (Remove)").
    QStringList rowTexts() const;
    // Asks, then deletes the code of the row.
    void askDelete(int row);

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QVBoxLayout* rows_ = nullptr;
    QStringList texts_;
};

// The phone page with its own "Add" (the editor is EditReasonCodePage).
QWidget* makeReasonCodesPage(std::shared_ptr<SettingsBloc> bloc);

} // namespace olp
