#include "pages/commissions/EditCommissionSubsidyPage.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/ProtoStrings.h"
#include "pages/commissions/CommissionRatesRules.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/SubsidyItemPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SwitchButton.h"

namespace olp {

namespace {

using commissionrates::RateForm;

const QString kEditorColumnSuffix[3] = {QStringLiteral(" - Vending"), QStringLiteral(" - Market"), QStringLiteral(" - Delivery")};
constexpr CommissionSubsidyItemSaleType kEditorColumnSale[3] = {CommissionSubsidyItemSaleType::vending, CommissionSubsidyItemSaleType::market,
                                                          CommissionSubsidyItemSaleType::delivery};

QString editorRateTypeLabel(CommissionSubsidyItemRateType type)
{
    return type == CommissionSubsidyItemRateType::percentage ? QStringLiteral("Rate") : QStringLiteral("Value Per Item");
}

QFrame* editorDivider(Qt::Orientation orientation)
{
    auto* line = new QFrame();
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return line;
}

// A tappable area (a grid cell, a row of a picker).
class EditorTappable : public QWidget {
public:
    explicit EditorTappable(std::function<void()> onTap) : onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// The header of a page pushed inside the editor: a back arrow that closes it, the title.
QWidget* editorPanelHeader(QWidget* page, const QString& title)
{
    auto* header = new QWidget();
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 8, 8, 8);
    auto* back = new QPushButton(icons::icon(QStringLiteral("arrow_back"), Qt::black), QString());
    back->setObjectName(QStringLiteral("commissionPanelBack"));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    QPointer<QWidget> self(page);
    QObject::connect(back, &QPushButton::clicked, page, [self]() {
        if (auto* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    });
    row->addWidget(back);
    auto* label = ZizidTheme::label(title, ZizidTheme::bodyText(16, 600, Qt::black));
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label, 1);
    row->addSpacing(back->sizeHint().width());
    return header;
}

} // namespace

// ---- the rule editor ---------------------------------------------------------------------

EditCommissionSubsidyPage::EditCommissionSubsidyPage(std::shared_ptr<UICommissionSubsidy> rule, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("editCommissionSubsidyPage"));
    auto bloc = blocProvider().commissionsSubsidies();
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(10);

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
    headerRow->addWidget(ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 600, Qt::black)), 2);
    for (const auto* title : {"Vending", "Micromarket", "Delivery"}) {
        auto* l = ZizidTheme::label(QString::fromUtf8(title), ZizidTheme::bodyText(14, 600, Qt::black));
        l->setAlignment(Qt::AlignCenter);
        headerRow->addWidget(l, 2);
    }
    headerRow->addSpacing(32);
    col->addWidget(header);
    col->addWidget(editorDivider(Qt::Horizontal));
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

    subscriptions_ += bloc->ruleEdit().editedCommissionSubsidy().listen([this](const std::shared_ptr<UICommissionSubsidy>& edited) {
        shown_ = edited;
        if (shown_) {
            QSignalBlocker a(backoutTax_), b(backoutCost_);
            backoutTax_->setChecked(shown_->backoutTax);
            backoutCost_->setChecked(shown_->backoutCost);
        }
        rebuild();
    });
    subscriptions_ += bloc->ruleEdit().commissionSubsidyErrors().listen([this](const std::optional<CommissionSubsidyErrorList>& errors) {
        auto has = [&errors](CommissionSubsidyErrors e) { return errors && std::find(errors->begin(), errors->end(), e) != errors->end(); };
        name_->setErrorText(has(CommissionSubsidyErrors::wrongName) ? std::optional<QString>(QStringLiteral("Wrong name")) : std::nullopt);
        noItems_->setVisible(has(CommissionSubsidyErrors::noItems));
    });
    selectKind(0);
}

void EditCommissionSubsidyPage::selectKind(int kind)
{
    kind_ = kind;
    for (int i = 0; i < 2; ++i)
        kinds_[i]->setStyleSheet(ZizidTheme::themed(
            i == kind ? QStringLiteral("QPushButton { background: $brand; color: white; border: 1px solid $brand; padding: 6px 16px; }")
                      : QStringLiteral("QPushButton { background: white; color: $brand; border: 1px solid $brand; padding: 6px 16px; }")));
    rebuild();
}

void EditCommissionSubsidyPage::rebuild()
{
    while (auto* item = rows_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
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
        grid_.push_back(GridRow{source.label, source.cells, source.scope});
        auto* rowWidget = new QWidget();
        rowWidget->setObjectName(QStringLiteral("subsidyItemRow"));
        auto* row = new QHBoxLayout(rowWidget);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* label = ZizidTheme::label(source.label, ZizidTheme::bodyText(14, 500, Qt::black));
        label->setWordWrap(true);
        label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
        row->addWidget(label, 2);
        const int rowIndex = static_cast<int>(r);
        for (int c = 0; c < 3; ++c) {
            row->addWidget(editorDivider(Qt::Vertical));
            auto* cell = new EditorTappable([this, rowIndex, c]() { openCell(rowIndex, c); });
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
        row->addWidget(editorDivider(Qt::Vertical));
        auto* remove = new QPushButton(QStringLiteral("\u2212"));
        remove->setObjectName(QStringLiteral("subsidyItemRemove"));
        remove->setFixedSize(24, 24);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setStyleSheet(QStringLiteral("QPushButton { background: #D32F2F; color: white; border: none; border-radius: 12px; font-weight: bold; }"));
        connect(remove, &QPushButton::clicked, this, [this, rowIndex]() { removeRow(rowIndex); });
        row->addSpacing(4);
        row->addWidget(remove);
        rows_->addWidget(rowWidget);
        rows_->addWidget(editorDivider(Qt::Horizontal));
    }
}

void EditCommissionSubsidyPage::openCell(int row, int column)
{
    if (row < 0 || row >= static_cast<int>(grid_.size()) || column < 0 || column > 2)
        return;
    // The row is copied: a new line rebuilds the grid.
    const GridRow r = grid_[static_cast<std::size_t>(row)];
    const QString title = r.label + kEditorColumnSuffix[column];
    auto bloc = blocProvider().commissionsSubsidies();
    const auto& item = r.cells[static_cast<std::size_t>(column)];
    Navigator* nav = Navigator::of(this);
    if (item) {
        bloc->ruleEdit().selectCommissionSubsidyItemToEdit(*item);
        if (nav)
            nav->push(new EditCommissionSubsidyItemPage(title, item));
        return;
    }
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
    bloc->ruleEdit().createNewCommissionSubsidyItem(kind, kEditorColumnSale[column], itemType, entity);
    if (nav)
        nav->push(new EditCommissionSubsidyItemPage(title, nullptr));
}

void EditCommissionSubsidyPage::removeRow(int row)
{
    if (row < 0 || row >= static_cast<int>(grid_.size()))
        return;
    ItemToApply apply;
    apply.productOrFamily = grid_[static_cast<std::size_t>(row)].scope;
    apply.type = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    blocProvider().commissionsSubsidies()->ruleEdit().removeCommissionSubsidy(apply);
}

void EditCommissionSubsidyPage::addRule()
{
    const auto kind = kind_ == 0 ? CommissionSubsidyType::commission : CommissionSubsidyType::subsidy;
    QPointer<EditCommissionSubsidyPage> self(this);
    auto close = [self]() {
        if (auto* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    };
    // "All" (0 in the family ids) is left out as -1, the picker's "All" record.
    std::vector<int> skipFamilies;
    for (int id : familyIds_)
        skipFamilies.push_back(id == 0 ? -1 : id);
    auto* picker = new SubsidyItemPicker(
        [kind, close](const products::ProductFamily& family) {
            ItemToApply apply;
            apply.productOrFamily = family;
            apply.type = kind;
            blocProvider().commissionsSubsidies()->ruleEdit().addNewProductFamily(apply);
            close();
        },
        [kind, close](const std::optional<products::Product>& product) {
            ItemToApply apply;
            apply.type = kind;
            if (product) {
                apply.productOrFamily = *product;
                blocProvider().commissionsSubsidies()->ruleEdit().addNewProduct(apply);
            } else {
                products::ProductFamily all;
                all.set_id(-1);
                all.set_name("All");
                all.set_code("All");
                all.set_active(true);
                apply.productOrFamily = all;
                blocProvider().commissionsSubsidies()->ruleEdit().addNewProductFamily(apply);
            }
            close();
        },
        skipFamilies, productIds_);
    if (auto* nav = Navigator::of(this))
        nav->push(picker);
}

// ---- the line editor ---------------------------------------------------------------------

EditCommissionSubsidyItemPage::EditCommissionSubsidyItemPage(const QString& title, UICommissionSubsidyItemPtr item, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("editCommissionSubsidyItemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#editCommissionSubsidyItemPage { background: #EEEEEE; border-radius: 8px; }"));
    auto bloc = blocProvider().commissionsSubsidies();
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 16);
    col->addWidget(editorPanelHeader(this, title));
    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(12);

    auto* basis = new EditorTappable([this]() { openRateTypes(); });
    basis->setObjectName(QStringLiteral("commissionRateTypeRow"));
    basis->setAttribute(Qt::WA_StyledBackground);
    basis->setStyleSheet(QStringLiteral("#commissionRateTypeRow { background: white; border-radius: 6px; }"));
    auto* basisRow = new QHBoxLayout(basis);
    basisRow->addWidget(ZizidTheme::label(QStringLiteral("Calculation basis"), ZizidTheme::bodyText(15, 400, Qt::black)), 1);
    rateType_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 400, Qt::black));
    rateType_->setObjectName(QStringLiteral("commissionRateTypeText"));
    basisRow->addWidget(rateType_);
    basisRow->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(18, 600, QColor(ZizidTheme::kGrey))));
    body->addWidget(basis);

    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Rate");
    options.suffixText = QStringLiteral("%");
    options.keyboardType = AppKeyboardType::number;
    options.inputFormatters.push_back([](const EditValue&, const EditValue& newValue) {
        EditValue kept = newValue;
        kept.text = commissionrates::leadingRateText(newValue.text);
        const int size = static_cast<int>(kept.text.size());
        kept.selectionStart = std::min(kept.selectionStart, size);
        kept.selectionEnd = std::min(kept.selectionEnd, size);
        return kept;
    });
    options.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->ruleEdit().changeCommissionSubsidyItemRate(text);
    };
    rate_ = new AppTextField(options);
    rate_->setObjectName(QStringLiteral("commissionRateField"));
    if (item && item->rate) {
        const QString text = QString::number(*item->rate, 'f', 2);
        rate_->setText(text);
        if (rate_->lineEdit())
            rate_->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
    }
    body->addWidget(rate_);

    auto* done = new QPushButton(icons::icon(QStringLiteral("check"), Qt::white), QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("commissionItemDone"));
    done->setMinimumHeight(44);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px; font-size: 16px; }")));
    connect(done, &QPushButton::clicked, this, &EditCommissionSubsidyItemPage::done);
    body->addWidget(done);
    body->addStretch(1);
    col->addLayout(body, 1);

    subscriptions_ += bloc->ruleEdit().editedCommissionSubsidyItem().listen([this](const UICommissionSubsidyItemPtr& edited) {
        current_ = edited ? std::optional<CommissionSubsidyItemRateType>(edited->rateType) : std::nullopt;
        rateType_->setText(current_ ? editorRateTypeLabel(*current_) : QString());
        const bool amount = current_ == CommissionSubsidyItemRateType::perUnitAmount;
        rate_->setLabelText(amount ? QStringLiteral("Amount") : QStringLiteral("Rate"));
        rate_->setSuffixText(amount ? QStringLiteral("$") : QStringLiteral("%"));
    });
    subscriptions_ += bloc->ruleEdit().commissionSubsidyItemErrors().listen([this](const std::optional<CommissionSubsidyItemErrorList>& errors) {
        const bool wrong = errors && std::find(errors->begin(), errors->end(), CommissionSubsidyItemErrors::wrongRate) != errors->end();
        rate_->setErrorText(wrong ? std::optional<QString>(QStringLiteral("Wrong rate or amount")) : std::nullopt);
    });
}

void EditCommissionSubsidyItemPage::done()
{
    if (!blocProvider().commissionsSubsidies()->ruleEdit().saveCommissionSubsidyItem())
        return;
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

void EditCommissionSubsidyItemPage::openRateTypes()
{
    auto* nav = Navigator::of(this);
    if (!nav)
        return;
    nav->push(new CommissionSubsidyRateTypePicker(current_, [](CommissionSubsidyItemRateType type) {
        blocProvider().commissionsSubsidies()->ruleEdit().changeCommissionSubsidyItemRateType(type);
    }));
}

// ---- the rate type picker ----------------------------------------------------------------

CommissionSubsidyRateTypePicker::CommissionSubsidyRateTypePicker(std::optional<CommissionSubsidyItemRateType> rateType,
                                                                 std::function<void(CommissionSubsidyItemRateType)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect))
{
    setObjectName(QStringLiteral("commissionRateTypePicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#commissionRateTypePicker { background: #EEEEEE; border-radius: 8px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 16);
    col->setSpacing(0);
    col->addWidget(editorPanelHeader(this, QString()));
    for (auto type : {CommissionSubsidyItemRateType::percentage, CommissionSubsidyItemRateType::perUnitAmount}) {
        auto* row = new EditorTappable([this, type]() { choose(type); });
        row->setObjectName(QStringLiteral("commissionRateTypeChoice"));
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("#commissionRateTypeChoice { background: white; }"));
        auto* h = new QHBoxLayout(row);
        h->addWidget(ZizidTheme::label(editorRateTypeLabel(type), ZizidTheme::bodyText(15, 400, Qt::black)), 1);
        if (rateType == type)
            h->addWidget(ZizidTheme::label(QStringLiteral("\u2713"), ZizidTheme::bodyText(16, 600, QColor(0xFFD32F2F))));
        col->addWidget(row);
        col->addWidget(editorDivider(Qt::Horizontal));
    }
    col->addStretch(1);
}

void CommissionSubsidyRateTypePicker::choose(CommissionSubsidyItemRateType rateType)
{
    if (onSelect_)
        onSelect_(rateType);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
