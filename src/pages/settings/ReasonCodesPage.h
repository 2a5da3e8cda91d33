#pragma once

// The account's reason codes: a list of "CODE  (Kind)" rows with their type label and a
// confirmed "Delete", and the editor of a new code (name, kind, location type and, for
// points of sale, the POS type).

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"
#include "core/rx/Subscription.h"

class QComboBox;
class QLabel;
class QVBoxLayout;

namespace olp {

class AppTextField;

class ReasonCodesList : public QWidget {
    Q_OBJECT
public:
    explicit ReasonCodesList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    // The rows' texts ("EXPIRED  (Remove)").
    QStringList rowTexts() const;
    // The type label of a code: the POS type for a point of sale (none without one), else
    // the location type ("None" without one).
    static QString typeLabel(const UIReasonCode& code);
    // Asks, then deletes the code of the row.
    void askDelete(int row);

private:
    std::shared_ptr<SettingsBloc> bloc_;
    QVBoxLayout* rows_ = nullptr;
    QStringList texts_;
    rx::SubscriptionBag subscriptions_;
};

class EditReasonCodePage : public QWidget {
    Q_OBJECT
public:
    explicit EditReasonCodePage(std::shared_ptr<SettingsBloc> bloc, QWidget* parent = nullptr);

    AppTextField* nameField() const { return name_; }
    QComboBox* kind() const { return kind_; }
    QComboBox* locationType() const { return locationType_; }
    QComboBox* posType() const { return posType_; }
    QLabel* locationError() const { return locationError_; }
    QLabel* posError() const { return posError_; }

private:
    std::shared_ptr<SettingsBloc> bloc_;
    AppTextField* name_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* locationType_ = nullptr;
    QComboBox* posType_ = nullptr;
    QWidget* posRow_ = nullptr;
    QLabel* locationError_ = nullptr;
    QLabel* posError_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

// "Add": a new code in the editor; Done saves it and closes once the list holds it.
void openReasonCodeEditor(QWidget* from);
QWidget* makeReasonCodesPage();

} // namespace olp
