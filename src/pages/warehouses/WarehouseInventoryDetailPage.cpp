/*
 * Shows one count product by product, with summary figures, a search, two views, sorting and
 * export. The constructor builds the widgets and listens to the bloc for the selected count's
 * groups; the selection itself is made outside this page. Groups, view, sort and search text all
 * come together in rebuild(), which works in two steps: it fills export_ with the sorted groups of
 * the current view, then filters those by the search for the table. exportCount() writes from
 * export_, so it reflects the latest rebuild and not the search.
 */
#include "pages/warehouses/WarehouseInventoryDetailPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "documents/InventoryToXlsConverter.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "pages/warehouses/InventoryCells.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/WhileShown.h"
#include "ui/ZizidAppBar.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace warehouseinventory;
namespace cells = inventorycells;

namespace {

// One row of ready-made cells, used by both views. No tap is set on the row; the product cell
// carries the handler that opens the product.
class InventoryDetailRow : public AppTableGroup {
public:
    explicit InventoryDetailRow(std::vector<AppTableItem> items) : items_(std::move(items)) {}
    std::vector<AppTableItem> data() const override { return items_; }

private:
    std::vector<AppTableItem> items_;
};

// Takes the table's place when the view or the search leaves no rows.
QLabel* inventoryDetailNoData()
{
    auto* l = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(14));
    l->setObjectName(QStringLiteral("inventoriesNoData"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setContentsMargins(0, 150, 0, 0);
    return l;
}

// Starts without text; rebuild() writes the figure once the groups have arrived.
QLabel* figureLabel(const QString& name)
{
    auto* l = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 700, Qt::black));
    l->setObjectName(name);
    return l;
}

} // namespace

WarehouseInventoryDetailPage::WarehouseInventoryDetailPage(std::shared_ptr<WarehousesBloc> bloc, UIWarehouseInventoryPtr count,
                                                           std::shared_ptr<UIWarehouse> warehouse, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), count_(std::move(count)), warehouse_(std::move(warehouse))
{
    setObjectName(QStringLiteral("inventoryDetailPage"));
    // Qt paints a style sheet background on a QWidget subclass only with this attribute set. The
    // rule names the object, so the grey doesn't spread to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#inventoryDetailPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    // Kept as a member because the text is set again when the count becomes known after
    // construction.
    title_ = ZizidTheme::label(title(), ZizidTheme::appText(20, Qt::black, 500));
    title_->setObjectName(QStringLiteral("inventoryDetailTitle"));
    bar.title = title_;
    // The bar's actions are settled here, at construction: the save buttons exist only when a
    // completed count was passed in.
    if (count_ && isCompleted(*count_)) {
        // The first round makes the XLS button, the second the PDF one; pdf is captured by value,
        // so each click keeps its own format.
        for (const bool pdf : {false, true}) {
            auto* b = new QPushButton(pdf ? QStringLiteral("Save to PDF") : QStringLiteral("Save to XLS"));
            b->setObjectName(pdf ? QStringLiteral("saveInventoryPdf") : QStringLiteral("saveInventoryXls"));
            b->setCursor(Qt::PointingHandCursor);
            b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; font-size: 18px; color: #1565C0; padding: 0 8px; }"));
            connect(b, &QPushButton::clicked, this, [this, pdf]() { exportCount(pdf); });
            bar.notCombinedActions << b;
        }
    }
    col->addWidget(new ZizidAppBar(bar, this));

    progress_ = new CircularProgressIndicator();
    progress_->setFixedSize(40, 40);
    col->addWidget(progress_, 1, Qt::AlignCenter);
    content_ = new QWidget();
    auto* body = new QVBoxLayout(content_);
    body->setContentsMargins(16, 10, 16, 0);
    body->setSpacing(10);

    auto* summary = new QWidget();
    auto* srow = new QHBoxLayout(summary);
    srow->setContentsMargins(0, 0, 0, 0);
    srow->setSpacing(32);
    shortage_ = figureLabel(QStringLiteral("shortageRate"));
    totalCog_ = figureLabel(QStringLiteral("totalCog"));
    for (const auto& [figure, caption] : {std::pair<QLabel*, QString>{shortage_, QStringLiteral("Average Shortage Rate")},
                                          std::pair<QLabel*, QString>{totalCog_, QStringLiteral("Total COG")}}) {
        auto* box = new QVBoxLayout();
        box->setSpacing(0);
        box->addWidget(figure);
        box->addWidget(ZizidTheme::label(caption, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        srow->addLayout(box);
    }
    srow->addStretch(1);
    ZizidCardStyle cardStyle;
    cardStyle.shadow = true;
    cardStyle.padding = QMargins(16, 6, 16, 6);
    body->addWidget(new ZizidCard(summary, cardStyle));

    auto* controls = new QHBoxLayout();
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("inventoryDetailSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    search_->setFixedSize(300, 42);
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #DDDDDD; border-radius: 21px; padding: 0 14px; font-size: 14px; }"));
    // Emptying the field, by typing or with the clear button, also gives up the keyboard focus.
    // The table follows each edit at once.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            search_->clearFocus();
        rebuild();
    });
    controls->addWidget(search_);
    controls->addStretch(1);
    // Text and style are set in rebuild(), because the icon depends on showAllCounts_.
    perCount_ = new QPushButton();
    perCount_->setObjectName(QStringLiteral("perItemToggle"));
    perCount_->setFixedSize(38, 38);
    connect(perCount_, &QPushButton::clicked, this, &WarehouseInventoryDetailPage::toggleShowAllCounts);
    controls->addWidget(perCount_);
    controls->addSpacing(8);
    // The view switcher and the to-top button take plain functions, not Qt connections with a
    // context object, so Qt won't drop them along with the page; the guard does that job.
    QPointer<WarehouseInventoryDetailPage> self(this);
    // Position 0 is "Inventoried" and 1 is "Not Present". setView() stores this number, and
    // rebuild() compares against it, so the order of the labels matters.
    controls->addWidget(new cells::ViewSwitcher({QStringLiteral("Inventoried"), QStringLiteral("Not Present")}, 0, [self](int v) {
        if (self)
            self->setView(v);
    }));
    body->addLayout(controls);
    empty_ = inventoryDetailNoData();
    body->addWidget(empty_, 1);
    AppTableOptions options;
    options.fillHeight = true;
    table_ = new AppTable({}, {}, options);
    table_->setObjectName(QStringLiteral("inventoryDetailTable"));
    body->addWidget(table_, 1);
    col->addWidget(content_, 1);

    auto* toTop = new ToTopButton([self]() {
        if (self)
            self->table_->list()->scrollToTop();
    });
    toTop->setObjectName(QStringLiteral("inventoryToTop"));
    col->addWidget(toTop, 0, Qt::AlignRight | Qt::AlignBottom);

    // Opened by the count's id alone (from a product's history): the title follows the count.
    if (!count_)
        bloc_->counts().selectedInventory().listen(this, [this](const UIWarehouseInventoryPtr& count) {
            if (!count)
                return;
            // A null count never gets this far, so once count_ is set it can be replaced by
            // another count but not cleared.
            count_ = count;
            // A warehouse given by the caller wins. Otherwise it is looked up by the count's
            // location id; an id that isn't in the map leaves it null, and the title then ends in
            // empty brackets.
            if (!warehouse_ && count->skuLocationId) {
                const auto bySkuLocation = bloc_->warehousesBySkuLocationId();
                if (const auto found = bySkuLocation.find(*count->skuLocationId); found != bySkuLocation.end())
                    warehouse_ = found->second;
            }
            title_->setText(title());
        });
    // A null value is passed on as well: rebuild() then hides the content and shows the spinner.
    bloc_->counts().selectedUIWarehouseInventory().listen(this, [this](const SharedInventoryGroups& groups) {
        groups_ = groups;
        rebuild();
    });
    rebuild();
}

// Leaves out what isn't known: a count in warehouse "W1" ends in " (W1)", and with neither count
// nor warehouse the text is "Inventory on  ()". The export uses it as its heading too.
QString WarehouseInventoryDetailPage::title() const
{
    return QStringLiteral("Inventory on ") + (count_ ? countDateText(count_->createdAt) : QString()) + QStringLiteral(" (") +
           (warehouse_ ? warehouse_->code : QString()) + QStringLiteral(")");
}

// Also changes what an export writes, since rebuild() refills export_ for the new view.
void WarehouseInventoryDetailPage::setView(int view)
{
    view_ = view;
    rebuild();
}

// A tap on any title reverses the direction, whichever column was sorted before: from column 0
// descending, tapping 4 gives 4 ascending, and tapping 0 next gives 0 descending.
void WarehouseInventoryDetailPage::sortBy(int index)
{
    sortIndex_ = index;
    ascending_ = !ascending_;
    rebuild();
}

// Affects just the Users and Counted cells of the first view; summary figures, order and export_
// come out the same.
void WarehouseInventoryDetailPage::toggleShowAllCounts()
{
    showAllCounts_ = !showAllCounts_;
    rebuild();
}

// Takes a snapshot of export_, starts the conversion under a progress overlay, and closes the
// overlay on success and on failure.
void WarehouseInventoryDetailPage::exportCount(bool pdf)
{
    // The workbook's cells are made on the worker thread from a copy of the groups.
    auto groups = std::make_shared<const std::vector<InventoriedGroup>>(export_);
    // The XLS conversion gets this as a function, while the PDF one gets its result, made right
    // here. It owns the snapshot and doesn't touch the page, so a rebuild or a closed page in the
    // meantime does no harm to the rows.
    const auto makeRows = [groups]() {
        std::vector<QStringList> rows;
        rows.reserve(groups->size());
        for (const auto& g : *groups)
            rows.push_back(exportCells(g));
        return rows;
    };
    // Converted to local time before the date is taken, so the file name carries the user's day:
    // 23:30 UTC is already the next day at UTC+2.
    const QDate today = Platform::instance().clock().now().toLocalTime().date();
    const QString fileName = exportFileName(QStringLiteral("Inventory ") + (warehouse_ ? warehouse_->code : QString()), today);
    // Both outcomes hold a copy of this handle, so the overlay is closed even if the page has gone
    // by then.
    const auto overlay = showOverlayProgressDialog(this);
    QPointer<WarehouseInventoryDetailPage> self(this);
    // Passed to the PDF conversion only; empty when the count isn't known.
    const QString countDay = count_ ? countHeadingDate(count_->createdAt) : QString();
    (pdf ? InventoryToXlsConverter::convertDatatableToXls(exportTitles(), makeRows(), title(), fileName, countDay, true)
         : InventoryToXlsConverter::convertToXls(exportTitles(), makeRows, title(), fileName))
        .then([overlay](const rx::Unit&) { overlay.close(); },
              [overlay, self, pdf](const rx::Error& error) {
                  // Closed before the error dialog is opened, so the dialog doesn't have to share
                  // the screen with the progress.
                  overlay.close();
                  QString what;
                  // The error is rethrown just to read its text. Something that isn't a
                  // std::exception is caught too and leaves the reason empty, so nothing escapes
                  // from this handler.
                  try {
                      if (error)
                          std::rethrow_exception(error);
                  } catch (const std::exception& e) {
                      what = QString::fromUtf8(e.what());
                  } catch (...) {
                  }
                  // Logged ahead of the page check, so a failure is recorded even when the page
                  // was closed while waiting.
                  Logger::instance().addToLog(QStringLiteral("convertDatatableToXls warehouse inventory xls ") + what);
                  if (self)
                      showErrorDialog(pdf ? QStringLiteral("Cannot create PDF") : QStringLiteral("Cannot create XLS"), self);
              });
}

void WarehouseInventoryDetailPage::rebuild()
{
    // Set before the early return below, so the toggle has its icon even while no groups are
    // there.
    perCount_->setText(showAllCounts_ ? QStringLiteral("\U0001F441") : QStringLiteral("\u2630"));
    perCount_->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid #DDDDDD; border-radius: 6px; font-size: 16px; }"));
    progress_->setVisible(!groups_);
    content_->setVisible(static_cast<bool>(groups_));
    if (!groups_)
        return;
    // Both figures are taken over all groups in inventoried, including those marked not present,
    // so the view and the search don't change them.
    const auto& all = groups_->inventoried;
    shortage_->setText(QString::number(averageShortageRate(all), 'f', 2) + QStringLiteral("%"));
    totalCog_->setText(currencyText(totalCog(all)));
    export_.clear();
    // Splits the groups by type. In view 1 the zeroed ones pass (true == true); in view 0 all the
    // others do (false == false).
    for (const auto& g : all)
        if ((g.type == UIWarehouseInventoryItemType::zeroed) == (view_ == 1))
            export_.push_back(g);
    // The export lists the view's products in the table's order (the search leaves it whole).
    sortDetail(export_, view_, sortIndex_, ascending_);
    std::vector<InventoriedGroup> shown;
    // Both sides are lower-cased, so "ab" finds "AB-12" in a title or a code. A group without a
    // product passes only when the search is empty. The order of export_ is kept.
    const QString needle = search_->text().toLower();
    for (const auto& g : export_)
        if (needle.isEmpty() || (g.product && (g.product->title.toLower().contains(needle) || g.product->code.toLower().contains(needle))))
            shown.push_back(g);

    QPointer<WarehouseInventoryDetailPage> self(this);
    const auto warehouse = warehouse_;
    // Binds one product into a tap handler. The handler shares ownership of product and warehouse,
    // so it stays usable after the groups have been replaced.
    const auto openProduct = [self, warehouse](const std::shared_ptr<UIProduct>& product) -> std::function<void()> {
        return [self, warehouse, product]() {
            if (self)
                navigateToProduct(self, product, warehouse);
        };
    };
    const auto onSort = [self](int i) {
        if (self)
            self->sortBy(i);
    };
    AppTableRows rows;
    if (view_ == 0) {
        // The last number before sortIndex_ is the one onSort gives back, 0 to 9 from left to
        // right. sortDetail() receives it through sortIndex_, so moving or adding a column means
        // keeping the two in line.
        table_->setTitles({cells::sortTitle(QStringLiteral("Product"), {}, 30, 0, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Product Family"), {}, 10, 1, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Users"), {}, 10, 2, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Spoiled"), {}, 10, 3, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Counted"), {}, 10, 4, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Counted"), QStringLiteral("COG"), 10, 5, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Expected"), {}, 10, 6, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Expected"), QStringLiteral("COG"), 10, 7, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Variance"), {}, 10, 8, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Variance"), QStringLiteral("COG"), 10, 9, sortIndex_, ascending_, onSort)});
        for (const auto& g : shown) {
            // Worked out once per group and handed to all its cells, so a row is highlighted as a
            // whole.
            const bool hl = shouldHighlight(g.invariance, g.expected);
            const QStringList names = distinctNames(g.userNames);
            const auto cellsOf = detailTexts(g);
            QString users = usersCellText(g.userNames);
            QString counted = cellsOf.counted;
            // Shows one entry per line of linesByUser(g) in place of the combined texts. Names and
            // counts grow in the same loop, so entry n of one cell belongs to entry n of the
            // other. A line without a user name adds an empty string to keep them in step: "Ann"
            // and a nameless line give "Ann\n", which splits back into two entries.
            if (showAllCounts_) {
                QStringList u;
                QStringList n;
                for (const auto& line : linesByUser(g)) {
                    u << (line->user && line->user->name ? *line->user->name : QString());
                    n << lineCountText(*line);
                }
                users = u.join(QLatin1Char('\n'));
                counted = n.join(QLatin1Char('\n'));
            }
            // With more than two distinct names the whole list goes along to the users cell;
            // otherwise that text is empty. The expected COG is (quantity - invariance) * cost and
            // the variance COG is (quantity - expected) * cost: quantity 8, expected 10,
            // invariance -2 and cost 2 give 20 and -4.
            auto row = std::make_shared<InventoryDetailRow>(std::vector<AppTableItem>{
                cells::productItem(g.product, 30, hl, openProduct(g.product)), cells::textItem(cellsOf.family, 10, hl),
                cells::linesItem(users.split(QLatin1Char('\n')), 10, hl, names.size() > 2 ? names.join(QLatin1Char('\n')) : QString()),
                cells::textItem(cellsOf.spoiled, 10, hl),
                cells::textItem(counted, 10, hl), cells::moneyItem(g.cog, g.cost, 10, hl, cells::MoneySign::kept),
                cells::textItem(cellsOf.expected, 10, hl),
                cells::moneyItem((g.quantity - g.invariance) * g.cost, g.cost, 10, hl, cells::MoneySign::kept),
                cells::textItem(cellsOf.variance, 10, hl),
                cells::moneyItem((g.quantity - g.expected) * g.cost, g.cost, 10, hl, cells::MoneySign::kept)});
            rows.push_back(row);
        }
    } else {
        // Sort indexes start again at 0 here and mean other columns than in the first view, which
        // is why sortDetail() is given view_ as well.
        table_->setTitles({cells::sortTitle(QStringLiteral("Product"), {}, 30, 0, sortIndex_, ascending_, onSort),
                           cells::sortTitle(QStringLiteral("Not Available"), {}, 10, 1, sortIndex_, ascending_, onSort)});
        for (const auto& g : shown)
            rows.push_back(std::make_shared<InventoryDetailRow>(std::vector<AppTableItem>{
                cells::productItem(g.product, 30, false, openProduct(g.product)), cells::markItem(g.type == UIWarehouseInventoryItemType::zeroed, 10)}));
    }
    // Judged after the search, so a term without a match shows the label while the search field
    // stays in reach.
    empty_->setVisible(rows.empty());
    table_->setVisible(!rows.empty());
    table_->setRows(std::move(rows));
}

} // namespace olp
