/*
 * Lets the user pick a product family or a product from two segments that share one search field.
 * Lists from the feed are filtered by the skip ids, given an "All" entry with id -1, and stored in
 * families_ and products_, which the two item views read by index. Typing sends the term to the
 * feed for the segment on show, and the filtered results return through the listeners. Switching
 * segments clears both terms. A tap hands the caller the entry's toGrpc() value, or no value for
 * the "All" product.
 */
#include "ui/pickers/SubsidyItemPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

bool subsidySkipped(const std::vector<int>& skipIds, int id)
{
    // The id -1 is looked up like any other, so a caller can leave out the "All" entry by listing
    // it.
    return std::find(skipIds.begin(), skipIds.end(), id) != skipIds.end();
}

} // namespace

UIProductFamilyList subsidyFamiliesOffered(const UIProductFamilyList& families, const std::vector<int>& skipIds)
{
    UIProductFamilyList active;
    for (const auto& f : families)
        if (f && f->active)
            active.push_back(f);
    // Sorting comes before "All" is inserted, so that entry stays first whatever the other names
    // are.
    sortByLowerText(active, [](const auto& f) { return f->name; });
    auto all = std::make_shared<UIProductFamily>();
    // The id -1 is what marks this entry; the card's colour depends on it.
    all->id = -1;
    all->name = QStringLiteral("All");
    all->code = QStringLiteral("All");
    all->active = true;
    active.insert(active.begin(), all);
    UIProductFamilyList out;
    // Skipping runs last, so it applies to "All" too. Active families 3 and 7 with skip ids 3 give
    // "All" and 7; with skip ids -1 they give 3 and 7.
    for (const auto& f : active)
        if (!subsidySkipped(skipIds, f->id))
            out.push_back(f);
    return out;
}

UIProductList subsidyProductsOffered(const UIProductList& products, const std::vector<int>& skipIds)
{
    auto all = std::make_shared<UIProduct>();
    all->id = -1;
    all->title = QStringLiteral("All");
    all->code = QStringLiteral("All");
    all->active = true;
    UIProductList out;
    // "All" is added even when there are no products, so the result is empty only if -1 is skipped
    // and nothing else qualifies.
    if (!subsidySkipped(skipIds, -1))
        out.push_back(all);
    // Unlike the families, products keep the order of the feed. Null and inactive entries are
    // dropped.
    for (const auto& p : products)
        if (p && p->active && !subsidySkipped(skipIds, p->id))
            out.push_back(p);
    return out;
}

QStringList subsidySkuChips(const UIProduct& product)
{
    QStringList out;
    for (const auto& s : product.skus)
        out << productsPickerSkuLabel(*s);
    // Five labels are kept as they are, while six or more are cut to the first four.
    if (out.size() > 5)
        out = out.mid(0, 4);
    return out;
}

// ---- the picker ------------------------------------------------------------------------


SubsidyProductFamilyCard::SubsidyProductFamilyCard(QWidget* parent) : PickerCard(parent)
{
    name_ = new QLabel(this);
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    setChild(name_);
}

void SubsidyProductFamilyCard::bind(const std::shared_ptr<UIProductFamily>& family)
{
    family_ = family;
    name_->setText(family->name);
    // The style is applied on every bind because the colour depends on the family, and a card may
    // have shown another one before.
    ZizidTheme::appText(16, family->id == -1 ? QColor(pickerColors::kAccent) : QColor(Qt::black), 600).applyTo(name_);
}

SubsidyProductCard::SubsidyProductCard(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(10);
    image_ = new QLabel(this);
    image_->setFixedSize(60, 60);
    image_->setScaledContents(true);
    row->addWidget(image_);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // Two labels stand in for one title in two colours; bind shows exactly one of them.
    title_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, Qt::black, 600), 2, this);
    allTitle_ = new ShrinkToFitLabel(QString(), ZizidTheme::appText(16, QColor(pickerColors::kAccent), 600), 2, this);
    allTitle_->setObjectName(QStringLiteral("subsidyAllTitle"));
    code_ = new QLabel(this);
    ZizidTheme::appText(13, QColor(pickerColors::kSecondary), 500).applyTo(code_);
    skus_ = new QLabel(this);
    skus_->setWordWrap(true);
    ZizidTheme::appText(12, Qt::black, 500).applyTo(skus_);
    column->addWidget(title_);
    column->addWidget(allTitle_);
    column->addWidget(code_);
    column->addWidget(skus_);
    row->addLayout(column, 1);
}

void SubsidyProductCard::bind(const UIProductPtr& product)
{
    product_ = product;
    const bool all = product->id == -1;
    // Visibility is set in both directions on each bind, so a row can change between "All" and a
    // product.
    image_->setVisible(!all);
    code_->setVisible(!all);
    skus_->setVisible(!all);
    title_->setVisible(!all);
    allTitle_->setVisible(all);
    title_->setText(product->title);
    allTitle_->setText(product->title);
    // The remaining widgets are hidden for "All", so whatever they held before can stay.
    if (all)
        return;
    code_->setText(product->code);
    skus_->setText(subsidySkuChips(*product).join(QStringLiteral("   ")));
    networkimage::showOn(image_, product->image ? productSmallImageUrl(*product->image) : QString());
}

void SubsidyProductCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the row, after the pointer was dragged off it, is not a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

void SubsidyProductCard::paintEvent(QPaintEvent*)
{
    // The divider under every row.
    QPainter painter(this);
    painter.setPen(QColor(0xFFE0E0E0));
    // The last pixel row inside the widget is height() - 1; a line at height() would be clipped
    // away.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

SubsidyItemPicker::SubsidyItemPicker(OnFamilyPicked onProductFamilyPicked, OnProductPicked onProductPicked,
                                     std::vector<int> skipProductFamilyIds, std::vector<int> skipProductIds,
                                     std::optional<ProductsPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onFamilyPicked_(std::move(onProductFamilyPicked)), onProductPicked_(std::move(onProductPicked)),
      skipFamilyIds_(std::move(skipProductFamilyIds)), skipProductIds_(std::move(skipProductIds)),
      feed_(feed ? *feed : pickerFeeds().products)
{
    setObjectName(QStringLiteral("subsidyItemPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerHeaderRow(QStringLiteral("Pick Item"), true, nullptr, panel));

    auto* segments = new QWidget(panel);
    auto* segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    segmentRow->addStretch(1);
    const QString names[] = {QStringLiteral("Product Families"), QStringLiteral("Products")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(names[i], segments);
        // The buttons are not in an exclusive group, so a click on the checked one unchecks it.
        // setSegment sets both states again after every click.
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #DB2800; padding: 6px 16px; background: white; color: #DB2800; }"
                                             "QPushButton:checked { background: #DB2800; color: white; }"));
        connect(button, &QPushButton::clicked, this, [this, i]() { setSegment(i); });
        segmentButtons_[i] = button;
        segmentRow->addWidget(button);
    }
    segmentRow->addStretch(1);
    segmentButtons_[0]->setChecked(true);
    panel->body()->addWidget(segments);

    search_ = new PickerSearchField(panel);
    panel->body()->addWidget(search_);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the list on show is searched; the other keeps the empty term it got from
        // resetSearch.
        if (segment_ == 1)
            feed_.changeProductsSearchTerm(text);
        else
            feed_.changeProductFamiliesSearchTerm(text);
    });

    auto* bodies = new QWidget(panel);
    stack_ = new QStackedLayout(bodies);
    familyItems_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0), bodies);
    familyItems_->setFactory([this](QWidget* parent) {
        auto* card = new SubsidyProductFamilyCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // The family is read from the card at tap time. The "All" family goes out as a normal
            // value with toGrpc(), unlike the "All" product below.
            if (onFamilyPicked_ && card->family())
                onFamilyPicked_(card->family()->toGrpc());
        });
        return card;
    });
    familyItems_->setBinder([this](QWidget* w, int i) { static_cast<SubsidyProductFamilyCard*>(w)->bind(families_[static_cast<std::size_t>(i)]); });
    familyItems_->showLoading();
    // The order of insertion matters: families are page 0 and products page 1, the same numbers
    // that segment_ uses for setCurrentIndex.
    stack_->addWidget(familyItems_);

    auto layout = PickerItemsView::Layout::list(80);
    // The "All" row shows just its title and gets half the height. This reads products_ by index,
    // so the list must be stored before the item count is set.
    layout.listRowHeights = [this](int index, int) { return products_[static_cast<std::size_t>(index)]->id == -1 ? 40 : 80; };
    productItems_ = new PickerItemsView(layout);
    productItems_->setFactory([this](QWidget* parent) {
        auto* row = new SubsidyProductCard(parent);
        connect(row, &SubsidyProductCard::tapped, this, [this, row]() {
            if (!onProductPicked_ || !row->product())
                return;
            // No value tells the caller that all products were meant, so the marker id -1 is not
            // passed on.
            if (row->product()->id == -1)
                onProductPicked_(std::nullopt);
            else
                onProductPicked_(row->product()->toGrpc());
        });
        return row;
    });
    productItems_->setBinder([this](QWidget* w, int i) { static_cast<SubsidyProductCard*>(w)->bind(products_[static_cast<std::size_t>(i)]); });
    productItems_->showLoading();
    ZizidCardStyle frame;
    frame.shadow = true;
    frame.padding = QMargins(0, 0, 0, 0);
    stack_->addWidget(new ZizidCard(productItems_, frame, bodies));
    panel->body()->addWidget(bodies, 1);

    subscriptions_ += feed_.pickerProductFamilies.listen([this](const UIProductFamilyList& families) {
        // The list is replaced before the count, because the binder looks up families_ by position
        // as cards are filled.
        families_ = subsidyFamiliesOffered(families, skipFamilyIds_);
        familyItems_->setItemCount(static_cast<int>(families_.size()));
    });
    subscriptions_ += feed_.pickerUiProducts.listen([this](const UIProductList& products) {
        products_ = subsidyProductsOffered(products, skipProductIds_);
        productItems_->setItemCount(static_cast<int>(products_.size()));
    });
    // Comes last, since it needs the search field to exist and the feed calls may lead to new
    // lists for the listeners above.
    resetSearch();
}

void SubsidyItemPicker::setSegment(int segment)
{
    // Any value other than 1 becomes 0, which keeps the index valid for the two buttons and the
    // two pages.
    segment_ = segment == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        segmentButtons_[i]->setChecked(i == segment_);
    stack_->setCurrentIndex(segment_);
    search_->clearFocus();
    // The new segment starts unfiltered, because a term typed for one list is not carried over to
    // the other.
    resetSearch();
}

void SubsidyItemPicker::resetSearch()
{
    // Clearing the field would emit textChanged and send an extra term for the current segment.
    // Signals stay blocked until the end of the method, and both terms are reset directly instead.
    const QSignalBlocker quiet(search_);
    search_->clear();
    feed_.changeProductFamiliesSearchTerm(QString());
    feed_.changeProductsSearchTerm(QString());
    // Also gives the chosen vendors a value, which the product list waits for.
    feed_.changeProductVendorSelect(nullptr);
}

} // namespace olp
