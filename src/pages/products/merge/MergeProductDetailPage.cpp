/*
 * Lets the user tick duplicates of one main product and merge them. The constructor builds the
 * main product's panel once, while the duplicate cards come from the bloc's stream: each new list
 * passes through showDuplicates() to placeCards(), which rebuilds the grid. A tick goes to the
 * bloc, not to the card. The merge button leads through askToMerge(), which checks the selection
 * and asks for confirmation, to merge(), which runs the operation and leaves the page on success.
 * The optional list decides between progress and content, so a list without entries still counts
 * as loaded.
 */
#include "pages/products/merge/MergeProductDetailPage.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/ProductMergeState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/merge/MergeDuplicateCard.h"
#include "pages/products/merge/MergeProductRules.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// Keeps a 3:4 shape, so the width of 140 used below gives a height of 186. Without an image the
// address passed on is empty.
QLabel* mainProductPicture(const UIProduct& product, int width)
{
    auto* label = new QLabel();
    label->setFixedSize(width, static_cast<int>(width / 0.75));
    label->setScaledContents(true);
    networkimage::showOn(label, product.image ? productcard::thumbnailAddress(*product.image) : QString());
    return label;
}

} // namespace

// The product may be null: the bar title is then empty and the panel has no picture, facts or SKU
// table, but the duplicates are still listened for.
MergeProductDetailPage::MergeProductDetailPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), product_(std::move(product))
{
    setObjectName(QStringLiteral("mergeProductDetailPage"));
    // Without this the Window colour set in the palette just below would not be painted behind the
    // page.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(ZizidTheme::kGrey50));
    setPalette(pal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions options = AppBarOptions::oldDesign();
    auto* title = new QLabel(product_ ? product_->title : QString());
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    options.title = title;
    auto* backButton = new QPushButton(QStringLiteral("←"));
    backButton->setObjectName(QStringLiteral("mergeDetailBack"));
    backButton->setFlat(true);
    backButton->setFixedSize(40, 40);
    connect(backButton, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    options.leading = backButton;
    merge_ = new QPushButton(QStringLiteral("Merge Products"));
    merge_->setObjectName(QStringLiteral("mergeProductsAction"));
    merge_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    connect(merge_, &QPushButton::clicked, this, [this]() { askToMerge(); });
    options.combinedActions = QList<QWidget*>{merge_};
    column->addWidget(new ZizidAppBar(options));

    body_ = new QStackedLayout();
    auto* progressHolder = new QWidget();
    auto* progressLayout = new QVBoxLayout(progressHolder);
    progressLayout->addWidget(new CircularProgressIndicator(), 0, Qt::AlignCenter);
    // The progress view must be added first and the scroll area second, since isLoading() and
    // placeCards() refer to them as index 0 and index 1.
    body_->addWidget(progressHolder);
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget();
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(8, 8, 8, 8);

    panel_ = new QWidget();
    panel_->setObjectName(QStringLiteral("mergeMainPanel"));
    auto* panelColumn = new QVBoxLayout(panel_);
    panelColumn->addSpacing(8);
    if (product_) {
        auto* imageRow = new QHBoxLayout();
        imageRow->addStretch(1);
        imageRow->addWidget(mainProductPicture(*product_, 140));
        imageRow->addSpacing(25);
        imageRow->addStretch(1);
        panelColumn->addLayout(imageRow);
        panelColumn->addSpacing(8);
        const std::pair<QString, QString> facts[] = {
            {QStringLiteral("Product Code"), product_->code},
            {QStringLiteral("Product Family"), mergetexts::familyText(*product_)},
            {QStringLiteral("Default Price"), mergetexts::priceText(*product_)},
            {QStringLiteral("Prekit Zone"), mergetexts::prekitZoneText(*product_)},
        };
        for (const auto& [label, value] : facts) {
            auto* row = new QHBoxLayout();
            auto* name = ZizidTheme::label(label, ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey700)));
            name->setFixedWidth(150);
            row->addWidget(name);
            auto* valueLabel = ZizidTheme::label(value, ZizidTheme::bodyText(15, 500, Qt::black));
            // panelTexts() finds the values by this object name, so it must stay the same in both
            // places; the captions on the left do not carry it.
            valueLabel->setObjectName(QStringLiteral("mergePanelValue"));
            valueLabel->setWordWrap(true);
            row->addWidget(valueLabel, 1);
            panelColumn->addLayout(row);
        }
        panelColumn->addSpacing(8);
        auto* skus = new QGridLayout();
        const QString headers[] = {QStringLiteral("Unit of Measure"), QStringLiteral("Conversion Factor"), QStringLiteral("Barcodes")};
        for (int c = 0; c < 3; ++c) {
            auto* header = ZizidTheme::label(headers[c], ZizidTheme::bodyText(14, 600, Qt::black));
            header->setWordWrap(true);
            skus->addWidget(header, 0, c);
        }
        // Row 0 holds the headers. The row number advances only for a SKU that is present, so null
        // entries leave no gap in the table.
        int r = 1;
        for (const auto& sku : product_->skus) {
            if (!sku)
                continue;
            skus->addWidget(ZizidTheme::label(QString::fromStdString(sku->unit_of_measure()), ZizidTheme::bodyText(14)), r, 0);
            skus->addWidget(ZizidTheme::label(QString::number(sku->conversion_factor()), ZizidTheme::bodyText(14)), r, 1);
            skus->addWidget(ZizidTheme::label(mergetexts::firstBarcode(*sku), ZizidTheme::bodyText(14)), r, 2);
            ++r;
        }
        panelColumn->addLayout(skus);
        panelColumn->addSpacing(16);
    }
    // The panel is a card of its own above the grid, so rebuilding the duplicates never touches
    // it.
    contentColumn->addWidget(new ZizidCard(panel_, true), 0, Qt::AlignHCenter);
    grid_ = new QGridLayout();
    grid_->setSpacing(4);
    contentColumn->addLayout(grid_);
    // Takes up the height left over, so a short list stays at the top instead of spreading over
    // the page.
    contentColumn->addStretch(1);
    scroll->setWidget(content);
    body_->addWidget(scroll);
    column->addLayout(body_, 1);

    // Subscribed at the end, because the callback uses the grid and the stacked body, which have
    // to exist by then.
    bloc_->merge().uiSelectedMergeProducts().listen(
        this, [this](const std::optional<std::vector<std::shared_ptr<UIProduct>>>& duplicates) { showDuplicates(duplicates); });
}

bool MergeProductDetailPage::isLoading() const
{
    // Page 0 of the stack is the progress view, shown until a list arrives and again if the stream
    // delivers an absent one.
    return body_->currentIndex() == 0;
}

QStringList MergeProductDetailPage::panelTexts() const
{
    QStringList out;
    // Gives the values in the order of the facts above: code, family, price and prekit zone. The
    // list is empty when the page has no product.
    for (auto* label : panel_->findChildren<QLabel*>(QStringLiteral("mergePanelValue")))
        out << label->text();
    return out;
}

void MergeProductDetailPage::showDuplicates(const std::optional<std::vector<std::shared_ptr<UIProduct>>>& duplicates)
{
    // The list is kept, not just drawn, because resizeEvent() needs it to place the cards again
    // without a new value from the stream.
    duplicates_ = duplicates;
    placeCards();
}

// Counts only whole cards, each taking 300 and a gap of 4, within margins of 8 on both sides. A
// width of 924 gives 912 / 304 = 3 columns, while 923 gives 2. The lower bound of 1 also protects
// the division and remainder in placeCards() from a zero on a very narrow page.
int MergeProductDetailPage::columnsFor(bool phone) const
{
    return phone ? 1 : std::max(1, (width() - 16 + 4) / 304);
}

void MergeProductDetailPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The cards were placed for the width the page had then (before it was shown, the
    // default size of a lone widget).
    const bool phone = isMobile(this);
    // Rebuilds only when the layout would really differ. Going from 1000 to 1100 wide keeps 3
    // columns and the same cards, while 1300 gives 4 and places them anew. The phone flag is
    // compared as well, because it changes the pictures and the maximum width even when the column
    // count stays at 1.
    if (duplicates_ && (phone != placedOnPhone_ || columnsFor(phone) != placedColumns_))
        placeCards();
}

// Discards the current cards and builds new ones from the stored list, which is also how a changed
// tick gets its badge, since a card never updates itself.
void MergeProductDetailPage::placeCards()
{
    for (auto* card : cards_) {
        grid_->removeWidget(card);
        // Leaving the layout does not hide a widget, so without this the old card would stay
        // visible over the new ones until it is deleted. Deletion is deferred because a click on
        // that card may be what led here, with its mouse handler still running.
        card->hide();
        card->deleteLater();
    }
    cards_.clear();
    if (!duplicates_) {
        body_->setCurrentIndex(0);
        return;
    }
    const bool phone = isMobile(this);
    const int columns = columnsFor(phone);
    // Remembers what the cards were placed for, so that resizeEvent() can tell whether a new size
    // calls for another pass.
    placedOnPhone_ = phone;
    placedColumns_ = columns;
    // Counts placed cards rather than list entries, so a null product leaves no hole. With 3
    // columns, the card at 4 lands in row 1, column 1.
    int at = 0;
    for (const auto& product : *duplicates_) {
        if (!product)
            continue;
        const int id = product->id;
        auto bloc = bloc_;
        // The action holds the bloc and the product's id, not the page or the card, so it depends
        // on neither of them. Pictures are left out on a phone.
        auto* card = new MergeDuplicateCard(product, !phone, [bloc, id]() { bloc->merge().toggleDuplicateProduct(id); });
        if (!phone)
            card->setMaximumWidth(300);
        grid_->addWidget(card, at / columns, at % columns);
        cards_.push_back(card);
        ++at;
    }
    body_->setCurrentIndex(1);
}

// Checks the selection before asking, so the confirmation appears only when there is something to
// merge.
void MergeProductDetailPage::askToMerge()
{
    // Needs both a main product and at least one duplicate. Each stream may have no value yet or
    // hold an absent one, and both cases count as nothing selected.
    const bool chosen = bloc_->merge().selectedMergeProductId().valueOr(std::nullopt).has_value()
                        && !bloc_->merge().selectedDuplicateIds().valueOr(std::nullopt).value_or(std::vector<int>{}).empty();
    if (!chosen) {
        auto* alert = new CupertinoAlert(this, QStringLiteral("Warning"));
        alert->setMessage(QStringLiteral("Products for Merge Procedure are not specified"));
        alert->addAction(QStringLiteral("OK"));
        (void)alert->present();
        return;
    }
    auto* alert = new CupertinoAlert(this, QStringLiteral("Warning"));
    alert->setMessage(QStringLiteral("Merge operation cannot be canceled or reverted"));
    // Cancel has no handler, so choosing it starts no merge.
    alert->addAction(QStringLiteral("Cancel"));
    // The answer comes later, when the page may already be gone; the guarded pointer is then null
    // and Confirm does nothing.
    QPointer<MergeProductDetailPage> self(this);
    auto bloc = bloc_;
    alert->addAction(
        QStringLiteral("Confirm"),
        [self]() {
            if (self)
                self->merge();
        },
        QColor(0xFFFF3B30));
    (void)alert->present();
}

void MergeProductDetailPage::merge()
{
    // The flag stops a second confirmation from starting another merge while one is running, which
    // disabling the button alone would not do for an alert that is already open.
    if (merging_)
        return;
    // The page waits under its bar's upload indicator: a merge that succeeded brings the user back
    // on the groups, a refused one keeps the page and its ticks for another try and says why.
    merging_ = true;
    merge_->setEnabled(false);
    QPointer<MergeProductDetailPage> self(this);
    // The result is an optional error text: absent means success. The page may have been closed in
    // the meantime, so the guarded pointer is tested before any member is used.
    bloc_->merge().mergeProducts().then([self](const std::optional<QString>& error) {
        if (!self)
            return;
        // Released before the outcome is looked at, so that the button works again after a refused
        // merge.
        self->merging_ = false;
        self->merge_->setEnabled(true);
        if (error) {
            (void)showErrorDialog(*error, self);
            return;
        }
        if (auto* nav = Navigator::of(self))
            nav->removeRoute(self);
    });
}

} // namespace olp
