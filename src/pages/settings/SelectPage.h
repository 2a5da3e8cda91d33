#pragma once

// The limits and barcode-type choice: two options, the stored one checked when the page
// opens; "Save" stores the checked one. Until the account arrives a progress indicator
// shows and "Save" does nothing.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QPushButton;
class QStackedWidget;

namespace olp {

class SelectedChoice : public QWidget {
    Q_OBJECT
public:
    SelectedChoice(std::shared_ptr<SettingsBloc> bloc, SelectType type, QWidget* parent = nullptr);

    // "Limit to Par"/"Limit to Cap", or "POS"/"Equipment".
    static std::pair<QString, QString> labels(SelectType type);
    static QString title(SelectType type);

    QPushButton* option(int index) const { return index == 0 ? first_ : second_; }
    // Which option shows the check mark (-1 while none).
    int checked() const { return checked_; }

private:
    void showChoice(bool first);

    std::shared_ptr<SettingsBloc> bloc_;
    QStackedWidget* stack_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* second_ = nullptr;
    int checked_ = -1;
};

// Saves the shown choice; the console line follows the result.
void saveSelect(const std::shared_ptr<SettingsBloc>& bloc);

// The phone page with its own "Save".
QWidget* makeSelectPage(std::shared_ptr<SettingsBloc> bloc, SelectType type);

} // namespace olp
