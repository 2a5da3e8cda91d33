#pragma once

// The editor of a new reason code: name, kind, location type and, for points of sale, the
// POS type, with the errors of a refused save under each.

#include <memory>

#include <QWidget>

#include "blocs/settings/SettingsBloc.h"

class QComboBox;
class QLabel;

namespace olp {

class AppTextField;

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
};

// "Add": a new code in the editor; Done saves it and closes once the list holds it.
void openReasonCodeEditor(QWidget* from, const std::shared_ptr<SettingsBloc>& bloc);

} // namespace olp
