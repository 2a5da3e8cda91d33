/*
 * Shows one commission rule with its facts, rates table and points of sale, and lets the user
 * edit, assign or archive it. Reports of the bloc (the selected rule, its points of sale, the
 * items search) are stored in members, and refresh redraws the page from them; tapping a kind or a
 * column does the same. Changes go the other way: the edit, assign and archive actions hand their
 * input to the bloc and go on only when it reports success. rule_ stays the rule the page was
 * opened with, while shown_ follows the selection.
 */
#include "pages/commissions/CommissionSubsidyDetailsPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/commissions/CommissionRatesRules.h"
#include "pages/commissions/EditCommissionSubsidyPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

QPushButton* ruleBarAction(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromUtf8(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    return b;
}

QLabel* cellLabel(const QString& text, int weight = 400)
{
    auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, weight, Qt::black));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(40);
    return l;
}

} // namespace

// Without points of sale the text names the item; 3 of them give "The commission is assigned to 3
// of POS." and the question. The constructor starts with 0 and the count follows when the points
// of sale are reported.
QString CommissionSubsidyDetailsPage::archiveText(const QString& name, int posCount)
{
    if (posCount == 0)
        return QStringLiteral("Item ") + name;
    return QStringLiteral("The commission is assigned to %1 of POS. \nArchive anyway?").arg(posCount);
}

namespace {

// One point of sale of the rule, 80 high: its code with the route at the right end, the
// location's title shrunk to one line, the point of sale's title, and a thin line under it.
QWidget* posEntry(const UIPos& pos)
{
    auto* entry = new QWidget();
    entry->setObjectName(QStringLiteral("commissionPos"));
    entry->setFixedHeight(80);
    auto* col = new QVBoxLayout(entry);
    col->setContentsMargins(0, 4, 0, 0);
    col->setSpacing(2);
    auto* first = new QHBoxLayout();
    first->setContentsMargins(0, 0, 0, 0);
    auto* code = ZizidTheme::label(pos.code, ZizidTheme::bodyText(14, 400, Qt::black), entry);
    code->setObjectName(QStringLiteral("commissionPosCode"));
    first->addWidget(code);
    first->addStretch(1);
    auto* route = ZizidTheme::label(pos.routeTitle.value_or(QString()), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), entry);
    route->setObjectName(QStringLiteral("commissionPosRoute"));
    first->addWidget(route);
    col->addLayout(first);
    auto* location = new ShrinkToFitLabel(pos.customerLocation ? qs(pos.customerLocation->title()) : QString(),
                                          ZizidTheme::bodyText(18, 400, Qt::black), 1, entry);
    location->setObjectName(QStringLiteral("commissionPosLocation"));
    col->addWidget(location);
    col->addWidget(ZizidTheme::label(pos.title, ZizidTheme::bodyText(14, 400, Qt::black), entry));
    col->addStretch(1);
    auto* line = new QFrame(entry);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    col->addWidget(line);
    return entry;
}

} // namespace

// Builds the widgets first and listens last, because each listener calls refresh, which writes
// into the fact labels, the grid and the list. The rule may be null, the bloc may not.
CommissionSubsidyDetailsPage::CommissionSubsidyDetailsPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<UICommissionSubsidy> rule,
                                                           QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), rule_(std::move(rule))
{
    setObjectName(QStringLiteral("commissionDetailsPage"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#commissionDetailsPage { background: white; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(rule_ ? rule_->name : QString(), ZizidTheme::appText(18, Qt::black, 500));
    QList<QWidget*> actions;
    // A rule whose id is 0 gets no "Assign POS" button, but still gets the other two actions.
    if (rule_ && rule_->id != 0) {
        assign_ = ruleBarAction(QStringLiteral("Assign POS"), "commissionAssignPos");
        connect(assign_, &QPushButton::clicked, this, &CommissionSubsidyDetailsPage::openAssign);
        actions << assign_;
    }
    edit_ = ruleBarAction(QStringLiteral("Edit"), "commissionEdit");
    connect(edit_, &QPushButton::clicked, this, &CommissionSubsidyDetailsPage::openEdit);
    actions << edit_;
    ArchiveButton::Inputs inputs;
    inputs.title = archiveText(rule_ ? rule_->name : QString(), 0);
    QPointer<CommissionSubsidyDetailsPage> self(this);
    inputs.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    auto* archive = new ArchiveButton(inputs);
    archive->setObjectName(QStringLiteral("commissionArchive"));
    archive_ = archive;
    actions << archive_;
    bar.notCombinedActions = actions;
    col->addWidget(new ZizidAppBar(bar, this));

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* inner = new QVBoxLayout(body);
    inner->setContentsMargins(16, 16, 16, 16);
    inner->setSpacing(10);
    // Each fact under its grey label, in a column of fixed width.
    const QString factLabels[3] = {QStringLiteral("Name"), QStringLiteral("Backout Tax"), QStringLiteral("Backout Cost")};
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        auto* label = new ShrinkToFitLabel(factLabels[i], ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey)));
        label->setObjectName(QStringLiteral("commissionFactLabel"));
        label->setFixedWidth(100);
        row->addWidget(label);
        facts_[i] = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 400, Qt::black));
        facts_[i]->setObjectName(QStringLiteral("commissionFact"));
        row->addWidget(facts_[i], 1);
        inner->addLayout(row);
    }
    auto* kindRow = new QHBoxLayout();
    const QString kindLabels[2] = {QStringLiteral("Commissions"), QStringLiteral("Subsidy")};
    for (int i = 0; i < 2; ++i) {
        kinds_[i] = new QPushButton(kindLabels[i]);
        kinds_[i]->setObjectName(QStringLiteral("commissionKind"));
        kinds_[i]->setCursor(Qt::PointingHandCursor);
        connect(kinds_[i], &QPushButton::clicked, this, [this, i]() { selectKind(i); });
        kindRow->addWidget(kinds_[i]);
    }
    kindRow->addStretch();
    auto* search = new QLineEdit();
    search->setObjectName(QStringLiteral("commissionItemsSearch"));
    search->setPlaceholderText(QStringLiteral("Search"));
    search->setMaximumWidth(240);
    // The search field's callback holds the bloc weakly and so does not prolong its life. The
    // redraw comes from the itemsSearchTerm listener, not from here.
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc_;
    connect(search, &QLineEdit::textChanged, this, [weak](const QString& text) {
        if (auto b = weak.lock())
            b->inItemsSearchTerm(text);
    });
    kindRow->addWidget(search);
    inner->addLayout(kindRow);
    {
        auto* heading = new ShrinkToFitLabel(QStringLiteral("Rules"), ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey)));
        heading->setFixedWidth(110);
        inner->addWidget(heading);
    }
    auto* ratesBox = new QWidget();
    rates_ = new QGridLayout(ratesBox);
    rates_->setContentsMargins(0, 0, 0, 0);
    rates_->setSpacing(0);
    inner->addWidget(ratesBox);
    {
        auto* heading = new ShrinkToFitLabel(QStringLiteral("Point of Sales"), ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey)));
        heading->setFixedWidth(110);
        inner->addWidget(heading);
    }
    posList_ = new QVBoxLayout();
    inner->addLayout(posList_);
    inner->addStretch(1);
    scroll->setWidget(body);
    col->addWidget(scroll, 1);

    // A cleared selection falls back to the rule the page was opened with, so the page does not go
    // blank.
    bloc_->selectedCommissionSubsidy().listen(this, [this](const std::shared_ptr<UICommissionSubsidy>& rule) {
        shown_ = rule ? rule : rule_;
        refresh();
    });
    bloc_->selectedCommssionSubsidyPoses().listen(this, [this, archive](const UIPosList& poses) {
        poses_ = poses;
        archive->setTitle(archiveText(rule_ ? rule_->name : QString(), static_cast<int>(poses.size())));
        refresh();
    });
    bloc_->itemsSearchTerm().listen(this, [this](const QString& text) {
        search_ = text;
        refresh();
    });
    selectKind(0);
}

// Edits the rule in a dialog, preferring the selected rule to the one the page was opened with.
// The bloc gets the rule before the editor page is built; Done validates and uploads, and a failed
// check or upload leaves the dialog open.
void CommissionSubsidyDetailsPage::openEdit()
{
    const auto rule = shown_ ? shown_ : rule_;
    if (!rule)
        return;
    const auto bloc = bloc_;
    bloc->ruleEdit().selectCommissionSubsidyToEdit(*rule);
    // Created empty because the Done callback needs the handle before the dialog exists; it is
    // filled by the assignment at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 500;
    options.titleText = rule->name;
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc;
    QPointer<CommissionSubsidyDetailsPage> self(this);
    options.onDone = [weak, handle, self]() {
        auto b = weak.lock();
        if (!b || !b->ruleEdit().validateCommissionSubsidy())
            return;
        b->ruleEdit().uploadCommissionSubsidy().then([handle, self](bool ok) {
            if (!ok)
                return;
            // The dialog closes first, then the navigator goes back to its first page. The page
            // may be gone when the upload answers, hence the guard.
            handle->close();
            if (auto* nav = self ? Navigator::of(self) : nullptr)
                nav->popToFirst();
        });
    };
    *handle = showEditDialog(new EditCommissionSubsidyPage(bloc_, rule), this, std::move(options));
}

void CommissionSubsidyDetailsPage::selectKind(int kind)
{
    kind_ = kind;
    // The inserted part also names $brand, so it has to be in the text before themed runs.
    for (int i = 0; i < 2; ++i)
        kinds_[i]->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: 1px solid $brand; padding: 4px 12px; font-size: 14px; %1 }")
                                                        .arg(i == kind ? QStringLiteral("background: $brand; color: white;")
                                                                       : QStringLiteral("background: white; color: $brand;"))));
    refresh();
}

// Each call flips the direction, also when the column changes: after a descending sort by column
// 0, a tap on column 1 sorts ascending.
void CommissionSubsidyDetailsPage::sortBy(int column)
{
    sortColumn_ = column;
    ascending_ = !ascending_;
    refresh();
}

// Redraws everything from the members: grid and list are emptied and built again, so it can be
// called after a change of any one of them. Without a rule it does nothing.
void CommissionSubsidyDetailsPage::refresh()
{
    if (!shown_ || !rates_)
        return;
    facts_[0]->setText(shown_->name);
    facts_[1]->setText(shown_->backoutTax ? QStringLiteral("Yes") : QStringLiteral("No"));
    facts_[2]->setText(shown_->backoutCost ? QStringLiteral("Yes") : QStringLiteral("No"));
    while (auto* item = rates_->takeAt(0)) {
        // A tap on a column head reaches this line from inside that button's own clicked signal,
        // so the button must outlive the call; deleting it at once would destroy the sender while
        // it is still emitting.
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const QString columns[3] = {QStringLiteral("Vending"), QStringLiteral("Micromarket"), QStringLiteral("Delivery")};
    rates_->addWidget(cellLabel(QString()), 0, 0);
    for (int c = 0; c < 3; ++c) {
        auto* head = new QPushButton(columns[c]);
        head->setObjectName(QStringLiteral("commissionRateColumn"));
        head->setFlat(true);
        head->setCursor(Qt::PointingHandCursor);
        connect(head, &QPushButton::clicked, this, [this, c]() { sortBy(c); });
        rates_->addWidget(head, 0, c + 1);
    }
    const auto kind = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    // Search and sorting apply to the family rows alone; the product rows follow them in the order
    // of the rule's lines, whatever the search.
    auto rows = commissionrates::familyRows(*shown_, kind, search_, sortColumn_, ascending_);
    for (auto& r : commissionrates::productRows(*shown_, kind))
        rows.push_back(std::move(r));
    // Row 0 holds the column heads and column 0 the labels, so the cell c of a row sits in column
    // c + 1. Two families and one product fill rows 1 to 3.
    int line = 1;
    for (const auto& row : rows) {
        auto* label = cellLabel(row.label, 500);
        label->setObjectName(QStringLiteral("commissionRateRow"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rates_->addWidget(label, line, 0);
        for (int c = 0; c < 3; ++c) {
            auto* cell = cellLabel(commissionrates::itemRateString(row.cells[static_cast<std::size_t>(c)].get()));
            cell->setObjectName(QStringLiteral("commissionRateCell"));
            rates_->addWidget(cell, line, c + 1);
        }
        ++line;
    }
    while (auto* item = posList_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const auto& pos : poses_) {
        posList_->addWidget(posEntry(*pos));
    }
}

// Picks the rule's points of sale in a dialog. The picker's callback fills picked_ and takeOff_;
// Done sends both to the bloc and closes the dialog only when the upload succeeds. Both start
// empty, so Done before the picker's first report sends two empty lists.
void CommissionSubsidyDetailsPage::openAssign()
{
    // A copy, since a new report may replace poses_ while the dialog is open, and the removals are
    // measured against the list the picker started with.
    const UIPosList before = poses_;
    picked_.clear();
    takeOff_.clear();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    QPointer<CommissionSubsidyDetailsPage> self(this);
    options.onDone = [self, handle]() {
        if (!self)
            return;
        auto bloc = self->bloc_;
        bloc->rulePoses().inPosesToAssign(self->picked_);
        bloc->rulePoses().inPosesToUnassign(self->takeOff_);
        bloc->rulePoses().uploadPoses().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    auto* picker = new PosesPicker(before, [self, before](const UIPosList& selection) {
        if (!self)
            return;
        // The whole selection goes to the assign list, not just the additions. Starting from ids 1
        // and 2, a selection of 2 and 3 gives picked_ {2, 3} and takeOff_ {1}. takeOff_ is worked
        // out anew on each report, so a point of sale picked again drops out of it.
        self->picked_ = selection;
        self->takeOff_.clear();
        for (const auto& pos : before)
            if (std::none_of(selection.begin(), selection.end(), [&pos](const auto& p) { return p->id == pos->id; }))
                self->takeOff_.push_back(pos);
    });
    *handle = showEditDialog(picker, this, std::move(options));
}

// Archives the rule the page was opened with, after taking it off its points of sale when it has
// any. Each step starts only when the one before reports success; a failure ends the chain and the
// page stays.
void CommissionSubsidyDetailsPage::archive()
{
    if (!rule_)
        return;
    auto bloc = bloc_;
    const int id = rule_->id;
    QPointer<CommissionSubsidyDetailsPage> self(this);
    // Used by both paths below. It holds the bloc itself, which therefore lives until the answer,
    // but only a guard to the page, which may be closed meanwhile.
    auto archiveNow = [self, bloc, id]() {
        bloc->archiveCommissionSubsidy(id).then([self](bool ok) {
            if (!ok || !self)
                return;
            // The way back to the first page waits for the message's result, and the page is
            // tested again because it may have gone by then.
            showErrorDialog(QStringLiteral("Successfully Archived"), self).then([self](const rx::Unit&) {
                if (self)
                    if (auto* nav = Navigator::rootOf(self))
                        nav->popToFirst();
            });
        });
    };
    if (poses_.empty()) {
        archiveNow();
        return;
    }
    // Off its points of sale first; only then archived.
    bloc->rulePoses().inPosesToAssign({});
    bloc->rulePoses().inPosesToUnassign(poses_);
    bloc->rulePoses().uploadPoses().then([archiveNow](bool ok) {
        if (ok)
            archiveNow();
    });
}

} // namespace olp
