#include "pages/products/merge/MergeProductsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "blocs/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/products/ProductCardRules.h"
#include "pages/products/merge/MergeProductDetailPage.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// Cards at most 300 wide, 0.6 as wide as tall, 4 apart, inside 8; a list on phones.
LazyGridLayout mergeGridLayout(const QWidget* view, int width)
{
    LazyGridLayout l;
    l.padding = QMargins(8, 8, 8, 8);
    l.horizontalSpacing = 4;
    l.verticalSpacing = 4;
    const int inner = std::max(1, width - 16);
    if (isMobile(view)) {
        l.columns = 1;
        l.itemWidth = inner;
        l.itemHeight = 400;
        l.verticalSpacing = 8;
        return l;
    }
    l.columns = std::max(1, (inner + 4 + 299) / (300 + 4));
    l.itemWidth = (inner - (l.columns - 1) * 4) / l.columns;
    l.itemHeight = static_cast<int>(l.itemWidth / 0.6);
    return l;
}

} // namespace

MergeProductCard::MergeProductCard(std::function<void(const std::shared_ptr<UIMergeProduct>&)> onTap, QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("mergeProductCard"));
    setCursor(Qt::PointingHandCursor);
    auto* inner = new QWidget();
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 12, 12, 12);
    auto* top = new QHBoxLayout();
    code_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, Qt::black));
    top->addWidget(code_, 1);
    dot_ = new QWidget();
    dot_->setFixedSize(15, 15);
    top->addWidget(dot_);
    column->addLayout(top);
    title_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(17, 600, Qt::black));
    title_->setWordWrap(true);
    column->addWidget(title_);
    family_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)));
    column->addWidget(family_);
    column->addSpacing(8);
    picture_ = new QLabel();
    picture_->setFixedSize(160, 213);
    picture_->setScaledContents(true);
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(ZizidTheme::label(QStringLiteral("Number of Duplicates"), ZizidTheme::bodyText(14, 500, Qt::black)), 1);
    count_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 700, Qt::white));
    count_->setObjectName(QStringLiteral("mergeDuplicateCount"));
    count_->setFixedSize(30, 30);
    count_->setAlignment(Qt::AlignCenter);
    count_->setStyleSheet(QStringLiteral("background: #DB2800; border-radius: 15px; color: white; font-weight: bold;"));
    bottom->addWidget(count_);
    column->addLayout(bottom);
    column->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ZizidCard(inner, true));
}

void MergeProductCard::setGroup(const std::shared_ptr<UIMergeProduct>& group)
{
    group_ = group;
    code_->setText(codeText());
    title_->setText(group_ && group_->product ? group_->product->title : QString());
    family_->setText(familyText());
    count_->setText(countText());
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px;").arg(dotColor().name()));
    const auto& product = group_ ? group_->product : nullptr;
    networkimage::showOn(picture_, product && product->image ? productcard::thumbnailAddress(*product->image) : QString());
}

QString MergeProductCard::codeText() const
{
    return group_ && group_->product ? group_->product->code : QString();
}

QString MergeProductCard::familyText() const
{
    const auto& product = group_ ? group_->product : nullptr;
    if (!product || !product->family)
        return QStringLiteral("Undefined family");
    return QString::fromStdString(product->family->code());
}

QString MergeProductCard::countText() const
{
    return QString::number(group_ ? group_->duplicates.size() : 0);
}

QColor MergeProductCard::dotColor() const
{
    return QColor(group_ && group_->isActive() ? ZizidTheme::kGreen : ZizidTheme::kBrand);
}

void MergeProductCard::tap()
{
    if (onTap_ && group_)
        onTap_(group_);
}

void MergeProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

MergeProductsPage::MergeProductsPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("mergeProductsPage"));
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

    subscriptions_ += bloc_->merge().uiMergeGroupedProducts().listen([this](const std::optional<UIMergeProductList>& list) {
        groups_ = list.value_or(UIMergeProductList{});
        body_->setCurrentIndex(groups_.empty() ? 1 : 0);
    });
}

MergeProductsPage::~MergeProductsPage()
{
    subscriptions_.clear();
}

bool MergeProductsPage::showsNoDuplicates() const
{
    return body_->currentIndex() == 1;
}

void MergeProductsPage::openGroup(const std::shared_ptr<UIMergeProduct>& group)
{
    if (!group || !group->product)
        return;
    bloc_->merge().selectMergeProduct(group->product->id);
    if (auto* nav = Navigator::of(this))
        nav->push(new MergeProductDetailPage(bloc_, group->product));
}

} // namespace olp
