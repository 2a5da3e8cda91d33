/*
 * Edits one SKU in text fields and toggle chips, and keeps the input local until Done. The
 * constructor fills the fields from the SKU and chosen_ from its default-for keys. done() then
 * passes the raw texts and chosen keys to the bloc's skuEditing() and leaves the page only if they
 * are accepted. Errors come back separately, through the productSkuErrors() listener, which sets
 * them on the fields.
 */
#include "pages/products/EditProductSkuPage.h"
#include "pages/products/MoneyFieldPrefix.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/ProductEditingRules.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

namespace {

bool skuPageHas(const std::optional<ProductSkuErrorList>& errors, ProductSkuErrors e)
{
    return errors && std::find(errors->begin(), errors->end(), e) != errors->end();
}

} // namespace

// A null SKU is replaced by a new empty one, so sku_ can be dereferenced everywhere in the page.
EditProductSkuPage::EditProductSkuPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<products::ProductSku> sku, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), sku_(sku ? std::move(sku) : std::make_shared<products::ProductSku>())
{
    setObjectName(QStringLiteral("editProductSkuPage"));
    setAutoFillBackground(true);
    // The error list lives in the bloc and outlasts a page, so it is emptied first; otherwise
    // messages from the SKU edited before could appear here.
    bloc_->skuEditing().inProductSkuErrors(std::nullopt);
    const auto texts = producteditrules::skuEditorTexts(*sku_);
    // Keys that have no chip may enter the set too, but chosenKeys() filters them out again.
    for (const auto& key : texts.defaultFor)
        chosen_.insert(key);
    // For the "each" unit the unit and the factor are locked, both read-only and disabled;
    // barcodes, price and chips stay editable.
    const bool fixed = producteditrules::isEachUnit(texts.unitOfMeasure);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* back = new QPushButton(QStringLiteral("‹  Back"));
    back->setObjectName(QStringLiteral("skuPageBack"));
    back->setFlat(true);
    connect(back, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    outer->addWidget(back, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget();
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);

    // Typing in unit, factor or price clears all the SKU errors, not just that field's own.
    // Barcodes go without it, as the listener below sets no error on that field.
    auto clearErrors = [this](const QString&) { bloc_->skuEditing().inProductSkuErrors(std::nullopt); };
    AppTextFieldOptions u;
    u.labelText = QStringLiteral("Unit of Measure");
    u.textInputAction = AppTextInputAction::next;
    u.readOnly = fixed;
    u.onChanged = clearErrors;
    unit_ = new AppTextField(u);
    AppTextFieldOptions f;
    f.labelText = QStringLiteral("Conversion Factor");
    f.textInputAction = AppTextInputAction::next;
    f.keyboardType = AppKeyboardType::number;
    f.readOnly = fixed;
    f.onChanged = clearErrors;
    factor_ = new AppTextField(f);
    AppTextFieldOptions b;
    b.labelText = QStringLiteral("Barcodes");
    barcodes_ = new AppTextField(b);
    // The placeholder is set only if the field's inner editor is a QLineEdit; otherwise the cast
    // gives null and the hint is left out.
    if (auto* edit = qobject_cast<QLineEdit*>(barcodes_->editor()))
        edit->setPlaceholderText(QStringLiteral("Comma separated codes"));
    AppTextFieldOptions p;
    p.labelText = QStringLiteral("Price");
    p.suffixText = QStringLiteral("$");
    p.keyboardType = AppKeyboardType::number;
    p.onChanged = clearErrors;
    price_ = new AppTextField(p);
    showSuffixAsPrefix(price_);
    unit_->setText(texts.unitOfMeasure);
    factor_->setText(texts.conversionFactor);
    barcodes_->setText(texts.barcodes);
    price_->setText(texts.price);
    unit_->setEnabled(!fixed);
    factor_->setEnabled(!fixed);
    for (auto* field : {unit_, factor_, barcodes_, price_})
        col->addWidget(field);

    auto* chipsRow = new QHBoxLayout();
    chipsRow->addWidget(ZizidTheme::label(QStringLiteral("Default for:"), ZizidTheme::bodyText(14, 500, Qt::black)));
    auto* chips = new QWidget();
    auto* flow = new FlowLayout(chips, 8);
    // Only the first letter of the label is changed: a key "abc" reads "Abc". The unchanged key
    // becomes the object name, which chip() and restyleChips() use to look it up.
    for (const auto& key : skuEditableDefaultForKeys()) {
        auto* chip = new QPushButton(key.left(1).toUpper() + key.mid(1));
        chip->setObjectName(key);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, key]() {
            // A click toggles the key in the local set; the bloc hears of it only at Done.
            if (chosen_.contains(key))
                chosen_.remove(key);
            else
                chosen_.insert(key);
            restyleChips();
        });
        chips_ << chip;
        flow->addWidget(chip);
    }
    chipsRow->addWidget(chips, 1);
    col->addLayout(chipsRow);
    col->addSpacing(32);
    done_ = new QPushButton(QStringLiteral("✓  Done"));
    done_->setObjectName(QStringLiteral("skuDone"));
    done_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 8px; padding: 10px 24px; }")));
    connect(done_, &QPushButton::clicked, this, [this]() { done(); });
    col->addWidget(done_, 0, Qt::AlignLeft);
    col->addStretch(1);
    scroll->setWidget(panel);
    outer->addWidget(scroll, 1);
    // Gives the chips their first look, so it has to come after both chosen_ and chips_ are
    // filled.
    restyleChips();

    // Each report sets all three fields, with nullopt where an error is absent, so old messages go
    // away.
    bloc_->skuEditing().productSkuErrors().listen(this, [this](const std::optional<ProductSkuErrorList>& errors) {
        unit_->setErrorText(skuPageHas(errors, ProductSkuErrors::wrongUnitOfMeasure) ? std::optional<QString>(QStringLiteral("Wrong unit of measure"))
                                                                                    : std::nullopt);
        factor_->setErrorText(skuPageHas(errors, ProductSkuErrors::wrongConversionFactor)
                                  ? std::optional<QString>(QStringLiteral("Duplicate conversion factor"))
                                  : std::nullopt);
        price_->setErrorText(skuPageHas(errors, ProductSkuErrors::wrongPrice) ? std::optional<QString>(QStringLiteral("Wrong Price")) : std::nullopt);
    });
}

// The buttons are not checkable, so the style is the only sign of a chosen chip; call this after
// each change to chosen_.
void EditProductSkuPage::restyleChips()
{
    for (auto* chip : chips_)
        chip->setStyleSheet(ZizidTheme::themed(chosen_.contains(chip->objectName())
                                                   ? QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 14px; padding: 6px 12px; }")
                                                   : QStringLiteral("QPushButton { background: $grey300; color: black; border: none; border-radius: 14px; padding: 6px 12px; }")));
}

QPushButton* EditProductSkuPage::chip(const QString& key) const
{
    for (auto* c : chips_)
        if (c->objectName() == key)
            return c;
    return nullptr;
}

// Walks the fixed key list instead of the set, so the result follows that list and not the click
// order: with keys A, B, C, choosing C and then A gives A, C.
QStringList EditProductSkuPage::chosenKeys() const
{
    QStringList out;
    for (const auto& key : skuEditableDefaultForKeys())
        if (chosen_.contains(key))
            out << key;
    return out;
}

bool EditProductSkuPage::done()
{
    // The SKU being edited is the bloc's edited SKU.
    bloc_->skuEditing().selectProductSku(sku_);
    // On refusal the page stays open with the input as typed. True means the SKU was saved, even
    // if there is no Navigator to pop.
    if (!bloc_->skuEditing().saveSkuItem(unit_->text(), factor_->text(), barcodes_->text(), price_->text(), chosenKeys()))
        return false;
    if (auto* nav = Navigator::of(this))
        nav->pop();
    return true;
}

} // namespace olp
