#pragma once

// The location editor: the location the bloc edits, every keystroke sent to the bloc, the
// errors under their fields. With the account choice on (a location created from the
// accounts page) it first asks for the account the location joins.

#include <memory>

#include <QMap>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTextField;
class CustomersBloc;

class EditLocationPage : public QWidget {
    Q_OBJECT
public:
    EditLocationPage(std::shared_ptr<CustomersBloc> bloc, bool chooseAccount, QWidget* parent = nullptr);

    AppTextField* field(const QString& label) const { return fields_.value(label); }
    QPushButton* accountButton() const { return account_; }
    QLabel* accountError() const { return accountError_; }

private:
    void addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged, bool multiLine = false);
    void rebuildPhones();

    std::shared_ptr<CustomersBloc> bloc_;
    QVBoxLayout* column_ = nullptr;
    QVBoxLayout* phones_ = nullptr;
    QPushButton* account_ = nullptr;
    QLabel* accountError_ = nullptr;
    QMap<QString, AppTextField*> fields_;
};

} // namespace olp
