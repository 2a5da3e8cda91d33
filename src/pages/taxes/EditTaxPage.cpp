/*
 * Edits one tax as a form over the bloc's editing copy, with a matrix of rules rebuilt from that
 * copy. Inputs go to the tax edit part of the bloc, and its stream first fills the form, then
 * marks the page as changed and redraws the matrix. Clicking a cell selects or creates a rule in
 * the bloc and pushes the rule editor, which works on that selection. Added product families come
 * through a separate stream and can give the matrix more rows. "Done" validates first and only
 * then puts the tax into the area and pops the page.
 */
#include "pages/taxes/EditTaxPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/EditTaxItemPage.h"
#include "pages/taxes/TaxPanelHeader.h"
#include "pages/taxes/TaxRuleMatrixRules.h"
#include "ui/Icons.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SwitchButton.h"

namespace olp {

namespace {

// An absent list counts as no error, so the callers clear their messages in that case.
bool hasError(const std::optional<TaxErrorList>& errors, TaxErrors error)
{
    return errors && std::find(errors->begin(), errors->end(), error) != errors->end();
}

QWidget* greyLine()
{
    auto* line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #BDBDBD;"));
    return line;
}

} // namespace

EditTaxPage::EditTaxPage(std::shared_ptr<TaxesBloc> bloc, UITaxPtr tax, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editTaxPage"));
    setAutoFillBackground(true);
    // The input handlers hold the bloc weakly, so a callback kept elsewhere, such as the one in
    // the family picker, doesn't extend its life and does nothing once it is gone.
    std::weak_ptr<TaxesBloc> weak = bloc_;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // With no tax given, the header gets an empty title. The tax is used for this title alone; the
    // fields are filled from the bloc's editing copy.
    col->addWidget(taxPanelHeader(this, tax ? tax->code : QString()));
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    form_ = new QWidget();
    auto* body = new QVBoxLayout(form_);
    body->setContentsMargins(16, 8, 16, 16);
    body->setSpacing(10);

    AppTextFieldOptions code;
    code.labelText = QStringLiteral("Code");
    code.textInputAction = AppTextInputAction::next;
    code.onChanged = [weak](const QString& t) {
        if (auto b = weak.lock())
            b->taxEdit().changeTaxCode(t);
    };
    // description_ is still null when this lambda is made. It is read through this at submit time,
    // after the constructor has set it.
    code.onSubmitted = [this](const QString&) { description_->editor()->setFocus(); };
    code_ = new AppTextField(code);
    code_->setObjectName(QStringLiteral("taxCodeField"));
    body->addWidget(code_);
    AppTextFieldOptions description;
    description.labelText = QStringLiteral("Description");
    description.textInputAction = AppTextInputAction::done;
    description.onChanged = [weak](const QString& t) {
        if (auto b = weak.lock())
            b->taxEdit().changeTaxDescription(t);
    };
    description_ = new AppTextField(description);
    description_->setObjectName(QStringLiteral("taxDescriptionField"));
    body->addWidget(description_);

    body->addWidget(ZizidTheme::label(QStringLiteral("Tax Rules:"), ZizidTheme::bodyText(15, 600, Qt::black)));
    matrix_ = new QWidget();
    matrix_->setObjectName(QStringLiteral("taxRuleMatrix"));
    grid_ = new QGridLayout(matrix_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    body->addWidget(matrix_);

    auto* addRow = new QHBoxLayout();
    addRow->addStretch();
    auto* addRule = new QPushButton(icons::icon(QStringLiteral("add")), QStringLiteral("Add Tax Rule"));
    addRule->setObjectName(QStringLiteral("addTaxRule"));
    addRule->setFlat(true);
    addRule->setCursor(Qt::PointingHandCursor);
    addRule->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 15px; }")));
    connect(addRule, &QPushButton::clicked, this, [this, weak]() {
        ProductFamiliesPickerOptions options;
        options.showAll = true;
        options.backButton = true;
        // The picker's callback can run after this page is gone, so the page is reached through a
        // guarded pointer. The bloc receives the family either way, and the page is touched only
        // after the check.
        QPointer<EditTaxPage> self(this);
        auto* picker = ProductFamiliesPicker::single(
            [self, weak](const products::ProductFamily& family) {
                if (auto b = weak.lock())
                    b->areaEdit().addNewProductFamily(family);
                if (!self)
                    return;
                // An added family is announced by the addedProductFamilies stream, whose listener
                // only redraws the matrix. The change is therefore recorded here by hand, so that
                // leaving the page asks first.
                self->changed_ = true;
                if (auto* nav = Navigator::of(self))
                    nav->pop();
            },
            options);
        if (auto* nav = Navigator::of(this))
            nav->push(picker);
    });
    addRow->addWidget(addRule);
    body->addLayout(addRow);

    includes_ = new SwitchButton(QStringLiteral("Price Includes Tax"));
    includes_->setObjectName(QStringLiteral("priceIncludesTax"));
    connect(includes_, &QCheckBox::toggled, this, [weak](bool on) {
        if (auto b = weak.lock())
            b->taxEdit().changePriceIncludesTax(on);
    });
    body->addWidget(includes_);

    auto* done = new QPushButton(icons::icon(QStringLiteral("check"), Qt::white), QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("taxDone"));
    done->setMinimumHeight(44);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px; font-size: 16px; }")));
    connect(done, &QPushButton::clicked, this, &EditTaxPage::done);
    body->addWidget(done);
    body->addStretch(1);
    scroll->setWidget(form_);
    // The form stays hidden behind the progress indicator until the bloc delivers a tax to edit. A
    // null value leaves the page waiting.
    scroll->setVisible(false);
    col->addWidget(scroll, 1);

    bloc_->taxEdit().taxToEdit().listen(this, [this, scroll](const UITaxPtr& edited) {
        if (!edited)
            return;
        progress_->setVisible(false);
        scroll->setVisible(true);
        if (filled_) {
            // Every change of the editing copy after it was first shown is the user's: a
            // typed code or description, the check box, a rule saved.
            changed_ = true;
        } else {
            // The fields take the tax's texts once; later they keep what the user types.
            filled_ = true;
            code_->setText(edited->code);
            description_->setText(edited->description);
            // Filling the check box must not fire toggled, which would send the value back to the
            // bloc as if the user had changed it. The blocker lasts to the end of this branch.
            QSignalBlocker block(includes_);
            includes_->setChecked(edited->priceIncludesTax);
        }
        // Runs for the first value and for each later one, so a rule saved in the pushed editor
        // appears in its cell.
        rebuildMatrix();
    });
    bloc_->areaEdit().addedProductFamilies().listen(this, [this](const std::vector<products::ProductFamily>&) { rebuildMatrix(); });
    bloc_->taxEdit().taxErrors().listen(this, [this](const std::optional<TaxErrorList>& errors) {
        code_->setErrorText(hasError(errors, TaxErrors::wrongCode) ? std::optional<QString>(QStringLiteral("Wrong code")) : std::nullopt);
        description_->setErrorText(hasError(errors, TaxErrors::wrongDescription) ? std::optional<QString>(QStringLiteral("Description Required"))
                                                                                 : std::nullopt);
    });

    // "Done" puts the edits into the area; the back arrow and Escape ask before dropping them.
    QPointer<EditTaxPage> self(this);
    // The guard asks hasChanges when the user leaves, not now. If the page is already destroyed,
    // the answer is false and there is nothing to ask about.
    setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->hasChanges(); }));
}

QPushButton* EditTaxPage::cell(int row, int column) const
{
    auto* item = grid_->itemAtPosition(2 + row * 2, 1 + column * 2);
    return item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

// Throws the whole grid away and builds it again from the tax and the added families, so cell
// pointers obtained earlier must not be kept across a change. With no tax being edited, the old
// grid stays.
void EditTaxPage::rebuildMatrix()
{
    const auto bloc = bloc_;
    const auto tax = bloc->taxEdit().taxToEdit().valueOr(nullptr);
    if (!tax)
        return;
    // takeAt hands over the layout item but not its widget, so the two are disposed of separately.
    // deleteLater waits for the event loop, which matters if a widget is still handling an event.
    // Until then the old widget remains a child of the matrix, and hide keeps it from showing over
    // the new one.
    while (auto* item = grid_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const auto& columns = taxmatrix::saleTypes();
    grid_->addWidget(new QWidget(), 0, 0);
    for (int c = 0; c < columns.size(); ++c) {
        auto* head = ZizidTheme::label(columns[c], ZizidTheme::bodyText(14, 600, Qt::black));
        head->setAlignment(Qt::AlignCenter);
        grid_->addWidget(head, 0, 1 + c * 2);
    }
    // The line spans six grid columns: the label in 0, the cells in 1, 3 and 5, and the separators
    // in 2 and 4. Another sale type would need a wider span here and below, and another entry in
    // the stretch list at the end.
    grid_->addWidget(greyLine(), 1, 0, 1, 6);
    const auto added = bloc->areaEdit().addedProductFamilies().valueOr({});
    const auto rows = taxmatrix::rows(*tax, &added);
    rowCount_ = static_cast<int>(rows.size());
    for (int r = 0; r < rowCount_; ++r) {
        const int line = 2 + r * 2;
        auto* label = ZizidTheme::label(rows[static_cast<std::size_t>(r)].label, ZizidTheme::bodyText(14, 500, Qt::black));
        label->setObjectName(QStringLiteral("taxMatrixRow"));
        label->setWordWrap(true);
        label->setMaximumHeight(40);
        grid_->addWidget(label, line, 0);
        for (int c = 0; c < columns.size(); ++c) {
            // A cell with a rule shows the rule's text before the arrow. One without shows the
            // arrow alone and can still be clicked to create a rule.
            const auto rule = taxmatrix::cellRule(*tax, rows[static_cast<std::size_t>(r)], columns[c]);
            auto* cell = new QPushButton(rule ? taxmatrix::cellText(*rule) + QStringLiteral(" \u203A") : QStringLiteral("\u203A"));
            cell->setObjectName(QStringLiteral("taxMatrixCell"));
            cell->setCursor(Qt::PointingHandCursor);
            cell->setMinimumHeight(36);
            cell->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: none; font-size: 14px; text-align: right; padding-right: 6px; }")));
            // The cell remembers its indexes, not its rule. openCell looks both up again, so rows
            // must come out in the same order there as here.
            connect(cell, &QPushButton::clicked, this, [this, r, c]() { openCell(r, c); });
            grid_->addWidget(cell, line, 1 + c * 2);
            if (c + 1 < columns.size()) {
                auto* v = new QWidget();
                v->setFixedWidth(1);
                v->setStyleSheet(QStringLiteral("background: #BDBDBD;"));
                grid_->addWidget(v, line, 2 + c * 2);
            }
        }
        grid_->addWidget(greyLine(), line + 1, 0, 1, 6);
    }
    // The label column and the three cells share the width; the separators take none.
    for (int c : {0, 1, 3, 5})
        grid_->setColumnStretch(c, 1);
}

void EditTaxPage::openCell(int row, int column)
{
    const auto bloc = bloc_;
    const auto tax = bloc->taxEdit().taxToEdit().valueOr(nullptr);
    if (!tax)
        return;
    const auto added = bloc->areaEdit().addedProductFamilies().valueOr({});
    const auto rows = taxmatrix::rows(*tax, &added);
    // The rows were computed afresh, so an index from an earlier build may no longer exist. The
    // column is not checked and must be a valid index into saleTypes().
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const auto& r = rows[static_cast<std::size_t>(row)];
    const QString saleType = taxmatrix::saleTypes()[column];
    // An existing rule is opened as it is. For an empty cell a new item is created first, since
    // the setters after it act on the selected item, and it then takes its target from the row and
    // its sale type from the column.
    if (const auto rule = taxmatrix::cellRule(*tax, r, saleType)) {
        bloc->itemEdit().selectUiTaxItem(*rule);
    } else {
        bloc->itemEdit().createNewTaxItem();
        if (r.isProduct())
            bloc->itemEdit().setSelectedTaxItemProduct(r.productId, r.product);
        else if (r.isAll() || r.family->id() == -1)
            bloc->itemEdit().setSelectedTaxItemItemTypeToAll();
        else
            bloc->itemEdit().setSelectedTaxItemProductFamily(*r.family);
        bloc->itemEdit().changeSelectedTaxItemSaleType(saleType);
    }
    if (auto* nav = Navigator::of(this))
        nav->push(new EditTaxItemPage(bloc_, taxmatrix::editorTitle(r, saleType)));
}

void EditTaxPage::done()
{
    const auto bloc = bloc_;
    // A failed validation keeps the page open and the area untouched. The taxErrors listener set
    // in the constructor shows wrong code and description under their fields.
    if (!bloc->taxEdit().validateTax())
        return;
    bloc->areaEdit().addTaxToTaxArea();
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
