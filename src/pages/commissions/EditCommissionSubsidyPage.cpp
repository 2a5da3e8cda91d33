/*
 * Builds the form for one commission rule and keeps it in step with the rule edit state held by
 * the bloc. Typing and switch changes go out through ruleEdit(), and the edited rule comes back
 * through a listener that stores it in shown_ and calls rebuild(). The grid is drawn from shown_
 * for the kind in kind_, which also decides the type given to new lines, added rows and removals.
 * Clicks on the grid carry a row index into grid_, so the widgets and grid_ have to be rebuilt
 * together. The line editor and the item picker open on the Navigator found from this page.
 */
#include "pages/commissions/EditCommissionSubsidyPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/ProtoStrings.h"
#include "pages/commissions/CommissionEditorWidgets.h"
#include "pages/commissions/CommissionRatesRules.h"
#include "pages/commissions/EditCommissionSubsidyItemPage.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/SubsidyItemPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SwitchButton.h"

namespace olp {

namespace {

using commissionrates::RateForm;

// Indexed by grid column and joined to the row label for the editor's title: a row labelled
// "Snacks" opened in column 1 gives "Snacks - Market", although the header of that column reads
// Micromarket. The order has to match kEditorColumnSale and the header titles.
const QString kEditorColumnSuffix[3] = {QStringLiteral(" - Vending"), QStringLiteral(" - Market"), QStringLiteral(" - Delivery")};
// The sale type a new line gets from the column it is opened in, so column 2 creates a delivery
// line. It follows the same order as the three cells of a row; reordering one without the other
// would store the rate under the wrong sale type.
constexpr CommissionSubsidyItemSaleType kEditorColumnSale[3] = {CommissionSubsidyItemSaleType::vending, CommissionSubsidyItemSaleType::market,
                                                          CommissionSubsidyItemSaleType::delivery};

} // namespace

// The bloc must not be null, since its streams are listened to here. The rule passed in fills just
// the three texts; the switches and the grid take their values from the edited rule the bloc
// sends.
EditCommissionSubsidyPage::EditCommissionSubsidyPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<UICommissionSubsidy> rule,
                                                     QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editCommissionSubsidyPage"));
    // The field and switch callbacks hold the bloc weakly, so they do not keep it alive. Once it
    // is gone, a change in a field or a switch is dropped.
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(10);

    // Captures the locals by reference, which is fine because it runs only during construction.
    // The onChanged callback it stores lives longer, so that one copies the weak pointer and the
    // change function.
    auto field = [&](const QString& label, const char* name, AppTextInputAction action, std::function<void(CommissionSubsidyBloc&, const QString&)> change) {
        AppTextFieldOptions options;
        options.labelText = label;
        options.textInputAction = action;
        options.onChanged = [weak, change](const QString& text) {
            if (auto b = weak.lock())
                change(*b, text);
        };
        auto* f = new AppTextField(options);
        f->setObjectName(QString::fromUtf8(name));
        col->addWidget(f);
        return f;
    };
    name_ = field(QStringLiteral("Name"), "commissionName", AppTextInputAction::next,
                  [](CommissionSubsidyBloc& b, const QString& t) { b.ruleEdit().changeCommissionSubsidyName(t); });
    code_ = field(QStringLiteral("Code"), "commissionCode", AppTextInputAction::next,
                  [](CommissionSubsidyBloc& b, const QString& t) { b.ruleEdit().changeCommissionSubsidyCode(t); });
    description_ = field(QStringLiteral("Description"), "commissionDescription", AppTextInputAction::done,
                         [](CommissionSubsidyBloc& b, const QString& t) { b.ruleEdit().changeCommissionSubsidyDescription(t); });
    if (rule) {
        // The texts are taken once; later they follow the typing only.
        name_->setText(rule->name);
        code_->setText(rule->code);
        description_->setText(rule->description);
    }
    // Return moves the focus from Name to Code and from Code to Description, which ends the chain
    // with its done action.
    connect(name_->lineEdit(), &QLineEdit::returnPressed, this, [this]() { code_->lineEdit()->setFocus(); });
    connect(code_->lineEdit(), &QLineEdit::returnPressed, this, [this]() { description_->lineEdit()->setFocus(); });

    auto flag = [&](const QString& text, const char* name, std::function<void(CommissionSubsidyBloc&, bool)> change) {
        auto* card = new QWidget();
        card->setObjectName(QStringLiteral("commissionFlagCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#commissionFlagCard { background: white; border-radius: 6px; }"));
        auto* row = new QHBoxLayout(card);
        row->addWidget(ZizidTheme::label(text, ZizidTheme::bodyText(15, 400, Qt::black)), 1);
        auto* box = new SwitchButton();
        box->setObjectName(QString::fromUtf8(name));
        // toggled is also emitted when code changes the check state, not just on a user's click.
        // The listener for the edited rule therefore has to silence the switches before it sets
        // them.
        connect(box, &QCheckBox::toggled, this, [weak, change](bool on) {
            if (auto b = weak.lock())
                change(*b, on);
        });
        row->addWidget(box);
        col->addWidget(card);
        return box;
    };
    backoutTax_ = flag(QStringLiteral("Backout Tax"), "commissionBackoutTax", [](CommissionSubsidyBloc& b, bool on) { b.ruleEdit().changeBackoutTax(on); });
    backoutCost_ =
        flag(QStringLiteral("Backout Cost"), "commissionBackoutCost", [](CommissionSubsidyBloc& b, bool on) { b.ruleEdit().changeBackoutCost(on); });

    col->addWidget(ZizidTheme::label(QStringLiteral("Rules:"), ZizidTheme::bodyText(16, 600, Qt::black)));
    auto* kindRow = new QHBoxLayout();
    kindRow->setSpacing(0);
    // The position is the value kept in kind_: 0 stands for commission and 1 for subsidy. The
    // other methods test for 0 and take anything else as subsidy, so the order here matters.
    const QString kindLabels[2] = {QStringLiteral("Commissions"), QStringLiteral("Subsidy")};
    for (int i = 0; i < 2; ++i) {
        kinds_[i] = new QPushButton(kindLabels[i]);
        kinds_[i]->setObjectName(QStringLiteral("commissionEditorKind"));
        kinds_[i]->setCursor(Qt::PointingHandCursor);
        connect(kinds_[i], &QPushButton::clicked, this, [this, i]() { selectKind(i); });
        kindRow->addWidget(kinds_[i]);
    }
    kindRow->addStretch(1);
    col->addLayout(kindRow);

    auto* header = new QWidget();
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    // An empty label with the same stretch as the row labels, so that the three titles stand above
    // their cells.
    headerRow->addWidget(ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 600, Qt::black)), 2);
    for (const auto* title : {"Vending", "Micromarket", "Delivery"}) {
        auto* l = ZizidTheme::label(QString::fromUtf8(title), ZizidTheme::bodyText(14, 600, Qt::black));
        l->setAlignment(Qt::AlignCenter);
        headerRow->addWidget(l, 2);
    }
    // Leaves room at the right for the end of a grid row, where a 4 pixel gap and the 24 pixel
    // remove button stand.
    headerRow->addSpacing(32);
    col->addWidget(header);
    col->addWidget(commissionEditorDivider(Qt::Horizontal));
    // The grid lines have a layout of their own because rebuild() takes out everything it holds.
    // The header above and the button below stay untouched that way.
    rows_ = new QVBoxLayout();
    rows_->setSpacing(0);
    col->addLayout(rows_);
    auto* add = new QPushButton(icons::icon(QStringLiteral("add"), Qt::white), QStringLiteral("Add Rule"));
    add->setObjectName(QStringLiteral("commissionAddRule"));
    add->setMinimumHeight(40);
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px; font-size: 15px; }")));
    connect(add, &QPushButton::clicked, this, &EditCommissionSubsidyPage::addRule);
    col->addWidget(add);
    noItems_ = ZizidTheme::label(QStringLiteral("Add at least one item"), ZizidTheme::bodyText(14, 400, QColor(0xFFD32F2F)));
    noItems_->setObjectName(QStringLiteral("commissionNoItems"));
    noItems_->setVisible(false);
    col->addWidget(noItems_);
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    // Attached after the switches, the grid layout and the error label exist, since the callback
    // and rebuild() use them. A null rule empties the grid and leaves the switches as they were.
    bloc_->ruleEdit().editedCommissionSubsidy().listen(this, [this](const std::shared_ptr<UICommissionSubsidy>& edited) {
        shown_ = edited;
        if (shown_) {
            // Without the blockers, setting a switch to a different value would emit toggled and
            // send the flag straight back to the bloc as if the user had changed it.
            QSignalBlocker a(backoutTax_), b(backoutCost_);
            backoutTax_->setChecked(shown_->backoutTax);
            backoutCost_->setChecked(shown_->backoutCost);
        }
        rebuild();
    });
    // No list, or a list without the two errors looked for, clears both messages, so a corrected
    // rule loses its old warnings with the next value.
    bloc_->ruleEdit().commissionSubsidyErrors().listen(this, [this](const std::optional<CommissionSubsidyErrorList>& errors) {
        auto has = [&errors](CommissionSubsidyErrors e) { return errors && std::find(errors->begin(), errors->end(), e) != errors->end(); };
        name_->setErrorText(has(CommissionSubsidyErrors::wrongName) ? std::optional<QString>(QStringLiteral("Wrong name")) : std::nullopt);
        noItems_->setVisible(has(CommissionSubsidyErrors::noItems));
    });
    // kind_ is 0 already, but the two buttons have no style until this call, which also draws the
    // grid for the first time.
    selectKind(0);
}

// Expects 0 or 1. It changes which lines are shown, not the rule, so switching back and forth
// loses nothing.
void EditCommissionSubsidyPage::selectKind(int kind)
{
    kind_ = kind;
    for (int i = 0; i < 2; ++i)
        kinds_[i]->setStyleSheet(ZizidTheme::themed(
            i == kind ? QStringLiteral("QPushButton { background: $brand; color: white; border: 1px solid $brand; padding: 6px 16px; }")
                      : QStringLiteral("QPushButton { background: white; color: $brand; border: 1px solid $brand; padding: 6px 16px; }")));
    rebuild();
}

// Draws the grid anew from shown_ instead of patching rows. It runs after a change of the rule and
// after a change of kind.
void EditCommissionSubsidyPage::rebuild()
{
    // takeAt() hands over the layout item but not its widget, so the two are freed separately. The
    // widget goes by deleteLater() because a rebuild can start from a click inside one of these
    // rows, whose button must survive until its signal has returned.
    while (auto* item = rows_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // Emptied before the check for a rule, so that no row or id of the previous rule stays behind.
    // With grid_ empty, openCell() and removeRow() return on their range check.
    grid_.clear();
    familyIds_.clear();
    productIds_.clear();
    if (!shown_)
        return;
    const auto kind = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    auto grid = commissionrates::editorGrid(*shown_, kind);
    familyIds_ = grid.familyIds;
    productIds_ = grid.productIds;
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        const auto& source = grid.rows[r];
        // Pushed in the same order as the widgets, so the row index captured by the click handlers
        // below is also the index into grid_.
        grid_.push_back(GridRow{source.label, source.cells, source.scope});
        auto* rowWidget = new QWidget();
        rowWidget->setObjectName(QStringLiteral("subsidyItemRow"));
        auto* row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* label = ZizidTheme::label(source.label, ZizidTheme::bodyText(14, 500, Qt::black));
        label->setWordWrap(true);
        // Caps a wrapped label at two lines plus 4 pixels: with a line spacing of 17 that is 38,
        // just under the 40 pixel minimum height of the cells.
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
        row->addWidget(label, 2);
        const int rowIndex = static_cast<int>(r);
        for (int c = 0; c < 3; ++c) {
            row->addWidget(commissionEditorDivider(Qt::Vertical));
            auto* cell = new CommissionTappable([this, rowIndex, c]() { openCell(rowIndex, c); });
            cell->setObjectName(QStringLiteral("subsidyItemCell"));
            cell->setMinimumHeight(40);
            auto* cellRow = new QHBoxLayout(cell);
            cellRow->setContentsMargins(4, 0, 4, 0);
            cellRow->addStretch(1);
            auto* text = ZizidTheme::label(commissionrates::itemRateString(source.cells[static_cast<std::size_t>(c)].get(), RateForm::editor),
                                           ZizidTheme::bodyText(14, 400, Qt::black));
            text->setObjectName(QStringLiteral("subsidyItemRate"));
            cellRow->addWidget(text);
            cellRow->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(18, 600, QColor(0xFFD32F2F))));
            cellRow->addStretch(1);
            row->addWidget(cell, 2);
        }
        row->addWidget(commissionEditorDivider(Qt::Vertical));
        auto* remove = new QPushButton(QStringLiteral("\u2212"));
        remove->setObjectName(QStringLiteral("subsidyItemRemove"));
        remove->setFixedSize(24, 24);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setStyleSheet(QStringLiteral("QPushButton { background: #D32F2F; color: white; border: none; border-radius: 12px; font-weight: bold; }"));
        connect(remove, &QPushButton::clicked, this, [this, rowIndex]() { removeRow(rowIndex); });
        row->addSpacing(4);
        row->addWidget(remove);
        rows_->addWidget(rowWidget);
        rows_->addWidget(commissionEditorDivider(Qt::Horizontal));
    }
}

// Sets up the line in the bloc first and opens its editor after that, so the editor finds the bloc
// prepared. An existing line is selected for editing, while an empty cell gets a new line.
void EditCommissionSubsidyPage::openCell(int row, int column)
{
    if (row < 0 || row >= static_cast<int>(grid_.size()) || column < 0 || column > 2)
        return;
    // The row is copied: a new line rebuilds the grid.
    const GridRow r = grid_[static_cast<std::size_t>(row)];
    const QString title = r.label + kEditorColumnSuffix[column];
    const auto bloc = bloc_;
    const auto& item = r.cells[static_cast<std::size_t>(column)];
    Navigator* nav = Navigator::of(this);
    if (item) {
        bloc->ruleEdit().selectCommissionSubsidyItemToEdit(*item);
        if (nav)
            nav->push(new EditCommissionSubsidyItemPage(bloc_, title, item));
        return;
    }
    // For a row whose scope is neither a product nor a family, both branches are skipped: the type
    // stays all and productOrFamily keeps its default.
    ItemToApply entity;
    CommissionSubsidyItemType itemType = CommissionSubsidyItemType::all;
    if (const auto* p = std::get_if<products::Product>(&r.scope)) {
        entity.productOrFamily = *p;
        itemType = CommissionSubsidyItemType::product;
    } else if (const auto* f = std::get_if<products::ProductFamily>(&r.scope)) {
        entity.productOrFamily = *f;
        itemType = CommissionSubsidyItemType::productFamily;
    }
    const auto kind = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    entity.type = kind;
    // The line is created before its page opens, which is why the page below gets a null item. On
    // the Commissions side, column 2 of a family row asks for commission, delivery and
    // productFamily.
    bloc->ruleEdit().createNewCommissionSubsidyItem(kind, kEditorColumnSale[column], itemType, entity);
    if (nav)
        nav->push(new EditCommissionSubsidyItemPage(bloc_, title, nullptr));
}

// Names the row by its scope and the shown kind, without a column, so one request stands for the
// whole row. Nothing is taken out of grid_ here; the row goes when the edited rule comes back
// through the listener.
void EditCommissionSubsidyPage::removeRow(int row)
{
    if (row < 0 || row >= static_cast<int>(grid_.size()))
        return;
    ItemToApply apply;
    apply.productOrFamily = grid_[static_cast<std::size_t>(row)].scope;
    apply.type = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    bloc_->ruleEdit().removeCommissionSubsidy(apply);
}

void EditCommissionSubsidyPage::addRule()
{
    const auto kind = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    // The picker's callbacks run later, when this page may already be gone, so they hold it by a
    // guarded pointer and the bloc by a weak one. The kind is copied as it was when the picker
    // opened.
    QPointer<EditCommissionSubsidyPage> self(this);
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc_;
    auto close = [self]() {
        if (auto* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    };
    // "All" (0 in the family ids) is left out as -1, the picker's "All" record.
    std::vector<int> skipFamilies;
    // Family ids 0 and 7 are passed on as -1 and 7. familyIds_ itself keeps the 0.
    for (int id : familyIds_)
        skipFamilies.push_back(id == 0 ? -1 : id);
    auto* picker = new SubsidyItemPicker(
        [kind, close, weak](const products::ProductFamily& family) {
            ItemToApply apply;
            apply.productOrFamily = family;
            apply.type = kind;
            if (auto b = weak.lock())
                b->ruleEdit().addNewProductFamily(apply);
            close();
        },
        [kind, close, weak](const std::optional<products::Product>& product) {
            auto b = weak.lock();
            ItemToApply apply;
            apply.type = kind;
            if (product) {
                apply.productOrFamily = *product;
                if (b)
                    b->ruleEdit().addNewProduct(apply);
            } else {
                // A choice without a product stands for "All" and is sent on as a family. Its id
                // is -1, the same value used above to leave "All" out of the picker, so both
                // places have to change together.
                products::ProductFamily all;
                all.set_id(-1);
                all.set_name("All");
                all.set_code("All");
                all.set_active(true);
                apply.productOrFamily = all;
                if (b)
                    b->ruleEdit().addNewProductFamily(apply);
            }
            close();
        },
        skipFamilies, productIds_);
    if (auto* nav = Navigator::of(this))
        nav->push(picker);
}

} // namespace olp
