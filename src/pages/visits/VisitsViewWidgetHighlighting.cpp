// The conditional highlighting of the visits view's table: the catalogue, the editor of a
// rule and the chips of the active rules.

#include "pages/visits/VisitsViewWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

// Empties the strip and builds it again from tableTags_, two buttons for each rule, so it can be
// called any number of times. The layout is cast without a check: the strip must have been given a
// FlowLayout.
void VisitsViewWidget::fillRuleChips(QWidget* strip)
{
    auto* flow = static_cast<FlowLayout*>(strip->layout());
    while (auto* old = flow->takeAt(0)) {
        // takeAt hands back only the layout item, so the button and the item are released
        // separately. The button goes through deleteLater and so outlives a click handler of its
        // own that may have led here.
        if (auto* w = old->widget())
            w->deleteLater();
        delete old;
    }
    // The integer division rounds up: 4 rules give 40 * (7 / 4) = 40 pixels, 5 rules give 40 * (8
    // / 4) = 80, and no rules close the strip.
    strip->setFixedHeight(ruleChipsHeight(tableTags_.size()));
    const QString style = ZizidTheme::themed(
        QStringLiteral("QPushButton { color: white; background: $lavender; border-radius: 12px; padding: 6px 10px; }"));
    for (const auto& rule : tableTags_) {
        auto* chip = new QPushButton(tagChipText(*rule), strip);
        chip->setObjectName(QStringLiteral("ruleChip"));
        chip->setStyleSheet(style);
        // The handler shares ownership of the rule, so the editor works on the same object the
        // table's rules hold.
        connect(chip, &QPushButton::clicked, this, [this, rule]() { openHighlightingEditor(rule); });
        flow->addWidget(chip);
        auto* remove = new QPushButton(QStringLiteral("\u2715"), strip);
        remove->setObjectName(QStringLiteral("ruleChipDelete"));
        remove->setStyleSheet(style);
        // The name is copied into the handler: the reference passed on stays valid while the rule
        // it came from is erased.
        connect(remove, &QPushButton::clicked, this, [this, name = rule->name]() { removeHighlightingRules(name); });
        flow->addWidget(remove);
    }
}

void VisitsViewWidget::removeHighlightingRules(const QString& name)
{
    // Every rule of that name, compared exactly.
    tableTags_.erase(std::remove_if(tableTags_.begin(), tableTags_.end(), [&](const auto& t) { return t->name == name; }),
                     tableTags_.end());
    ++rulesChanges_;
    // Queued, so the click on the remove button returns before the body is refreshed. With the
    // view as context, the call is dropped if the view is destroyed first.
    QMetaObject::invokeMethod(this, [this]() { refreshBody(); }, Qt::QueuedConnection);
}

void VisitsViewWidget::addHighlightingRule(const std::shared_ptr<TagModel>& rule)
{
    // The view mode may have changed while the dialog was open; the rule is then dropped.
    if (!rule || viewMode_ != ViewMode::table)
        return;
    tableTags_.push_back(rule);
    ++rulesChanges_;
    refreshBody();
}

void VisitsViewWidget::openHighlightingPicker()
{
    if (viewMode_ != ViewMode::table || shownList_.empty())
        return; // no table shown
    auto* picker = new QWidget();
    picker->setObjectName(QStringLiteral("highlightingPicker"));
    // The chips wrap onto further lines, 4 pixels around each.
    auto* column = new QVBoxLayout(picker);
    auto* chips = new QWidget(picker);
    auto* flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(4, 4, 4, 4);
    column->addWidget(chips);
    column->addStretch(1);
    // The handlers below are made before the dialog exists. They share this handle, which is
    // filled in once showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<VisitsViewWidget> self(this);
    for (const auto& rule : highlightingCatalogue()) {
        bool present = false;
        // Case is ignored here: an active rule "abc" disables the catalogue's chip "ABC". This
        // check is what keeps duplicates out, as addHighlightingRule appends without looking at
        // names.
        for (const auto& t : tableTags_)
            present = present || t->name.toLower() == rule->name.toLower();
        auto* chip = new QPushButton(QStringLiteral("+ ") + rule->name, chips);
        chip->setObjectName(QStringLiteral("catalogueRule"));
        chip->setEnabled(!present);
        chip->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { color: white; background: $lavender; border-radius: 12px; padding: 6px 12px; }"
                           "QPushButton:disabled { background: $grey400; }")));
        connect(chip, &QPushButton::clicked, picker, [self, handle, rule]() {
            Navigator* inner = handle->navigator();
            if (!self || !inner)
                return;
            // The editor opens inside the dialog: its back arrow returns to the chips, its
            // "Done" closes the dialog and adds the rule.
            QPointer<Navigator> innerNav(inner);
            // The editor writes into the catalogue's rule itself. Going back adds nothing, but the
            // typed values stay in the rule, so the same chip opened again in this dialog shows
            // them.
            auto* editor = self->buildHighlightingEditor(
                rule, false,
                [innerNav]() {
                    if (innerNav)
                        innerNav->pop();
                },
                [self, handle, rule]() {
                    handle->close();
                    if (self)
                        self->addHighlightingRule(rule);
                });
            inner->push(editor);
        });
        flow->addWidget(chip);
    }
    EditDialogOptions options;
    *handle = showEditDialog(picker, this, options);
}

void VisitsViewWidget::openHighlightingEditor(const std::shared_ptr<TagModel>& rule)
{
    if (!rule)
        return;
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<VisitsViewWidget> self(this);
    // "Cancel" and "Done" both keep what was typed: the editor writes into the rule.
    auto finish = [self, handle, rule]() {
        handle->close();
        if (!self)
            return;
        // Points each entry of that name, case ignored, at the edited object. A rule removed in
        // the meantime matches nothing and is not added back.
        for (auto& t : self->tableTags_)
            if (t->name.toLower() == rule->name.toLower())
                t = rule;
        // The rule was edited in place, so the list can hold the same pointers as before; the new
        // number is what marks the change.
        ++self->rulesChanges_;
        self->refreshBody();
    };
    EditDialogOptions options;
    // The editor brings its own top row with "Cancel" and "Done".
    options.hasAppBar = false;
    *handle = showEditDialog(buildHighlightingEditor(rule, true, finish, finish), this, options);
}

// Builds the form around a non-null rule. Each change is written to the rule at once; the two
// callbacks only decide what happens afterwards, and either may be empty. The editor is returned
// without a parent, for the caller to place in a dialog or navigator.
QWidget* VisitsViewWidget::buildHighlightingEditor(const std::shared_ptr<TagModel>& rule, bool editing, std::function<void()> onBack,
                                             std::function<void()> onDone)
{
    auto* editor = new QWidget();
    editor->setObjectName(QStringLiteral("highlightingEditor"));
    editor->setAttribute(Qt::WA_StyledBackground, true);
    // Selecting by object name keeps the background and rounded corners off the child widgets.
    editor->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("#highlightingEditor { background: $grey200; border-radius: 16px; }")));
    auto* col = new QVBoxLayout(editor);
    col->setContentsMargins(16, 12, 16, 16);

    auto* top = new QHBoxLayout();
    const QString buttonStyle = ZizidTheme::themed(
        QStringLiteral("QPushButton { border: none; font-size: 16px; color: $linkBlue; padding: 4px 8px; }"));
    auto* back = new QPushButton(editing ? QStringLiteral("Cancel") : QStringLiteral("\u2190"), editor);
    back->setObjectName(editing ? QStringLiteral("ruleEditorCancel") : QStringLiteral("ruleEditorBack"));
    back->setStyleSheet(buttonStyle);
    connect(back, &QPushButton::clicked, editor, [onBack]() {
        if (onBack)
            onBack();
    });
    top->addWidget(back);
    auto* title = new QLabel(rule->name, editor);
    title->setAlignment(Qt::AlignCenter);
    top->addWidget(title, 1);
    auto* done = new QPushButton(QStringLiteral("Done"), editor);
    done->setObjectName(QStringLiteral("ruleEditorDone"));
    done->setStyleSheet(buttonStyle);
    connect(done, &QPushButton::clicked, editor, [onDone]() {
        if (onDone)
            onDone();
    });
    top->addWidget(done);
    col->addLayout(top);

    if (rule->type == TagType::boolean) {
        auto* box = new QCheckBox(QStringLiteral("Should have ") + rule->name, editor);
        // A boolean rule is kept as a number: a first value of 1 ticks the box, while 0 or an
        // empty list leaves it clear. The state is set before the signal is connected, so merely
        // opening the editor changes nothing.
        box->setChecked(!rule->values.empty() && rule->values.front().value == 1);
        connect(box, &QCheckBox::toggled, editor, [rule](bool on) { rule->values = {RuleNumber{on ? 1.0 : 0.0, true}}; });
        col->addWidget(box);
    } else {
        // Index 0 of the values is the minimum and index 1 the maximum, so a rule that is not
        // boolean must arrive with both entries.
        for (int which = 0; which < 2; ++which) {
            col->addWidget(new QLabel(which == 0 ? QStringLiteral("Min") : QStringLiteral("Max"), editor));
            auto* field = new QLineEdit(ruleNumberText(rule->values[static_cast<std::size_t>(which)]), editor);
            field->setObjectName(which == 0 ? QStringLiteral("ruleMin") : QStringLiteral("ruleMax"));
            // Runs at every keystroke, so half-typed text is parsed too. The index is captured by
            // value because the loop variable moves on.
            connect(field, &QLineEdit::textChanged, editor,
                    [rule, which](const QString& text) { rule->values[static_cast<std::size_t>(which)] = parseRuleNumber(text); });
            col->addWidget(field);
        }
        auto* inside = new QCheckBox(QStringLiteral("Inside Range"), editor);
        inside->setChecked(rule->insideRange);
        connect(inside, &QCheckBox::toggled, editor, [rule](bool on) { rule->insideRange = on; });
        col->addWidget(inside);
    }
    col->addStretch(1);
    return editor;
}

} // namespace olp
