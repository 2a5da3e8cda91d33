/*
 * Builds the tags pane of the settings hub: a navigator that starts with the list of models and
 * pushes a tags page when a model is clicked. The page selects its model in the shared bloc and
 * shows the categories as chips; administrators also get an assign panel and a save button. Clicks
 * on chips go to the bloc's tagEditor(), and the changed tags come back through
 * currentModelTags(), which rebuilds the chips. Because the edits and the selected model are held
 * in the bloc, the page sets its model again before it saves or assigns.
 */
#include "pages/settings/TagsPages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "pages/settings/TagsAssignPanel.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QString chipStyle()
{
    return u"QPushButton { background: #EEEEEE; border: none; border-radius: 12px; padding: 4px 10px; font-size: 14px; color: black; }"_s;
}

// Takes its $brand colour from the theme, whereas the plain chip above has fixed colours and needs
// no themed() call.
QString addChipStyle()
{
    return ZizidTheme::themed(u"QPushButton { background: white; border: 1px solid $brand; border-radius: 12px; padding: 4px 10px; font-size: 14px; color: $brand; }"_s);
}

} // namespace

// The pane has a navigator of its own, so a tags page opens inside the pane. It is returned
// without a parent, which leaves its ownership to the caller.
QWidget* makeTagsPane(std::shared_ptr<SettingsBloc> bloc)
{
    auto* pane = new Navigator();
    pane->setObjectName(u"tagsPaneNavigator"_s);
    pane->push(new ModelsList(std::move(bloc)));
    return pane;
}

ModelsList::ModelsList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"modelsList"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* box = new QWidget();
    box->setObjectName(u"modelsBox"_s);
    box->setStyleSheet(u"#modelsBox { background: white; border-radius: 8px; }"_s);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    outer->addWidget(box);
    outer->addStretch(1);
    // Each report of the models replaces the whole set of rows; an empty list leaves the white box
    // without rows.
    subscriptions_ += bloc->tagCategories().models().listen([this, bloc, rows](const QStringList& models) {
        // Rows are found by object name, so the box and the arrows are not touched. Deletion is
        // deferred because a row may still be in the middle of its click.
        for (auto* old : findChildren<QPushButton*>(u"modelRow"_s))
            old->deleteLater();
        for (const auto& model : models) {
            auto* row = new QPushButton(model);
            row->setObjectName(u"modelRow"_s);
            row->setCursor(Qt::PointingHandCursor);
            row->setStyleSheet(u"QPushButton { border: none; border-bottom: 1px solid #EEEEEE; text-align: left; padding: 12px; font-size: 15px; color: black; background: transparent; }"_s);
            // A layout inside the button places the arrow at its right edge, while the model's
            // name stays the button's own text, which row() compares.
            auto* inRow = new QHBoxLayout(row);
            inRow->setContentsMargins(0, 0, 12, 0);
            inRow->addStretch(1);
            auto* arrow = new QLabel(u"\u203A"_s);
            // The arrow lies on top of the button and would otherwise take the clicks made on it.
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            arrow->setStyleSheet(u"color: grey; font-size: 18px; background: transparent;"_s);
            inRow->addWidget(arrow);
            connect(row, &QPushButton::clicked, this, [this, bloc, model]() {
                // Looked up at the click and not in the constructor, because the list is created
                // before it is pushed into the navigator. Outside a navigator the click does
                // nothing.
                if (Navigator* nav = Navigator::of(this))
                    nav->push(new TagsListPage(bloc, model));
            });
            rows->addWidget(row);
        }
    });
}

// Finds a row by its exact text, with null for a model that is not listed.
QPushButton* ModelsList::row(const QString& model) const
{
    for (auto* b : findChildren<QPushButton*>(u"modelRow"_s))
        if (b->text() == model)
            return b;
    return nullptr;
}

TagsList::TagsList(std::shared_ptr<SettingsBloc> bloc, bool editable, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc)), editable_(editable)
{
    setObjectName(u"tagsList"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    column_ = new QVBoxLayout(body);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(8);
    // The stretch is the one item that rebuild() never removes; new content is inserted before it
    // and so stays at the top.
    column_->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    // A missing value is treated as no categories, so rebuild() needs no case of its own for tags
    // that are not loaded.
    subscriptions_ += bloc_->tagCategories().currentModelTags().listen([this](const std::optional<std::vector<accounts::Tag>>& tags) {
        rebuild(tags.value_or(std::vector<accounts::Tag>()));
    });
}

// Discards the shown categories and builds them anew from tags, keeping their order. Nothing is
// compared with the previous state, so a caller must not hold on to a chip or button across a
// rebuild.
void TagsList::rebuild(const std::vector<accounts::Tag>& tags)
{
    while (column_->count() > 1) {
        QLayoutItem* item = column_->takeAt(0);
        // The layout item does not own its widget, so the widget has to be deleted separately.
        // That is deferred, as the rebuild can be the result of a click on a chip inside it.
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    categories_.clear();
    // Remains null in a read-only list, so addCategoryButton() returns null there.
    addCategory_ = nullptr;
    // Counts the items placed so far. One category puts its heading at 0 and its chips at 1, and
    // the row of "+ Add Category" then goes to 2, still ahead of the stretch.
    int at = 0;
    for (const auto& tag : tags) {
        const QString name = qs(tag.name());
        categories_ << name;
        auto* heading = new QLabel(name);
        heading->setStyleSheet(u"font-size: 16px; font-weight: 600;"_s);
        column_->insertWidget(at++, heading);
        auto* chips = new QWidget();
        // Marks the holder with its category; the lookups below match this property and then
        // search only within the holder.
        chips->setProperty("category", name);
        auto* flow = new FlowLayout(chips, 6);
        for (const auto& v : tag.values()) {
            const QString value = qs(v);
            auto* chip = new QPushButton(editable_ ? value + u"  \u2296"_s : value);
            chip->setObjectName(u"tagChip"_s);
            // Kept apart from the label, which has a delete sign appended in an editable list: the
            // value "red" reads "red  ⊖" on the chip but is still looked up as "red".
            chip->setProperty("value", value);
            chip->setStyleSheet(chipStyle());
            chip->setEnabled(editable_);
            if (editable_) {
                chip->setToolTip(u"Delete "_s + value);
                auto bloc = bloc_;
                // Passes both names, because the same value may occur in several categories. The
                // chip is not removed here; it goes when the bloc reports the changed tags.
                connect(chip, &QPushButton::clicked, this, [bloc, name, value]() { bloc->tagEditor().deleteTag(name, value); });
            }
            flow->addWidget(chip);
        }
        if (editable_) {
            auto* add = new QPushButton(u"+ Add Tag"_s);
            add->setObjectName(u"addTagChip"_s);
            add->setStyleSheet(addChipStyle());
            auto bloc = bloc_;
            connect(add, &QPushButton::clicked, this, [this, bloc, name]() {
                // Resets the bloc's pending text before the dialog opens. Without this, finishing
                // an untouched dialog could add the text typed in an earlier one.
                bloc->tagEditor().changeNewTag(QString());
                askText(u"Tag"_s, [bloc](const QString& t) { bloc->tagEditor().changeNewTag(t); }, [bloc, name]() { bloc->tagEditor().addNewTag(name); });
            });
            flow->addWidget(add);
        }
        column_->insertWidget(at++, chips);
    }
    if (editable_) {
        addCategory_ = new QPushButton(u"+ Add Category"_s);
        addCategory_->setObjectName(u"addCategoryChip"_s);
        addCategory_->setStyleSheet(addChipStyle());
        auto bloc = bloc_;
        connect(addCategory_, &QPushButton::clicked, this, [this, bloc]() {
            // The same reset as for a new tag, but the category has its own pending text in the
            // editor.
            bloc->tagEditor().changeNewTagCategory(QString());
            askText(u"Category"_s, [bloc](const QString& t) { bloc->tagEditor().changeNewTagCategory(t); }, [bloc]() { bloc->tagEditor().addNewCategory(); });
        });
        auto* row = new QHBoxLayout();
        row->addWidget(addCategory_);
        row->addStretch(1);
        column_->insertLayout(at, row);
    }
}

// Shared by the two add buttons. The typed text does not pass through onDone: onChange stores it
// in the bloc with every change, and onDone adds what is stored there.
void TagsList::askText(const QString& label, std::function<void(const QString&)> onChange, std::function<void()> onDone)
{
    AppTextFieldOptions field;
    field.labelText = label;
    field.onChanged = std::move(onChange);
    // The field at the top at its own height; the dialog's room stays below it.
    auto* content = new QWidget();
    content->setObjectName(u"tagTextForm"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppTextField(field));
    column->addStretch(1);
    // Shared so that onDone can close a dialog that does not exist yet when the callback is
    // written; the handle gets its content from showEditDialog() below.
    auto editor = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.height = 200;
    options.onDone = [editor, onDone = std::move(onDone)]() {
        // The text is added before the dialog closes.
        onDone();
        editor->close();
    };
    *editor = showEditDialog(content, this, std::move(options));
}

// Reads the values from the chips on display, so edits that are not yet saved are included once
// the bloc has reported them.
QStringList TagsList::values(const QString& category) const
{
    QStringList out;
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            for (auto* chip : chips->findChildren<QPushButton*>(u"tagChip"_s))
                out << chip->property("value").toString();
    return out;
}

// Returns the whole chip, since the chip itself is the delete button. In a read-only list it is
// found as well, but it is disabled.
QPushButton* TagsList::removeButton(const QString& category, const QString& value) const
{
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            for (auto* chip : chips->findChildren<QPushButton*>(u"tagChip"_s))
                if (chip->property("value").toString() == value)
                    return chip;
    return nullptr;
}

// Null for an unknown category, and also for a read-only list, whose holders contain no such
// button.
QPushButton* TagsList::addTagButton(const QString& category) const
{
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            return chips->findChild<QPushButton*>(u"addTagChip"_s);
    return nullptr;
}

// The titles are spelled out because their capitals differ from the model names: "Points of sale"
// becomes "Points of Sale Tags". Any other name gets the products' title, which matches the
// default model of the constructor.
QString TagsListPage::titleOf(const QString& model)
{
    if (model == u"Product families"_s)
        return u"Product Families Tags"_s;
    if (model == u"Points of sale"_s)
        return u"Points of Sale Tags"_s;
    if (model == u"Customers"_s)
        return u"Customers Tags"_s;
    if (model == u"Routes"_s)
        return u"Routes Tags"_s;
    return u"Products Tags"_s;
}

TagsListPage::TagsListPage(std::shared_ptr<SettingsBloc> bloc, const QString& model, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), model_(model.isEmpty() ? u"Products"_s : model)
{
    setObjectName(u"tagsListPage"_s);
    consolePrint(u"[Build] TagsListPage"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF5F5F5));
    setPalette(palette);
    // Comes before the list and the assign panel, which read the bloc's tags as they are built.
    bloc_->tagCategories().selectModel(model_);
    // Either role is enough. The result decides the title, the leave guard, the save button and
    // whether the segments exist.
    const bool admin = sessionFeed().hasRole(UserRoles::admin) || sessionFeed().hasRole(UserRoles::superadmin);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(admin ? titleOf(model_) : u"Tags"_s);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    // The back arrow, Escape and closing the window: leaving with changes no save kept
    // asks; "Discard" shows the account's tags again.
    if (admin) {
        auto bloc = bloc_;
        setLeaveGuard(this, askIfUnsaved(this, [bloc]() { return bloc->tagEditor().hasTagEdits(); }, [bloc]() { bloc->tagEditor().discardTagEdits(); }));
    }
    bar.leading = ZizidAppBar::createBackButton(nullptr);
    save_ = new QPushButton(u"Save"_s);
    save_->setObjectName(u"tagsSave"_s);
    save_->setCursor(Qt::PointingHandCursor);
    save_->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; } QPushButton:disabled { color: grey; }"_s));
    connect(save_, &QPushButton::clicked, this, [this]() { save(); });
    // Hidden instead of left out, as the listener on isSaving() uses the button on every kind of
    // page.
    save_->setVisible(admin);
    bar.notCombinedActions = {save_};
    col->addWidget(new ZizidAppBar(bar, this));
    list_ = new TagsList(bloc_, admin);
    if (!admin) {
        col->addWidget(list_, 1);
    } else {
        // "Edit Tags" and "Assign Tags": both stay built, one shows.
        auto* segments = new QWidget();
        segments->setObjectName(u"tagsSegments"_s);
        segments->setAttribute(Qt::WA_StyledBackground);
        segments->setStyleSheet(u"#tagsSegments { background: #E0E0E0; border-radius: 8px; }"_s);
        segments->setFixedHeight(40);
        auto* row = new QHBoxLayout(segments);
        row->setContentsMargins(3, 3, 3, 3);
        row->setSpacing(2);
        const QString names[2] = {u"Edit Tags"_s, u"Assign Tags"_s};
        for (int i = 0; i < 2; ++i) {
            segment_[i] = new QPushButton(names[i], segments);
            segment_[i]->setObjectName(i == 0 ? u"tagsEditSegment"_s : u"tagsAssignSegment"_s);
            segment_[i]->setCursor(Qt::PointingHandCursor);
            segment_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            connect(segment_[i], &QPushButton::clicked, this, [this, i]() { setSegment(i); });
            row->addWidget(segment_[i]);
        }
        auto* holder = new QWidget();
        auto* holderRow = new QHBoxLayout(holder);
        holderRow->setContentsMargins(16, 8, 16, 8);
        holderRow->addWidget(segments);
        col->addWidget(holder);
        stack_ = new QStackedWidget();
        // The order in the stack gives the segment numbers: index 0 is the list, index 1 the
        // assign panel, the same as in names above.
        stack_->addWidget(list_);
        assign_ = new TagsAssignPanel(bloc_, model_);
        stack_->addWidget(assign_);
        col->addWidget(stack_, 1);
        setSegment(0);
    }
    subscriptions_ += bloc_->isSaving().listen([this](bool saving) {
        saving_ = saving;
        // Saving takes precedence over the segment. Once it ends, the text comes from the segment
        // that is showing then, not from the one where the save began.
        save_->setText(saving ? u"Saving\u2026"_s : segmentIndex_ == 1 ? u"Assign"_s : u"Save"_s);
        save_->setEnabled(!saving);
    });
}

void TagsListPage::setSegment(int index)
{
    // Without a stack the page is read-only and has no segment buttons to style, so the call is
    // ignored.
    if (!stack_)
        return;
    segmentIndex_ = index;
    stack_->setCurrentIndex(index);
    for (int i = 0; i < 2; ++i)
        segment_[i]->setStyleSheet(
            u"QPushButton { border: none; border-radius: 6px; font-size: 15px; color: black; background: %1; }"_s.arg(
                i == index ? u"white"_s : u"transparent"_s));
    // Leaves "Saving…" in place while a save runs; the listener restores the segment's text
    // afterwards.
    if (!saving_)
        save_->setText(index == 1 ? u"Assign"_s : u"Save"_s);
}

void TagsListPage::save()
{
    if (segmentIndex_ == 1) {
        // Another page may have selected a different model in the shared bloc since this one was
        // built.
        bloc_->tagCategories().selectModel(model_);
        assign_->assign();
        return;
    }
    auto bloc = bloc_;
    const QString model = model_;
    // Holds its own copies of the bloc and the model, so it can run straight away or later from
    // the dialog, when this call has long returned.
    auto run = [bloc, model]() {
        if (model == u"Customers"_s)
            bloc->tagEditor().saveCustomerTags();
        else if (model == u"Points of sale"_s)
            bloc->tagEditor().savePOSTags();
        else
            bloc->tagEditor().saveTags();
    };
    bloc_->tagCategories().selectModel(model_);
    // Asked after selectModel(), as the answer depends on the selected model. No values in use
    // means nothing to confirm, and the save runs at once.
    const QStringList lost = bloc_->tagEditor().valuesInUseToRemove();
    if (lost.isEmpty()) {
        run();
        return;
    }
    // Values in use leave their records: say which, and save only when confirmed.
    const QString records = model_ == u"Customers"_s ? u"customers"_s : u"points of sale"_s;
    // For "Customers" with red and blue in lost, the text speaks of the customers that use them
    // and lists red and blue on lines of their own. Nothing has been saved at this point; "Save"
    // in the dialog calls run.
    showErrorDialogWithActions(u"Saving removes these tags from the "_s + records + u" that use them:\n"_s + lost.join(u"\n"_s), this, {}, run,
                               u"Save"_s);
}

} // namespace olp
