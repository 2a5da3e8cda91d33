/*
 * Shows the tag categories of the bloc's current model as headings with rows of chips, and
 * rebuilds them whenever currentModelTags() reports. The widget changes no tags itself: a click
 * calls the bloc's tagEditor(), and the display follows when the stream delivers the new tags.
 * Category and value are stored as dynamic properties on the widgets, and the lookup methods at
 * the end search by these instead of by the visible text.
 */
#include "pages/settings/TagsList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QString tagChipStyle()
{
    return u"QPushButton { background: #EEEEEE; border: none; border-radius: 12px; padding: 4px 10px; font-size: 14px; color: black; }"_s;
}

QString addTagChipStyle()
{
    return ZizidTheme::themed(u"QPushButton { background: white; border: 1px solid $brand; border-radius: 12px; padding: 4px 10px; font-size: 14px; color: $brand; }"_s);
}

} // namespace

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
    // This stretch stays the last item of the column for the widget's whole life. It keeps the
    // content at the top, and rebuild() counts on it being there.
    column_->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    // While no tags are known the optional is empty and counts as an empty list: no headings show,
    // but an editable list still offers "+ Add Category".
    bloc_->tagCategories().currentModelTags().listen(this, [this](const std::optional<std::vector<accounts::Tag>>& tags) {
        rebuild(tags.value_or(std::vector<accounts::Tag>()));
    });
}

namespace {

// The item goes with its widget, or with the widgets of its layout (the row of "+ Add
// Category"): a layout does not own the widgets it places.
void deleteLayoutItem(QLayoutItem* item)
{
    if (!item)
        return;
    // Deferred, because a rebuild may arrive while the click of one of these very chips is still
    // being handled, and deleting the sender at once would pull it away under its own signal.
    if (QWidget* w = item->widget())
        w->deleteLater();
    // takeAt(0) returns null once the inner layout is empty, which ends the loop; the layout
    // itself is then deleted as the item.
    if (QLayout* inner = item->layout())
        while (QLayoutItem* child = inner->takeAt(0))
            deleteLayoutItem(child);
    delete item;
}

} // namespace

void TagsList::rebuild(const std::vector<accounts::Tag>& tags)
{
    // Stops at one item so that the trailing stretch survives.
    while (column_->count() > 1)
        deleteLayoutItem(column_->takeAt(0));
    categories_.clear();
    addCategory_ = nullptr;
    // Insert position ahead of the stretch. With two categories the headings go to 0 and 2, their
    // chips to 1 and 3, the row of "+ Add Category" to 4, and the stretch ends up at 5.
    int at = 0;
    for (const auto& tag : tags) {
        const QString name = qs(tag.name());
        categories_ << name;
        auto* heading = new QLabel(name);
        heading->setStyleSheet(u"font-size: 16px; font-weight: 600;"_s);
        column_->insertWidget(at++, heading);
        auto* chips = new QWidget();
        // values(), removeButton() and addTagButton() find the chips of a category through this
        // property.
        chips->setProperty("category", name);
        auto* flow = new FlowLayout(chips, 6);
        for (const auto& v : tag.values()) {
            const QString value = qs(v);
            auto* chip = new QPushButton(editable_ ? value + u"  \u2296"_s : value);
            chip->setObjectName(u"tagChip"_s);
            // The label of an editable chip carries a delete sign after the value, so the bare
            // value is kept here for lookups. The value "red" is found as "red" whether or not the
            // list is editable.
            chip->setProperty("value", value);
            chip->setStyleSheet(tagChipStyle());
            chip->setEnabled(editable_);
            if (editable_) {
                chip->setToolTip(u"Delete "_s + value);
                auto bloc = bloc_;
                connect(chip, &QPushButton::clicked, this, [bloc, name, value]() { bloc->tagEditor().deleteTag(name, value); });
            }
            flow->addWidget(chip);
        }
        if (editable_) {
            auto* add = new QPushButton(u"+ Add Tag"_s);
            add->setObjectName(u"addTagChip"_s);
            add->setStyleSheet(addTagChipStyle());
            auto bloc = bloc_;
            connect(add, &QPushButton::clicked, this, [this, bloc, name]() {
                // Clears the pending text first, so that text left from an earlier dialog is not
                // added when this one is finished with nothing typed.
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
        addCategory_->setStyleSheet(addTagChipStyle());
        auto bloc = bloc_;
        connect(addCategory_, &QPushButton::clicked, this, [this, bloc]() {
            bloc->tagEditor().changeNewTagCategory(QString());
            askText(u"Category"_s, [bloc](const QString& t) { bloc->tagEditor().changeNewTagCategory(t); }, [bloc]() { bloc->tagEditor().addNewCategory(); });
        });
        auto* row = new QHBoxLayout();
        row->addWidget(addCategory_);
        row->addStretch(1);
        column_->insertLayout(at, row);
    }
}

// Opens a dialog with one text field. Every change goes to onChange, so the text collects in the
// bloc and onDone needs no argument: it just tells the bloc to add what it has.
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
    // The handle is created empty because onDone has to capture it before showEditDialog() returns
    // the real one; the assignment at the end fills the shared object that the callback already
    // holds.
    auto editor = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.height = 200;
    options.onDone = [editor, onDone = std::move(onDone)]() {
        onDone();
        editor->close();
    };
    *editor = showEditDialog(content, this, std::move(options));
}

QStringList TagsList::values(const QString& category) const
{
    // An unknown category gives an empty list, as does a category without values.
    QStringList out;
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            for (auto* chip : chips->findChildren<QPushButton*>(u"tagChip"_s))
                out << chip->property("value").toString();
    return out;
}

QPushButton* TagsList::removeButton(const QString& category, const QString& value) const
{
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            for (auto* chip : chips->findChildren<QPushButton*>(u"tagChip"_s))
                if (chip->property("value").toString() == value)
                    return chip;
    return nullptr;
}

QPushButton* TagsList::addTagButton(const QString& category) const
{
    for (auto* chips : findChildren<QWidget*>())
        if (chips->property("category").toString() == category)
            return chips->findChild<QPushButton*>(u"addTagChip"_s);
    return nullptr;
}

} // namespace olp
