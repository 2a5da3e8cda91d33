/*
 * Shows where a product is placed as a sortable, searchable table and lets the user change the
 * price or the product of selected rows. Input goes to the bloc, and the result comes back through
 * the listeners set in the constructor: setMode for the mode, showRows for the rows with their
 * selection and sorting, rebuildButtons for the new value. INFO is the plain mode; CHANGEPRICE and
 * CHANGEPRODUCT add selection marks and the two change buttons. Applying sends the selected rows
 * and removes the page once the backend accepted them. The bloc is shared, so the page resets its
 * search, filter and sort on opening and its change mode on leaving.
 */
#include "pages/products/ProductPlacementsPage.h"

#include <algorithm>

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/Money.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "pages/products/PlacementRowTexts.h"
#include "pages/products/PlacementWidgets.h"
#include "pages/products/ProductPlacementsPageRules.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

const char* kBarActionStyle = "QPushButton { border: none; padding: 8px 12px; font-size: 16px; color: black; text-align: left; }";
// The $ names are colours that ZizidTheme::themed fills in, so this style must pass through it
// before it is set; the bar style above has none and is used as it is.
const char* kLinkStyle = "QPushButton { border: none; padding: 6px 10px; font-size: 15px; color: $linkBlue; }"
                         "QPushButton:disabled { color: $grey; }";

// The selection mark: a filled check-mark circle, blue or grey, or nothing.
QWidget* checkMark(QWidget* parent, std::optional<bool> on)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    // Without a value the label stays empty but is still returned, so the column keeps its cell.
    if (on) {
        label->setText(QStringLiteral("✔"));
        // A radius of 11 is half of the fixed 22 by 22 size, which makes the background a circle;
        // change them together.
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 11px; min-width: 22px; max-width: 22px;"
                                            " min-height: 22px; max-height: 22px; font-size: 13px; }")
                                 .arg(*on ? QStringLiteral("#1E88E5") : QStringLiteral("#BDBDBD")));
    }
    return label;
}

// The amount in a frame, red when the slot holds another SKU. It paints its frame itself:
// a style sheet of its own would make every row in view dearer to build.
class PlacementAmountLabel : public QLabel {
public:
    PlacementAmountLabel(const QString& text, bool otherSku, QWidget* parent) : QLabel(text, parent), otherSku_(otherSku)
    {
        setObjectName(QStringLiteral("placementAmount"));
        setAlignment(Qt::AlignCenter);
        // The 2-pixel frame and the padding inside it.
        setContentsMargins(kFrame + 6, kFrame + 2, kFrame + 6, kFrame + 2);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The text is drawn first and the frame over it.
        QLabel::paintEvent(event);
        if (!otherSku_)
            return;
        QPainter p(this);
        p.setPen(QPen(QColor(0xDB, 0x28, 0x00), kFrame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle is moved in by half the pen: with a width
        // of 2 the path runs 1 inside the edge and the stroke covers 0 to 2, none of it cut off.
        p.drawRect(QRectF(rect()).adjusted(kFrame / 2.0, kFrame / 2.0, -kFrame / 2.0, -kFrame / 2.0));
    }

private:
    static constexpr int kFrame = 2;
    bool otherSku_;
};

// A shown row, read from the page's list when it comes into view.
class PlacementRow : public AppTableGroup {
public:
    // The row shares ownership of the list it indexes, so it stays readable after the page has
    // moved on to a newer list. The index must be valid in that very list, and the mode is fixed
    // for the life of the row.
    PlacementRow(std::shared_ptr<const std::vector<UIInventoryProduct>> rows, std::size_t index, InventoryPageType mode)
        : rows_(std::move(rows)), index_(index), mode_(mode)
    {
    }

    std::vector<AppTableItem> data() const override
    {
        // This reference is only for use within the call. The cell builders below run later, so
        // they capture copies of the values they need.
        const auto& r = (*rows_)[index_];
        std::vector<AppTableItem> items;
        const bool changing = mode_ != InventoryPageType::INFO;
        const bool selected = r.isSelected;
        // In a change mode only selected rows carry a mark; in INFO mode the cell is empty even if
        // the row is still selected.
        items.push_back(AppTableItem::childItem([changing, selected](QWidget* parent) {
            return checkMark(parent, changing && selected ? std::optional(true) : std::nullopt);
        }, 1, false));
        // From here the cells follow kPlacementColumns in order and flex; a column added, moved or
        // resized there must be changed here too, or titles and values drift apart.
        items.push_back(AppTableItem::textItem(r.pos ? r.pos->code : QString(), 2));
        items.push_back(AppTableItem::textItem(r.pos ? r.pos->title : QString(), 2));
        items.push_back(AppTableItem::textItem(placementtexts::locationTitle(r), 3));
        items.push_back(AppTableItem::textItem(placementtexts::posTypeTitle(r), 2));
        // A missing par, capacity, restock or amount is shown as the text for 0.
        items.push_back(AppTableItem::textItem(placementtexts::countText(r.par.value_or(0)), 1));
        items.push_back(AppTableItem::textItem(placementtexts::countText(r.capacity.value_or(0)), 1));
        items.push_back(AppTableItem::textItem(placementtexts::countText(r.restock.value_or(0)), 2));
        const QString amount = placementtexts::countText(r.currentAmount.value_or(0));
        const bool other = placementtexts::holdsOtherSku(r);
        items.push_back(AppTableItem::childItem([amount, other](QWidget* parent) { return new PlacementAmountLabel(amount, other, parent); }, 2));
        items.push_back(AppTableItem::textItem(placementtexts::positionText(r), 2));
        items.push_back(AppTableItem::textItem(placementtexts::priceText(r), 1));
        return items;
    }

private:
    std::shared_ptr<const std::vector<UIInventoryProduct>> rows_;
    std::size_t index_;
    InventoryPageType mode_;
};

// A sortable column: its title, its share of the width and the sort key that a tap on the title
// sends.
struct PlacementColumn {
    const char* title;
    int flex;
    ProductPlacementSortOrigin origin;
};

// The mark column is not listed, as its title selects rows instead of sorting. These flexes add up
// to 18, and the mark brings the row to 19.
const PlacementColumn kPlacementColumns[] = {
    {"POS Code", 2, ProductPlacementSortOrigin::code},         {"POS Title", 2, ProductPlacementSortOrigin::title},
    {"Location Title", 3, ProductPlacementSortOrigin::location}, {"POS Type", 2, ProductPlacementSortOrigin::posType},
    {"Par", 1, ProductPlacementSortOrigin::par},               {"Cap/Max", 1, ProductPlacementSortOrigin::cap},
    {"Restock/Min", 2, ProductPlacementSortOrigin::restock},   {"Amount", 2, ProductPlacementSortOrigin::amount},
    {"VDI/DEX ID", 2, ProductPlacementSortOrigin::position},   {"Price", 1, ProductPlacementSortOrigin::price},
};

// The connection ends with the context object, so a handler that captures the page is not called
// after the page is destroyed, provided the page is passed as context.
QPushButton* placementsBarAction(const QString& text, QObject* context, std::function<void()> onPressed)
{
    auto* b = new QPushButton(text);
    b->setStyleSheet(QLatin1String(kBarActionStyle));
    QObject::connect(b, &QPushButton::clicked, context, std::move(onPressed));
    return b;
}

} // namespace

// Builds the widgets first, then resets the bloc's filters, then listens, because the listeners
// write to the widgets. The bloc must not be null; the product may be, as later uses check for it.
ProductPlacementsPage::ProductPlacementsPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), product_(std::move(product))
{
    setObjectName(QStringLiteral("productPlacementsPage"));
    column_ = whitePlacementsColumn(this);

    // The product header: picture, code and default price, the change buttons.
    auto* header = new QWidget();
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 16, 4);
    headerRow->addWidget(placementProductHeader(product_));
    headerRow->addStretch(1);
    buttons_ = new QWidget();
    buttons_->setObjectName(QStringLiteral("placementsChangeButtons"));
    // A plain QBoxLayout, because resizeEvent switches its direction.
    auto* buttonsLayout = new QBoxLayout(QBoxLayout::LeftToRight, buttons_);
    buttonsLayout_ = buttonsLayout;
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    changeButton_ = new QPushButton();
    changeButton_->setObjectName(QStringLiteral("placementsNewValue"));
    changeButton_->setStyleSheet(ZizidTheme::themed(QLatin1String(kLinkStyle)));
    // One button serves both change modes, so the mode is read at the click, not when connecting.
    connect(changeButton_, &QPushButton::clicked, this, [this]() {
        if (mode_ == InventoryPageType::CHANGEPRICE)
            showChangePriceDialog();
        else
            showChangeProductDialog();
    });
    applyButton_ = new QPushButton(QStringLiteral("Apply to Selected"));
    applyButton_->setObjectName(QStringLiteral("placementsApply"));
    applyButton_->setStyleSheet(ZizidTheme::themed(QLatin1String(kLinkStyle)));
    connect(applyButton_, &QPushButton::clicked, this, [this]() { showApplyDialog(); });
    buttonsLayout->addWidget(changeButton_);
    buttonsLayout->addWidget(applyButton_);
    headerRow->addWidget(buttons_, 0, Qt::AlignBottom);
    column_->addWidget(header);

    // The filters, right-aligned: the point-of-sale type chip and the search.
    const auto filters = placementsFilters(bloc_, QStringLiteral("placementsSearch"), this,
                                           [this](const QString& text) { bloc_->placements().changePlacementsSearchTerm(text); });
    posTypeChip_ = filters.posTypeChip;
    search_ = filters.search;
    column_->addLayout(filters.row);

    // The table, or the progress while the rows load.
    const auto body = placementsBody(QStringLiteral("placementsTable"));
    body_ = body.stack;
    table_ = body.table;
    column_->addLayout(body_, 1);

    // Opening: an empty search, every type, no sort.
    bloc_->placements().changePlacementsSearchTerm(QString());
    bloc_->placements().changePlacementsPosTypes(std::nullopt);
    bloc_->placements().setProductPlacementSortOrigin(std::nullopt);
    // setMode rebuilds the bar only when the mode changes, so the first bar has to be made here.
    rebuildBar();
    bloc_->placementChanges().inventoryPageType().listen(this, [this](InventoryPageType mode) { setMode(mode); });
    // The new price is kept as a copy for the button text and for the test that enables Apply; the
    // editor writes it to the bloc, not to the page.
    bloc_->placementChanges().newInventoryProductPrice().listen(this, [this](std::optional<double> price) {
        newPrice_ = price;
        rebuildButtons();
    });
    bloc_->placementChanges().newInventoryProductData().listen(this, [this](const std::optional<NewInventoryProductData>& data) {
        newProduct_ = data;
        rebuildButtons();
    });
    bloc_->placements().sortedPlacementProducts().listen(
        this, [this](const std::optional<SortedPlacementProducts>& sorted) { showRows(sorted); });
    // As long as no rows have been loaded, the progress is shown; showRows replaces it when they
    // arrive.
    if (!bloc_->placements().uiInventoryPlacementsProducts().hasValue())
        showRows(std::nullopt);
    // However the page is left (its arrow, Escape), the next one opens out of change mode.
    QPointer<ProductPlacementsPage> self(this);
    // The guard resets and then lets the page go: it answers true in every case, even if the page
    // is already destroyed, so it never holds up navigation.
    setLeaveGuard(this, [self](const std::function<void(bool)>& proceed) {
        if (self)
            self->resetChange();
        proceed(true);
    });
}

ProductPlacementsPage::~ProductPlacementsPage()
{
    // An editor still open for the price or the product closes along with the page.
    dialog_.close();
}

void ProductPlacementsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A phone stacks the two change buttons.
    buttonsLayout_->setDirection(isMobile(this) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

bool ProductPlacementsPage::isLoading() const
{
    // Index 0 of the stack is the progress and 1 the table; showRows switches between them.
    return body_->currentIndex() == 0;
}

// Takes the mode from the bloc and brings bar, buttons and rows in line with it. The mode is
// stored before anything is rebuilt, since each of those steps reads mode_.
void ProductPlacementsPage::setMode(InventoryPageType mode)
{
    const bool changed = mode != mode_;
    mode_ = mode;
    if (changed)
        rebuildBar();
    rebuildButtons();
    // The selection marks depend on the mode, so the rows are shown again with the sorting they
    // had. While loading there are none to show.
    if (changed && !isLoading()) {
        // The rows are copied out of shown_, because showRows replaces that list while it works.
        SortedPlacementProducts again{*shown_, sortOrigin_, sortType_};
        showRows(again);
    }
}

void ProductPlacementsPage::rebuildBar()
{
    AppBarOptions options = AppBarOptions::oldDesign();
    options.backgroundColor = Qt::white;
    options.title = placementsBarTitle(product_, QStringLiteral("Placements"), QStringLiteral("placementsTitle"));
    options.leading = placementsBackButton(QStringLiteral("placementsBack"), this, [this]() { back(); });
    // INFO mode offers the two changes; in a change mode the only action is the way out.
    QList<QWidget*> actions;
    if (mode_ == InventoryPageType::INFO) {
        actions << placementsBarAction(QStringLiteral("Change Price"), this, [this]() { startChangePrice(); });
        actions << placementsBarAction(QStringLiteral("Replace Product"), this, [this]() { startReplaceProduct(); });
    } else {
        actions << placementsBarAction(QStringLiteral("Cancel"), this, [this]() { cancelChange(); });
    }
    options.combinedActions = actions;
    options.titleForMultipleActionsMenu = product_ ? product_->title : QString();
    auto* bar = new ZizidAppBar(options);
    if (bar_) {
        delete column_->replaceWidget(bar_, bar); // the old layout item is ours to free
        // The rebuild can be started by a click on a button of this very bar, so the old bar must
        // survive until that click has been handled.
        bar_->deleteLater();
    } else {
        column_->insertWidget(0, bar);
    }
    bar_ = bar;
}

// Shows the change buttons only in a change mode and decides whether Apply can be pressed. It
// reads mode, rows, new value and applying_, so it has to run after a change to one of them.
void ProductPlacementsPage::rebuildButtons()
{
    const bool changing = mode_ != InventoryPageType::INFO;
    buttons_->setVisible(changing);
    if (!changing)
        return;
    const bool selected = placementrules::isProductSelected(*shown_);
    if (mode_ == InventoryPageType::CHANGEPRICE) {
        changeButton_->setText(placementtexts::newPriceButtonText(newPrice_));
        // Apply needs a selected row, a new value and no request under way. The price is tested
        // with has_value, so 0 counts as a price.
        applyButton_->setEnabled(selected && newPrice_.has_value() && !applying_);
    } else {
        changeButton_->setText(placementtexts::newProductButtonText(newProduct_));
        applyButton_->setEnabled(selected && newProduct_.has_value() && !applying_);
    }
}

// Replaces everything the table shows. Without a value the page returns to the progress; otherwise
// titles, row objects and buttons are brought up to date, reusing what has not changed.
void ProductPlacementsPage::showRows(const std::optional<SortedPlacementProducts>& sorted)
{
    if (!sorted) {
        // The list becomes empty, not null, so taps and the button test can go on reading it.
        // Forgetting the titles makes the next rows build them anew.
        shown_ = std::make_shared<const std::vector<UIInventoryProduct>>();
        shownTitles_.reset();
        body_->setCurrentIndex(0);
        rebuildButtons();
        return;
    }
    // A new list each time instead of a change in place: rows and handlers that still hold the old
    // one keep reading consistent data.
    shown_ = std::make_shared<const std::vector<UIInventoryProduct>>(sorted->rows);
    sortOrigin_ = sorted->origin;
    sortType_ = sorted->type;
    const bool changing = mode_ != InventoryPageType::INFO;
    const bool all = placementrules::isAllProductsSelected(*shown_);
    // The titles are made again only when what they show changed, not for every search.
    const auto titlesShown = std::make_tuple(sortOrigin_, sortType_, changing, all);
    if (shownTitles_ != titlesShown) {
        shownTitles_ = titlesShown;
        std::vector<AppTableItem> titles;
        titles.push_back(AppTableItem::childItem([changing, all](QWidget* parent) {
            // In a change mode the title's mark is blue when every row is selected and grey
            // otherwise, so there is something to tap; in INFO mode it is empty.
            return checkMark(parent, changing ? std::optional(all) : std::nullopt);
        }, 1, false));
        titles.back().onTap = [this]() { tapSelectAll(); };
        for (const auto& c : kPlacementColumns) {
            const auto origin = c.origin;
            auto item = AppTableItem::textItem(QString::fromUtf8(c.title), c.flex, [this, origin]() { tapSortTitle(origin); });
            // Without a sort origin no column matches and no title gets an arrow.
            if (origin == sortOrigin_)
                item.sorting = sortType_ == ProductPlacementSortType::asc ? TableSorting::Asc : TableSorting::Desc;
            titles.push_back(std::move(item));
        }
        table_->setTitles(std::move(titles));
    }
    const auto source = bloc_->placements().uiInventoryPlacementsProducts().valueOr(nullptr);
    // Row objects are kept as long as the rows come from the same source list in the same mode. A
    // row fixes its mode when it is made, so after a mode change a reused one would still draw the
    // marks of the old mode.
    if (source != rowObjects_.source() || mode_ != rowsMode_) {
        rowObjects_.reset(source);
        rowsMode_ = mode_;
    }
    AppTableRows rows;
    rows.reserve(shown_->size());
    for (std::size_t i = 0; i < shown_->size(); ++i) {
        auto row = rowObjects_.rowFor(shown_, i, [this](const InventoryProductRows& list, std::size_t at) {
            return std::make_shared<PlacementRow>(list, at, mode_);
        });
        const int index = static_cast<int>(i);
        // Set again on each pass, also for a reused row, because sorting and searching move rows:
        // one that was at 5 and is now at 2 must report 2, the index tapRow looks up in shown_.
        row->onTap = [this, index]() { tapRow(index); };
        rows.push_back(std::move(row));
    }
    table_->showRows(std::move(rows));
    body_->setCurrentIndex(1);
    // The selection arrives with the rows, so Apply may have to be switched on or off now.
    rebuildButtons();
}

void ProductPlacementsPage::startChangePrice()
{
    // The menu is closed before the mode changes, as that change replaces the bar it belongs to.
    if (bar_)
        bar_->closeMenu();
    bloc_->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRICE);
    showChangePriceDialog();
}

void ProductPlacementsPage::startReplaceProduct()
{
    if (bar_)
        bar_->closeMenu();
    bloc_->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    showChangeProductDialog();
}

void ProductPlacementsPage::cancelChange()
{
    // Remembered before INFO is sent, since the listener overwrites mode_ and the choice below
    // depends on the mode being left.
    const auto mode = mode_;
    bloc_->placementChanges().inInventoryPageType(InventoryPageType::INFO);
    bloc_->placements().removeAllSelectedUIInventoryPlacementProduct();
    if (mode == InventoryPageType::CHANGEPRODUCT)
        bloc_->placementChanges().inNewInventoryProductData(std::nullopt);
    else
        bloc_->placementChanges().inNewInventoryProductPrice(std::nullopt);
}

void ProductPlacementsPage::back()
{
    // The page leaves itself, whatever else its navigator shows (the reset is its guard's).
    ZizidAppBar::leavePageOf(this);
}

void ProductPlacementsPage::resetChange()
{
    bloc_->placementChanges().inInventoryPageType(InventoryPageType::INFO);
    bloc_->placements().removeAllSelectedUIInventoryPlacementProduct();
    bloc_->placementChanges().inNewInventoryProductPrice(std::nullopt);
}

void ProductPlacementsPage::tapRow(int index)
{
    // Taps are ignored while a change is being applied, so the selection cannot move under the
    // request.
    if (index < 0 || index >= static_cast<int>(shown_->size()) || applying_)
        return;
    // The row is copied: the request it starts may replace the shown list.
    const UIInventoryProduct row = (*shown_)[static_cast<std::size_t>(index)];
    if (mode_ == InventoryPageType::INFO) {
        // The machine's line of the SKU opens in its item editor; a save reloads the rows of that SKU.
        if (const auto& edit = pageOpeners().editPlacedItem; edit && row.pos) {
            // Every SKU of the product reloads, so the rows of its other SKUs stay shown.
            auto bloc = bloc_;
            std::vector<int> skuIds;
            if (product_)
                for (const auto& sku : product_->skus)
                    if (sku)
                        skuIds.push_back(sku->id());
            // With SKUs 4 and 9 on the product both reload; without a product, or with one that
            // has no SKUs, only the SKU of the tapped row does.
            if (skuIds.empty())
                skuIds.push_back(row.skuId);
            // The callback holds the bloc and the ids but not the page, so a save can still reload
            // the rows after the page is gone.
            edit(this, row.pos, row.skuId, inventoryWaitMs_, [bloc, skuIds]() { (void)bloc->placements().loadInventoryPlacementsProducts(skuIds); });
        }
        return;
    }
    // Only the bloc is told. The mark changes when the updated rows come back through showRows.
    if (row.isSelected)
        bloc_->placements().removeSelectedUIInventoryPlacementProduct(row);
    else
        bloc_->placements().addSelectedUIInventoryPlacementProduct(row);
}

void ProductPlacementsPage::tapSelectAll()
{
    if (mode_ == InventoryPageType::INFO || applying_)
        return;
    const auto shown = shown_; // kept while the selection replaces the shown list
    // With 3 of 5 shown rows selected a tap selects all 5, and the next tap clears the selection.
    // Selecting covers just the rows shown, so those hidden by a search are not added.
    if (placementrules::isAllProductsSelected(*shown))
        bloc_->placements().removeAllSelectedUIInventoryPlacementProduct();
    else
        bloc_->placements().selectAllUIInventoryPlacementProduct(*shown);
}

void ProductPlacementsPage::tapSortTitle(ProductPlacementSortOrigin origin)
{
    // The page sends only the column; the direction comes back with the sorted rows and is shown
    // on the title.
    bloc_->placements().setProductPlacementSortOrigin(origin);
}

void ProductPlacementsPage::showChangePriceDialog()
{
    // One editor at a time: a second press while it is open opens no copy under it.
    if (dialog_.isOpen())
        return;
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* label = new QLabel(QStringLiteral("Price"));
    layout->addWidget(label);
    auto* field = new QLineEdit();
    field->setObjectName(QStringLiteral("newPriceField"));
    // Limits typing to plain numbers with two decimals. An unfinished entry can still reach
    // textChanged, so readNewPrice has the say on what counts as a price.
    auto* validator = new QDoubleValidator(-1e7, 1e7, 2, field);
    validator->setNotation(QDoubleValidator::StandardNotation);
    field->setValidator(validator);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    layout->addWidget(field);
    auto* error = new QLabel();
    error->setObjectName(QStringLiteral("newPriceError"));
    error->setStyleSheet(QStringLiteral("color: #DB2800;"));
    layout->addWidget(error);
    layout->addStretch(1);
    auto bloc = bloc_;
    // The price goes to the bloc while it is typed, not on Done, so the button behind the dialog
    // follows at once. An entry without a value shows its error and leaves the last price written
    // in place.
    connect(field, &QLineEdit::textChanged, field, [bloc, error](const QString& text) {
        const auto entry = placementspage::readNewPrice(text);
        error->setText(entry.error);
        if (entry.value)
            bloc->placementChanges().inNewInventoryProductPrice(*entry.value);
    });
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.titleText = QStringLiteral("New Price");
    options.width = 450;
    options.height = 300;
    // Nothing is left to save here, as the field has already written the price.
    options.onDone = [handle]() { handle->close(); };
    options.onCancel = [bloc]() { bloc->placementChanges().inInventoryPageType(InventoryPageType::INFO); };
    *handle = showEditDialog(content, this, std::move(options));
    // The handle is filled only by showEditDialog, so the copy is taken after it; isOpen and the
    // destructor rely on this copy.
    dialog_ = *handle;
    field->setFocus();
}

void ProductPlacementsPage::showChangeProductDialog()
{
    if (dialog_.isOpen())
        return;
    auto bloc = bloc_;
    auto handle = std::make_shared<EditDialogHandle>();
    ProductsPickerOptions pickerOptions;
    pickerOptions.backButton = false;
    pickerOptions.feed = productsPickerFeed(*bloc_);
    // Picking a SKU is the confirmation: it stores product and SKU and closes the dialog. The mode
    // is set after the close, so the page ends in CHANGEPRODUCT whatever closing did to it.
    auto* picker = new ProductsSkuPicker([bloc, handle](const UIProductPtr& product, const ProductSkuPtr& sku) {
        bloc->placementChanges().inNewInventoryProductData(NewInventoryProductData{product, sku});
        handle->close();
        bloc->placementChanges().inInventoryPageType(InventoryPageType::CHANGEPRODUCT);
    }, pickerOptions);
    EditDialogOptions options;
    options.titleText = QStringLiteral("New Product");
    options.width = 450;
    // Done without a pick has nothing to take over and ends the change, as Cancel does.
    options.onDone = [bloc, handle]() {
        bloc->placementChanges().inInventoryPageType(InventoryPageType::INFO);
        handle->close();
    };
    options.onCancel = [bloc]() { bloc->placementChanges().inInventoryPageType(InventoryPageType::INFO); };
    *handle = showEditDialog(picker, this, std::move(options));
    dialog_ = *handle;
}

// Lists the selected rows for confirmation. Nothing is sent until OK, which calls apply.
void ProductPlacementsPage::showApplyDialog()
{
    if (!applyButton_->isEnabled())
        return;
    const auto selected = placementrules::selectedRows(*shown_);
    auto* alert = new CupertinoAlert(this, placementtexts::applyTitle(mode_, newPrice_, newProduct_, isMobile(this)));
    alert->setObjectName(QStringLiteral("applyToPosAlert"));
    auto* content = new QWidget();
    content->setFixedWidth(450);
    // A third of the window's height, but at least 160: a window of 900 gives 300, one of 420
    // gives 160 rather than 140.
    content->setFixedHeight(std::max(160, window()->height() / 3));
    auto* layout = new QVBoxLayout(content);
    auto* heading = new QLabel(QStringLiteral("Apply to POS`s"));
    heading->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(16, Qt::black, 600).applyTo(heading);
    layout->addWidget(heading);
    layout->addSpacing(16);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    auto* lines = new QVBoxLayout(list);
    for (const auto& row : selected) {
        auto* line = new QLabel(placementtexts::applyLine(row));
        line->setObjectName(QStringLiteral("applyLine"));
        lines->addWidget(line);
    }
    lines->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    alert->addContent(content);
    alert->addAction(QStringLiteral("Cancel"));
    // The alert can outlast the page, so OK checks that the page still exists.
    QPointer<ProductPlacementsPage> self(this);
    alert->addAction(QStringLiteral("OK"), [self]() {
        if (self)
            self->apply();
    });
    (void)alert->present();
}

// Sends the rows selected at this moment, read anew from shown_ and not taken from the alert's
// list. The new price or product is not passed along, as the bloc already holds it.
void ProductPlacementsPage::apply()
{
    const auto selected = placementrules::selectedRows(*shown_);
    // Set before the request starts: until the answer comes, row taps, select-all and Apply are
    // blocked, so the change cannot be sent twice.
    applying_ = true;
    rebuildButtons();
    auto answer = mode_ == InventoryPageType::CHANGEPRICE ? bloc_->placementChanges().changePrice(selected)
                                                          : bloc_->placementChanges().changeProduct(selected);
    QPointer<ProductPlacementsPage> self(this);
    answer.then([self](const std::optional<QString>& error) {
        if (!self)
            return;
        // Cleared before the buttons are rebuilt, as they read it, and on failure too, so that
        // Apply works again.
        self->applying_ = false;
        self->rebuildButtons();
        // On an error the page stays open in its change mode with the new value kept, ready for
        // another try.
        if (error) {
            (void)showErrorDialog(*error, self);
            return;
        }
        // Removes this page by itself instead of whatever is on top, since another page may have
        // been opened while the request ran.
        if (auto* nav = Navigator::of(self))
            nav->removeRoute(self);
    });
}

} // namespace olp
