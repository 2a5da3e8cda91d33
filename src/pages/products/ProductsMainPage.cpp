/*
 * Builds the catalogue page: bar actions that save, create or reprice products, above a lazily
 * filled grid of cards fed by the catalogue's product list. The constructor wires everything once;
 * later catalogue values reach the grid through the search builder and reveal the save action. The
 * card and catalogue callbacks hold a QPointer and check it, as they may run after the widget is
 * gone. Saving takes the list as it is at the click, shows a progress overlay and makes the
 * workbook on a later pass of the event loop.
 */
#include "pages/products/ProductsMainPage.h"

#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "documents/ProductsToXlsConverter.h"
#include "pages/products/ProductCard.h"
#include "pages/products/ProductOpeners.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/FileUtils.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

const char* kProductsActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"
                                   "QPushButton:disabled { color: $grey; }";

// The body with the to-top button floating at its bottom right.
class ProductsPageContent : public QWidget {
public:
    using QWidget::QWidget;
    // Null until the page sets it and null again once the button is destroyed; a resize then moves
    // nothing.
    QPointer<QWidget> floating;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The button is in no layout, so each resize has to put it back 16 pixels from the right
        // and bottom edges.
        if (floating)
            floating->move(width() - floating->width() - 16, height() - floating->height() - 16);
    }
};

// Cards at most 300 wide, 0.6 as wide as tall, 4 apart, inside 8; one per row on phones.
LazyGridLayout productsGridLayout(const QWidget* view, int width)
{
    LazyGridLayout l;
    l.padding = QMargins(8, 8, 8, 8);
    l.horizontalSpacing = 4;
    l.verticalSpacing = 4;
    // The width left between the two paddings, kept at 1 or more so that a view not yet laid out
    // still gives a positive item width.
    const int inner = std::max(1, width - 16);
    if (isMobile(view)) {
        l.columns = 1;
        l.itemWidth = inner;
        l.itemHeight = 420;
        l.verticalSpacing = 16;
        return l;
    }
    // Rounds up to the fewest columns that keep a card within 300. A view 1016 wide has 1000
    // inside: (1000 + 303) / 304 gives 4 columns, each (1000 - 12) / 4 = 247 wide and 411 tall.
    l.columns = std::max(1, (inner + 4 + 299) / (300 + 4));
    l.itemWidth = (inner - (l.columns - 1) * 4) / l.columns;
    l.itemHeight = static_cast<int>(l.itemWidth / 0.6);
    return l;
}

} // namespace

// bloc_ is read from blocs_ and not from the parameter, which is already moved from, so blocs_ has
// to stay declared before bloc_.
ProductsMainPage::ProductsMainPage(ProductPageBlocs blocs, QWidget* parent)
    : ShellPage(parent), blocs_(std::move(blocs)), bloc_(blocs_.products)
{
    setObjectName(QStringLiteral("productsMainPage"));
    // The pickers' product search starts empty.
    bloc_->pickers().changeProductsSearchTerm(QString());

    auto* title = new QLabel(QStringLiteral("Products"));
    title->setObjectName(QStringLiteral("productsTitle"));
    auto makeAction = [this](const QString& text, bool enabled) {
        auto* b = new QPushButton(text);
        b->setStyleSheet(ZizidTheme::themed(QLatin1String(kProductsActionStyle)));
        b->setEnabled(enabled);
        // Kept for action(), which finds a button by its text, and for the bar below.
        actions_ << b;
        return b;
    };
    auto* save = makeAction(QStringLiteral("Save to XLS"), true);
    // Shown once the catalogue has arrived.
    save->setVisible(bloc_->catalogue().uiProducts().hasValue());
    connect(save, &QPushButton::clicked, this, [this]() {
        if (bar())
            bar()->closeMenu();
        saveToXls();
    });
    auto* add = makeAction(QStringLiteral("Add Product"), true);
    connect(add, &QPushButton::clicked, this, [this]() {
        if (bar())
            bar()->closeMenu();
        openCreateProduct(this, bloc_);
    });
    auto* priceChange = makeAction(QStringLiteral("Make Price Change"), true);
    connect(priceChange, &QPushButton::clicked, this, [this]() {
        if (bar())
            bar()->closeMenu();
        openPriceAdjustment(this, blocs_.priceAdjustment);
    });
    // Has to follow the makeAction calls, since the bar is given the list as it is at this point.
    setBar(title, QList<QWidget*>(actions_.begin(), actions_.end()));

    auto* content = new ProductsPageContent();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    auto* grid = new LazyGridView();
    grid->setObjectName(QStringLiteral("productsGrid"));
    grid->setLayoutFunction([grid](int width) { return productsGridLayout(grid, width); });
    grid_ = grid;
    QPointer<ProductsMainPage> self(this);
    // Making a card and filling it are separate callbacks: the first builds a card with no
    // product, the second gives it one.
    auto body = CategorySearchBody<UIProduct>::lazy<ProductCard>(
        grid,
        [self](QWidget* parent) {
            return new ProductCard(
                [self](const std::shared_ptr<UIProduct>& product) {
                    if (self)
                        openProductHub(self, self->blocs_, product);
                },
                parent);
        },
        [](ProductCard* card, const std::shared_ptr<UIProduct>& product) { card->setProduct(product); });
    auto* search = new CategorySearchBuilder<UIProduct>(body, bloc_->catalogue().uiProducts(), {}, content);
    search->setObjectName(QStringLiteral("productsSearch"));
    col->addWidget(search);
    // A child of the content but not of its column, so the button can be raised over the grid
    // without taking space from it.
    auto* toTop = new ToTopButton([grid]() { grid->scrollToTop(); }, content);
    toTop->setObjectName(QStringLiteral("productsToTop"));
    toTop->resize(toTop->sizeHint());
    toTop->raise();
    content->floating = toTop;
    setBody(content);

    QPointer<QPushButton> saveButton = save;
    // A catalogue that was there before the page is covered by the setVisible call above; this
    // covers one that arrives later.
    bloc_->catalogue().uiProducts().listen(this, [saveButton](const UIProductList&) {
        if (saveButton)
            saveButton->setVisible(true);
    });
}

// Compares the whole text and returns null when no action carries it.
QPushButton* ProductsMainPage::action(const QString& text) const
{
    for (auto* b : actions_)
        if (b->text() == text)
            return b;
    return nullptr;
}

void ProductsMainPage::saveToXls()
{
    const auto products = bloc_->catalogue().uiProducts().valueOr({});
    auto overlay = showOverlayProgressDialog(this);
    // The overlay shows before the workbook is made.
    QTimer::singleShot(0, this, [products, overlay]() {
        QByteArray bytes;
        QString error;
        // An exception must not escape into Qt's event loop, so its text is kept and reported
        // after the overlay has closed.
        try {
            bytes = ProductsToXlsConverter::catalogueWorkbook(products);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // Closed ahead of both outcomes, so neither the alert nor the saving of the file happens
        // under the overlay.
        overlay.close();
        if (!error.isEmpty()) {
            logger().addToLog(QStringLiteral("convertDatatableToXls ") + error);
            platform().alerts().showError(QStringLiteral("The workbook could not be made: ") + error);
            return;
        }
        FileUtils::instance().saveXls(ProductsToXlsConverter::fileName(platform().clock().now().date()), bytes);
    });
}

} // namespace olp
