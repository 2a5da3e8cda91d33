#include "ui/pickers/ProductFamiliesPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/pickers/PickerSelection.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

std::shared_ptr<UIProductFamily> allProductFamilyEntry()
{
    auto all = std::make_shared<UIProductFamily>();
    all->id = -1;
    all->name = QStringLiteral("All");
    return all;
}

UIProductFamilyList productFamilyPickerTiles(const UIProductFamilyList& families, bool showAll)
{
    UIProductFamilyList out;
    for (const auto& f : families)
        if (f && f->id != -1)
            out.push_back(f);
    sortByLowerText(out, [](const auto& f) { return f->name; });
    if (showAll)
        out.insert(out.begin(), allProductFamilyEntry());
    return out;
}

// ---- the picker ------------------------------------------------------------------------

ProductFamilyPickerCard::ProductFamilyPickerCard(QWidget* parent) : PickerCard(parent)
{
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("familyName"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    setChild(name_);
    mark_ = new PickerCheckMark(PickerCheckMark::TileCheck, this);
}

void ProductFamilyPickerCard::bind(const products::ProductFamily& family, bool picked)
{
    family_ = family;
    name_->setText(qs(family.name()));
    ZizidTheme::appText(16, family.id() == -1 ? QColor(pickerColors::kAccent) : QColor(Qt::black), 700).applyTo(name_);
    mark_->setChecked(picked);
    mark_->raise();
}

void ProductFamilyPickerCard::resizeEvent(QResizeEvent* event)
{
    PickerCard::resizeEvent(event);
    mark_->move(width() - mark_->width() - 4, 4);
}

ProductFamiliesPicker* ProductFamiliesPicker::single(OnPicked onPicked, ProductFamiliesPickerOptions options, QWidget* parent)
{
    return new ProductFamiliesPicker(std::move(onPicked), {}, {}, std::move(options), parent);
}

ProductFamiliesPicker* ProductFamiliesPicker::multiple(OnPickedList onPickedList, std::vector<products::ProductFamily> preselected,
                                                       ProductFamiliesPickerOptions options, QWidget* parent)
{
    return new ProductFamiliesPicker({}, std::move(onPickedList), std::move(preselected), std::move(options), parent);
}

ProductFamiliesPicker::ProductFamiliesPicker(OnPicked onPicked, OnPickedList onPickedList,
                                             std::vector<products::ProductFamily> preselected, ProductFamiliesPickerOptions options,
                                             QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), onPickedList_(std::move(onPickedList)), picked_(std::move(preselected)),
      options_(std::move(options))
{
    setObjectName(QStringLiteral("productFamiliesPicker"));
    feed_ = options_.feed ? *options_.feed : pickerFeeds().products;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerHeaderRow(QStringLiteral("Pick Product Family"), options_.backButton, nullptr, panel));
    panel->body()->addSpacing(16);
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) { feed_.changeProductFamiliesSearchTerm(text); });

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.6}, false, 0), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new ProductFamilyPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() { tap(card->family()); });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) {
        const auto& family = shown_[static_cast<std::size_t>(index)];
        const bool picked = std::any_of(picked_.begin(), picked_.end(), [&family](const auto& f) { return f.id() == family->id; });
        static_cast<ProductFamilyPickerCard*>(w)->bind(family->toGrpc(), picked);
    });
    items_->showLoading();
    panel->body()->addWidget(items_, 1);
    subscriptions_ += feed_.pickerProductFamilies.listen([this](const UIProductFamilyList& families) {
        shown_ = productFamilyPickerTiles(families, options_.showAll);
        items_->setItemCount(static_cast<int>(shown_.size()));
    });
    feed_.changeProductFamiliesSearchTerm(QString());
}

void ProductFamiliesPicker::tap(const products::ProductFamily& family)
{
    if (onPicked_) {
        onPicked_(family);
        return;
    }
    togglePickedById(picked_, family, [](const products::ProductFamily& f) { return f.id(); });
    items_->rebind();
    if (onPickedList_)
        onPickedList_(picked_);
}

} // namespace olp
