/*
 * Shows the bloc's temporary item as a form and sends edits back to it. The text fields write
 * through their change callbacks, and their content is loaded by fill() or, for the price, by the
 * product handlers. The check box, product row, error texts and the visibility of the two move
 * buttons follow the bloc's streams instead. Switching to a neighbouring slot therefore takes both
 * a change of the temporary item and a new fill(). The handlers hold their own shared pointer to
 * the bloc and a QPointer to the editor where they touch it.
 */
#include "pages/pos/PlanogramItemEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/inputs/NumberFieldFormatters.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Divides by 100.0 because an integer division would drop the cents: 1250 becomes "12.50" and 5
// becomes "0.05". QString::number writes a point whatever the locale is.
QString centsText(int cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

} // namespace

PlanogramItemEditor::PlanogramItemEditor(std::shared_ptr<PlanogramBloc> planogram, QWidget* parent)
    : QWidget(parent), planogram_(std::move(planogram))
{
    setObjectName(QStringLiteral("planogramItemEditor"));
    auto bloc = planogram_;
    auto* column = new QVBoxLayout(this);
    // The number fields hold only what the slot can store: a price of two decimals (a comma
    // is the decimal point), whole counts, nothing negative and nothing past the wire's range.
    auto field = [this, column](const QString& label, std::function<void(const QString&)> changed, std::optional<bool> price = std::nullopt) {
        AppTextFieldOptions o;
        o.labelText = label;
        o.onChanged = std::move(changed);
        // Three cases: no value leaves a plain text field, true takes the money formatter and
        // false the quantity formatter.
        if (price) {
            o.keyboardType = AppKeyboardType::number;
            o.inputFormatters.push_back(*price ? formatters::money() : formatters::quantity());
        }
        auto* f = new AppTextField(o, this);
        f->setObjectName(QStringLiteral("field") + label);
        column->addWidget(f);
        return f;
    };
    position_ = field(QStringLiteral("Position"), [bloc](const QString& t) { bloc->changePosition(t); });
    // A lasting container between Position and Price. rebuildProduct() swaps the row inside it, so
    // a new row lands in the same place and not at the end of the column.
    product_ = new QWidget(this);
    productBox_ = new QVBoxLayout(product_);
    productBox_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(product_);
    price_ = field(QStringLiteral("Price"), [bloc](const QString& t) { bloc->changePrice(t); }, true);
    par_ = field(QStringLiteral("Par"), [bloc](const QString& t) { bloc->changePar(t); }, false);
    cap_ = field(QStringLiteral("Cap"), [bloc](const QString& t) { bloc->changeCap(t); }, false);
    restock_ = field(QStringLiteral("Restock"), [bloc](const QString& t) { bloc->changeRestock(t); }, false);
    auto* replace = new QCheckBox(QStringLiteral("Remove Before Replacement"), this);
    replace->setObjectName(QStringLiteral("removeBeforeReplacement"));
    column->addWidget(replace);
    auto* nav = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("\u2190 Prev"), this);
    auto* next = new QPushButton(QStringLiteral("Next \u2192"), this);
    prev_ = prev;
    next_ = next;
    nav->addWidget(prev);
    nav->addStretch();
    nav->addWidget(next);
    column->addLayout(nav);
    auto* remove = new QPushButton(QStringLiteral("Delete Item"), this);
    remove->setObjectName(QStringLiteral("deleteItem"));
    column->addWidget(remove);
    column->addStretch();
    connect(prev, &QPushButton::clicked, this, [this]() { moveTo(false); });
    connect(next, &QPushButton::clicked, this, [this]() { moveTo(true); });
    connect(remove, &QPushButton::clicked, this, &PlanogramItemEditor::deleteItem);
    connect(replace, &QCheckBox::toggled, this, [bloc](bool on) { bloc->toggleRemoveBeforeReplacement(on); });

    QPointer<PlanogramItemEditor> self(this);
    QPointer<QCheckBox> replaceBox(replace);
    // The listeners are attached after the widgets are made, since a stream may call back at once
    // and these callbacks use productBox_, next_ and prev_.
    bloc->tempPlanogramItem().listen(this, [self, replaceBox](const planogram::PlanogramItemPtr& item) {
        if (!self || !item)
            return;
        if (replaceBox) {
            // Without the blocker, setChecked() would emit toggled and write the value just read
            // back into the bloc.
            const QSignalBlocker block(replaceBox);
            // A slot without a stock line shows the box checked.
            replaceBox->setChecked(!item->inventoryItem || item->inventoryItem->replace_stock());
        }
        self->rebuildProduct();
    });
    bloc->editingPlanogramItemErrors().listen(this, [self](const auto&) {
        if (self)
            self->showErrors();
    });
    bloc->nextPlanogramItem().listen(this, [self](const std::optional<planogram::PlanogramItem>& n) {
        if (self)
            self->next_->setVisible(n.has_value());
    });
    bloc->prevPlanogramItem().listen(this, [self](const std::optional<planogram::PlanogramItem>& p) {
        if (self)
            self->prev_->setVisible(p.has_value());
    });
    // Loads the text fields, which no stream listener does.
    fill();
}

// Copies the temporary item into the fields and does nothing when there is none. A slot without a
// stock line shows "0" for price, par and cap. Restock stays empty unless it is set, which keeps
// "not set" apart from a stored 0.
void PlanogramItemEditor::fill()
{
    const auto item = planogram_->tempPlanogramItem().valueOr(nullptr);
    if (!item)
        return;
    const auto* line = item->inventoryItem.get();
    position_->setText(item->position);
    price_->setText(line ? centsText(line->price()) : QStringLiteral("0"));
    par_->setText(line ? QString::number(line->par()) : QStringLiteral("0"));
    cap_->setText(line ? QString::number(line->capacity()) : QStringLiteral("0"));
    restock_->setText(line && line->has_restock() ? QString::number(line->restock().value()) : QString());
    rebuildProduct();
}

// Spreads the bloc's error list over the fields. Each field shows one text at most, and one
// without an error is handed nullopt, so every run covers all five fields.
void PlanogramItemEditor::showErrors()
{
    using planogram::EditingPlanogramItemError;
    // No value yet and an empty optional are treated alike, as no errors.
    const auto errors = planogram_->editingPlanogramItemErrors().valueOr(std::nullopt);
    std::optional<QString> position;
    auto has = [&errors](EditingPlanogramItemError e) { return errors && std::find(errors->begin(), errors->end(), e) != errors->end(); };
    if (errors)
        for (auto e : *errors)
            if (e == EditingPlanogramItemError::emptyPosition || e == EditingPlanogramItemError::existingPosition) {
                // Position takes whichever of its two errors comes first in the bloc's list; the
                // other fields go by the order given to firstOf, so an empty price wins over a
                // negative one.
                position = planogram::errorText(e);
                break;
            }
    position_->setErrorText(position);
    auto firstOf = [&has](std::initializer_list<EditingPlanogramItemError> kinds) -> std::optional<QString> {
        for (auto e : kinds)
            if (has(e))
                return planogram::errorText(e);
        return std::nullopt;
    };
    price_->setErrorText(firstOf({EditingPlanogramItemError::emptyPrice, EditingPlanogramItemError::negativePrice}));
    par_->setErrorText(firstOf({EditingPlanogramItemError::emptyPar, EditingPlanogramItemError::negativePar}));
    cap_->setErrorText(firstOf({EditingPlanogramItemError::emptyCap, EditingPlanogramItemError::negativeCap}));
    restock_->setErrorText(firstOf({EditingPlanogramItemError::negativeRestock}));
}

void PlanogramItemEditor::rebuildProduct()
{
    auto bloc = planogram_;
    const auto item = bloc->tempPlanogramItem().valueOr(nullptr);
    const auto product = item ? item->product : nullptr;
    // 0 stands for "no SKU to look for", used when the product or the stock line is absent.
    const int skuId = product && item->inventoryItem ? item->inventoryItem->sku_id() : 0;
    // Products are compared by pointer, so a different object with equal content also makes a new
    // row. rowProduct_ shares ownership of the product, which keeps its address from being reused
    // while it is compared.
    if (productRow_ && product == rowProduct_ && skuId == rowSkuId_)
        return;
    // The row may be replaced from a click inside it (the cell's remove icon).
    if (productRow_) {
        productRow_->hide();
        productRow_->deleteLater();
    }
    rowProduct_ = product;
    rowSkuId_ = skuId;
    productRow_ = new QWidget(product_);
    productRow_->setObjectName(QStringLiteral("planogramItemProductRow"));
    productBox_->addWidget(productRow_);
    auto* row = new QHBoxLayout(productRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ZizidTheme::label(QStringLiteral("Product: "), ZizidTheme::bodyText(16), productRow_));
    QPointer<PlanogramItemEditor> self(this);
    if (product) {
        row->addWidget(new PlanogramItemProductCell(product, PlanogramItemProductCell::skuOf(*product, skuId), true,
                                                    [self, bloc]() {
                                                        if (self)
                                                            self->price_->setText(QString());
                                                        // The field goes blank while the bloc is given a
                                                        // price of 0. Replacing the product can run
                                                        // rebuildProduct() from within this click.
                                                        bloc->replaceProduct(nullptr, 0);
                                                        bloc->changePrice(QStringLiteral("0"));
                                                    },
                                                    false, productRow_),
                       1);
    } else {
        auto* add = new QPushButton(QStringLiteral("+ Add"), productRow_);
        add->setObjectName(QStringLiteral("addProduct"));
        connect(add, &QPushButton::clicked, this, [self, bloc]() {
            if (!self)
                return;
            // The picker's answer is used only with both a product and a SKU; otherwise nothing
            // changes and no page is popped.
            auto* picker = new ProductsSkuPicker([self, bloc](const UIProductPtr& p, const ProductSkuPtr& sku) {
                if (!p || !sku || !self)
                    return;
                // A SKU price that is set wins, even when it is 0. With none set and a product
                // price of 250, the field and the bloc both get "2.50".
                const int cents = sku->has_price() ? sku->price().value() : p->price;
                const QString text = centsText(cents);
                self->price_->setText(text);
                bloc->changePrice(text);
                bloc->replaceProduct(p, sku->id());
                if (Navigator* nav = Navigator::of(self)) {
                    nav->pop();
                    nav->pop();
                }
            });
            if (Navigator* nav = Navigator::of(self))
                nav->push(picker);
            else
                picker->deleteLater();
        });
        row->addWidget(add);
        row->addStretch();
    }
}

// Saves the current slot and goes to its neighbour. It stays put when the temporary item has no
// stock line, when there is no neighbour, or when the save returns false.
void PlanogramItemEditor::moveTo(bool next)
{
    auto bloc = planogram_;
    const auto temp = bloc->tempPlanogramItem().valueOr(nullptr);
    if (!temp || !temp->inventoryItem)
        return;
    std::optional<planogram::PlanogramItem> target;
    // Reads the stream's current value by listening: target is checked on the next line, so this
    // counts on the callback running within listen(). The callback writes to a local, so the
    // subscription must not outlive this function.
    auto sub = (next ? bloc->nextPlanogramItem() : bloc->prevPlanogramItem()).listen([&target](const auto& t) { target = t; });
    // The target is tested first, so nothing is saved at either end of the planogram.
    if (!target || !bloc->savePlanogramItem())
        return;
    // A neighbour with a stock line is opened for editing; an empty one starts a new item at its
    // index and row.
    if (target->inventoryItem)
        bloc->editPlanogramItem(*target);
    else
        bloc->createNewPlanogramItem(target->indexInRow, target->rowIndex);
    fill();
}

void PlanogramItemEditor::deleteItem()
{
    // planogram_ is read after close(), so the editor has to outlive that call.
    EditDialogHandle::of(this).close();
    planogram_->deletePlanogramItem();
}

} // namespace olp
