/*
 * Shows one warehouse transfer and lets the user search, sort, export, edit, complete or archive
 * it. openTransferDetail asks the bloc for the transfer and pushes the page, whose listener then
 * feeds showTransfer with null while loading and with the transfer once it is there. Two transfers
 * are held: opened_, handed in by the caller, gives the title and the warehouses, while shown_,
 * from the bloc, gives the status, the lines and the actions. showTransfer sets shown_ first, as
 * the bar, the action list and the lines are all built from it. Search text and sort state feed
 * both the table and the export, so the two list the same lines.
 */
#include "pages/warehouses/WarehouseTransferDetailPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "blocs/warehouses/TransferRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "documents/WarehouseReports.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/StockProductNavigation.h"
#include "pages/warehouses/WarehouseMoveItemsPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// One weight per column, shared by the header and the rows so that both line up; the title column
// has 3 of the 12 parts. The index is also the column number passed to sortBy.
constexpr int kTransferLineFlex[] = {1, 2, 3, 2, 2, 2};

// One line of the transfer as a table row. Only the product cell reacts to a tap; the other five
// are plain text.
class TransferLineRow : public AppTableGroup {
public:
    TransferLineRow(UIInventoryTransferItem line, bool outlined, std::function<void()> openProduct)
        : line_(std::move(line)), outlined_(outlined), openProduct_(std::move(openProduct))
    {
    }
    std::vector<AppTableItem> data() const override
    {
        // The texts are read by position, 0 to 5, in the order of the header titles, so lineTexts
        // has to give at least six. Text 2, the product title, goes into the built cell instead of
        // a text item.
        const QStringList t = transferrules::lineTexts(line_);
        const QString address = productThumbnailUrl(line_.product.get());
        const QString title = t[2];
        const bool outlined = outlined_;
        // The builder captures copies of the address, the title and the flag, not the row itself,
        // so it does not depend on the row object when the table calls it.
        auto product = AppTableItem::childItem(
            [address, title, outlined](QWidget*) -> QWidget* {
                auto* box = new QWidget();
                box->setObjectName(QStringLiteral("transferLineProduct"));
                if (outlined) {
                    box->setAttribute(Qt::WA_StyledBackground);
                    // The selector names the box's object name, so the border stays on the box and
                    // is not inherited by the image and the label inside it.
                    box->setStyleSheet(QStringLiteral("#transferLineProduct { border: 2px solid #00E031; }"));
                }
                auto* row = new QHBoxLayout(box);
                row->setContentsMargins(2, 2, 2, 2);
                auto* image = new QLabel();
                image->setFixedSize(44, 44);
                image->setScaledContents(true);
                networkimage::showOn(image, address);
                row->addWidget(image);
                auto* label = ZizidTheme::label(title, ZizidTheme::bodyText(14, 400, Qt::black));
                label->setWordWrap(false);
                label->setMinimumWidth(0);
                row->addWidget(label, 1);
                return box;
            },
            kTransferLineFlex[2]);
        product.onTap = openProduct_;
        return {AppTableItem::textItem(t[0], kTransferLineFlex[0]), AppTableItem::textItem(t[1], kTransferLineFlex[1]), product,
                AppTableItem::textItem(t[3], kTransferLineFlex[3]), AppTableItem::textItem(t[4], kTransferLineFlex[4]), AppTableItem::textItem(t[5], kTransferLineFlex[5])};
    }

private:
    UIInventoryTransferItem line_;
    bool outlined_;
    // Run by a tap on the product cell; refreshLines supplies it with its own check that the page
    // still exists.
    std::function<void()> openProduct_;
};

// Makes a flat, left-aligned button that reads as a menu entry. The object name is the caller's,
// so that each action can be found by name.
QPushButton* transferMenuAction(const QString& text, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"));
    return b;
}

// Adds a centred value above its caption and returns only the value label. It starts empty and
// showTransfer fills it later, while the caption stays as given.
QLabel* transferSummaryValue(QVBoxLayout* into, const QString& label)
{
    auto* box = new QVBoxLayout();
    auto* value = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black));
    value->setAlignment(Qt::AlignHCenter);
    box->addWidget(value);
    auto* caption = ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)));
    caption->setAlignment(Qt::AlignHCenter);
    box->addWidget(caption);
    into->addLayout(box);
    return value;
}

} // namespace

// Does nothing without a bloc or a transfer. The bloc is asked for the transfer before the page is
// built, because the page starts listening in its constructor and shows whatever the bloc then
// delivers. Without a `from` widget or a navigator the request is still made, but no page opens.
void openTransferDetail(QWidget* from, const std::shared_ptr<WarehousesBloc>& bloc, const std::shared_ptr<UIInventoryTransfer>& transfer,
                        const std::shared_ptr<UIProduct>& outlined)
{
    if (!bloc || !transfer)
        return;
    bloc->transfers().showTransfer(transfer->id);
    if (Navigator* nav = from ? Navigator::of(from) : nullptr)
        nav->push(new WarehouseTransferDetailPage(bloc, transfer, outlined));
}

WarehouseTransferDetailPage::WarehouseTransferDetailPage(std::shared_ptr<WarehousesBloc> bloc, std::shared_ptr<UIInventoryTransfer> transfer,
                                                         std::shared_ptr<UIProduct> outlined, QWidget* parent)
    : QWidget(parent), opened_(std::move(transfer)), outlined_(std::move(outlined)), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("warehouseTransferDetailPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#warehouseTransferDetailPage { background: $grey200; }")));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // The first bar has only the title, since shown_ is still null here. It goes into the column
    // before the stack, which is added below it.
    rebuildBar();

    // The order of the two pages matters: showTransfer picks index 0 for the spinner and index 1
    // for the body.
    stack_ = new QStackedWidget();
    auto* loading = new QWidget();
    auto* loadingCol = new QVBoxLayout(loading);
    auto* spinner = new CircularProgressIndicator();
    spinner->setObjectName(QStringLiteral("transferLoading"));
    loadingCol->addWidget(spinner, 0, Qt::AlignCenter);
    stack_->addWidget(loading);

    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(12, 8, 12, 8);
    col->setSpacing(0);
    search_ = new AppSearchBar();
    search_->setObjectName(QStringLiteral("transferLineSearch"));
    search_->setConstantWidth(300);
    col->addWidget(search_, 0, Qt::AlignLeft);
    col->addSpacing(24);
    auto* card = new QWidget();
    card->setObjectName(QStringLiteral("transferSummary"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#transferSummary { background: white; border-radius: 8px; }"));
    auto* cardRow = new QHBoxLayout(card);
    auto* values = new QVBoxLayout();
    cardRow->addLayout(values);
    auto* three = new QHBoxLayout();
    values->addLayout(three);
    auto* a = new QVBoxLayout();
    auto* b = new QVBoxLayout();
    auto* c = new QVBoxLayout();
    three->addLayout(a, 1);
    three->addLayout(b, 1);
    three->addLayout(c, 1);
    totals_ = transferSummaryValue(a, QStringLiteral("Totals"));
    totals_->setObjectName(QStringLiteral("transferTotals"));
    date_ = transferSummaryValue(b, QStringLiteral("Date"));
    date_->setObjectName(QStringLiteral("transferDate"));
    reason_ = transferSummaryValue(c, QStringLiteral("Reason"));
    reason_->setObjectName(QStringLiteral("transferReason"));
    col->addWidget(card);
    col->addSpacing(8);
    empty_ = ZizidTheme::label(QStringLiteral("There are no items"), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)));
    empty_->setObjectName(QStringLiteral("transferNoItems"));
    empty_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty_->setContentsMargins(0, 150, 0, 0);
    col->addWidget(empty_, 1);
    // The callbacks held by the table and the bloc check this pointer, which turns null when the
    // page is destroyed.
    QPointer<WarehouseTransferDetailPage> self(this);
    const QString titles[] = {QStringLiteral("#"),           QStringLiteral("Product Code"), QStringLiteral("Product Title"),
                              QStringLiteral("Unit of Measure"), QStringLiteral("Quantity"), QStringLiteral("Cost")};
    std::vector<AppTableItem> header;
    for (int i = 0; i < 6; ++i)
        header.push_back(AppTableItem::textItem(titles[i], kTransferLineFlex[i], [self, i]() {
            if (self)
                self->sortBy(i);
        }));
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    table_ = new AppTable(header, {}, tableOptions);
    table_->setObjectName(QStringLiteral("transferLines"));
    col->addWidget(table_, 1);
    stack_->addWidget(body);
    column_->addWidget(stack_, 1);
    // Typing before the transfer has arrived is harmless: refreshLines returns while shown_ is
    // null, and showTransfer applies the typed text later.
    connect(search_->lineEdit(), &QLineEdit::textChanged, this, [this]() { refreshLines(); });

    // Listening comes last because showTransfer uses the stack, the summary labels, the search
    // field and the table; a value delivered at once would otherwise meet null pointers.
    bloc_->transfers().currentWarehouseTransfer().listen(this, [self](const UIInventoryTransferPtr& transfer) {
        if (self)
            self->showTransfer(transfer);
    });
}

// Takes each value of the bloc's current transfer. Null means there is nothing to show yet: the
// spinner comes up, and the bar loses its status tag and menu. The summary labels then keep their
// old texts, hidden behind the spinner, until the next transfer overwrites them.
void WarehouseTransferDetailPage::showTransfer(const std::shared_ptr<UIInventoryTransfer>& transfer)
{
    shown_ = transfer;
    stack_->setCurrentIndex(transfer ? 1 : 0);
    rebuildBar();
    if (!transfer)
        return;
    totals_->setText(transferrules::totalText(*transfer));
    date_->setText(transferrules::dateText(*transfer));
    reason_->setText(transferrules::reasonText(*transfer));
    refreshLines();
}

// Builds the menu from the status of shown_; with no transfer it is empty. A draft gets Edit,
// Complete, Ready To Transfer, Save to PDF, Save to XLS and Archive, in that order, whereas a
// completed transfer keeps just the two saves. rebuildBar compares these same texts to choose what
// a click does, so a changed wording must be changed there too.
QStringList WarehouseTransferDetailPage::actionTexts() const
{
    QStringList out;
    if (!shown_)
        return out;
    const bool completed = transferrules::isCompleted(*shown_);
    if (!completed)
        out << QStringLiteral("Edit") << QStringLiteral("Complete");
    if (transferrules::isDraft(*shown_))
        out << QStringLiteral("Ready To Transfer");
    out << QStringLiteral("Save to PDF") << QStringLiteral("Save to XLS");
    if (!completed)
        out << QStringLiteral("Archive");
    return out;
}

// Makes a whole new bar instead of changing the old one, since the tag and the menu depend on the
// status. It runs once from the constructor and again for every value showTransfer receives.
void WarehouseTransferDetailPage::rebuildBar()
{
    AppBarOptions options = AppBarOptions::oldDesign();
    options.showPinsDashboard = false;
    // The route comes from opened_, so the title is there before the lines have loaded and stays
    // the same when shown_ changes.
    auto* title = ZizidTheme::label(transferrules::routeText(opened_ ? opened_->srcWarehouse.get() : nullptr, opened_ ? opened_->dstWarehouse.get() : nullptr),
                                    ZizidTheme::appText(18, Qt::black, 500));
    title->setObjectName(QStringLiteral("transferTitle"));
    options.title = title;
    if (shown_) {
        QPointer<WarehouseTransferDetailPage> self(this);
        auto* tag = new TransferStatusTag(transferrules::isCompleted(*shown_) ? QStringLiteral("Completed") : QStringLiteral("ReadyToTransfer"));
        tag->setObjectName(QStringLiteral("transferStatus"));
        tag->setFixedSize(160, 35);
        options.notCombinedActions = {tag};
        QList<QWidget*> actions;
        for (const QString& text : actionTexts()) {
            // Archive has its own button type, which carries the question and calls back on
            // confirmation, so it skips the plain click handling below.
            if (text == QLatin1String("Archive")) {
                ArchiveButton::Inputs archive;
                archive.question = QStringLiteral("Archive transfer?");
                archive.onConfirm = [self]() {
                    if (self)
                        self->archive();
                };
                auto* button = new ArchiveButton(archive);
                button->setObjectName(QStringLiteral("archiveTransfer"));
                actions << button;
                continue;
            }
            // The name is the text without its spaces: "Ready To Transfer" gives
            // "transferActionReadyToTransfer". The text is copied first because remove() changes
            // the string it is called on.
            auto* button = transferMenuAction(text, QStringLiteral("transferAction") + QString(text).remove(QLatin1Char(' ')));
            connect(button, &QPushButton::clicked, this, [self, text]() {
                if (!self)
                    return;
                // The menu closes before the action runs, as the action may remove this page or
                // put another in its place. bar_ is read at the time of the click, so it is the
                // bar in use then.
                if (self->bar_)
                    self->bar_->closeMenu();
                // The last branch takes both save texts: "Save to PDF" passes true and "Save to
                // XLS" passes false.
                if (text == QLatin1String("Edit"))
                    self->edit();
                else if (text == QLatin1String("Complete"))
                    self->changeStatus(QStringLiteral("Completed"));
                else if (text == QLatin1String("Ready To Transfer"))
                    self->changeStatus(QStringLiteral("ReadyToTransfer"));
                else
                    self->exportLines(text == QLatin1String("Save to PDF"));
            });
            actions << button;
        }
        options.combinedActions = actions;
        options.showActionsMenu = true;
    }
    auto* bar = new ZizidAppBar(options);
    // The first bar is inserted at the top of the column; later ones take the place of the bar
    // before them, so the stack stays below.
    if (bar_) {
        delete column_->replaceWidget(bar_, bar); // the old layout item is ours to free
        bar_->hide();
        // replaceWidget leaves the old bar a child of the page, so it has to be hidden and deleted
        // here. Deferred deletion keeps it alive until control is back in the event loop, in case
        // one of its own buttons led to this call.
        bar_->deleteLater();
    } else {
        column_->insertWidget(0, bar);
    }
    bar_ = bar;
}

// Every call flips the direction, whether or not the column changes. The page starts on column 0
// descending: a tap on column 0 gives ascending, and a tap on column 4 after that sorts the
// quantity descending.
void WarehouseTransferDetailPage::sortBy(int column)
{
    sortColumn_ = column;
    ascending_ = !ascending_;
    refreshLines();
}

// Filters, sorts and rebuilds all the rows from shown_; it is the common end of a new transfer, a
// search keystroke and a header tap. A transfer without items counts as an empty list.
void WarehouseTransferDetailPage::refreshLines()
{
    if (!shown_)
        return;
    auto lines = transferrules::filterLines(shown_->items.value_or(transferrules::TransferLines{}), search_->lineEdit()->text());
    transferrules::sortLines(lines, sortColumn_, ascending_);
    // Exactly one of the two is visible. The message also appears when the transfer has lines but
    // the search keeps none of them.
    empty_->setVisible(lines.empty());
    table_->setVisible(!lines.empty());
    AppTableRows rows;
    QPointer<WarehouseTransferDetailPage> self(this);
    const auto from = opened_ ? opened_->srcWarehouse : nullptr;
    for (const auto& line : lines) {
        // Products are matched by id, not by pointer, since the line's product and the caller's
        // may be different objects. A line without a product is not outlined, and its tap does
        // nothing.
        const bool outlined = outlined_ && line.product && line.product->id == outlined_->id;
        auto product = line.product;
        rows.push_back(std::make_shared<TransferLineRow>(line, outlined, [self, product, from]() {
            if (self && product)
                navigateToProduct(self, product, from);
        }));
    }
    table_->setRows(rows);
}

// Loads the transfer into the bloc's move transaction and hands over to the move page. A completed
// transfer is refused here as well as being left out of the menu, because the method can be called
// directly.
void WarehouseTransferDetailPage::edit()
{
    if (!shown_ || transferrules::isCompleted(*shown_))
        return;
    // Each warehouse is chosen on its own: if opened_ has a source but no destination, the source
    // comes from opened_ and the destination from shown_.
    const auto from = opened_ && opened_->srcWarehouse ? opened_->srcWarehouse : shown_->srcWarehouse;
    const auto to = opened_ && opened_->dstWarehouse ? opened_->dstWarehouse : shown_->dstWarehouse;
    // The id and uuid tie the transaction to this existing transfer; a new transfer is started
    // with both empty. It is set before the move page is created.
    bloc_->moves().setMoveTransaction(from, to, shown_->id, shown_->uuid, shown_->items);
    // Only this page gives way to the move page; the page beneath it stays.
    if (Navigator* nav = Navigator::of(this))
        nav->replace(new WarehouseMoveItemsPage(bloc_, transferrules::routeText(from.get(), to.get())));
}

// Asks the bloc to change the status of its current transfer, and closes the page on success. On
// refusal the page stays, and the bloc's error is shown if it has a text.
void WarehouseTransferDetailPage::changeStatus(const QString& status)
{
    if (busy_)
        return;
    // Blocks a second status change until the answer to the first one arrives.
    busy_ = true;
    QPointer<WarehouseTransferDetailPage> self(this);
    // The callback holds its own reference, so the bloc is still there when the save error is
    // read.
    auto bloc = bloc_;
    bloc_->transfers().changeTransferStatus(status).then([self, bloc](bool ok) {
        if (!self)
            return;
        self->busy_ = false;
        if (ok) {
            // The route is removed by naming this page, not by popping whatever is on top, as the
            // answer arrives later and another page may have been opened by then.
            if (Navigator* nav = Navigator::of(self))
                nav->removeRoute(self);
            return;
        }
        const QString error = bloc->transfers().transferSaveError().valueOr(QString());
        if (!error.isEmpty())
            showErrorDialog(error, self);
    });
}

void WarehouseTransferDetailPage::archive()
{
    if (!shown_)
        return;
    QPointer<WarehouseTransferDetailPage> self(this);
    bloc_->transfers().archiveTransfer(shown_->id).then([self](bool ok) {
        if (!ok || !self)
            return;
        // The warehouse page beneath stays: its list no longer shows the transfer.
        if (Navigator* nav = Navigator::of(self))
            nav->removeRoute(self);
    });
}

// Writes the lines to a PDF or XLS report, using the same filter and sort as refreshLines. With a
// search that keeps 3 of 10 lines, the report is given those 3.
void WarehouseTransferDetailPage::exportLines(bool pdf)
{
    if (!shown_)
        return;
    auto lines = transferrules::filterLines(shown_->items.value_or(transferrules::TransferLines{}), search_->lineEdit()->text());
    transferrules::sortLines(lines, sortColumn_, ascending_);
    // The overlay is captured by value in both callbacks and closed on success as well as on
    // error. On error it is closed before the page is checked, so it goes away even if the page is
    // already gone.
    auto overlay = showOverlayProgressDialog(this);
    QPointer<WarehouseTransferDetailPage> self(this);
    auto written = pdf ? createWarehouseTransfersReportPdf(*shown_, lines) : createWarehouseTransfersReportXls(*shown_, lines);
    written.then([overlay](const rx::Unit&) { overlay.close(); },
                 [overlay, self, pdf](const rx::Error& e) {
                     overlay.close();
                     logger().addToLog(QStringLiteral("transfer export: ") + rx::errorMessage(e));
                     if (self)
                         showPdfErrorDialog(self, pdf ? QStringLiteral("Error on PDF creation") : QStringLiteral("Error on XLS creation"));
                 });
}

} // namespace olp
