#pragma once

// The customer editor ("Create Account", "Edit Account"): one field per detail of the
// customer the bloc edits, every keystroke sent to the bloc; the title's and code's errors
// under their fields.

#include <memory>

#include <QMap>
#include <QWidget>

class QVBoxLayout;

namespace olp {

class AppTextField;
class CustomersBloc;

class EditCustomerPage : public QWidget {
    Q_OBJECT
public:
    explicit EditCustomerPage(std::shared_ptr<CustomersBloc> bloc, QWidget* parent = nullptr);

    // The field under its label ("Title", "Code", "Email 1", ...).
    AppTextField* field(const QString& label) const { return fields_.value(label); }

private:
    void addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged);
    void rebuildEmails();

    std::shared_ptr<CustomersBloc> bloc_;
    QVBoxLayout* column_ = nullptr;
    QVBoxLayout* emails_ = nullptr;
    QMap<QString, AppTextField*> fields_;
};

} // namespace olp
