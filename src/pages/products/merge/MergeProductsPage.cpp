/*
 * Shows the proposed groups of duplicates in a searchable grid of cards, or a "No Duplicates" note
 * when there are none. The bloc's group stream is used twice: mapped to a plain list it feeds the
 * search, and a listener keeps a copy in groups_ and switches the stacked body. A tapped card goes
 * through openGroup, which tells the merge bloc the target product before it pushes the detail
 * page. Both pages share the one ProductsBloc.
 */
#include "pages/products/merge/MergeProductsPage.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/products/ProductMergeState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/products/merge/MergeProductCard.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Cards at most 300 wide, 0.6 as wide as tall, 4 apart, inside 8; a list on phones.
LazyGridLayout mergeGridLayout(const QWidget* view, int width)
{
    LazyGridLayout l;
    l.padding = QMargins(8, 8, 8, 8);
    l.horizontalSpacing = 4;
    l.verticalSpacing = 4;
    // The 16 is the left and right padding; max keeps the result above 0 for a view that has no
    // real width yet.
    const int inner = std::max(1, width - 16);
    if (isMobile(view)) {
        l.columns = 1;
        l.itemWidth = inner;
        l.itemHeight = 400;
        l.verticalSpacing = 8;
        return l;
    }
    // Adding 299 before the division favours one more, narrower column. A view 1016 wide has inner
    // 1000: 1303 / 304 gives 4 columns, each (1000 - 12) / 4 = 247 wide and 411 tall; without the
    // 299 it would be 3 columns of 330.
    l.columns = std::max(1, (inner + 4 + 299) / (300 + 4));
    l.itemWidth = (inner - (l.columns - 1) * 4) / l.columns;
    l.itemHeight = static_cast<int>(l.itemWidth / 0.6);
    return l;
}

} // namespace

MergeProductsPage::MergeProductsPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("mergeProductsPage"));
    // A plain child widget paints its palette's window colour only with this set.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(ZizidTheme::kGrey50));
    setPalette(pal);
    // No earlier product search carries over into the product pickers.
    bloc_->pickers().changeProductsSearchTerm(QString());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AppBarOptions options = AppBarOptions::oldDesign();
    auto* title = new QLabel(QStringLiteral("Products Merge Tool"));
    title->setObjectName(QStringLiteral("mergeTitle"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    options.title = title;
    auto* backButton = new QPushButton(QStringLiteral("←"));
    backButton->setObjectName(QStringLiteral("mergeBack"));
    backButton->setFlat(true);
    backButton->setFixedSize(40, 40);
    connect(backButton, &QPushButton::clicked, this, [this]() {
        if (auto* nav = Navigator::of(this))
            nav->pop();
    });
    options.leading = backButton;
    column->addWidget(new ZizidAppBar(options));

    // The order of adding matters: the search becomes index 0 and the note index 1, the numbers
    // used by the listener below and by showsNoDuplicates.
    body_ = new QStackedLayout();
    auto* grid = new LazyGridView();
    grid->setObjectName(QStringLiteral("mergeGrid"));
    grid->setLayoutFunction([grid](int width) { return mergeGridLayout(grid, width); });
    QPointer<MergeProductsPage> self(this);
    auto searchBody = CategorySearchBody<UIMergeProduct>::lazy<MergeProductCard>(
        grid,
        [self](QWidget* parent) {
            return new MergeProductCard(
                [self](const std::shared_ptr<UIMergeProduct>& group) {
                    if (self)
                        self->openGroup(group);
                },
                parent);
        },
        [](MergeProductCard* card, const std::shared_ptr<UIMergeProduct>& group) { card->setGroup(group); });
    // A stream value without a list counts as an empty one, here and in the listener, so it too
    // leads to the note.
    auto groups = bloc_->merge().uiMergeGroupedProducts().map(
        [](const std::optional<UIMergeProductList>& list) { return list.value_or(UIMergeProductList{}); });
    auto* search = new CategorySearchBuilder<UIMergeProduct>(searchBody, groups, {});
    search->setObjectName(QStringLiteral("mergeSearch"));
    body_->addWidget(search);
    auto* empty = new QWidget();
    auto* emptyColumn = new QVBoxLayout(empty);
    auto* none = ZizidTheme::label(QStringLiteral("No Duplicates"), ZizidTheme::bodyText(18, 500, QColor(ZizidTheme::kGrey700)));
    none->setObjectName(QStringLiteral("mergeNoDuplicates"));
    none->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(none, 0, Qt::AlignCenter);
    body_->addWidget(empty);
    column->addLayout(body_, 1);

    bloc_->merge().uiMergeGroupedProducts().listen(this, [this](const std::optional<UIMergeProductList>& list) {
        groups_ = list.value_or(UIMergeProductList{});
        body_->setCurrentIndex(groups_.empty() ? 1 : 0);
    });
}

bool MergeProductsPage::showsNoDuplicates() const
{
    return body_->currentIndex() == 1;
}

void MergeProductsPage::openGroup(const std::shared_ptr<UIMergeProduct>& group)
{
    // A group without its main product has no target to merge into, so the tap does nothing.
    if (!group || !group->product)
        return;
    bloc_->merge().selectMergeProduct(group->product->id);
    if (auto* nav = Navigator::of(this))
        nav->push(new MergeProductDetailPage(bloc_, group->product));
}

} // namespace olp
