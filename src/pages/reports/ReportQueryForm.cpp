/*
 * Mirrors the query held by the reports bloc as rows of chips. Each stream followed by the
 * constructor copies its latest value into a member and asks for a rebuild; requests that come
 * close together fold into one. rebuild() then discards the section widgets and makes them anew
 * from those members. Chip actions go straight to the bloc and do not touch the members, so a
 * change shows only once a stream reports it back. The description and the limit counter are built
 * once and stay outside this cycle.
 */
#include "pages/reports/ReportQueryForm.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/LimitCounter.h"
#include "pages/reports/ReportPickers.h"
#include "pages/reports/RequestContainer.h"
#include "ui/reports/DesignerRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/RequestChip.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Colours are ARGB. The alpha byte matters for the background: 0x33 is 51 of 255, a 20 % tint of
// the section's own colour, while 0xFF is opaque. The table below is indexed by the numeric value
// of Section, so a new section needs its row at the matching place.
struct SectionLook {
    const char* title;
    const char* placeholder;
    QRgb color;
    QRgb background;
};

// In the order of ReportQueryForm::Section.
const SectionLook kLooks[] = {
    {"Data", "Add Data", 0xFF739CD6, 0xFFEFF4FC},
    {"Filtered by", "Add filters", 0xFF7172AC, 0xFFF2F1F7},
    {"View", "Add Data to Display", 0xFF94BD5A, 0xFFF5F8ED},
    {"Grouped by", "Add a Grouping", 0xFFA9DBB8, 0x33A9DBB8},
    {"Subgroup", "Add a Subgroup", 0xFFCEB992, 0x33CEB992},
    {"Subtotal", "Add a Subtotal", 0xFF104F55, 0x33104F55},
    {"Subaverage", "Add a Subaverage", 0xFF3066BE, 0x333066BE},
    {"Order by", "Add order", 0xFF98A2AB, 0xFFF5F6F8},
};

QLabel* errorLine(const QString& text)
{
    return ZizidTheme::label(text, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kBrand)));
}

} // namespace

ReportQueryForm::ReportQueryForm(std::shared_ptr<ReportsBloc> bloc, std::shared_ptr<SettingsBloc> settings,
                                 const std::optional<QString>& description, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), settings_(std::move(settings)), now_([]() { return QDateTime::currentDateTime(); })
{
    // The bloc is shared and may still hold errors from before this form existed. Clearing them
    // before the streams are followed keeps an old message out of a fresh form.
    bloc_->run().clearErrors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);

    description_ = new QPlainTextEdit(this);
    description_->setPlaceholderText(QStringLiteral("Description"));
    description_->setAccessibleName(QStringLiteral("Description"));
    // Four text lines of the current font plus 16 pixels: with a line spacing of 15 that is 76.
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 4 + 16);
    description_->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid #BDBDBD; border-radius: 4px; padding: 4px; }"));
    // The text is set before textChanged is connected below, so showing the stored description is
    // not sent to the bloc as an edit.
    if (description) {
        description_->setPlainText(*description);
        description_->moveCursor(QTextCursor::End);
    }
    // The whole text goes to the bloc on each change. The form follows no description stream, so
    // nothing writes back into the field and moves the cursor while the user types.
    connect(description_, &QPlainTextEdit::textChanged, this, [this]() { bloc_->preset().changePresetDescription(description_->toPlainText()); });
    column->addWidget(description_);

    sectionsArea_ = new QWidget(this);
    sectionsLayout_ = new QVBoxLayout(sectionsArea_);
    sectionsLayout_->setContentsMargins(0, 0, 0, 0);
    sectionsLayout_->setSpacing(4);
    column->addWidget(sectionsArea_);

    column->addWidget(ZizidTheme::label(QStringLiteral("Row limit"), ZizidTheme::bodyText(14, 400, QColor(0xFF98A2AB)), this));
    auto* limitBox = new QWidget(this);
    limitBox->setObjectName(QStringLiteral("limitBox"));
    limitBox->setAttribute(Qt::WA_StyledBackground);
    limitBox->setStyleSheet(QStringLiteral("#limitBox { background: #F5F6F8; border-radius: 8px; }"));
    auto* limitRow = new QHBoxLayout(limitBox);
    limitRow->setContentsMargins(8, 8, 8, 8);
    limit_ = new LimitCounter(bloc_, limitBox);
    limitRow->addWidget(limit_);
    limitRow->addStretch(1);
    column->addWidget(limitBox);
    column->addStretch(1);

    // Ties one bloc stream to one member. The store function is captured by value because the
    // listener outlives this constructor. The first value from whichever stream sets hasState_,
    // without which rebuild() builds nothing.
    auto follow = [this](auto stream, auto store) {
        stream.listen(this, [this, store](const auto& value) {
            store(value);
            hasState_ = true;
            scheduleRebuild();
        });
    };
    follow(bloc_->catalog().uiReportModels(), [this](const std::vector<UIReportModel>& v) { models_ = v; });
    follow(bloc_->query().data(), [this](const ReportData& v) { data_ = v; });
    follow(bloc_->query().filters(), [this](const std::vector<UIReportFilter>& v) { filters_ = v; });
    follow(bloc_->query().view(), [this](const std::vector<UIReportView>& v) { views_ = v; });
    follow(bloc_->query().groups(), [this](const std::vector<UIReportGroup>& v) { groups_ = v; });
    follow(bloc_->query().order(), [this](const std::vector<UIReportOrder>& v) { orders_ = v; });
    follow(bloc_->layout().columnGroupTitles(), [this](const QStringList& v) { groupTitles_ = v; });
    follow(bloc_->layout().columnSubtotalTitle(), [this](const QString& v) { subtotal_ = v; });
    follow(bloc_->layout().columnSubaverageTitle(), [this](const QString& v) { subaverage_ = v; });
    follow(bloc_->layout().notesColumn(), [this](bool v) { notes_ = v; });
    follow(bloc_->run().errors(), [this](const std::vector<ReportErrors>& v) { errors_ = v; });
}

// The index is the enum value, so this relies on rebuild() adding the sections in enum order. The
// pointer is good only until the next rebuild, which replaces the boxes; callers should ask again
// rather than keep it.
RequestContainer* ReportQueryForm::section(Section section) const
{
    const auto i = static_cast<std::size_t>(section);
    return i < sections_.size() ? sections_[i] : nullptr;
}

void ReportQueryForm::scheduleRebuild()
{
    // The flag stays set until rebuild() runs, so five stream values in a row start one timer, not
    // five.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    // Several streams change at once after one action, and a chip's own event may be what
    // changed them: one rebuild, after the event is over.
    QTimer::singleShot(0, this, [this]() {
        // rebuildNow() may have run in the meantime and cleared the flag; then there is nothing
        // left to do. The timer is bound to the form and does not fire once the form is gone.
        if (rebuildPending_)
            rebuild();
    });
}

void ReportQueryForm::rebuildNow()
{
    rebuild();
}

void ReportQueryForm::rebuild()
{
    // Cleared before the work starts, so a change that arrives during the build can queue the next
    // one.
    rebuildPending_ = false;
    if (!hasState_)
        return;
    consolePrint(QStringLiteral("[Build] ReportQueryForm"));
    // deleteLater() waits until control is back in the event loop, so a widget whose handler is
    // still running stays valid. The old widgets are hidden at once because they would otherwise
    // remain visible beside the new ones until then.
    for (auto* old : sectionsArea_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->deleteLater();
    }
    // takeAt() hands over the layout item, which the caller must delete. The widgets are not owned
    // by these items but by sectionsArea_, and were dealt with above.
    while (auto* item = sectionsLayout_->takeAt(0))
        delete item;
    sections_.clear();
    viewError_ = nullptr;

    // Holds copies of the tables, the views and the clock as they are now. A clock given through
    // setClock() therefore reaches the pickers with the next rebuild.
    ReportPickerInputs in;
    in.bloc = bloc_;
    in.settings = settings_;
    in.tables = designer::tablesOf(models_, data_);
    in.views = views_;
    in.now = now_;
    // The chip handlers capture this shared pointer by value instead of the form, so they keep the
    // bloc alive and do not depend on the form's own lifetime.
    auto bloc = bloc_;

    auto chip = [](const QString& label, QRgb color) {
        RequestChip::Inputs inputs;
        inputs.label = label;
        inputs.background = QColor(color);
        inputs.cornerRadius = 8;
        return inputs;
    };
    // Appends one section: its box and, beneath it, an error line. The calls must come in the
    // order of Section, because section() finds a box by its position in sections_. Sections whose
    // chips cannot be reordered pass an empty onReorder.
    auto add = [this](Section s, std::vector<QWidget*> chips, PopoverBuilder picker, std::function<void(int, int)> onReorder,
                      bool showAdd = true, bool chipsOpen = false) {
        const auto& look = kLooks[static_cast<std::size_t>(s)];
        RequestContainer::Inputs inputs;
        inputs.title = QString::fromLatin1(look.title);
        inputs.placeholder = QString::fromLatin1(look.placeholder);
        // fromRgba() keeps the alpha byte, which the translucent backgrounds need; the
        // QColor(QRgb) constructor used for the chips ignores it.
        inputs.color = QColor::fromRgba(look.color);
        inputs.backgroundColor = QColor::fromRgba(look.background);
        inputs.chips = std::move(chips);
        inputs.popoverBuilder = std::move(picker);
        inputs.onReorder = std::move(onReorder);
        inputs.showAddButton = showAdd;
        inputs.chipsOpenPopover = chipsOpen;
        auto* container = new RequestContainer(std::move(inputs), sectionsArea_);
        sections_.push_back(container);
        sectionsLayout_->addWidget(container);
        // Each section gets this label, but only the one of the view can carry a message, and only
        // while the errors include no_view. The others stay empty.
        QLabel* error = errorLine(s == Section::view && std::find(errors_.begin(), errors_.end(), ReportErrors::no_view) != errors_.end()
                                      ? QStringLiteral("Add Data to Display ")
                                      : QString());
        error->setParent(sectionsArea_);
        sectionsLayout_->addWidget(error);
        if (s == Section::view)
            viewError_ = error;
    };
    const auto color = [](Section s) { return kLooks[static_cast<std::size_t>(s)].color; };

    // Data: the chosen source; the row opens the list of sources.
    {
        std::vector<QWidget*> chips;
        if (!data_.name.isEmpty())
            chips.push_back(new RequestChip(chip(data_.name, color(Section::data))));
        // The last two arguments replace the add button with chips that open the picker: a report
        // has one source, which is exchanged rather than added to.
        add(Section::data, std::move(chips), reportpickers::data(bloc_, models_), {}, false, true);
    }
    // Filtered by.
    {
        std::vector<QWidget*> chips;
        for (int i = 0; i < static_cast<int>(filters_.size()); ++i) {
            const UIReportFilter filter = filters_[static_cast<std::size_t>(i)];
            auto inputs = chip(designer::filterChipLabel(filter), color(Section::filters));
            // The chip acts by its position in the list. This holds because a change of the list
            // comes back through the stream and rebuilds the chips with their new positions.
            inputs.onDelete = [bloc, i]() { bloc->query().removeReportFilter(i); };
            inputs.value = designer::filterValuePart(filter);
            // A rename replaces the whole filter with a copy that differs only in fieldName, so
            // operator and values carry over as they were when the chip was built.
            inputs.onRename = [bloc, i, filter](const QString& text) {
                UIReportFilter renamed = filter;
                renamed.fieldName = text;
                bloc->query().replaceReportFilter(i, renamed);
            };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::filters, std::move(chips), reportpickers::filter(in), [bloc](int from, int to) { bloc->query().moveReportFilter(from, to); });
    }
    // View, then the notes column.
    {
        std::vector<QWidget*> chips;
        for (int i = 0; i < static_cast<int>(views_.size()); ++i) {
            const UIReportView& view = views_[static_cast<std::size_t>(i)];
            auto inputs = chip(designer::viewChipLabel(view), color(Section::view));
            inputs.onDelete = [bloc, i]() { bloc->query().removeViewItem(i); };
            inputs.totals = view.grandTotal;
            inputs.onRename = [bloc, i](const QString& text) { bloc->query().renameViewItem(i, text); };
            // An empty optional leaves the grand total setting as it is.
            inputs.onTotalsChanged = [bloc, i](std::optional<bool> on) {
                if (on)
                    bloc->query().setViewItemGrandTotal(i, *on);
            };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        // Counted before the notes chip is added. With three view items and the notes column,
        // movable is 3 and the notes chip has index 3: a drag from 3 to 0 is dropped, one from 2
        // to 0 goes through.
        const int movable = static_cast<int>(chips.size());
        if (notes_) {
            auto inputs = chip(QStringLiteral("Notes"), color(Section::view));
            inputs.onDelete = [bloc]() { bloc->layout().setNotesColumn(false); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::view, std::move(chips), reportpickers::view(in), [bloc, movable](int from, int to) {
            // The notes chip stays last and takes no part in reordering.
            if (from < movable && to < movable)
                bloc->query().moveViewItem(from, to);
        });
    }
    // Grouped by.
    {
        std::vector<QWidget*> chips;
        for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
            // Groupings, like the order clauses further down, can be removed and moved but not
            // renamed: no onRename is set for them.
            auto inputs = chip(designer::groupChipLabel(groups_[static_cast<std::size_t>(i)]), color(Section::groups));
            inputs.onDelete = [bloc, i]() { bloc->query().removeGroupByItem(i); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::groups, std::move(chips), reportpickers::grouping(in), [bloc](int from, int to) { bloc->query().moveGroupByItem(from, to); });
    }
    // Subgroup.
    {
        std::vector<QWidget*> chips;
        for (const auto& title : groupTitles_) {
            auto inputs = chip(designer::titleDisplay(title), color(Section::subgroups));
            // Removal goes by title here, not by position as for the filters; only moving uses
            // positions.
            inputs.onDelete = [bloc, title]() { bloc->layout().removeColumnGroupTitle(title); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::subgroups, std::move(chips), reportpickers::subgroup(in),
            [bloc](int from, int to) { bloc->layout().moveColumnGroupTitle(from, to); });
    }
    // Subtotal and subaverage: one chip each at most.
    {
        std::vector<QWidget*> chips;
        if (!subtotal_.isEmpty()) {
            auto inputs = chip(designer::titleDisplay(subtotal_), color(Section::subtotal));
            // Writing an empty title takes the subtotal away, since the chip is built only for a
            // title that is not empty. The subaverage below works the same way on its own title.
            inputs.onDelete = [bloc]() { bloc->layout().changeColumnSubtotalTitle(QString()); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::subtotal, std::move(chips), reportpickers::subtotal(in), {});
    }
    {
        std::vector<QWidget*> chips;
        if (!subaverage_.isEmpty()) {
            auto inputs = chip(designer::titleDisplay(subaverage_), color(Section::subaverage));
            inputs.onDelete = [bloc]() { bloc->layout().changeColumnSubaverageTitle(QString()); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::subaverage, std::move(chips), reportpickers::subaverage(in), {});
    }
    // Order by.
    {
        std::vector<QWidget*> chips;
        for (int i = 0; i < static_cast<int>(orders_.size()); ++i) {
            auto inputs = chip(designer::orderChipLabel(orders_[static_cast<std::size_t>(i)]), color(Section::order));
            inputs.onDelete = [bloc, i]() { bloc->query().removeOrder(i); };
            chips.push_back(new RequestChip(std::move(inputs)));
        }
        add(Section::order, std::move(chips), reportpickers::order(in), [bloc](int from, int to) { bloc->query().moveOrder(from, to); });
    }
}

} // namespace olp
