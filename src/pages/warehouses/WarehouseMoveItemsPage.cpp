/*
 * Lets the user move products from a source list on the left to a moved list on the right, then
 * save the move under a chosen status. The edited data lives in the bloc: searches, picks and
 * removals are sent to bloc_->moves(), and the lists it delivers redraw the two tables. The
 * current move editor decides whether the spinner or the tables show and which actions the app bar
 * offers. A save or an archive closes the page once it has succeeded, and the back button first
 * asks about keeping a draft.
 */
#include "pages/warehouses/WarehouseMoveItemsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "blocs/warehouses/TransferRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "pages/warehouses/MoveConfirmationDialog.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppSearchBar.h"
#include "ui/product_card/ProductCellRules.h"
#include "ui/table/AppTable.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SmallControls.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

// Empty for an item without a SKU; TransactionItemRow::data() tests for that case first and shows
// "N/A" instead of a quantity.
std::optional<SkuUnit> moveUnitOf(const moves::TransactionItem& item)
{
    if (!item.sku)
        return std::nullopt;
    return SkuUnit::of(*item.sku);
}

// A unit "Case" with factor 12 reads "Case - 12".
QString moveSkuLine(const moves::TransactionItem& item)
{
    return item.sku ? QString::fromStdString(item.sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(item.sku->conversion_factor())
                    : QStringLiteral("No SKU");
}

// A row of either side: thumbnail, title above the SKU line, the quantity, then a grey
// chevron (source) or the red remove icon (moved).
class TransactionItemRow : public AppTableGroup {
public:
    // Source rows pass nullptr for onRemove, since only moved rows have the remove icon.
    TransactionItemRow(moves::TransactionItem item, bool source, std::function<void()> onRemove)
        : item_(std::move(item)), source_(source), onRemove_(std::move(onRemove))
    {
    }
    // Works the texts out first and captures them by value, so the cell builders don't refer back
    // to this row.
    std::vector<AppTableItem> data() const override
    {
        const QString address = productThumbnailUrl(item_.product.get());
        const QString title = item_.product ? item_.product->title : QString();
        const QString skuLine = moveSkuLine(item_);
        // The two sides use different formatters, so the same item may read differently in the
        // left and the right table.
        const QString quantity = !item_.sku ? QStringLiteral("N/A")
                                 : source_ ? showFormattedQuantityAccordingToDefault(item_.quantity, moveUnitOf(item_))
                                           : showFormattedQuantity(item_.quantity, moveUnitOf(item_));
        std::vector<AppTableItem> cells;
        cells.push_back(AppTableItem::childItem(
            [address, title, skuLine](QWidget*) -> QWidget* {
                auto* box = new QWidget();
                auto* row = new QHBoxLayout(box);
                row->setContentsMargins(0, 0, 0, 0);
                auto* image = new QLabel();
                image->setFixedSize(42, 42);
                image->setScaledContents(true);
                networkimage::showOn(image, address);
                row->addWidget(image);
                auto* texts = new QVBoxLayout();
                auto* name = ZizidTheme::label(title, ZizidTheme::bodyText(14, 500, Qt::black));
                name->setWordWrap(false);
                name->setMinimumWidth(0);
                texts->addWidget(name);
                texts->addWidget(ZizidTheme::label(skuLine, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
                row->addLayout(texts, 1);
                return box;
            },
            30));
        cells.push_back(AppTableItem::textItem(quantity, 10));
        if (source_) {
            cells.push_back(AppTableItem::childItem(
                [](QWidget*) -> QWidget* { return ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(22, 400, QColor(0xFFBEBEBE))); }, 4));
        } else {
            // A local copy lets the builder capture the callback without capturing this, so the
            // button works whether or not the row object still exists.
            auto remove = onRemove_;
            cells.push_back(AppTableItem::childItem(
                [remove](QWidget*) -> QWidget* {
                    auto* b = new QPushButton(QStringLiteral("⊖"));
                    b->setObjectName(QStringLiteral("removeMovedItem"));
                    b->setCursor(Qt::PointingHandCursor);
                    b->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #DB2800; font-size: 22px; }"));
                    // The button is its own context object, so the connection ends with it.
                    QObject::connect(b, &QPushButton::clicked, b, [remove]() {
                        if (remove)
                            remove();
                    });
                    return b;
                },
                4));
        }
        return cells;
    }

private:
    moves::TransactionItem item_;
    bool source_;
    std::function<void()> onRemove_;
};

QPushButton* moveBarAction(const QString& text, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"
                                    "QPushButton:disabled { color: #9e9e9e; }"));
    return b;
}

// The numbers 30, 10 and 4 match the cells made in TransactionItemRow::data(). The last title is
// blank because it stands above the chevron or the remove icon.
std::vector<AppTableItem> moveTableTitles(const QString& first)
{
    return {AppTableItem::textItem(first, 30), AppTableItem::textItem(QStringLiteral("Quantity"), 10), AppTableItem::textItem(QString(), 4)};
}

} // namespace

WarehouseMoveItemsPage::WarehouseMoveItemsPage(std::shared_ptr<WarehousesBloc> bloc, QString title, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("warehouseMoveItemsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#warehouseMoveItemsPage { background: $grey200; }")));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // Goes in before the stack, as the first item of the column. Without a move it has just the
    // title and the back button; showMove() asks for a fuller one when the editor arrives.
    rebuildBar(false);

    // The spinner is added first and becomes index 0, the tables index 1. showMove() switches by
    // these numbers, so the order of the two addWidget() calls matters.
    stack_ = new QStackedWidget();
    auto* loading = new QWidget();
    auto* loadingCol = new QVBoxLayout(loading);
    auto* spinner = new CircularProgressIndicator();
    spinner->setObjectName(QStringLiteral("moveLoading"));
    loadingCol->addWidget(spinner, 0, Qt::AlignCenter);
    stack_->addWidget(loading);

    // Both column headings are derived from the page title; an empty heading hides its label.
    const auto titles = transferrules::moveColumnTitles(title_);
    auto* body = new QWidget();
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(16);
    auto* leftCol = new QVBoxLayout();
    left_ = ZizidTheme::label(titles.first, ZizidTheme::bodyText(16, 600, Qt::black));
    left_->setObjectName(QStringLiteral("moveLeftTitle"));
    left_->setVisible(!titles.first.isEmpty());
    leftCol->addWidget(left_);
    search_ = new AppSearchBar();
    search_->setObjectName(QStringLiteral("moveSearch"));
    leftCol->addWidget(search_, 0, Qt::AlignLeft);
    AppTableOptions tableOptions;
    tableOptions.fillHeight = true;
    source_ = new AppTable(moveTableTitles(QStringLiteral("Product")), {}, tableOptions);
    source_->setObjectName(QStringLiteral("moveSourceItems"));
    leftCol->addWidget(source_, 1);
    row->addLayout(leftCol, 1);
    auto* rightCol = new QVBoxLayout();
    right_ = ZizidTheme::label(titles.second, ZizidTheme::bodyText(16, 600, Qt::black));
    right_->setObjectName(QStringLiteral("moveRightTitle"));
    right_->setVisible(!titles.second.isEmpty());
    rightCol->addWidget(right_);
    // Leaves the room that the search field takes on the left, so the two tables start level.
    rightCol->addSpacing(AppSearchBar::kHeight);
    moved_ = new AppTable(moveTableTitles(QStringLiteral("Moved")), {}, tableOptions);
    moved_->setObjectName(QStringLiteral("moveMovedItems"));
    rightCol->addWidget(moved_, 1);
    row->addLayout(rightCol, 1);
    stack_->addWidget(body);
    column_->addWidget(stack_, 1);

    // Opening the page empties the search.
    bloc_->moves().searchItemToMove(QString());
    // Typing just hands the text to the bloc; the page does no filtering of its own and waits for
    // a new source list.
    connect(search_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->moves().searchItemToMove(text); });
    QPointer<WarehouseMoveItemsPage> self(this);
    // A null editor is passed on too and brings the spinner back.
    bloc_->moves().moveTransaction().listen(this, [self](const SharedMoveEditor& editor) {
        if (self)
            self->showMove(editor);
    });
    bloc_->moves().fromWarehouseMoveItems().listen(this, [self](const std::optional<MoveItems>& items) {
        if (!self)
            return;
        // A list that isn't there yet is treated as an empty one, so old rows don't stay on
        // screen.
        self->shownSource_ = items.value_or(MoveItems{});
        AppTableRows rows;
        for (const auto& item : self->shownSource_) {
            auto r = std::make_shared<TransactionItemRow>(item, true, nullptr);
            // Holds the item itself, because shownSource_ is replaced with the next delivery and a
            // position in it could then mean another item.
            r->onTap = [self, item]() {
                if (self)
                    self->openMoveDialog(item);
            };
            rows.push_back(r);
        }
        self->source_->setRows(rows);
    });
    bloc_->moves().toWarehouseMoveItems().listen(this, [self](const std::optional<MoveItems>& items) {
        if (!self)
            return;
        self->shownMoved_ = items.value_or(MoveItems{});
        AppTableRows rows;
        // Removal goes by position, so two moved entries of the same product can be told apart.
        // The index holds because each delivery makes all rows anew: after entry 1 of three is
        // removed, the remaining two are numbered 0 and 1.
        for (std::size_t i = 0; i < self->shownMoved_.size(); ++i)
            rows.push_back(std::make_shared<TransactionItemRow>(self->shownMoved_[i], false, [self, i]() {
                if (self)
                    self->removeMoved(i);
            }));
        self->moved_->setRows(rows);
    });
}

QString WarehouseMoveItemsPage::leftTitle() const
{
    return left_->text();
}

QString WarehouseMoveItemsPage::rightTitle() const
{
    return right_->text();
}

// Switches between spinner and tables and keeps the bar in line with the move. The bar is rebuilt
// only when a move appears or goes, or when archiving becomes possible or stops being so; other
// edits leave its buttons alone.
void WarehouseMoveItemsPage::showMove(const std::shared_ptr<moves::MoveEditor>& editor)
{
    stack_->setCurrentIndex(editor ? 1 : 0);
    // Archiving needs an id above 0; a missing id or an id of 0 gives no button.
    const bool archive = editor && editor->transferId && *editor->transferId > 0;
    if (static_cast<bool>(editor) != hasMove_ || archive != hasArchive_) {
        // Both flags are stored before the call, because rebuildBar() reads hasArchive_ directly.
        hasMove_ = static_cast<bool>(editor);
        hasArchive_ = archive;
        rebuildBar(hasMove_);
    }
}

// Makes a complete new bar and puts it in the old one's place. The save actions and the archive
// button are added only with a move, because there is nothing to save before one is loaded.
void WarehouseMoveItemsPage::rebuildBar(bool withMove)
{
    QPointer<WarehouseMoveItemsPage> self(this);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.showPinsDashboard = false;
    auto* title = ZizidTheme::label(title_, ZizidTheme::appText(18, Qt::black, 500));
    title->setObjectName(QStringLiteral("moveTitle"));
    options.title = title;
    // The automatic back button is turned off, so that leaving goes through the question in
    // askToLeave().
    options.automaticallyImplyLeading = false;
    auto* back = new QPushButton(QStringLiteral("‹"));
    back->setObjectName(QStringLiteral("moveBack"));
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 28px; padding: 0 12px; }"));
    connect(back, &QPushButton::clicked, this, [self]() {
        if (self)
            self->askToLeave();
    });
    options.leading = back;
    if (withMove) {
        auto* tag = new TransferStatusTag(QStringLiteral("Draft"));
        tag->setObjectName(QStringLiteral("moveStatus"));
        tag->setFixedSize(120, 35);
        options.notCombinedActions = {tag};
        QList<QWidget*> actions;
        // First the button's text, then the status handed to save(). The two differ: "Complete"
        // saves as "Completed".
        const std::pair<QString, QString> saves[] = {{QStringLiteral("Save Draft"), QStringLiteral("Draft")},
                                                     {QStringLiteral("Ready To Transfer"), QStringLiteral("ReadyToTransfer")},
                                                     {QStringLiteral("Complete"), QStringLiteral("Completed")}};
        for (const auto& [text, status] : saves) {
            // remove() changes the string it is called on, so it gets a copy of the text: "Save
            // Draft" becomes the object name "moveSaveDraft".
            auto* b = moveBarAction(text, QStringLiteral("move") + QString(text).remove(QLatin1Char(' ')));
            // A plain copy, because lambdas can't capture structured bindings before C++20, and
            // the array it comes from is gone by the time of the click.
            const QString s = status;
            connect(b, &QPushButton::clicked, this, [self, s]() {
                if (!self)
                    return;
                // bar_ is read at the time of the click, so this closes the menu of the bar now in
                // place.
                if (self->bar_)
                    self->bar_->closeMenu();
                self->save(s);
            });
            actions << b;
        }
        if (hasArchive_) {
            ArchiveButton::Inputs archive;
            archive.question = QStringLiteral("Archive transfer?");
            archive.onConfirm = [self]() {
                if (self)
                    self->archive();
            };
            auto* button = new ArchiveButton(archive);
            button->setObjectName(QStringLiteral("archiveMove"));
            actions << button;
        }
        options.combinedActions = actions;
        options.showActionsMenu = true;
    }
    auto* bar = new ZizidAppBar(options);
    if (bar_) {
        delete column_->replaceWidget(bar_, bar); // the old layout item is ours to free
        // Hidden at once but deleted later: should the rebuild be set off by a button in the old
        // bar, that button has to live until its handler returns.
        bar_->hide();
        bar_->deleteLater();
    } else {
        column_->insertWidget(0, bar);
    }
    bar_ = bar;
}

// The dialog is given the bloc and not the item, so the item has to be selected there before the
// dialog is made.
void WarehouseMoveItemsPage::openMoveDialog(const moves::TransactionItem& item)
{
    bloc_->moves().selectMoveItem(item);
    EditDialogOptions options;
    options.width = 400;
    options.hasAppBar = false;
    showEditDialog(new MoveConfirmationDialog(bloc_), this, std::move(options));
}

// Leaves the table alone; the row goes when the bloc delivers the new moved list.
void WarehouseMoveItemsPage::removeMoved(std::size_t index)
{
    bloc_->moves().removeMoveItem(index);
}

// Names this page instead of taking whatever is on top, so the right route goes even if something
// else was opened while a save was running. Outside a Navigator it does nothing.
void WarehouseMoveItemsPage::closePage()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRoute(this);
}

// Saves the move under the given status and closes the page on success. While one save is running,
// further calls are dropped, so a double click doesn't send the move twice.
void WarehouseMoveItemsPage::save(const QString& status)
{
    if (busy_)
        return;
    busy_ = true;
    QPointer<WarehouseMoveItemsPage> self(this);
    // Held by the callback, which reads the error text from the bloc after the save has ended.
    auto bloc = bloc_;
    bloc_->moves().moveItems(status).then([self, bloc](bool ok) {
        if (!self)
            return;
        // Cleared before the result is looked at, so a failed save can be tried again.
        self->busy_ = false;
        if (ok) {
            self->closePage();
            return;
        }
        // After a failure the page stays open with the move intact on screen; the dialog appears
        // only when there is a text to show.
        const QString error = bloc->transfers().transferSaveError().valueOr(QString());
        if (!error.isEmpty())
            showErrorDialog(error, self);
    });
}

// Asks whether to keep a draft before the page goes. "Don't Save" closes the page straight away,
// while "Save" keeps the question up until the result of the save is known.
void WarehouseMoveItemsPage::askToLeave()
{
    QPointer<WarehouseMoveItemsPage> self(this);
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("saveDraftQuestion"));
    alert->setMessage(QStringLiteral("Would you like to save Draft?"));
    alert->addAction(QStringLiteral("Don't Save"),
                     [self]() {
                         if (self)
                             self->closePage();
                     },
                     QColor(0xFFFF3B30));
    // The save may end after the alert has gone, so its callback reaches the alert through this
    // guard.
    QPointer<CupertinoAlert> guard(alert);
    alert->addOpenAction(QStringLiteral("Save"), [self, guard]() {
        // Without a loaded move there is no draft to store, so the question and the page simply
        // close.
        if (!self || !self->hasMove_) {
            if (guard)
                guard->close();
            if (self)
                self->closePage();
            return;
        }
        auto bloc = self->bloc_;
        bloc->moves().moveItems(QStringLiteral("Draft")).then([self, guard, bloc](bool ok) {
            // Returning here leaves the alert open, so the user can press "Save" again or leave
            // without saving.
            if (!ok) {
                const QString error = bloc->transfers().transferSaveError().valueOr(QString());
                if (self && !error.isEmpty())
                    showErrorDialog(error, self);
                return;
            }
            // Alert and page are checked separately, since either may have gone while the save
            // ran. The alert closes first, then the page it was opened on.
            if (guard)
                guard->close();
            if (self)
                self->closePage();
        });
    });
    alert->present();
}

// Archives the transfer being edited and closes the page once that has succeeded.
void WarehouseMoveItemsPage::archive()
{
    // Read when the user confirms, not when the button was built, so the id belongs to the current
    // move. With no editor or no id nothing is sent.
    const auto editor = bloc_->moves().moveTransaction().valueOr(nullptr);
    if (!editor || !editor->transferId)
        return;
    QPointer<WarehouseMoveItemsPage> self(this);
    bloc_->transfers().archiveTransfer(*editor->transferId).then([self](bool ok) {
        if (ok && self)
            self->closePage();
    });
}

} // namespace olp
