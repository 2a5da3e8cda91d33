#include "ui/pickers/ProductsPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

bool productsPickerSkipped(const std::vector<int>& skip, int id)
{
    return std::find(skip.begin(), skip.end(), id) != skip.end();
}

} // namespace

bool productsPickerOffers(const UIProduct& p, const std::vector<int>& skipSkuIds, bool skipProducts, bool useMinConversionFactor)
{
    if (!p.active || p.isPart())
        return false;
    if (!skipSkuIds.empty()) {
        if (skipProducts) {
            const bool anySkipped = std::any_of(p.skus.begin(), p.skus.end(),
                                                [&](const ProductSkuPtr& s) { return productsPickerSkipped(skipSkuIds, s->id()); });
            if (anySkipped)
                return false;
        } else {
            const bool anyLeft = std::any_of(p.skus.begin(), p.skus.end(), [&](const ProductSkuPtr& s) {
                return s->active() && !productsPickerSkipped(skipSkuIds, s->id());
            });
            if (!anyLeft)
                return false;
        }
    }
    return !useMinConversionFactor || std::any_of(p.skus.begin(), p.skus.end(), [](const ProductSkuPtr& s) { return s->active(); });
}

UIProductList productsPickerOffered(const UIProductList& products, const std::vector<int>& skipSkuIds, bool skipProducts,
                                    bool useMinConversionFactor)
{
    UIProductList out;
    for (const auto& p : products)
        if (p && productsPickerOffers(*p, skipSkuIds, skipProducts, useMinConversionFactor))
            out.push_back(p);
    return out;
}

std::vector<ProductSkuPtr> productsPickerSkusToShow(const UIProduct& product, const std::vector<int>& skipSkuIds,
                                                    bool useMinConversionFactor)
{
    std::vector<ProductSkuPtr> candidates;
    if (useMinConversionFactor) {
        ProductSkuPtr lowest;
        for (const auto& s : product.skus)
            if (!lowest || s->conversion_factor() <= lowest->conversion_factor())
                lowest = s;
        if (lowest)
            candidates.push_back(lowest);
    } else {
        candidates = product.skus;
    }
    std::vector<ProductSkuPtr> out;
    for (const auto& s : candidates)
        if (s->active() && !productsPickerSkipped(skipSkuIds, s->id()))
            out.push_back(s);
    if (out.size() > 5)
        out.resize(4);
    return out;
}

QString productsPickerSkuLabel(const products::ProductSku& sku)
{
    return qs(sku.unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku.conversion_factor());
}

std::optional<QString> productsPickerLastPicked(const UIProduct& product)
{
    if (!product.lastPickedAt || product.lastPickedAt->toSecsSinceEpoch() == 0)
        return QStringLiteral("never");
    const auto days = product.lastPickedDays();
    if (days && *days < 30)
        return std::nullopt;
    return QString::number(days.value_or(0)) + QStringLiteral(" day ago");
}

QString productsPickerVendorTitles(const UIProduct& product)
{
    QStringList titles;
    for (const auto& v : product.vendors)
        titles << v.title.value_or(QString());
    return titles.join(QLatin1Char(','));
}

UIVendorList productsPickerVendorChips(UIVendorList vendors)
{
    std::stable_sort(vendors.begin(), vendors.end(),
                     [](const auto& a, const auto& b) { return a->title.value_or(QString()) < b->title.value_or(QString()); });
    return vendors;
}

QString productSmallImageUrl(const products::ProductImage& image)
{
    return qs(image.url()) + QStringLiteral("/small-") + qs(image.path());
}

// ---- the picker ------------------------------------------------------------------------

namespace {

QString productsPickerSkuHtml(const std::vector<ProductSkuPtr>& skus)
{
    QStringList parts;
    for (const auto& s : skus)
        parts << QStringLiteral("<span style=\"color:#9E9E9E\">") + qs(s->unit_of_measure()).toHtmlEscaped() +
                     QStringLiteral("</span> - <span style=\"color:black\">") + QString::number(s->conversion_factor()) +
                     QStringLiteral("</span>");
    return parts.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}

} // namespace

ProductsPickerCard::ProductsPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    image_ = new QLabel(content);
    image_->setFixedSize(60, 60);
    image_->setScaledContents(true);
    row->addWidget(image_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    title_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 700), 2, content);
    title_->setObjectName(QStringLiteral("productTitle"));
    titleRow->addWidget(title_, 1);
    vendors_ = new QLabel(content);
    vendors_->setObjectName(QStringLiteral("productVendors"));
    vendors_->setWordWrap(true);
    vendors_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    vendors_->setMaximumWidth(160);
    ZizidTheme::appText(11, QColor(pickerColors::kAccent), 500).applyTo(vendors_);
    titleRow->addWidget(vendors_);
    column->addLayout(titleRow);

    auto* codeRow = new QHBoxLayout;
    code_ = new QLabel(content);
    ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 500).applyTo(code_);
    codeRow->addWidget(code_, 1);
    lastPicked_ = new QLabel(content);
    lastPicked_->setObjectName(QStringLiteral("productLastPicked"));
    lastPicked_->setAlignment(Qt::AlignRight);
    ZizidTheme::appText(12, QColor(pickerColors::kAccent), 500).applyTo(lastPicked_);
    codeRow->addWidget(lastPicked_);
    column->addLayout(codeRow);

    skus_ = new QLabel(content);
    skus_->setObjectName(QStringLiteral("productSkus"));
    skus_->setTextFormat(Qt::RichText);
    ZizidTheme::appText(13, Qt::black, 500).applyTo(skus_);
    column->addWidget(skus_);
    row->addLayout(column, 1);

    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, content);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setChild(content);
}

void ProductsPickerCard::bind(const UIProductPtr& product, bool picked, const std::vector<int>& skipSkuIds, bool showVendor,
                              bool useMinConversionFactor)
{
    product_ = product;
    title_->setText(product->title);
    vendors_->setVisible(showVendor);
    vendors_->setText(showVendor ? productsPickerVendorTitles(*product) : QString());
    code_->setText(product->code);
    const auto lastPicked = productsPickerLastPicked(*product);
    lastPicked_->setVisible(lastPicked.has_value());
    lastPicked_->setText(lastPicked ? QStringLiteral("Last Picked:\n") + *lastPicked : QString());
    skus_->setText(productsPickerSkuHtml(productsPickerSkusToShow(*product, skipSkuIds, useMinConversionFactor)));
    mark_->setChecked(picked);

    networkimage::showOn(image_, product->image ? productSmallImageUrl(*product->image) : QString());
}

ProductsPicker* ProductsPicker::single(OnPicked onPicked, ProductsPickerOptions options, QWidget* parent)
{
    return new ProductsPicker(std::move(onPicked), {}, {}, std::move(options), parent);
}

ProductsPicker* ProductsPicker::multiple(OnPickedList onPickedList, UIProductList preselected, std::optional<ProductsPickerFeed> feed,
                                         QWidget* parent)
{
    ProductsPickerOptions options;
    options.backButton = false;
    options.feed = std::move(feed);
    return new ProductsPicker({}, std::move(onPickedList), std::move(preselected), std::move(options), parent);
}

ProductsPicker::ProductsPicker(OnPicked onPicked, OnPickedList onPickedList, UIProductList preselected, ProductsPickerOptions options,
                               QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), onPickedList_(std::move(onPickedList)), picked_(std::move(preselected)),
      options_(std::move(options))
{
    feed_ = options_.feed ? *options_.feed : pickerFeeds().products;
    vendorsFeed_ = options_.vendorsFeed ? *options_.vendorsFeed : pickerFeeds().vendors;
    build();
    // Opening starts from the whole catalogue: the term and the chosen vendors are reset.
    feed_.changeProductsSearchTerm(QString());
    feed_.changeProductVendorSelect(nullptr);
}

void ProductsPicker::build()
{
    setObjectName(QStringLiteral("productsPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    auto* body = panel->body();
    if (isMobile(this))
        body->addSpacing(20);
    if (options_.backButton)
        body->addWidget(new PickerHeaderRow(options_.title.value_or(QString()), true, nullptr, panel));
    search_ = new PickerSearchField(panel);
    body->addWidget(search_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeProductsSearchTerm(text); });

    if (options_.showVendor) {
        chipScroll_ = new QScrollArea(panel);
        chipScroll_->setObjectName(QStringLiteral("vendorChips"));
        chipScroll_->setFixedHeight(50);
        chipScroll_->setFrameShape(QFrame::NoFrame);
        chipScroll_->setWidgetResizable(true);
        chipScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        chipScroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
        chipRow_ = new QWidget;
        chipScroll_->setWidget(chipRow_);
        body->addWidget(chipScroll_);
        subscriptions_ += vendorsFeed_.filteredVendors.listen([this](const UIVendorList& vendors) {
            vendors_ = productsPickerVendorChips(vendors);
            hasVendors_ = true;
            showVendorChips();
        });
        subscriptions_ += feed_.chosenVendors.listen([this](const UIVendorList& chosen) {
            chosen_ = chosen;
            showVendorChips();
        });
    }

    items_ = new PickerItemsView(PickerItemsView::Layout::list(112, 2), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new ProductsPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            if (card->product())
                tap(card->product());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) {
        const auto& product = shown_[static_cast<std::size_t>(index)];
        const bool picked = containsPickedId(picked_, product->id, [](const auto& p) { return p->id; });
        static_cast<ProductsPickerCard*>(w)->bind(product, picked, options_.skipSkuIds, options_.showVendor,
                                                  options_.useMinConversionFactor);
    });
    items_->showLoading();
    body->addWidget(items_, 1);
    // The bloc tests each product once per catalogue when it can; otherwise every answer is
    // filtered here.
    if (feed_.offeredUiProducts) {
        offeredByFeed_ = true;
        auto offered = [skip = options_.skipSkuIds, skipProducts = options_.skipProducts,
                        useMin = options_.useMinConversionFactor](const UIProduct& p) {
            return productsPickerOffers(p, skip, skipProducts, useMin);
        };
        subscriptions_ += feed_.offeredUiProducts(offered).listen([this](const UIProductList& products) { showProducts(products); });
    } else {
        subscriptions_ += feed_.pickerUiProducts.listen([this](const UIProductList& products) { showProducts(products); });
    }
}

void ProductsPicker::showProducts(const UIProductList& products)
{
    hasProducts_ = true;
    if (offeredByFeed_)
        shown_ = products;
    else
        shown_ = productsPickerOffered(products, options_.skipSkuIds, options_.skipProducts, options_.useMinConversionFactor);
    if (!shown_.empty()) {
        items_->setItemCount(static_cast<int>(shown_.size()));
        return;
    }
    auto* empty = new QWidget;
    auto* column = new QVBoxLayout(empty);
    column->addStretch(1);
    column->addWidget(pickerMessage(QStringLiteral("List of products with selected vendor is empty"), empty));
    if (search_->text().isEmpty()) {
        auto* showAll = new PickerChip(QStringLiteral("Show All Products"), false, empty);
        showAll->setObjectName(QStringLiteral("showAllProducts"));
        connect(showAll, &QPushButton::clicked, this, [this]() {
            feed_.changeProductVendorSelect(nullptr);
            if (chipScroll_)
                chipScroll_->horizontalScrollBar()->setValue(0);
        });
        column->addWidget(showAll, 0, Qt::AlignCenter);
    }
    column->addStretch(1);
    items_->showPlaceholder(empty);
}

void ProductsPicker::showVendorChips()
{
    if (!chipRow_)
        return;
    delete chipRow_->layout();
    for (auto* child : chipRow_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->deleteLater();
    auto* row = new QHBoxLayout(chipRow_);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    if (hasVendors_) {
        auto* all = new PickerChip(QStringLiteral("All Products"), chosen_.empty(), chipRow_);
        connect(all, &QPushButton::clicked, this, [this]() { feed_.changeProductVendorSelect(nullptr); });
        row->addWidget(all);
        for (const auto& vendor : vendors_) {
            const QString title = vendor->title.value_or(QString());
            const bool chosen = std::any_of(chosen_.begin(), chosen_.end(),
                                            [&title](const auto& c) { return c->title.value_or(QString()) == title; });
            auto* chip = new PickerChip(title, chosen, chipRow_);
            connect(chip, &QPushButton::clicked, this, [this, vendor]() { feed_.changeProductVendorSelect(vendor); });
            row->addWidget(chip);
        }
    }
    row->addStretch(1);
}

void ProductsPicker::tap(const UIProductPtr& product)
{
    if (onPicked_) {
        onPicked_(product);
        return;
    }
    togglePickedById(picked_, product, [](const auto& p) { return p->id; });
    items_->rebind();
    if (onPickedList_)
        onPickedList_(picked_);
}

} // namespace olp
