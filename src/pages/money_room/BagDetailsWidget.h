#pragma once

// The editor of one cash bag's count, in a 480-high sheet at the window's bottom: the
// bag number, coins and bills typed on the number pad, the visit with its change and
// refund, and for an unassigned bag "Delete Bag" and "Assign Visit". It keeps no copy of
// the bag: each key makes a new report that is selected on the bloc, and the editor
// redraws from the bloc's selected bag. "Confirm" queues the bag for upload.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/money_room/MoneyRoomBloc.h"
#include "ui/EditDialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class NumberPad;
class UnderlinedInput;
class VisitsBloc;

class BagDetailsWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSheetHeight = 480;

    // The visits bloc takes the bag's visit as its current one when the visit is opened.
    BagDetailsWidget(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, std::function<void()> close,
                     QWidget* parent = nullptr);

    // Opens the editor on the bloc's selected bag in a sheet over the window of `from`.
    static ModalRouteHandle openSheet(const std::shared_ptr<MoneyRoomBloc>& bloc, const std::shared_ptr<VisitsBloc>& visits,
                                      QWidget* from);

    int selectedField() const { return selectedField_; }
    void selectField(int field);
    // A key of the pad on the selected field.
    void pressKey(const QString& key);
    void confirm();
    void deleteBag();
    void assignVisit();
    // What the editor shows now (header, fields, buttons).
    QString headerText() const;
    QStringList fieldTexts() const;
    bool offersUnassignedActions() const;
    QString noteText() const;
    bool showsVisitLine() const;
    NumberPad* pad() const { return pad_; }
    QLabel* fieldLabel(int field) const { return labels_[field]; }
    UnderlinedInput* fieldInput(int field) const { return inputs_[field]; }

protected:
    // Digits, "." and Backspace of the keyboard act as the pad's keys on the selected field;
    // Left and Right select the field beside it.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void openVisit();

    std::shared_ptr<MoneyRoomBloc> bloc_;
    std::shared_ptr<VisitsBloc> visits_;
    std::function<void()> close_;
    moneyroom::ReportPtr report_;
    int selectedField_ = 0;
    QVBoxLayout* fieldsHost_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* header_ = nullptr;
    QWidget* link_ = nullptr;
    QWidget* unassignedBar_ = nullptr;
    QLabel* note_ = nullptr;
    QWidget* changeRow_ = nullptr;
    QLabel* change_ = nullptr;
    QLabel* labels_[3] = {nullptr, nullptr, nullptr};
    UnderlinedInput* inputs_[3] = {nullptr, nullptr, nullptr};
    NumberPad* pad_ = nullptr;
    QLabel* noBag_ = nullptr;
};

} // namespace olp
