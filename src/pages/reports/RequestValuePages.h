#pragma once

// The pages that ask for the rest of a filter or a date grouping once a field is picked.
// Each reports what was chosen through its onAdd and never closes itself: the picker
// builds the clause, stores it and closes the popover.

#include <functional>
#include <optional>

#include <QWidget>

#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "models/ModelTags.h"
#include "pages/reports/DesignerControls.h"
#include "ui/reports/DesignerRules.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

// The common frame: a white page titled by the field, a scrolling column and the accent
// button at the bottom right.
class RequestValuePage : public PopoverPage {
    Q_OBJECT
public:
    RequestValuePage(const QString& title, const QString& buttonText, QWidget* parent = nullptr);
    QPushButton* addButton() const { return add_; }
    OperatorsButton* operatorsButton() const { return operators_; }
    QLineEdit* textField() const { return text_; }
    QCheckBox* parameterSwitch() const { return parameter_; }

protected:
    void addOperators(const QString& label, const std::vector<Operator>& choices);
    void addTextField(const QString& label);
    void addParameterSwitch();
    QVBoxLayout* column() const { return column_; }

    Operator op_;
    std::optional<QString> textValue_;
    bool asParameter_ = false;

private:
    QVBoxLayout* column_ = nullptr;
    QPushButton* add_ = nullptr;
    OperatorsButton* operators_ = nullptr;
    QLineEdit* text_ = nullptr;
    QCheckBox* parameter_ = nullptr;
};

class StringRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const QString& text, bool caseSensitive, bool asParameter)>;
    StringRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

class NumberRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& text, const std::optional<QString>& third, bool asParameter)>;
    NumberRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

class DateRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& days, const QString& unit)>;
    DateRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

class BoolRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const QString& value)>;
    BoolRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

class DateGroupByRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const Operator&, const std::optional<QString>& value, const QString& unit)>;
    DateGroupByRequestPage(const QString& title, OnAdd onAdd, QWidget* parent = nullptr);
};

// The tag names of each category of the filtered model as chips to toggle.
class TagsRequestPage : public RequestValuePage {
    Q_OBJECT
public:
    using OnAdd = std::function<void(const designer::TagSelection&, bool asParameter)>;
    TagsRequestPage(const QString& title, rx::Stream<std::optional<modeltags::CategoryTags>> tags, OnAdd onAdd,
                    QWidget* parent = nullptr);
    const designer::TagSelection& selection() const { return selection_; }
    // Toggles a tag as a tap on its chip does.
    void toggle(const QString& category, const QString& name);
    QStringList categories() const;

private:
    void rebuild();

    modeltags::CategoryTags tags_;
    designer::TagSelection selection_;
    QWidget* chipsArea_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
