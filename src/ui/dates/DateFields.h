#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "ui/EditDialog.h"
#include "ui/dates/CombinedDatePickerPage.h"
#include "utils/DatePicking.h"

class QHBoxLayout;
class QLabel;

namespace olp {

class ChevronButton;

// The red pill of the date fields: a left arrow, the owner's date text and a right arrow.
// The arrows only call the owner's actions (an arrow without one shows but does nothing);
// a tap on the text opens the picker.
class DateFieldPill : public QWidget {
    Q_OBJECT
public:
    explicit DateFieldPill(QWidget* parent = nullptr);
    void setLabel(const QString& text);
    QString label() const;
    void setArrows(bool shown, std::function<void()> onPrevious, std::function<void()> onNext);
    void setOnOpen(std::function<void()> onOpen) { onOpen_ = std::move(onOpen); }
    QWidget* previousArrow() const;
    QWidget* nextArrow() const;
    QWidget* textArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_ = nullptr;
    QWidget* previous_ = nullptr;
    QWidget* next_ = nullptr;
    QWidget* leftLine_ = nullptr;
    QWidget* rightLine_ = nullptr;
    QWidget* text_ = nullptr;
    QLabel* label_ = nullptr;
    std::function<void()> onPrevious_, onNext_, onOpen_;
};

// The one-day field: a pill 182 wide, centred in its space. A tap on the text opens the
// one-day picker in an editor 450 wide; the editor's picks are kept apart until "Done",
// which hands them to the owner, so "Cancel" leaves the field's dates as they were.
class AppDatePicker : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<QDateTime> initialDates; // at least one
        QString dateLabel;
        std::function<void()> onPrevious;
        std::function<void()> onNext;
        std::function<void(const std::vector<QDateTime>&)> onDaysPicked;
    };
    explicit AppDatePicker(Inputs inputs, QWidget* parent = nullptr);

    // The owner's rebuild: new text and actions; the field's dates stay its own.
    void setInputs(Inputs inputs);
    const std::vector<QDateTime>& pickedDates() const { return picked_; }
    void open();
    EditDialogHandle editor() const { return editor_; }
    CombinedDatePickerPage* page() const { return page_; }
    DateFieldPill* pill() const { return pill_; }

private:
    void done();

    Inputs inputs_;
    std::vector<QDateTime> picked_;
    PickedDates pending_;
    DateFieldPill* pill_ = nullptr;
    EditDialogHandle editor_;
    QPointer<CombinedDatePickerPage> page_;
};

// The day-or-range field: a pill 182 wide with arrows while it holds no date or one, 220
// wide without arrows for a range, placed with its margin. A tap on the text opens the
// combined picker with the owner's modes, quick spans and limits. "Done" closes the editor
// and hands the picks to the owner ([start] for a range that has only its first day); a
// quick span does the same at once when quick spans are shown; "Cancel" leaves the field's
// dates as they were.
class AppMultiDatePicker : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<QDateTime> initialDates;
        QString dateLabel;
        std::function<void()> onPrevious;
        std::function<void()> onNext;
        std::function<void(const std::vector<QDateTime>&)> onDaysPicked;
        QMargins fieldMargin;
        // Where the editor opens from (the field itself when none).
        QPointer<QWidget> navigationContext;
        std::optional<std::vector<AvailablePickerMode>> modes;
        std::optional<std::vector<FastDateFilter>> filters;
        std::optional<int> maxDaysInPast;
        std::optional<int> selectViewIndex;
        std::optional<bool> showFastDate;
    };
    explicit AppMultiDatePicker(Inputs inputs, QWidget* parent = nullptr);

    // New inputs for the field as it stands: the dates it holds stay.
    void setInputs(Inputs inputs);
    // The field as if first shown with these inputs: it holds their dates.
    void restart(Inputs inputs);
    const std::vector<QDateTime>& pickedDates() const { return picked_; }
    bool pickedOneDateTime() const { return picked_.size() <= 1; }
    void open();
    EditDialogHandle editor() const { return editor_; }
    CombinedDatePickerPage* page() const { return page_; }
    DateFieldPill* pill() const { return pill_; }

private:
    void refreshLook();
    void commit(const std::vector<QDateTime>& dates);

    Inputs inputs_;
    std::vector<QDateTime> picked_;
    PickedDates pending_;
    DateFieldPill* pill_ = nullptr;
    EditDialogHandle editor_;
    QPointer<CombinedDatePickerPage> page_;
};

} // namespace olp
