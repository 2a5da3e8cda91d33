#pragma once

// The building blocks of the report designer: the titled box of one kind of query chips
// (with its add button and popover, its chips reordered by dragging), the pages shown in
// a popover (a list of choices, the fields of a table, the operators), the operator
// button and the row-limit field.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "models/reports/ReportQuery.h"
#include "ui/Popover.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace olp {

class FlowLayout;
class ReportsBloc;

// A page of a popover: a white bar with the back arrow (when there is a page to go back
// to) and the title, above the body.
class PopoverPage : public QWidget {
    Q_OBJECT
public:
    PopoverPage(const QString& title, QWidget* body, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QWidget* body() const { return body_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
    QWidget* body_ = nullptr;
    QToolButton* back_ = nullptr;
};

// Rows of texts with an optional mark before each; a tap reports the row's index. The
// page never closes itself.
class ChoiceListPage : public PopoverPage {
    Q_OBJECT
public:
    struct Row {
        QString text;
        QString mark;
        QString markImage;
    };
    ChoiceListPage(const QString& title, std::vector<Row> rows, std::function<void(int)> onSelect, QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    void setRows(const std::vector<Row>& rows);
    QStringList texts() const;
    // Taps the row with that text; false when there is none.
    bool tapText(const QString& text);

private:
    QListWidget* list_ = nullptr;
    std::function<void(int)> onSelect_;
};

// The fields of one data table, with a mark of their type; a tap reports the field.
class FieldsList : public ChoiceListPage {
    Q_OBJECT
public:
    FieldsList(const UIReportDataItem& dataItem, std::function<void(const UIReportTableField&)> onSelect, QWidget* parent = nullptr);
};

// A list of operators under an empty bar; a tap reports the operator.
class OperatorsList : public ChoiceListPage {
    Q_OBJECT
public:
    OperatorsList(const std::vector<Operator>& operators, std::function<void(const Operator&)> onSelect, QWidget* parent = nullptr);
};

// The current operator and a forward arrow; a tap opens the operators list on the nearest
// page stack, and a choice there becomes current, is reported and closes the list.
class OperatorsButton : public QWidget {
    Q_OBJECT
public:
    OperatorsButton(std::vector<Operator> operators, std::function<void(const Operator&)> onChanged, QWidget* parent = nullptr);
    const Operator& current() const { return current_; }
    void open();
    // Makes the choice current and reports it (what a tap in the list does).
    void choose(const Operator& op);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<Operator> operators_;
    std::function<void(const Operator&)> onChanged_;
    Operator current_;
    QLabel* name_ = nullptr;
};

// The row limit: a number field with up and down arrows, bound to the reports bloc.
class LimitCounter : public QWidget {
    Q_OBJECT
public:
    explicit LimitCounter(std::shared_ptr<ReportsBloc> bloc, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    void up();
    void down();

private:
    std::shared_ptr<ReportsBloc> bloc_;
    QLineEdit* field_ = nullptr;
};

// The titled box of one kind of query chips.
class RequestContainer : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString title;
        QColor color;
        QColor backgroundColor;
        QString placeholder;
        // The container takes the chips.
        std::vector<QWidget*> chips;
        PopoverBuilder popoverBuilder;
        bool showAddButton = true;
        std::function<void(int oldIndex, int newIndex)> onReorder;
        bool chipsOpenPopover = false;
    };
    explicit RequestContainer(Inputs inputs, QWidget* parent = nullptr);

    QToolButton* addButton() const { return add_; }
    const std::vector<QWidget*>& chips() const { return chips_; }
    QLabel* placeholderLabel() const { return placeholder_; }
    // Opens the popover from the widget; the open popover stays reachable (tests).
    PopoverContext openPopover(QWidget* from);
    const std::optional<PopoverContext>& popover() const { return popover_; }
    // Drops the chip at `from` at the point (in this container's coordinates), as a drag
    // by mouse does.
    void dropChip(int from, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Inputs inputs_;
    std::vector<QWidget*> chips_;
    QWidget* row_ = nullptr;
    QToolButton* add_ = nullptr;
    QLabel* placeholder_ = nullptr;
    std::optional<PopoverContext> popover_;
    int pressed_ = -1;
    QPoint pressAt_;
    bool dragging_ = false;
};

} // namespace olp
