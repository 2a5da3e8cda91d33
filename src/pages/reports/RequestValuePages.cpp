/*
 * Builds the popover pages on which a filter or a date grouping is completed. The base constructor
 * hands a ready-made body to PopoverPage and then finds the column and the button in it by object
 * name. Derived constructors append the rows they need, and the signals of those rows keep op_,
 * textValue_ and asParameter_ current. A click on the button therefore reads these members, not
 * the widgets, and passes them to onAdd. The tags page works from a stream instead: it redraws its
 * chips from tags_ and selection_ after every change to either.
 */
#include "pages/reports/RequestValuePages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

namespace {

// The object names "valueContent" and "valueAdd" set here are what the RequestValuePage
// constructor searches for, so both sides must change together.
QWidget* valueBody(const QString& buttonText)
{
    auto* body = new QWidget();
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(12, 0, 12, 12);
    auto* scroll = new QScrollArea(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("valueContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // This stretch keeps the rows at the top and must stay the last item, because append() and the
    // tags page insert at count() - 1.
    column->addStretch(1);
    // The content gets its layout before it is handed to the scroll area; QScrollArea does not
    // show a widget whose layout is added later.
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* add = new QPushButton(buttonText, body);
    add->setObjectName(QStringLiteral("valueAdd"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; color: white; border: none; border-radius: 6px; padding: 8px 16px; font-weight: 600; }"));
    bottom->addWidget(add);
    outer->addLayout(bottom);
    return body;
}

// Inserts before the column's closing stretch.
void append(QVBoxLayout* column, QWidget* widget)
{
    // With two rows and the stretch, count() is 3 and the new row goes to index 2, pushing the
    // stretch to 3.
    column->insertWidget(column->count() - 1, widget);
}

} // namespace

RequestValuePage::RequestValuePage(const QString& title, const QString& buttonText, QWidget* parent)
    : PopoverPage(title, valueBody(buttonText), parent)
{
    // The cast holds because valueBody() gives this widget a QVBoxLayout; another layout type
    // there would make it invalid.
    column_ = static_cast<QVBoxLayout*>(body()->findChild<QWidget*>(QStringLiteral("valueContent"))->layout());
    add_ = body()->findChild<QPushButton*>(QStringLiteral("valueAdd"));
}

// Needs at least one choice, since front() is undefined on an empty vector.
void RequestValuePage::addOperators(const QString& label, const std::vector<Operator>& choices)
{
    append(column_, ZizidTheme::label(label, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey600))));
    // The first choice is stored up front, so a click on the add button without touching the
    // operators still reports a real one.
    op_ = choices.front();
    operators_ = new OperatorsButton(choices, [this](const Operator& op) { op_ = op; });
    append(column_, operators_);
}

void RequestValuePage::addTextField(const QString& label)
{
    text_ = new QLineEdit();
    text_->setPlaceholderText(label);
    text_->setAccessibleName(label);
    text_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #BDBDBD; border-radius: 4px; padding: 8px; }"));
    // textValue_ stays nullopt until the text first changes. Typing "5" and deleting it leaves an
    // empty string, not nullopt, so a page can tell an untouched field from a cleared one.
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& text) { textValue_ = text; });
    append(column_, text_);
}

// Pages that do not call this have no switch, and asParameter_ keeps its initial false.
void RequestValuePage::addParameterSwitch()
{
    parameter_ = new QCheckBox(QStringLiteral("Add as parameter"));
    parameter_->setFont(ZizidTheme::bodyText(16).font);
    parameter_->setStyleSheet(QStringLiteral("QCheckBox::indicator:checked { background: #DB2800; border-radius: 3px; }"));
    connect(parameter_, &QCheckBox::toggled, this, [this](bool on) { asParameter_ = on; });
    append(column_, parameter_);
}

StringRequestPage::StringRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::stringOperators());
    addTextField(QStringLiteral("Request"));
    addParameterSwitch();
    // The lambda holds its own copy of onAdd, as the constructor's argument is gone by the time of
    // the click. An untouched field is reported as an empty string, and caseSensitive is fixed to
    // false.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_.value_or(QString()), false, asParameter_);
    });
}

NumberRequestPage::NumberRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::numberOperators());
    addTextField(QStringLiteral("Enter ") + title);
    addParameterSwitch();
    // Unlike the string page, this passes the optional on unchanged, so an untouched field arrives
    // as nullopt. The third argument is not offered on the page and is left empty.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_, std::nullopt, asParameter_);
    });
}

DateRequestPage::DateRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    addOperators(QStringLiteral("Operator:"), designer::dateOperators());
    addTextField(QStringLiteral("Days"));
    // The unit is fixed to "days", matching the label of the field.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, textValue_, QStringLiteral("days"));
    });
}

BoolRequestPage::BoolRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add Filter"), parent)
{
    addOperators(QStringLiteral("Value:"), designer::boolChoices());
    // Only the name of the picked choice is reported, as this callback takes a plain string.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_.name);
    });
}

DateGroupByRequestPage::DateGroupByRequestPage(const QString& title, OnAdd onAdd, QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add group by"), parent)
{
    addOperators(QStringLiteral("Range:"), designer::dateGroupUnits());
    // The picked range travels as the operator; there is no text field, so the value is nullopt.
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(op_, std::nullopt, QStringLiteral("days"));
    });
}

TagsRequestPage::TagsRequestPage(const QString& title, rx::Stream<std::optional<modeltags::CategoryTags>> tags, OnAdd onAdd,
                                 QWidget* parent)
    : RequestValuePage(title, QStringLiteral("Add filter"), parent)
{
    // The chips get a container of their own, so rebuild() can empty it without moving the
    // parameter switch below. It must exist before the first rebuild().
    chipsArea_ = new QWidget();
    new QVBoxLayout(chipsArea_);
    chipsArea_->layout()->setContentsMargins(0, 0, 0, 0);
    column()->insertWidget(column()->count() - 1, chipsArea_);
    addParameterSwitch();
    rebuild();
    subscriptions_ += tags.listen([this](const std::optional<modeltags::CategoryTags>& map) {
        // A missing map counts as an empty one and clears the chips. selection_ is left alone, so
        // a tag that comes back in a later map is drawn as selected again.
        tags_ = map.value_or(modeltags::CategoryTags{});
        rebuild();
    });
    connect(addButton(), &QPushButton::clicked, this, [this, onAdd]() {
        if (onAdd)
            onAdd(designer::withoutEmptyCategories(selection_), asParameter_);
    });
}

// Follows the iteration order of tags_, includes categories without tags, and is empty until a map
// has arrived.
QStringList TagsRequestPage::categories() const
{
    QStringList out;
    for (const auto& [category, values] : tags_)
        out << category;
    return out;
}

void TagsRequestPage::toggle(const QString& category, const QString& name)
{
    designer::toggleTag(selection_, category, name);
    rebuild();
}

void TagsRequestPage::rebuild()
{
    auto* layout = static_cast<QVBoxLayout*>(chipsArea_->layout());
    // takeAt() gives up ownership of the item, and deleting a layout item does not delete its
    // widget, so the two are freed separately. Spacing items have no widget.
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const auto& [category, values] : tags_) {
        layout->addWidget(ZizidTheme::label(category, ZizidTheme::bodyText(18, 500, Qt::black)));
        auto* row = new QWidget();
        auto* flow = new FlowLayout(row, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto& tag : values) {
            // The colour is settled when the chip is made, which is why toggle() has to rebuild.
            const bool on = designer::isTagSelected(selection_, category, tag.name);
            auto* chip = new QPushButton(tag.name, row);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(on ? QStringLiteral("QPushButton { background: #DB2800; color: white; border: none; border-radius: 14px; padding: 6px 12px; font-size: 14px; }")
                                   : QStringLiteral("QPushButton { background: #EEEEEE; color: black; border: none; border-radius: 14px; padding: 6px 12px; font-size: 14px; }"));
            // Copies for the click handler: the loop references point into tags_, which the next
            // map replaces.
            const QString c = category;
            const QString n = tag.name;
            // Rebuilding deletes the chip: the toggle runs once the click is over.
            connect(chip, &QPushButton::clicked, this, [this, c, n]() { QMetaObject::invokeMethod(this, [this, c, n]() { toggle(c, n); }, Qt::QueuedConnection); });
            flow->addWidget(chip);
        }
        layout->addWidget(row);
        layout->addSpacing(8);
    }
}

} // namespace olp
