/*
 * Builds the form for moving one source item and keeps it in step with the bloc's moves(), which
 * holds the selected item and judges the typed quantity. Typing and chip taps go to the bloc, and
 * its streams come back through listeners that switch the error and the button or redraw the
 * product. Pressing the button reads the selected item back from the bloc, asks first when
 * checkMoveItems() is true, then applies the move. A press closes the dialog only once
 * applyMoveItem() returns true.
 */
#include "pages/warehouses/MoveConfirmationDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

// An item without a SKU has no unit, so the available quantity is then formatted with an empty
// one.
std::optional<SkuUnit> moveDialogUnitOf(const moves::TransactionItem& item)
{
    if (!item.sku)
        return std::nullopt;
    return SkuUnit::of(*item.sku);
}

} // namespace

MoveConfirmationDialog::MoveConfirmationDialog(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("moveConfirmationDialog"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 16);
    col->setSpacing(10);
    auto* buttons = new QHBoxLayout();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("moveCancel"));
    cancel->setFixedSize(100, 42);
    cancel->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    move_ = new QPushButton(QStringLiteral("Move"));
    move_->setObjectName(QStringLiteral("moveConfirm"));
    move_->setFixedSize(100, 42);
    move_->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(move_);
    const QString flat = ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 17px; } QPushButton:disabled { color: #9e9e9e; }"));
    cancel->setStyleSheet(flat);
    move_->setStyleSheet(flat);
    col->addLayout(buttons);

    auto* description = new QHBoxLayout();
    image_ = new QLabel();
    image_->setFixedSize(60, 60);
    image_->setScaledContents(true);
    description->addWidget(image_);
    auto* texts = new QVBoxLayout();
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    title_->setObjectName(QStringLiteral("moveProductTitle"));
    texts->addWidget(title_);
    available_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)));
    available_->setObjectName(QStringLiteral("moveAvailable"));
    texts->addWidget(available_);
    description->addLayout(texts, 1);
    col->addLayout(description);

    chips_ = new QWidget();
    chips_->setObjectName(QStringLiteral("moveSkuChips"));
    // The layout installs itself on chips_. showItem casts it back to QHBoxLayout, so the type has
    // to stay in step with that cast.
    new QHBoxLayout(chips_);
    chips_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(chips_);

    col->addWidget(ZizidTheme::label(QStringLiteral("Move"), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey))));
    quantity_ = new QLineEdit();
    quantity_->setObjectName(QStringLiteral("moveQuantity"));
    // The hint only suggests an on-screen keyboard and filters nothing: letters from a hardware
    // keyboard still reach the bloc as text.
    quantity_->setInputMethodHints(Qt::ImhDigitsOnly);
    col->addWidget(quantity_);
    error_ = ZizidTheme::label(QStringLiteral("Type proper value"), ZizidTheme::bodyText(12, 400, QColor(0xFFDB2800)));
    error_->setObjectName(QStringLiteral("moveQuantityError"));
    error_->hide();
    col->addWidget(error_);
    // The dialog may be taller than its content: the content keeps to the top.
    col->addStretch(1);

    QPointer<MoveConfirmationDialog> self(this);
    connect(cancel, &QPushButton::clicked, this, [self]() {
        if (self)
            EditDialogHandle::of(self).close();
    });
    connect(move_, &QPushButton::clicked, this, [self]() {
        if (self)
            self->pressMove();
    });
    connect(quantity_, &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->moves().editQuantityOfMovedItem(text); });
    // The button follows the bloc's verdict alone, while the error also looks at the field. An
    // invalid "0x" would show the error and disable the button; an invalid empty field only
    // disables it.
    bloc_->moves().moveQuantityInvalid().listen(this, [self](bool invalid) {
        if (!self)
            return;
        // An empty field is no error to show yet; "Move" waits for a quantity all the same.
        const bool shown = invalid && !self->quantity_->text().isEmpty();
        self->error_->setVisible(shown);
        self->move_->setEnabled(!invalid);
    });
    bloc_->moves().selectedMoveItem().listen(this, [self](const std::optional<moves::TransactionItem>& item) {
        if (self)
            self->showItem(item);
    });
}

// Redraws the product part for the selected item. The quantity field is not touched, so a redraw
// cannot overwrite what is being typed.
void MoveConfirmationDialog::showItem(const std::optional<moves::TransactionItem>& item)
{
    // Without an item the whole form is disabled, "Cancel" included, and the last texts stay in
    // place.
    setEnabled(item.has_value());
    if (!item)
        return;
    const int productId = moves::productIdOf(*item);
    // No SKU counts as 0, which differs from the initial -1 of shownSkuId_, so a first item
    // without a SKU still gets drawn. After that, an item that differs only in other fields, such
    // as its quantity, returns below and keeps its chips.
    const int skuId = item->sku ? item->sku->id() : 0;
    if (productId == shownProductId_ && skuId == shownSkuId_)
        return;
    shownProductId_ = productId;
    shownSkuId_ = skuId;
    networkimage::showOn(image_, productThumbnailUrl(item->product.get()));
    title_->setText(item->product ? item->product->title : QString());
    available_->setText(QStringLiteral("Available: ") + showFormattedQuantityAccordingToDefault(item->available, moveDialogUnitOf(*item)));
    auto* layout = static_cast<QHBoxLayout*>(chips_->layout());
    // takeAt hands over the layout item but not its widget, so both are released. A chip's own tap
    // can lead back here through selectMoveSku, hence deleteLater rather than delete; hiding it
    // takes it off the screen until then.
    while (auto* child = layout->takeAt(0)) {
        if (auto* w = child->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete child;
    }
    QPointer<MoveConfirmationDialog> self(this);
    if (item->product)
        for (const auto& sku : item->product->skus) {
            if (!sku)
                continue;
            auto* chip = new QPushButton(QString::fromStdString(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor()));
            chip->setObjectName(QStringLiteral("moveSkuChip"));
            chip->setCheckable(true);
            // At most the chip of the item's own SKU starts checked, matched by id.
            chip->setChecked(sku->id() == skuId);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; border-radius: 14px; padding: 4px 12px; background: #E0E0E0; }"
                                                                  "QPushButton:checked { background: $brand; color: white; }")));
            // The tap handler keeps its own copy of the SKU, so it does not depend on the item
            // this loop reads.
            const products::ProductSku chosen = *sku;
            connect(chip, &QPushButton::clicked, this, [self, chosen]() {
                if (self)
                    self->bloc_->moves().selectMoveSku(chosen);
            });
            layout->addWidget(chip);
        }
    // The loop above removed the old stretch as well, so it is added again to keep the chips to
    // the left.
    layout->addStretch(1);
}

// A refused move leaves the dialog open with its input intact.
void MoveConfirmationDialog::finish()
{
    if (bloc_->moves().applyMoveItem())
        EditDialogHandle::of(this).close();
}

// Public, so it checks for an item and a quantity itself instead of relying on the disabled
// button.
void MoveConfirmationDialog::pressMove()
{
    const auto edited = bloc_->moves().selectedMoveItem().valueOr(std::nullopt);
    if (!edited || !edited->quantity)
        return;
    if (!bloc_->moves().checkMoveItems()) {
        finish();
        return;
    }
    QPointer<MoveConfirmationDialog> self(this);
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("alreadyAddedQuestion"));
    // The label renders rich text, so the title is escaped: an ampersand or angle bracket in it
    // shows as a character and cannot break the bold part.
    auto* text = new QLabel(QStringLiteral("<b>%1</b> is already added<br>Would you like to proceed?").arg((edited->product ? edited->product->title : QString()).toHtmlEscaped()));
    text->setObjectName(QStringLiteral("alreadyAddedText"));
    text->setTextFormat(Qt::RichText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    alert->addContent(text);
    alert->addAction(QStringLiteral("Cancel"));
    // The answer comes after this method has returned, so the dialog is reached through the
    // guarded pointer. "Cancel" has no handler, and the move stays unapplied.
    alert->addAction(QStringLiteral("Confirm"),
                     [self]() {
                         if (self)
                             self->finish();
                     },
                     QColor(0xFFFF3B30));
    alert->present();
}

} // namespace olp
