/*
 * Collects a price, Min, Max, a SKU and a set of markets, and sends them to the bloc to place the
 * product there. The typed values and the SKU live in draft_, and each change to them ends in
 * showDraft(), which refreshes the errors and the Apply button. The ticked markets live in the
 * bloc: taps send it a new selection, and its streams bring the result back to showMarkets().
 * While a request is running, sending_ blocks a second Apply and changes to the selection.
 */
#include "pages/products/ProductAddToMarketsPage.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/AddToMarketsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/products/ProductCardRules.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/MarketsSkuPicker.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

namespace {

// Three looks: true is a red tick, false a grey one, and no value a blank label whose fixed size
// still holds the column's width. The title row uses red and grey, the market rows red and blank.
QWidget* marketMark(QWidget* parent, std::optional<bool> on)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(25, 25);
    if (on) {
        label->setText(QStringLiteral("✔"));
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 12px; font-size: 13px; }")
                                 .arg(*on ? QStringLiteral("#DB2800") : QStringLiteral("#BDBDBD")));
    }
    return label;
}

// A row with its tick fixed at creation; a changed selection is shown by making new rows.
class MarketRow : public AppTableGroup {
public:
    MarketRow(std::shared_ptr<UIPos> pos, bool selected) : pos_(std::move(pos)), selected_(selected) {}

    std::vector<AppTableItem> data() const override
    {
        // Copied to a local so that the cell's builder captures the value and does not depend on
        // this row object.
        const bool selected = selected_;
        auto left = [](QString text) {
            auto item = AppTableItem::childItem([text](QWidget* parent) {
                auto* label = new QLabel(text, parent);
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                return label;
            }, 2);
            return item;
        };
        // Order and widths (0 for the mark, 2 for each text) must match the titles set in
        // showMarkets().
        return {
            AppTableItem::childItem([selected](QWidget* parent) { return marketMark(parent, selected ? std::optional(true) : std::nullopt); }, 0),
            left(pos_->code),
            left(pos_->routeTitle.value_or(QString())),
            left(pos_->customer ? qs(pos_->customer->title()) : QString()),
            left(pos_->title),
            left(pos_->serialNumber),
            left(pos_->telemeterIdentifier.value_or(QString())),
        };
    }

private:
    std::shared_ptr<UIPos> pos_;
    bool selected_;
};

// Adds a caption, an input and an error label below each other, so each field takes three grid
// rows: field 1 uses grid rows 3, 4 and 5. The error label is handed back through `error`, and its
// object name is the field's with "Error" added.
QLineEdit* marketField(QGridLayout* grid, int row, const QString& label, QLabel*& error, const QString& objectName)
{
    auto* caption = new QLabel(label);
    ZizidTheme::appText(13, QColor(ZizidTheme::kGrey700), 500).applyTo(caption);
    grid->addWidget(caption, row * 3, 0);
    auto* field = new QLineEdit();
    field->setObjectName(objectName);
    field->setFixedWidth(200);
    // This is a hint for on-screen keyboards and keeps no character out, so the text can still be
    // something other than a number.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    grid->addWidget(field, row * 3 + 1, 0);
    error = new QLabel();
    error->setObjectName(objectName + QStringLiteral("Error"));
    error->setStyleSheet(QStringLiteral("color: #DB2800; font-size: 12px;"));
    grid->addWidget(error, row * 3 + 2, 0);
    return field;
}

} // namespace

ProductAddToMarketsPage::ProductAddToMarketsPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), product_(std::move(product))
{
    setObjectName(QStringLiteral("productAddToMarketsPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    AppBarOptions options = AppBarOptions::oldDesign();
    options.backgroundColor = Qt::white;
    auto* title = new QLabel((product_ ? product_->title : QString()) + QStringLiteral(" add to Markets"));
    title->setObjectName(QStringLiteral("addToMarketsTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    options.title = title;
    apply_ = new QPushButton(QStringLiteral("Apply"));
    apply_->setObjectName(QStringLiteral("addToMarketsApply"));
    apply_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; padding: 8px 12px; font-size: 16px; color: $linkBlue; }"
                                                            "QPushButton:disabled { color: $grey; }")));
    connect(apply_, &QPushButton::clicked, this, [this]() { apply(); });
    options.notCombinedActions = {apply_};
    column->addWidget(new ZizidAppBar(options));

    // The product with its SKU, and the price, Min and Max of the new placements.
    auto* upper = new QWidget();
    auto* upperRow = new QHBoxLayout(upper);
    upperRow->setContentsMargins(16, 12, 16, 8);
    auto* left = new QVBoxLayout();
    left->addWidget(ZizidTheme::label(QStringLiteral("Product Code"), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700))));
    left->addWidget(ZizidTheme::label(product_ ? product_->code : QString(), ZizidTheme::bodyText(15, 500, Qt::black)));
    auto* picture = new QLabel();
    picture->setObjectName(QStringLiteral("addToMarketsPicture"));
    picture->setFixedSize(150, 200);
    picture->setScaledContents(true);
    networkimage::showOn(picture, product_ && product_->image ? productcard::thumbnailAddress(*product_->image) : QString());
    left->addWidget(picture);
    skuLink_ = new QPushButton();
    skuLink_->setObjectName(QStringLiteral("addToMarketsSku"));
    skuLink_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; padding: 4px 0; font-size: 15px; color: $linkBlue; text-align: left; }")));
    connect(skuLink_, &QPushButton::clicked, this, [this]() { openSkuPicker(); });
    left->addWidget(skuLink_);
    left->addStretch(1);
    upperRow->addLayout(left);
    upperRow->addSpacing(32);
    auto* grid = new QGridLayout();
    price_ = marketField(grid, 0, QStringLiteral("Default Price ($)"), priceError_, QStringLiteral("marketPrice"));
    min_ = marketField(grid, 1, QStringLiteral("Min"), minError_, QStringLiteral("marketMin"));
    max_ = marketField(grid, 2, QStringLiteral("Max"), maxError_, QStringLiteral("marketMax"));
    upperRow->addLayout(grid);
    upperRow->addStretch(1);
    column->addWidget(upper);

    body_ = new QStackedLayout();
    auto* progressHolder = new QWidget();
    auto* progressLayout = new QVBoxLayout(progressHolder);
    progressLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    body_->addWidget(progressHolder);
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    table_ = new AppTable({}, {}, tableOptions);
    table_->setObjectName(QStringLiteral("marketsTable"));
    auto* tableHolder = new QWidget();
    auto* tableLayout = new QVBoxLayout(tableHolder);
    tableLayout->setContentsMargins(12, 0, 12, 12);
    tableLayout->addWidget(table_);
    body_->addWidget(tableHolder);
    column->addLayout(body_, 1);

    // Opening: price, Min 1 and Max 1, no market ticked, the "each" SKU or the smallest.
    draft_.set_price(product_ ? product_->price : 0);
    draft_.set_par(1);
    draft_.set_capacity(1);
    // The selection is the bloc's and may still hold ticks from an earlier visit.
    bloc_->addToMarkets().inSelectedMarkets({});
    if (product_)
        sku_ = placementrules::openingMarketSku(*product_);
    // A SKU id of 0 stands for no SKU.
    draft_.set_sku_id(sku_ ? sku_->id() : 0);
    // The texts are set before textChanged is connected, so filling the fields does not send the
    // opening values through the parsing rules. A draft price of 125 shows as "1.25".
    price_->setText(fixedText(centsToUnits(draft_.price()), 2));
    min_->setText(QStringLiteral("1"));
    max_->setText(QStringLiteral("1"));
    connect(price_, &QLineEdit::textChanged, this, [this](const QString& text) {
        draft_.set_price(placementrules::marketPriceCents(text));
        showDraft();
    });
    connect(min_, &QLineEdit::textChanged, this, [this](const QString& text) {
        draft_.set_par(placementrules::marketCount(text));
        showDraft();
    });
    connect(max_, &QLineEdit::textChanged, this, [this](const QString& text) {
        draft_.set_capacity(placementrules::marketCount(text));
        showDraft();
    });
    // Taken once the draft is complete and before anything can be typed; hasChanges() measures
    // against this copy.
    opening_ = draft_;
    showDraft();

    // Both streams lead to showMarkets(), in whichever order they deliver; it waits until the
    // markets are there.
    bloc_->addToMarkets().selectedMarkets().listen(this, [this](const std::vector<int>& ids) {
        selected_ = ids;
        showMarkets();
    });
    bloc_->addToMarkets().markets().listen(this, [this](const UIPosList& markets) {
        markets_ = markets;
        showMarkets();
    });
    if (!bloc_->addToMarkets().markets().hasValue())
        body_->setCurrentIndex(0);
    // Leaving with a typed value or a ticked market asks first; "Apply" is what keeps them.
    QPointer<ProductAddToMarketsPage> self(this);
    setLeaveGuard(this, askIfUnsaved(this, [self]() { return self && self->hasChanges(); }));
}

bool ProductAddToMarketsPage::hasChanges() const
{
    // The page opens with no market ticked, so any tick is a change. The other parts compare the
    // draft's values and not the typed texts, so a value that was changed and then restored does
    // not count.
    return !selected_.empty() || draft_.price() != opening_.price() || draft_.par() != opening_.par() ||
           draft_.capacity() != opening_.capacity() || draft_.sku_id() != opening_.sku_id();
}

ProductAddToMarketsPage::~ProductAddToMarketsPage()
{
    // The SKU picker's dialog must not stay open without the page it was opened for.
    dialog_.close();
}

QStringList ProductAddToMarketsPage::errorTexts() const
{
    return placementrules::marketPlacementErrors(draft_);
}

// Brings the SKU link, the error labels and the Apply button in line with draft_, sku_ and
// sending_. It has to be called after each change to one of these, since nothing else updates
// them.
void ProductAddToMarketsPage::showDraft()
{
    skuLink_->setText(QStringLiteral("SKU ") + (sku_ ? qs(sku_->unit_of_measure()) : QString()));
    const auto errors = errorTexts();
    // Errors are matched by their exact text, so these strings must equal those
    // marketPlacementErrors() returns. A text that matches none of the three still disables Apply
    // but shows under no field.
    priceError_->setText(errors.contains(QStringLiteral("Input Price")) ? QStringLiteral("Input Price") : QString());
    minError_->setText(errors.contains(QStringLiteral("Input Min")) ? QStringLiteral("Input Min") : QString());
    maxError_->setText(errors.contains(QStringLiteral("Input Max")) ? QStringLiteral("Input Max") : QString());
    apply_->setEnabled(errors.isEmpty() && !sending_);
}

void ProductAddToMarketsPage::showMarkets()
{
    // The selection can arrive before the markets; until they are there the progress stays.
    if (!bloc_->addToMarkets().markets().hasValue())
        return;
    // Compares counts only, which relies on selected_ holding distinct ids taken from markets_: 3
    // ticked of 3 is all, 2 of 3 is not. An empty list never counts as all ticked.
    const bool all = !markets_.empty() && selected_.size() == markets_.size();
    std::vector<AppTableItem> titles;
    // The first title carries the "all" mark, so the titles are made again with every change of
    // the selection.
    titles.push_back(AppTableItem::childItem([all](QWidget* parent) { return marketMark(parent, all); }, 0));
    titles.back().onTap = [this]() { tapSelectAll(); };
    for (const char* t : {"Code", "Route", "Customer", "Title", "S/N", "Telemeter"})
        titles.push_back(AppTableItem::textItem(QString::fromUtf8(t), 2));
    table_->setTitles(std::move(titles));
    AppTableRows rows;
    rows.reserve(markets_.size());
    for (std::size_t i = 0; i < markets_.size(); ++i) {
        // Markets are identified by skuLocationId, the same id tapMarket() toggles.
        const bool on = std::find(selected_.begin(), selected_.end(), markets_[i]->skuLocationId) != selected_.end();
        auto row = std::make_shared<MarketRow>(markets_[i], on);
        const int index = static_cast<int>(i);
        row->onTap = [this, index]() { tapMarket(index); };
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
    body_->setCurrentIndex(1);
}

void ProductAddToMarketsPage::tapMarket(int index)
{
    // Besides the range check, a tap during a request is ignored, so the ticks stay as they were
    // when Apply was pressed.
    if (index < 0 || index >= static_cast<int>(markets_.size()) || sending_)
        return;
    // selected_ is not changed here; the new selection comes back through the listener, which
    // redraws the table.
    bloc_->addToMarkets().inSelectedMarkets(placementrules::toggledMarket(selected_, markets_[static_cast<std::size_t>(index)]->skuLocationId));
}

void ProductAddToMarketsPage::tapSelectAll()
{
    if (sending_)
        return;
    // The same test as for the mark in the title row, and the two must stay alike: a red mark
    // means the tap clears the selection, a grey one that it ticks every market.
    if (!markets_.empty() && selected_.size() == markets_.size())
        bloc_->addToMarkets().removeAllMarketsToSelected();
    else
        bloc_->addToMarkets().addAllMarketsToSelected();
}

void ProductAddToMarketsPage::openSkuPicker()
{
    if (!product_)
        return;
    // The picker's callback can outlive the page, so it goes through a guarded pointer.
    QPointer<ProductAddToMarketsPage> self(this);
    // Shared and still empty when the callback captures it; it is filled when showEditDialog
    // returns, which is before the user can pick. The dialog closes after a choice even if the
    // page is gone.
    auto handle = std::make_shared<EditDialogHandle>();
    auto* picker = new MarketsSkuPicker(product_, [self, handle](const ProductSkuPtr& sku) {
        if (self)
            self->chooseSku(sku);
        handle->close();
    });
    *handle = showEditDialog(picker, this, EditDialogOptions{});
    dialog_ = *handle;
}

void ProductAddToMarketsPage::chooseSku(const ProductSkuPtr& sku)
{
    // A null SKU is accepted: the draft then gets id 0, the link shows no unit, and apply()
    // refuses to send.
    sku_ = sku;
    draft_.set_sku_id(sku_ ? sku_->id() : 0);
    showDraft();
}

void ProductAddToMarketsPage::apply()
{
    if (sending_)
        return;
    // The Apply button stays enabled without a market or a SKU, so this is where the user learns
    // what is missing.
    if (selected_.empty() || !sku_) {
        (void)showErrorDialog(QStringLiteral("No Market or SKU selected"), this);
        return;
    }
    // The button is disabled for these errors already; the check holds the rule for calls that
    // come another way.
    if (!errorTexts().isEmpty())
        return;
    // Set before the request starts, and showDraft() disables the button from it, so a second
    // press cannot send the same placements again.
    sending_ = true;
    showDraft();
    QPointer<ProductAddToMarketsPage> self(this);
    // The draft carries the price, Min, Max and SKU id; the ticked markets are not passed along,
    // as the bloc holds them. The answer may come after the page was closed, hence the guarded
    // pointer.
    bloc_->addToMarkets().addProductToMarkets(draft_).then([self](const std::optional<QString>& error) {
        if (!self)
            return;
        // Cleared for either outcome and before the error dialog, so after a failure the page can
        // be used again with its values and ticks kept.
        self->sending_ = false;
        self->showDraft();
        if (error) {
            (void)showErrorDialog(*error, self);
            return;
        }
        // No error means success. The page removes itself by its own pointer and not whatever page
        // is on top, since another one may have been opened before the answer came.
        if (auto* nav = Navigator::of(self))
            nav->removeRoute(self);
    });
}

} // namespace olp
