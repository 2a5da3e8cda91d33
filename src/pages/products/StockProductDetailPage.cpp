/*
 * Shows one product with its stock and leads to the pages that work on it. The constructor builds
 * a stack of three pages (0 waiting, 1 the body, 2 the failed load) and then listens to the blocs.
 * A published stock goes through takeStock, which ignores other products, to showStock, which
 * rebuilds the switcher, figures and sections from stock_, the warehouse index and the activity
 * representation. Choosing a warehouse or a representation stores the choice and runs showStock
 * again. showProduct refreshes the title, picture and product details separately, without touching
 * the stock.
 */
#include "pages/products/StockProductDetailPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "pages/products/ChangeProductImagePage.h"
#include "pages/products/PosInventoriesPage.h"
#include "pages/products/ProductAddToMarketsPage.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/ProductOpeners.h"
#include "pages/products/ProductPlacementsPage.h"
#include "pages/products/StockProductRules.h"
#include "pages/products/StockProductSections.h"
#include "pages/products/product_history_log/ProductHistoryLogPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/SmallControls.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

const char* kHubActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"
                              "QPushButton:disabled { color: $grey; }";

// Back to the first page of the navigator.
void hubPopToFirst(QWidget* from)
{
    // Looked up once, before the loop, since popping may take away the page that from belongs to.
    // With no navigator nothing happens.
    Navigator* nav = Navigator::of(from);
    while (nav && nav->depth() > 1)
        nav->pop();
}

} // namespace

// bloc_ and vendors_ are read from blocs_ and not from the parameter, which is moved from by then,
// so blocs_ has to be initialised first.
StockProductDetailPage::StockProductDetailPage(ProductPageBlocs blocs, std::shared_ptr<UIProduct> product, std::shared_ptr<UIWarehouse> warehouse,
                                               QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), bloc_(blocs_.products), product_(std::move(product)), warehouse_(std::move(warehouse)),
      vendors_(blocs_.vendors)
{
    setObjectName(QStringLiteral("stockProductDetailPage"));
    // A child widget does not paint its palette's Window colour unless it fills its own
    // background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.backgroundColor = Qt::white;
    title_ = new QLabel();
    title_->setObjectName(QStringLiteral("hubTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title_);
    bar.title = title_;
    auto* close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("hubClose"));
    close->setFlat(true);
    close->setFixedSize(40, 40);
    connect(close, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    bar.leading = close;
    bar.titleForMultipleActionsMenu = product_ ? product_->title : QString();

    auto makeAction = [this](const QString& text, bool enabled) {
        auto* b = new QPushButton(text);
        b->setStyleSheet(ZizidTheme::themed(QLatin1String(kHubActionStyle)));
        b->setEnabled(enabled);
        // action() searches this list; the archive and pin buttons do not come from this lambda
        // and are added to it by hand below.
        actions_ << b;
        return b;
    };
    QList<QWidget*> combined;
    // The product across points of sale, for an active product.
    const bool active = product_ && product_->active;
    auto* inventories = makeAction(QStringLiteral("Product Inventory"), true);
    connect(inventories, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        if (auto* nav = Navigator::of(this))
            nav->push(new PosInventoriesPage(bloc_, product_));
    });
    combined << inventories;
    // Stays visible but disabled for an archived product and when there is no product; the same
    // flag governs the markets and history actions.
    auto* placements = makeAction(QStringLiteral("POS Placement"), active);
    connect(placements, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        if (auto* nav = Navigator::of(this))
            nav->push(new ProductPlacementsPage(bloc_, product_));
    });
    combined << placements;
    auto* markets = makeAction(QStringLiteral("Add to Markets"), active);
    connect(markets, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        if (auto* nav = Navigator::of(this))
            nav->push(new ProductAddToMarketsPage(bloc_, product_));
    });
    combined << markets;
    auto* edit = makeAction(QStringLiteral("Edit"), true);
    connect(edit, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        // The product selected in the bloc goes first, and the page's own stands in when none is
        // selected.
        auto selected = bloc_->catalogue().selectedProduct().valueOr(nullptr);
        openEditProduct(this, bloc_, selected ? selected : product_);
    });
    combined << edit;
    if (product_) {
        ArchiveButton::Inputs inputs;
        // The confirm callbacks keep the bloc and the product alive through shared pointers but
        // hold the page weakly, as it may be gone when they run.
        QPointer<StockProductDetailPage> self(this);
        auto bloc = bloc_;
        auto product = product_;
        if (product_->active) {
            inputs.title = QStringLiteral("product ") + product_->title;
            inputs.label = QStringLiteral("Archive Globaly");
            // Archiving returns to the first page as soon as the request is started. Unarchiving,
            // below, waits for the answer and stays on the page when it is not successful.
            inputs.onConfirm = [self, bloc, product]() {
                (void)bloc->productEditing().archiveProduct(product->id);
                if (self)
                    hubPopToFirst(self);
            };
        } else {
            inputs.title = product_->title;
            inputs.isArchived = true;
            inputs.label = QStringLiteral("Unarchive Globally");
            inputs.question = QStringLiteral("Unarchive product ") + product_->title;
            inputs.onConfirm = [self, bloc, product]() {
                bloc->productEditing().unArchiveProduct(*product).then([self](bool ok) {
                    if (ok && self)
                        hubPopToFirst(self);
                });
            };
        }
        auto* archive = new ArchiveButton(inputs);
        archive->setObjectName(QStringLiteral("hubArchive"));
        actions_ << archive;
        combined << archive;
    }
    auto* history = makeAction(QStringLiteral("Product History Log"), active);
    connect(history, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        if (auto* nav = Navigator::of(this))
            nav->push(new ProductHistoryLogPage(blocs_.history, product_, warehouse_));
    });
    combined << history;
    if (product_) {
        auto* pin = new PinButton(product_);
        actions_ << pin;
        combined << pin;
    }
    // The options have to be complete here, because the bar is constructed from them. The click
    // handlers above read bar_ when they run, by which time it is set.
    bar.combinedActions = combined;
    bar_ = new ZizidAppBar(bar, this);
    col->addWidget(bar_);

    // The progress indicator until the stock arrives, then the scrolling body.
    stack_ = new QStackedWidget();
    auto* waiting = new QWidget();
    auto* waitingLayout = new QVBoxLayout(waiting);
    auto* spinner = new CircularProgressIndicator();
    spinner->setObjectName(QStringLiteral("stockProgress"));
    waitingLayout->addWidget(spinner, 0, Qt::AlignCenter);
    // This is page 0. The order of the addWidget calls fixes the numbers that takeStock,
    // showStock, isWaitingForStock and the failure listener use, so a new page belongs at the end.
    stack_->addWidget(waiting);

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* bodyCol = new QVBoxLayout(body);
    bodyCol->setContentsMargins(16, 12, 16, 16);
    bodyCol->setSpacing(12);
    switcherRow_ = new QWidget();
    switcherRow_->setObjectName(QStringLiteral("warehouseSwitcherRow"));
    auto* switcherLayout = new QHBoxLayout(switcherRow_);
    switcherLayout->setContentsMargins(0, 0, 0, 0);
    // Holds its height even when a stock has no warehouse to show, so the content below keeps its
    // place.
    switcherRow_->setMinimumHeight(32);
    bodyCol->addWidget(switcherRow_);

    // A plain QBoxLayout and not a QHBoxLayout, since resizeEvent switches its direction.
    contentRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    contentRow_->setSpacing(16);
    auto* left = new QVBoxLayout();
    picture_ = new QLabel();
    picture_->setObjectName(QStringLiteral("hubPicture"));
    picture_->setFixedSize(180, 240);
    picture_->setScaledContents(true);
    left->addWidget(picture_, 0, Qt::AlignHCenter);
    auto* change = new QPushButton(QStringLiteral("Change Image"));
    change->setObjectName(QStringLiteral("hubChangeImage"));
    change->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $linkBlue; font-size: 15px; padding: 6px; }")));
    connect(change, &QPushButton::clicked, this, [this]() { changeImage(); });
    left->addWidget(change, 0, Qt::AlignHCenter);
    info_ = new QWidget();
    infoLayout_ = new QVBoxLayout(info_);
    infoLayout_->setContentsMargins(0, 0, 0, 0);
    left->addWidget(new ZizidCard(info_, true));
    left->addStretch(1);
    contentRow_->addLayout(left, 1);
    wide_ = new QWidget();
    wide_->setObjectName(QStringLiteral("stockWideColumn"));
    wideLayout_ = new QVBoxLayout(wide_);
    wideLayout_->setContentsMargins(0, 0, 0, 0);
    wideLayout_->setSpacing(18);
    // The stretches of 1 and 4 give the picture column about a fifth of the width when side by
    // side, as far as the minimum sizes allow.
    contentRow_->addWidget(wide_, 4);
    bodyCol->addLayout(contentRow_);
    bodyCol->addStretch(1);
    scroll->setWidget(body);
    stack_->addWidget(scroll);
    // Retrying only asks for the stock again. The stack itself is moved by the listeners below,
    // once the failure flag clears or a stock is published.
    stack_->addWidget(new LoadFailedView(QStringLiteral("the product's stock"), [this]() {
        if (vendors_)
            vendors_->productStock().reloadStock();
    }));
    col->addWidget(stack_, 1);

    showProduct();
    // A save or a new catalogue value refreshes the shown product.
    const int id = product_ ? product_->id : 0;
    // The id is fixed when the page is made, so selecting another product elsewhere leaves this
    // page as it is. For the same id the new object replaces product_, and the actions above then
    // work on it as well.
    bloc_->catalogue().selectedProduct().listen(this, [this, id](const std::shared_ptr<UIProduct>& selected) {
        if (selected && selected->id == id) {
            product_ = selected;
            showProduct();
        }
    });
    // With no vendors bloc there is no stock to listen to, and the stack stays on page 0.
    if (vendors_) {
        vendors_->productStock().productStock().listen(this, [this](const std::shared_ptr<UIProductStock>& stock) { takeStock(stock); });
        // A failed fetch of the stock says so in place of the progress indicator.
        vendors_->productStock().stockLoadFailed().listen(this, [this](bool failed) {
            // A failure takes over the view only while there is no stock, so a failed reload
            // leaves the shown figures in place. When the flag clears, only page 2 gives way to
            // the waiting page; a body already on screen is not hidden.
            if (failed && !stock_)
                stack_->setCurrentIndex(2);
            else if (!failed && stack_->currentIndex() == 2)
                stack_->setCurrentIndex(0);
        });
    }
}

// Can run any number of times: it sets the title and picture anew and empties the details before
// filling them, so a refresh does not pile up pairs. A null product leaves everything untouched.
void StockProductDetailPage::showProduct()
{
    if (!product_)
        return;
    title_->setText(product_->title + (product_->active ? QString() : QStringLiteral(" (Archived)")));
    networkimage::showOn(picture_, product_->image ? productcard::thumbnailAddress(*product_->image) : QString());
    while (auto* item = infoLayout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            // Detached at once and not just hidden, because infoTexts() searches the children of
            // info_ and would still find labels waiting for deleteLater.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    const auto labelStyle = ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700));
    const auto valueStyle = ZizidTheme::bodyText(15, 500, Qt::black);
    auto pair = [&](const QString& label, const QString& value) {
        infoLayout_->addWidget(ZizidTheme::label(label, labelStyle));
        infoLayout_->addWidget(ZizidTheme::label(value, valueStyle));
    };
    pair(QStringLiteral("Product Code"), product_->code);
    if (product_->family)
        pair(QStringLiteral("Product Family"), qs(product_->family->name()));
    // A kind made only of spaces counts as none and gets no pair.
    if (!product_->kind.trimmed().isEmpty())
        pair(QStringLiteral("Prekit Zone"), product_->kind);
}

// Covers the archive and pin buttons too, and returns null when no text matches exactly.
QPushButton* StockProductDetailPage::action(const QString& text) const
{
    for (auto* b : actions_)
        if (b->text() == text)
            return b;
    return nullptr;
}

QString StockProductDetailPage::titleText() const
{
    return title_->text();
}

QStringList StockProductDetailPage::infoTexts() const
{
    QStringList out;
    // Labels and values come out in one flat list. An empty value is skipped while its label
    // stays, so a product with an empty code still gives "Product Code".
    for (auto* l : info_->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

// Goes by the visible page, so it is false on the failed view even though no stock is there.
bool StockProductDetailPage::isWaitingForStock() const
{
    return stack_->currentIndex() == 0;
}

// A null stock clears the page back to waiting, a stock of another product changes nothing, and
// the page's own is kept and drawn. vendors_ must be set here, which holds for the listener that
// calls this, as it is made only then.
void StockProductDetailPage::takeStock(const std::shared_ptr<UIProductStock>& stock)
{
    // A stock of another product (the one shown before, still published) is not this page's.
    const int id = product_ ? product_->id : 0;
    // A stock that names no product is judged by the id selected in the vendors' stock state. On a
    // page for product 7 such a stock is taken while 7 is selected and ignored while 9 or nothing
    // is.
    const bool ours = stock && (stock->product ? stock->product->id == id
                                               : vendors_->productStock().selectedProductId().valueOr(std::nullopt) == id);
    if (!stock) {
        stock_.reset();
        stack_->setCurrentIndex(0);
        return;
    }
    if (!ours)
        return;
    stock_ = stock;
    // Later stocks skip this, so a reload keeps the warehouse chosen by the user, even after a
    // null stock in between. The index has to be set before showStock, which reads it.
    if (!startPlaced_) {
        // The first stock starts on the warehouse the page was opened for.
        startPlaced_ = true;
        selectedWarehouseIndex_ = stockproduct::startIndex(stockproduct::warehouseCodes(*stock_), warehouse_.get());
    }
    showStock();
}

// Rebuilds everything that depends on the stock and carries nothing over from the old widgets.
// That is why the warehouse index and the activity representation are kept in the page: the new
// controls are started from them.
void StockProductDetailPage::showStock()
{
    if (!stock_)
        return;
    // The switcher row.
    auto* switcherLayout = switcherRow_->layout();
    while (auto* item = switcherLayout->takeAt(0)) {
        // Hidden now so that it leaves the screen at once, while deleteLater puts off its
        // destruction until the event loop runs again. The stretch has no widget, and only its
        // item is deleted.
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Both pointers refer to widgets that are on their way out. At most one is set again below,
    // depending on the number of codes.
    warehouseSwitcher_ = nullptr;
    warehouseCode_ = nullptr;
    const QStringList codes = stockproduct::warehouseCodes(*stock_);
    // One warehouse leaves nothing to choose, so its code is a plain label; two or more get the
    // switcher. With no codes the row holds just the stretch.
    if (codes.size() == 1) {
        warehouseCode_ = ZizidTheme::label(codes.front(), ZizidTheme::bodyText(16, 600, Qt::black));
        warehouseCode_->setObjectName(QStringLiteral("warehouseCode"));
        switcherLayout->addWidget(warehouseCode_);
    } else if (codes.size() > 1) {
        QPointer<StockProductDetailPage> self(this);
        // chooseWarehouse replaces this very control, so the call is queued until the control has
        // finished handling the click. The page is checked a second time because it may be
        // destroyed before the queued call runs.
        warehouseSwitcher_ = new SegmentedControl(codes, selectedWarehouseIndex_, [self](int at) {
            if (self)
                QMetaObject::invokeMethod(self, [self, at]() {
                    if (self)
                        self->chooseWarehouse(at);
                }, Qt::QueuedConnection);
        });
        warehouseSwitcher_->setObjectName(QStringLiteral("warehouseSwitcher"));
        switcherLayout->addWidget(warehouseSwitcher_);
    }
    // The cast holds because the constructor gave switcherRow_ a QHBoxLayout. The stretch pushes
    // the label or switcher to the left and is taken out with the other items on the next run.
    static_cast<QHBoxLayout*>(switcherLayout)->addStretch(1);

    // The figures and the sections of the chosen warehouse.
    while (auto* item = wideLayout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // Stays null when the stock has no warehouse items or there are no activity rows to show.
    activity_ = nullptr;
    // The same entry feeds the figures and the activities, so both speak of the same warehouse.
    const auto* entry = stockproduct::selectedEntry(*stock_, selectedWarehouseIndex_);
    wideLayout_->addWidget(stocksections::figures(stockproduct::figureColumns(*stock_, entry)));
    // The page's own product stands in when the stock names none, the case that takeStock matches
    // by the selected id.
    const UIProduct* product = stock_->product ? stock_->product.get() : product_.get();
    if (product) {
        // A section builder that returns null has nothing to show, and its place in the column is
        // skipped.
        if (auto* skus = stocksections::skus(*product))
            wideLayout_->addWidget(skus);
        if (auto* tags = stocksections::chips(QStringLiteral("Tags"), stockproduct::tagChips(*product), QStringLiteral("stockTags")))
            wideLayout_->addWidget(tags);
        if (auto* lines = stocksections::chips(QStringLiteral("Vendor Products"), stockproduct::vendorProductChips(*product),
                                               QStringLiteral("stockVendorProducts")))
            wideLayout_->addWidget(lines);
    }
    if (!stock_->warehouseStockItems.empty()) {
        const auto rows = stockproduct::activities(product, entry);
        if (!rows.empty()) {
            QPointer<StockProductDetailPage> self(this);
            // Queued for the same reason as the switcher: chooseActivity replaces this section
            // while its click is still being handled.
            activity_ = new StockActivitySection(rows, activityRepresentation_, [self](int representation) {
                if (self)
                    QMetaObject::invokeMethod(self, [self, representation]() {
                        if (self)
                            self->chooseActivity(representation);
                    }, Qt::QueuedConnection);
            });
            wideLayout_->addWidget(activity_);
        }
    }
    wideLayout_->addStretch(1);
    // Comes last, so the waiting or failed page gives way to a body that is already filled.
    stack_->setCurrentIndex(1);
}

// Has text only when the drawn stock has exactly one warehouse; with several, the switcher takes
// the label's place.
QString StockProductDetailPage::warehouseCodeText() const
{
    return warehouseCode_ ? warehouseCode_->text() : QString();
}

// The index counts in the order of the warehouse codes the switcher was built from. Before the
// first stock it has no lasting effect, since takeStock then sets the starting index.
void StockProductDetailPage::chooseWarehouse(int index)
{
    selectedWarehouseIndex_ = index;
    showStock();
}

void StockProductDetailPage::chooseActivity(int representation)
{
    activityRepresentation_ = representation;
    showStock();
}

// Finds the value through the figureLabel property on the value's own label, not through the
// caption beside it. The result is empty before a stock is drawn and for an unknown caption.
QString StockProductDetailPage::figure(const QString& label) const
{
    auto* figures = section(QStringLiteral("stockFigures"));
    if (!figures)
        return {};
    for (auto* l : figures->findChildren<QLabel*>(QStringLiteral("figureValue")))
        if (l->property("figureLabel").toString() == label)
            return l->text();
    return {};
}

// Walks the layout and not the child widgets: sections replaced by showStock are out of the layout
// at once but remain children until deleteLater takes effect, and must not be found here.
QWidget* StockProductDetailPage::section(const QString& name) const
{
    for (int i = 0; i < wideLayout_->count(); ++i)
        if (auto* w = wideLayout_->itemAt(i)->widget(); w && w->objectName() == name)
            return w;
    return nullptr;
}

void StockProductDetailPage::resizeEvent(QResizeEvent* event)
{
    // The width decides on each resize: 719 stacks the columns, 720 sets them side by side.
    QWidget::resizeEvent(event);
    // A phone stacks the picture over the figures.
    contentRow_->setDirection(event->size().width() < 720 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void StockProductDetailPage::changeImage()
{
    if (!product_)
        return;
    // The picker's callback needs the handle before the dialog exists. Both share this object,
    // which is empty when captured and filled when showEditDialog returns, so the callback can
    // close the dialog later.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 500;
    // The callback captures the bloc and the id by value, so it does not reach into the page.
    auto bloc = bloc_;
    const int productId = product_->id;
    // The image goes to this page's product, whatever the bloc selected since.
    auto* picker = new ChangeProductImagePage(bloc_, product_, [bloc, productId, handle](const products::ProductImage& image) {
        (void)bloc->productEditing().setImageForProduct(productId, image);
        // Closes once the save has been started, without waiting for its result.
        handle->close();
    });
    *handle = showEditDialog(picker, this, options);
}

} // namespace olp
