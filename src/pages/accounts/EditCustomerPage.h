#pragma once

// The customer editor ("Create Account", "Edit Account"): one field per detail of the
// customer the bloc edits, every keystroke sent to the bloc; the title's and code's errors
// under their fields. "Archive Account" shows only for an existing account (an onArchived
// given): it archives the edited customer and lets the opener close the dialog and the
// account's page.

#include <functional>
#include <memory>
#include <optional>

#include <QLabel>
#include <QMap>
#include <QWidget>

#include "blocs/accounts/CustomerRules.h"
#include "models/TagMap.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class AppTextField;
class TagsEditor;
class CustomersBloc;

class EditCustomerPage : public QWidget {
    Q_OBJECT
public:
    explicit EditCustomerPage(std::shared_ptr<CustomersBloc> bloc, std::function<void()> onArchived = {}, QWidget* parent = nullptr);

    // The field under its label ("Title", "Code", "Email 1", ...).
    AppTextField* field(const QString& label) const { return fields_.value(label); }
    // The tag editor shown now (it is made anew when the tags change).
    TagsEditor* tagsEditor() const { return tagsEditor_; }
    // The value shown on a payment row ("Payment Period", "Payment Type").
    QString choiceValue(const QString& row) const { return choiceValues_.value(row) ? choiceValues_.value(row)->text() : QString(); }

private:
    void addField(const QString& label, const QString& value, std::function<void(const QString&)> onChanged);
    void rebuildEmails();
    void showTags(const CustomerTagsByCategory& offered);

    std::shared_ptr<CustomersBloc> bloc_;
    QVBoxLayout* column_ = nullptr;
    QVBoxLayout* emails_ = nullptr;
    QMap<QString, AppTextField*> fields_;
    QMap<QString, QLabel*> choiceValues_;
    QVBoxLayout* tags_ = nullptr;
    TagsEditor* tagsEditor_ = nullptr;
    std::optional<TagMap> shownTags_;
    QStringList shownOffer_;
};

} // namespace olp
