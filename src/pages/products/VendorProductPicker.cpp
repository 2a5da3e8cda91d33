/*
 * Lets the user choose a vendor line from a searchable, filterable grid. The filter state lives in
 * the bloc: the search field and the chips only write a term or a vendor there, and the listeners
 * set up in the constructor redraw the chips or the cards when the bloc's streams report a change.
 * The allowed vendor ids are applied here, to both chips and lines, on top of what the bloc
 * delivers. A tapped card goes straight to the pick action, and the picker does not close itself.
 */
#include "pages/products/VendorProductPicker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/ProtoStrings.h"
#include "pages/products/VendorProductCard.h"
#include "pages/products/VendorProductPickerRules.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

QString vendorChipStyle(bool chosen)
{
    return ZizidTheme::themed(chosen ? QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 14px; padding: 6px 12px; }")
                                     : QStringLiteral("QPushButton { background: $grey300; color: black; border: none; border-radius: 14px; padding: 6px 12px; }"));
}

} // namespace

VendorProductPicker::VendorProductPicker(std::shared_ptr<ProductsBloc> bloc, std::vector<int> allowedVendorIds, OnPicked onPicked,
                                         QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), allowed_(std::move(allowedVendorIds)), onPicked_(std::move(onPicked))
{
    setObjectName(QStringLiteral("vendorProductPicker"));
    setAutoFillBackground(true);
    // The bloc is shared and can outlive this widget, so a term or vendor left from earlier use is
    // cleared before anything is drawn. Otherwise the empty search field would not match the
    // filter in force.
    bloc_->pickers().changeVendorProductSearchTerm(QString());
    bloc_->pickers().changeVendorProductProvider(std::nullopt);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 8, 16, 8);
    auto* header = new QHBoxLayout();
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setObjectName(QStringLiteral("vendorProductPickerBack"));
    back->setFlat(true);
    back->setFixedWidth(40);
    connect(back, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    header->addWidget(back);
    auto* title = ZizidTheme::label(QStringLiteral("Pick Vendor Product"), ZizidTheme::bodyText(18, 600, Qt::black));
    title->setAlignment(Qt::AlignCenter);
    header->addWidget(title, 1);
    // As wide as the back button on the other side, so the centred title sits in the middle of the
    // whole header.
    header->addSpacing(40);
    col->addLayout(header);

    search_ = new QLineEdit();
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->pickers().changeVendorProductSearchTerm(text); });
    col->addWidget(search_);

    chipsRow_ = new QWidget();
    chips_ = new QHBoxLayout(chipsRow_);
    chips_->setContentsMargins(0, 0, 0, 0);
    col->addWidget(chipsRow_);

    empty_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(16, 400, Qt::black));
    empty_->setAlignment(Qt::AlignCenter);
    col->addWidget(empty_);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    gridHost_ = new QWidget();
    grid_ = new QGridLayout(gridHost_);
    grid_->setContentsMargins(8, 8, 8, 8);
    grid_->setSpacing(4);
    scroll->setWidget(gridHost_);
    col->addWidget(scroll, 1);

    // Draws the chips from the current values; the next two listeners redraw them when the vendors
    // or the chosen vendor change.
    showChips();
    bloc_->catalogue().vendorProductVendors().listen(this, [this](const std::vector<vendors::Vendor>&) { showChips(); });
    bloc_->pickers().vendorProductProvider().listen(this, [this](const std::optional<vendors::Vendor>&) { showChips(); });
    bloc_->pickers().pickerVendorProducts().listen(
        this, [this](const std::optional<std::vector<std::shared_ptr<VendorProduct>>>& lines) { showLines(lines); });
}

// Rebuilds the whole row instead of restyling it, because either the set of vendors or the
// highlighted one may have changed.
void VendorProductPicker::showChips()
{
    while (auto* item = chips_->takeAt(0)) {
        if (auto* w = item->widget()) {
            // Detaching takes the old chip off the screen and out of chipTexts() at once. Its
            // deletion is deferred because this can run as a result of that very chip's click,
            // while its signal is still being handled.
            w->setParent(nullptr);
            w->deleteLater();
        }
        // takeAt hands over the layout item, which does not own its widget; the trailing stretch
        // is an item without a widget.
        delete item;
    }
    // A stream without a value yet counts as no vendor chosen, which highlights the "Available
    // Products" chip.
    const auto chosen = bloc_->pickers().vendorProductProvider().valueOr(std::nullopt);
    auto* all = new QPushButton(QStringLiteral("Available Products"));
    all->setStyleSheet(vendorChipStyle(!chosen));
    connect(all, &QPushButton::clicked, this, [this]() { bloc_->pickers().changeVendorProductProvider(std::nullopt); });
    chips_->addWidget(all);
    for (const auto& vendor : vendorpicker::chipVendors(bloc_->catalogue().vendorProductVendors().valueOr({}), allowed_)) {
        auto* chip = new QPushButton(titleCase(qs(vendor.title())));
        chip->setStyleSheet(vendorChipStyle(chosen && chosen->id() == vendor.id()));
        // The vendor is captured by value, since the list being looped over is gone by the time
        // the chip is clicked.
        connect(chip, &QPushButton::clicked, this, [this, vendor]() { bloc_->pickers().changeVendorProductProvider(vendor); });
        chips_->addWidget(chip);
    }
    chips_->addStretch(1);
}

// Replaces all cards with the lines of allowed vendors. A list that is absent and one with nothing
// left after filtering look the same: no cards and the "No Data" label.
void VendorProductPicker::showLines(const std::optional<std::vector<std::shared_ptr<VendorProduct>>>& lines)
{
    while (auto* item = grid_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    shownTitles_.clear();
    const auto kept = vendorpicker::keptLines(lines, allowed_);
    empty_->setVisible(kept.empty());
    // The column count comes from the picker's width at the moment the lines arrive.
    const int columns = vendorpicker::columnsFor(width());
    int i = 0;
    for (const auto& line : kept) {
        // The card gets its own copy of the pick action, so its callback does not reach back into
        // the picker.
        auto onPicked = onPicked_;
        auto* card = new VendorProductCard(*line, [onPicked](const VendorProduct& l) {
            if (onPicked)
                onPicked(l);
        });
        card->setFixedHeight(90);
        // Fills row by row: with 3 columns, the card with i = 4 goes to row 1, column 1.
        grid_->addWidget(card, i / columns, i % columns);
        shownTitles_ << line->title;
        ++i;
    }
    // Gives the spare height to an empty row below the cards, so they stay at the top. With 5
    // cards in 3 columns, rows 0 and 1 are filled and row 2 stretches.
    grid_->setRowStretch(i / columns + 1, 1);
}

QStringList VendorProductPicker::chipTexts() const
{
    QStringList out;
    // Reads the buttons themselves, so the "Available Products" chip is included along with the
    // vendors.
    for (auto* b : chipsRow_->findChildren<QPushButton*>())
        out << b->text();
    return out;
}

QString VendorProductPicker::emptyText() const
{
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also be
    // false while the picker's window is not on screen.
    return empty_->isHidden() ? QString() : empty_->text();
}

} // namespace olp
