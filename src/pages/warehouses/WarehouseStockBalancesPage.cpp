/*
 * Shows a warehouse's stock as a searchable, sortable table whose rows can also be put into a new
 * sequence. Stock data arrives from the bloc's stock part; rebuild() drops items without a
 * product, sorts the rest and makes one row object per item, and showFiltered() then picks the
 * rows that match the search and chooses between progress, failure, empty text and table. Typing
 * runs just the second step, while new data, a sort or a change of mode runs both. Row cells are
 * refilled in place where their kind matches, and their taps hold the page and the bloc weakly.
 * Sequence editing swaps the cell taps for a row tap and dragging, and ends by a second toggle or
 * a successful apply.
 */
#include "pages/warehouses/WarehouseStockBalancesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "pages/warehouses/EditAutoParRangeDialog.h"
#include "pages/warehouses/SetWarehouseRationingPage.h"
#include "pages/warehouses/StockBalancesRules.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "pages/warehouses/StockProductTexts.h"
#include "pages/warehouses/StockTwoLines.h"
#include "pages/warehouses/InventoryCells.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"

namespace olp {

namespace {

using warehousestock::StockColumn;

// The column of each header, none for the rationing picture.
struct StockHeaderTitle {
    QString text;
    QString subtext;
    // The same number has to be given to the matching cell in WarehouseStockBalancesRow::data(),
    // so that header and cells line up.
    int flex;
    // Its presence decides whether the header shows text and can sort. titles() does not read the
    // value itself: the sort index comes from the header's position in the list.
    std::optional<StockColumn> column;
};

// Built on the first call and shared from then on. The order is a contract twice over: data()
// pushes its eleven cells in this order, and titles() derives the sort index from it.
const std::vector<StockHeaderTitle>& stockTitles()
{
    static const std::vector<StockHeaderTitle> titles{
        {QStringLiteral("#"), {}, 4, StockColumn::sequence},
        {QStringLiteral("Code"), {}, 10, StockColumn::code},
        {QStringLiteral("Product Title"), {}, 26, StockColumn::title},
        {QStringLiteral("Product Family"), {}, 10, StockColumn::family},
        {QStringLiteral("Last Purchase"), {}, 10, StockColumn::lastPurchase},
        {QStringLiteral("Auto Par"), {}, 10, StockColumn::autoPar},
        {QStringLiteral("On Hand"), {}, 10, StockColumn::onHand},
        {QStringLiteral("Volume"), {}, 10, StockColumn::volume},
        {QString(), {}, 10, std::nullopt},
        {QStringLiteral("COG"), QStringLiteral("On Hand x Last Cost"), 10, StockColumn::cog},
        {QStringLiteral("Next Purchase"), {}, 10, StockColumn::nextPurchase},
    };
    return titles;
}

// A cell's label: its font and colour set directly (a style sheet of its own would make
// every cell of every row built on a keystroke go through style-sheet polishing).
// A cell text that wraps at its blanks when the column is narrower than the text and asks
// the cell for the height of its lines (a plain wrapped label keeps its one-line height in
// the cell's column and cuts the second line off).
class StockCellLabel : public QLabel {
public:
    explicit StockCellLabel(const QString& text) : QLabel(text) {}

protected:
    // The height for the new width is known only once the base class has handled the resize.
    // Setting the minimum height can cause another resize, so the comparison with the present
    // minimum ends the cycle as soon as the height fits. heightForWidth() can be negative when the
    // label has no such height, which the first test leaves out. Labels without word wrap keep
    // their normal height.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (!wordWrap())
            return;
        const int needed = heightForWidth(width());
        if (needed > 0 && needed != minimumHeight())
            setMinimumHeight(needed);
    }
};

// The label has no parent yet; the layout it is added to gives it one and with it an owner.
QLabel* stockCellLabel(const QString& text, const TextStyle& style)
{
    auto* label = new StockCellLabel(text);
    style.applyTo(label);
    return label;
}

// The kinds of the rows' refillable cells.
const char kTwoLinesKind = 0;
const char kProductKind = 0;
const char kVolumeKind = 0;
const char kRationingKind = 0;

// A kind is told by the address of its constant, not by its value, which is 0 for all four. The
// refill function casts the widget without a check, so a kind may be used only with the one widget
// class its build function makes.
AppTableItem stockTwoLinesItem(const QString& first, const QString& second, QColor firstColor = Qt::black, QColor secondColor = Qt::black)
{
    return AppTableItem::refillableItem(
        &kTwoLinesKind, [=](QWidget*) { return new StockTwoLines(first, second, firstColor, secondColor); },
        [=](QWidget* w) { static_cast<StockTwoLines*>(w)->setTexts(first, second, firstColor, secondColor); }, 10);
}

// The picked share of the pick-order pieces: green on grey, the picked count in white.
class StockVolumeBar : public QWidget {
public:
    // The corner radius of 8 used in painting is half the fixed height of 16, which gives the bar
    // round ends.
    StockVolumeBar(double share, int picked) : share_(share), picked_(picked) { setFixedSize(100, 16); }
    void setFigures(double share, int picked)
    {
        // A refill with the same figures ends here and causes no repaint.
        if (share == share_ && picked == picked_)
            return;
        share_ = share;
        picked_ = picked;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFFBEBEBE));
        p.drawRoundedRect(rect(), 8, 8);
        // The green part covers the share of the width: at 0.25 it is 25 of the 100 pixels, at 1
        // the whole bar. With a share of 0 the bar stays grey, but the count is still drawn.
        if (share_ > 0) {
            p.setBrush(QColor(0xFF00E031));
            p.drawRoundedRect(QRectF(0, 0, width() * share_, height()), 8, 8);
        }
        p.setPen(Qt::white);
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        // Drawn last so that the number lies over both the grey and the green.
        p.drawText(rect(), Qt::AlignCenter, QString::number(picked_));
    }

private:
    double share_;
    int picked_;
};

// The product's cell: its thumbnail beside its title over its code.
class StockProductCell : public QWidget {
public:
    // Builds an empty cell with a placeholder thumbnail; showProduct() fills it, both right after
    // it is built and at a refill.
    StockProductCell()
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        image_ = inventorycells::productThumbnail(nullptr, 44);
        row->addWidget(image_);
        texts_ = new StockProductTexts(QString(), QString());
        row->addWidget(texts_, 1);
    }
    void showProduct(const std::shared_ptr<UIProduct>& product)
    {
        // The thumbnail is set again only for another product object, while the texts are passed
        // on at each call. shown_ is needed for the first call: product_ starts as null, so a null
        // product would otherwise look as if it were already shown.
        if (!shown_ || product.get() != product_) {
            inventorycells::showProductThumbnail(image_, product.get());
            product_ = product.get();
            shown_ = true;
        }
        texts_->setTexts(product ? product->title : QString(), product ? product->code : QString());
    }

private:
    QLabel* image_;
    StockProductTexts* texts_;
    // Kept just to compare addresses and never dereferenced, so it does not need to keep the
    // product alive.
    const UIProduct* product_ = nullptr;
    bool shown_ = false;
};

// The volume text over the bar of the picked share.
class StockVolumeCell : public QWidget {
public:
    // The stretches above and below keep the text and the bar together in the middle of the cell's
    // height.
    StockVolumeCell()
    {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(4);
        col->addStretch(1);
        text_ = stockCellLabel(QString(), ZizidTheme::bodyText(14, 500, Qt::black));
        text_->setAlignment(Qt::AlignCenter);
        col->addWidget(text_);
        bar_ = new StockVolumeBar(0, 0);
        col->addWidget(bar_, 0, Qt::AlignHCenter);
        col->addStretch(1);
    }
    void showVolume(const QString& volume, double share, int picked)
    {
        // An equal text is not set again, which spares the label a new layout on a refill; the bar
        // makes the same check for its figures.
        if (text_->text() != volume)
            text_->setText(volume);
        bar_->setFigures(share, picked);
    }

private:
    QLabel* text_;
    StockVolumeBar* bar_;
};

// The rationing picture over its text; empty without rationing.
class StockRationingCell : public QWidget {
public:
    StockRationingCell()
    {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(2);
        icon_ = new QLabel();
        icon_->setAlignment(Qt::AlignCenter);
        col->addWidget(icon_);
        text_ = stockCellLabel(QString(), ZizidTheme::bodyText(10, 400, Qt::black));
        text_->setAlignment(Qt::AlignCenter);
        // Turns on the height adjustment of StockCellLabel, so a long rationing text gets room for
        // its further lines in the narrow column.
        text_->setWordWrap(true);
        col->addWidget(text_);
    }
    void showRationing(const stockbalances::RationingCell& rationing)
    {
        // Without rationing both labels are hidden but keep their content. The remembered path
        // therefore still matches the picture, and a later refill with the same icon just shows it
        // again.
        const bool none = rationing.state == stockbalances::RationingState::none;
        icon_->setVisible(!none);
        text_->setVisible(!none);
        if (none)
            return;
        // Loading and smoothly scaling the picture is the costly part, so it is done only when the
        // path changes.
        if (rationing.icon != iconPath_) {
            iconPath_ = rationing.icon;
            icon_->setPixmap(QPixmap(rationing.icon).scaledToHeight(26, Qt::SmoothTransformation));
        }
        if (text_->text() != rationing.text)
            text_->setText(rationing.text);
    }

private:
    QLabel* icon_;
    QLabel* text_;
    QString iconPath_;
};

// The name becomes the object name. QColor::name() gives the colour without its alpha, for example
// 0xFF02FF86 becomes #02ff86, which the style sheet takes as it is.
QPushButton* stockCardButton(const QString& text, QRgb background, QRgb foreground, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setFixedSize(180, 35);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; font-size: 14px; font-weight: 500; }")
                         .arg(QColor(background).name(), QColor(foreground).name()));
    return b;
}

// Sets text and colours together, so the button reads as a green start or a red cancel to match
// the mode passed in.
void styleSequenceToggle(QPushButton* toggle, bool editing)
{
    toggle->setText(editing ? QStringLiteral("Cancel Editing") : QStringLiteral("Edit Sequence"));
    toggle->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; font-size: 14px; font-weight: 500; }")
                              .arg(editing ? QStringLiteral("#DB2800") : QStringLiteral("#02FF86"),
                                   editing ? QStringLiteral("white") : QStringLiteral("black")));
}

} // namespace

void openAutoParDialog(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, const UIWarehouseStockItemPtr& item)
{
    // The edit is begun in the bloc before the dialog content is made, because the range saved by
    // onDone is read back from the bloc and not from the dialog.
    bloc->stock().beginAutoParEdit(*item);
    // onDone needs the handle before the dialog exists. It captures this shared, still empty
    // handle, which is filled by the assignment at the end of the function; by the time Done is
    // pressed it refers to the open dialog.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    options.height = 200;
    options.titleText = QStringLiteral("Auto Par Range");
    std::weak_ptr<WarehousesBloc> weak = bloc;
    options.onDone = [weak, handle, item]() {
        auto b = weak.lock();
        if (!b)
            return;
        // No value in the bloc and a value that holds no range both end up as nullopt here. In
        // either case nothing is saved and the dialog stays open.
        const auto range = b->stock().autoParRange().valueOr(std::nullopt);
        if (!range)
            return;
        // The dialog closes only when the save reports success; after a failure it stays open with
        // what was entered.
        b->stock().upsertAutoParRange(item, *range).then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditAutoParRangeDialog(bloc, item->daysOfStock), from, std::move(options));
}

// ---------------------------------------------------------------------------------------

WarehouseStockBalancesRow::WarehouseStockBalancesRow(UIWarehouseStockItemPtr item, QWidget* page, std::shared_ptr<WarehousesBloc> bloc,
                                                     bool cellsEnabled)
    : item_(std::move(item)), page_(page), bloc_(std::move(bloc)), cellsEnabled_(cellsEnabled)
{
}

// Makes the eleven cells in the order and with the flex of stockTitles(); a cell added or moved
// here needs the same change there. Texts and figures are worked out now and captured by value, so
// a cell shows the item as it was when data() ran, apart from the product, which is read when the
// cell is filled.
std::vector<AppTableItem> WarehouseStockBalancesRow::data() const
{
    // The functions below capture this local copy of the shared pointer and not the row, so they
    // stay valid after a rebuild has replaced the row object.
    const auto item = item_;
    const UIProduct* product = item->product.get();
    std::vector<AppTableItem> cells;
    const auto sequence = item->sequenceNumber();
    // An item without a sequence number gets an empty cell, which keeps it apart from one numbered
    // 0.
    cells.push_back(AppTableItem::textItem(sequence ? QString::number(*sequence) : QString(), 4));
    cells.push_back(AppTableItem::textItem(product ? product->code : QString(), 10));
    cells.push_back(AppTableItem::refillableItem(
        &kProductKind,
        [item](QWidget*) -> QWidget* {
            auto* cell = new StockProductCell();
            cell->showProduct(item->product);
            return cell;
        },
        [item](QWidget* w) { static_cast<StockProductCell*>(w)->showProduct(item->product); }, 26));
    // The product cell opens the stocked product page (not while the sequence is edited).
    if (cellsEnabled_) {
        QPointer<QWidget> page = page_;
        std::weak_ptr<WarehousesBloc> weak = bloc_;
        // The tap can come after the page or the bloc has gone, so both are checked at that
        // moment. The chosen warehouse is also read at the tap and not when the row was made.
        cells.back().onTap = [page, weak, item]() {
            auto b = weak.lock();
            if (page && b && item->product)
                navigateToProduct(page, item->product, b->chosenWarehouse());
        };
    }
    cells.push_back(AppTableItem::textItem(product && product->family ? QString::fromStdString(product->family->name()) : QString(), 10));
    const auto last = stockbalances::lastPurchaseCell(*item);
    cells.push_back(stockTwoLinesItem(last.first, last.second));
    const auto autoPar = stockbalances::autoParCell(*item);
    AppTableItem autoParItem = stockTwoLinesItem(autoPar.first, autoPar.second);
    if (cellsEnabled_) {
        QPointer<QWidget> page = page_;
        std::weak_ptr<WarehousesBloc> weak = bloc_;
        autoParItem.onTap = [page, weak, item]() {
            auto b = weak.lock();
            if (page && b)
                openAutoParDialog(page, b, item);
        };
    }
    cells.push_back(autoParItem);
    cells.push_back(AppTableItem::textItem(stockbalances::formattedQuantity(*item, item->currentAmount), 10));
    const QString volume = stockbalances::volumeText(*item);
    const double share = stockbalances::volumeShare(*item);
    const int picked = item->pickOrderPickedAmount;
    // The volume and rationing cells open the rationing of a product the backend suggests
    // rationing for.
    std::function<void()> rationTap;
    // When cells are disabled or no rationing is suggested, rationTap stays an empty function, and
    // both cells that receive it have no tap action.
    if (cellsEnabled_ && item->suggestedRationing) {
        QPointer<QWidget> page = page_;
        std::weak_ptr<WarehousesBloc> weak = bloc_;
        rationTap = [page, weak, item]() {
            auto b = weak.lock();
            // The dialog needs the warehouse's id, so without a chosen warehouse the tap does
            // nothing.
            const auto warehouse = b ? b->chosenWarehouse() : nullptr;
            if (page && b && warehouse)
                openRationingDialog(page, b, warehouse->id, item);
        };
    }
    AppTableItem volumeItem = AppTableItem::refillableItem(
        &kVolumeKind,
        [volume, share, picked](QWidget*) -> QWidget* {
            auto* cell = new StockVolumeCell();
            cell->showVolume(volume, share, picked);
            return cell;
        },
        [volume, share, picked](QWidget* w) { static_cast<StockVolumeCell*>(w)->showVolume(volume, share, picked); }, 10);
    volumeItem.onTap = rationTap;
    cells.push_back(volumeItem);
    const auto rationing = stockbalances::rationingCell(*item);
    AppTableItem rationingItem = AppTableItem::refillableItem(
        &kRationingKind,
        [rationing](QWidget*) -> QWidget* {
            auto* cell = new StockRationingCell();
            cell->showRationing(rationing);
            return cell;
        },
        [rationing](QWidget* w) { static_cast<StockRationingCell*>(w)->showRationing(rationing); }, 10);
    rationingItem.onTap = rationTap;
    cells.push_back(rationingItem);
    const auto cog = stockbalances::cogCell(*item);
    cells.push_back(stockTwoLinesItem(cog.first, cog.second));
    const auto next = stockbalances::nextPurchaseCell(*item);
    const QColor green(0xFF00B030);
    // The date line is green in each case; the quantity turns green only when the rules flag it
    // and is black otherwise.
    cells.push_back(stockTwoLinesItem(next.quantity, next.date, next.green ? green : QColor(Qt::black), green));
    return cells;
}

// ---------------------------------------------------------------------------------------

WarehouseStockBalancesPage::WarehouseStockBalancesPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("warehouseStockBalancesPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 0);
    col->setSpacing(8);
    auto* header = new QHBoxLayout();
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("stockSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 38);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #DDDDDD; border-radius: 19px; padding: 0 14px; font-size: 14px; }"));
    // A keystroke filters the rows already sorted and does not sort again. The focus is given up
    // only when the field is really empty: text that normalizes to nothing, but is still in the
    // field, keeps it so that typing can go on.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        searchText_ = warehousestock::normalizedSearch(text);
        if (searchText_.isEmpty() && text.isEmpty())
            search_->clearFocus();
        showFiltered();
    });
    header->addWidget(search_);
    header->addStretch(1);
    apply_ = stockCardButton(QStringLiteral("Apply Sequence"), 0xFF02FF86, 0xFF000000, QStringLiteral("applySequence"));
    apply_->setVisible(false);
    connect(apply_, &QPushButton::clicked, this, &WarehouseStockBalancesPage::applySequence);
    toggle_ = stockCardButton(QStringLiteral("Edit Sequence"), 0xFF02FF86, 0xFF000000, QStringLiteral("editSequence"));
    styleSequenceToggle(toggle_, false);
    connect(toggle_, &QPushButton::clicked, this, &WarehouseStockBalancesPage::toggleEditing);
    header->addWidget(apply_);
    header->addWidget(toggle_);
    col->addLayout(header);

    // Below the header: the progress, "There are no items" or the table.
    auto* body = new QWidget();
    auto* bodyCol = new QVBoxLayout(body);
    bodyCol->setContentsMargins(0, 0, 0, 0);
    progress_ = new CircularProgressIndicator();
    progress_->setObjectName(QStringLiteral("stockProgress"));
    progress_->setFixedSize(40, 40);
    bodyCol->addWidget(progress_, 1, Qt::AlignCenter);
    empty_ = ZizidTheme::label(QStringLiteral("There are no items"), ZizidTheme::bodyText(14));
    empty_->setObjectName(QStringLiteral("stockNoItems"));
    empty_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty_->setContentsMargins(0, 150, 0, 0);
    bodyCol->addWidget(empty_, 1);
    // The function handed over asks the bloc to load the stock again; the result comes back
    // through the two listeners below.
    failed_ = new LoadFailedView(QStringLiteral("the warehouse's stock"), [this]() { bloc_->stock().refreshStock(); });
    failed_->setVisible(false);
    bodyCol->addWidget(failed_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable(titles(), {}, options);
    table_->setObjectName(QStringLiteral("stockTable"));
    bodyCol->addWidget(table_, 1);
    col->addWidget(body, 1);

    // The listeners work on the progress, empty, failed and table widgets, so they are set up
    // after all of these have been made.
    bloc_->stock().stockData().listen(this, [this](const SharedWarehouseData& data) {
        data_ = data;
        rebuild();
    });
    // A failure changes which view is shown but not the rows, so no sorting is needed. Once there
    // is data, it stays on screen even if a later load fails.
    bloc_->stock().stockLoadFailed().listen(this, [this](bool failed) {
        loadFailed_ = failed;
        showFiltered();
    });
    // Gives the page its first state, which is the progress as long as neither data nor a failure
    // has arrived.
    rebuild();
}

// Describes the headers for the present mode and sort state, so the result must be handed to the
// table again whenever one of these changes; rebuild() does so when it has data.
std::vector<AppTableItem> WarehouseStockBalancesPage::titles() const
{
    std::vector<AppTableItem> out;
    for (std::size_t i = 0; i < stockTitles().size(); ++i) {
        const auto& t = stockTitles()[i];
        AppTableItem item;
        item.flex = t.flex;
        if (t.column) {
            item.text = t.text;
            if (!t.subtext.isEmpty())
                item.subtext = t.subtext;
            // The rationing picture at position 8 has no sort column, so the headers after it move
            // down by one: COG at position 9 gets index 8 and Next Purchase at 10 gets 9.
            // rebuild() casts this index to StockColumn, so the enum has to follow the header
            // order without the picture.
            const int index = i < 8 ? static_cast<int>(i) : static_cast<int>(i) - 1;
            // While the sequence is edited the rows follow the sequence number, so the headers
            // show no sort mark and take no taps.
            if (!editing_) {
                if (index == sortColumn_)
                    item.sorting = ascending_ ? TableSorting::Asc : TableSorting::Desc;
                // The method is const but the tap must call sortBy(), hence the cast. The guarded
                // pointer turns a tap after the page's end into nothing.
                QPointer<WarehouseStockBalancesPage> self(const_cast<WarehouseStockBalancesPage*>(this));
                item.onTap = [self, index]() {
                    if (self)
                        self->sortBy(index);
                };
            }
        } else {
            item.child = [](QWidget*) -> QWidget* {
                auto* icon = new QLabel();
                icon->setPixmap(QPixmap(QStringLiteral(":/assets/needs_rationing.png")).scaledToHeight(26, Qt::SmoothTransformation));
                icon->setAlignment(Qt::AlignCenter);
                return icon;
            };
        }
        out.push_back(item);
    }
    return out;
}

// Keeps sortColumn_ within the range that rebuild() casts to StockColumn. The direction is one
// flag for all columns and turns at each accepted call; the order in editing mode reads the same
// flag.
void WarehouseStockBalancesPage::sortBy(int column)
{
    if (editing_ || column < 0 || column >= warehousestock::kStockColumnCount)
        return;
    sortColumn_ = column;
    ascending_ = !ascending_;
    rebuild();
}

// Serves both to start and to cancel. The flag is turned first because the bloc is told its new
// value and rebuild() takes the order, the row taps and the dragging from it.
void WarehouseStockBalancesPage::toggleEditing()
{
    editing_ = !editing_;
    bloc_->stock().editSequenceReordering(editing_);
    rebuild();
}

// Editing ends only when the bloc reports success; after a failure the page stays in editing mode.
// The page may be closed before the answer comes, so it is held by a guarded pointer.
void WarehouseStockBalancesPage::applySequence()
{
    QPointer<WarehouseStockBalancesPage> self(this);
    bloc_->stock().updateWarehouseSequenceProducts().then([self](bool ok) {
        if (!self || !ok)
            return;
        self->editing_ = false;
        self->rebuild();
    });
}

// Turns two positions in the visible table into the identities of their items. Positions outside
// the shown rows are ignored, as with 5 shown rows a position of 5, and so is a drop on the row
// itself.
void WarehouseStockBalancesPage::dragShownRow(int from, int to)
{
    const auto& shown = shownItems();
    const int n = static_cast<int>(shown.size());
    if (!editing_ || from < 0 || to < 0 || from >= n || to >= n || from == to)
        return;
    bloc_->stock().reorderProduct(shown[static_cast<std::size_t>(from)]->uuid, shown[static_cast<std::size_t>(to)]->uuid);
}

void WarehouseStockBalancesPage::openSequenceDialog(const UIWarehouseStockItemPtr& item)
{
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("sequenceDialog"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(6);
    col->addWidget(ZizidTheme::label(item->product ? item->product->title : QString(), ZizidTheme::bodyText(16, 400, Qt::black)));
    col->addWidget(ZizidTheme::label(item->product ? item->product->code : QString(), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
    const auto current = item->sequenceNumber();
    // The number is optional and is tested for presence, so 0 is shown as 0 and not as "Not
    // Assigned".
    col->addWidget(ZizidTheme::label(QStringLiteral("Current Sequence Number: ") + (current ? QString::number(*current) : QStringLiteral("Not Assigned")),
                                     ZizidTheme::bodyText(14)));
    col->addWidget(ZizidTheme::label(QStringLiteral("Min: 0 Max: ") + QString::number(static_cast<int>(shownItems().size()) - 1), ZizidTheme::bodyText(14)));
    AppTextFieldOptions fieldOptions;
    fieldOptions.labelText = QStringLiteral("New Sequence Number");
    fieldOptions.keyboardType = AppKeyboardType::number;
    auto* field = new AppTextField(fieldOptions);
    field->setObjectName(QStringLiteral("newSequenceNumber"));
    field->setText(current ? QString::number(*current) : QString());
    col->addWidget(field);
    col->addStretch(1);
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 300;
    options.height = 300;
    options.titleText = QStringLiteral("Sequence Number");
    std::weak_ptr<WarehousesBloc> weak = bloc_;
    QPointer<AppTextField> input(field);
    // Sequence numbers start at 0, so the highest is one less than the number of shown items: 50
    // items allow 0 to 49. The limit is taken when the dialog opens and stays the same while it is
    // open.
    const int max = static_cast<int>(shownItems().size()) - 1;
    options.onDone = [weak, handle, item, input, max]() {
        // The field belongs to the dialog's content and can be destroyed while this function still
        // exists.
        if (!input)
            return;
        // A number out of range or no number stays in the dialog with the reason.
        const auto number = stockbalances::sequenceNumberOf(input->text(), max);
        if (!number) {
            input->setErrorText(stockbalances::sequenceNumberError(max));
            return;
        }
        // The number goes to the item's identity and not to its row. The dialog closes afterwards
        // even if the bloc is already gone, as there is nothing left to assign to.
        if (auto b = weak.lock())
            b->stock().assignSequenceNumberToProduct(item->uuid, *number);
        handle->close();
    };
    *handle = showEditDialog(content, this, std::move(options));
}

// Makes order, search texts and row objects anew from data_. Call it after a change of data, mode
// or sort; for a change of the search text or the failure flag showFiltered() is enough.
void WarehouseStockBalancesPage::rebuild()
{
    // The sequence buttons change with the mode only: a style sheet set again on every
    // keystroke of the search made the button polish itself again each time.
    styleSequenceToggle(toggle_, editing_);
    apply_->setVisible(editing_);
    // ordered_, orderedTexts_ and orderedRows_ run in step: index i means the same item in all
    // three. The remembered search hits are such indices, so they are cleared along with the
    // lists; kept, they would point at other items or past the end.
    ordered_.clear();
    orderedTexts_.clear();
    typedSearch_.clear();
    orderedRows_.clear();
    if (data_) {
        // Filtering keeps the order of what it filters, and both orders are stable: sorting
        // every row once and filtering per keystroke shows what sorting the matches would.
        ordered_ = data_->allItems();
        // Items without a product get no row, and they do not count towards the highest number
        // offered in the sequence dialog.
        std::erase_if(ordered_, [](const UIWarehouseStockItemPtr& item) { return !item->product; });
        if (editing_)
            warehousestock::sortBySequenceNumber(ordered_, ascending_);
        else
            warehousestock::sortStock(ordered_, static_cast<StockColumn>(sortColumn_), ascending_);
        orderedTexts_.reserve(ordered_.size());
        orderedRows_.reserve(ordered_.size());
        for (const auto& item : ordered_) {
            orderedTexts_.push_back(warehousestock::stockSearchTexts(*item));
            // In editing mode the cells are made without taps of their own, and the tap on the row
            // opens the sequence dialog instead.
            auto row = std::make_shared<WarehouseStockBalancesRow>(item, this, bloc_, !editing_);
            if (editing_) {
                QPointer<WarehouseStockBalancesPage> self(this);
                row->onTap = [self, item]() {
                    if (self)
                        self->openSequenceDialog(item);
                };
            }
            orderedRows_.push_back(std::move(row));
        }
        // The sort mark and the header taps depend on the state just applied, so the headers are
        // renewed with the rows.
        table_->setTitles(titles());
    }
    if (editing_) {
        QPointer<WarehouseStockBalancesPage> self(this);
        // A drag moves the dragged row to the place of the row it was dropped on, by their
        // identities: a search or a descending order never moves other rows.
        table_->setReorderable(true, [self](int from, int to) {
            if (self)
                self->dragShownRow(from, to);
        });
    } else {
        table_->setReorderable(false);
    }
    // The row objects are new: every row in view is built again.
    showFiltered();
}

// Shows one of four views: progress without data, the failure view if loading failed without data,
// the empty text when no row is left, otherwise the table. A search that matches nothing therefore
// gives the same text as a warehouse without stock.
void WarehouseStockBalancesPage::showFiltered()
{
    progress_->setVisible(!data_ && !loadFailed_);
    failed_->setVisible(!data_ && loadFailed_);
    if (!data_) {
        shown_.clear();
        empty_->setVisible(false);
        table_->setVisible(false);
        return;
    }
    // shown_ is filled only during a search; without one it stays empty and the table gets all of
    // orderedRows_.
    shown_.clear();
    AppTableRows rows;
    if (searchText_.isEmpty()) {
        rows = orderedRows_;
    } else {
        // The test runs on the texts prepared by rebuild(), so a keystroke does not put the search
        // texts of the items together again. The hits are indices into the lists that run in step.
        const auto& hits = typedSearch_.findWhere(searchText_, ordered_.size(), [this](std::size_t i) {
            return warehousestock::matchesStockSearch(orderedTexts_[i], searchText_);
        });
        shown_.reserve(hits.size());
        rows.reserve(hits.size());
        for (const std::size_t i : hits) {
            // Item and row are added together, so a position in the table is also the position in
            // shown_ while a search is active.
            shown_.push_back(ordered_[i]);
            rows.push_back(orderedRows_[i]);
        }
    }
    // Both checks must come before the rows are moved into the table, since the moved list can no
    // longer be asked whether it is empty.
    empty_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->showRows(std::move(rows));
}

} // namespace olp
