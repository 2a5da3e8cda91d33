#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "pages/visits/VisitUpdateEditorRules.h"

class QRadioButton;

namespace olp {

class AppTextField;

// The type editor of a visit: "service" or "collect" with its cash bag number. It reports
// what the user chooses through its callbacks; the opener gives the title, Done and
// Cancel, and sends.
class EditVisitTypePage : public QWidget {
    Q_OBJECT
public:
    EditVisitTypePage(const QString& typeOfWork, const std::optional<QString>& cashBagNumber,
                      std::function<void(const QString&)> onType, std::function<void(const QString&)> onCashBag,
                      QWidget* parent = nullptr);

    const VisitTypeEditorState& state() const { return state_; }
    QRadioButton* serviceButton() const { return service_; }
    QRadioButton* collectButton() const { return collect_; }
    AppTextField* bagField() const { return bag_; }

private:
    void refresh();

    VisitTypeEditorState state_;
    std::function<void(const QString&)> onType_;
    std::function<void(const QString&)> onCashBag_;
    QRadioButton* service_ = nullptr;
    QRadioButton* collect_ = nullptr;
    AppTextField* bag_ = nullptr;
};

} // namespace olp
