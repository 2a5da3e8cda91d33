/*
 * Offers active vendors as cards in a searchable grid, with a check mark on those whose ids the
 * options list, and filters warehouse locations with a separate function. Lists from the feed pass
 * through vendorsPickerOffered() into shown_, and the binder works out the mark while filling a
 * card. The tap is handled inside VendorCard, which holds its own callback, so a card can also be
 * built on its own.
 */
#include "ui/pickers/VendorsPicker.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "locations.pb.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

UIVendorList vendorsPickerOffered(const UIVendorList& vendors)
{
    UIVendorList out;
    for (const auto& v : vendors)
        if (v && v->active)
            out.push_back(v);
    return out;
}

LocationMessageList warehousesPickerOffered(const LocationMessageList& locations, const std::vector<int>& skipWarehouseIds)
{
    LocationMessageList out;
    for (const auto& l : locations) {
        // Protobuf returns a default instance for an unset warehouse, so the call needs no
        // presence test first.
        if (!l || !l->warehouse().active())
            continue;
        // The skip ids are matched against sku_location_id: with {7}, the location whose
        // sku_location_id is 7 is left out.
        if (std::find(skipWarehouseIds.begin(), skipWarehouseIds.end(), l->sku_location_id()) != skipWarehouseIds.end())
            continue;
        out.push_back(l);
    }
    return out;
}

// ---- the picker ------------------------------------------------------------------------


VendorCard::VendorCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    texts_ = new QWidget(content);
    auto* column = new QVBoxLayout(texts_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    title_ = new QLabel(texts_);
    title_->setObjectName(QStringLiteral("vendorTitle"));
    title_->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 700).applyTo(title_);
    code_ = new QLabel(texts_);
    code_->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 400).applyTo(code_);
    column->addWidget(title_);
    column->addWidget(code_);
    row->addWidget(texts_, 1, Qt::AlignVCenter);
    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, content);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setChild(content);
    // Connected in the constructor that the other one delegates to, so both ways of building a
    // card get exactly one connection.
    connect(this, &PickerCard::tapped, this, [this]() {
        if (!onPicked_ || !vendor_)
            return;
        onPicked_(vendor_);
        closeTopmost(this);
    });
}

VendorCard::VendorCard(std::shared_ptr<UIVendor> vendor, OnPicked onPicked, bool marked, bool compact, QWidget* parent)
    : VendorCard(parent)
{
    // Set before bind(), which reads onPicked_ to choose the cursor.
    onPicked_ = std::move(onPicked);
    bind(vendor, marked, compact);
}

void VendorCard::bind(const std::shared_ptr<UIVendor>& vendor, bool marked, bool compact)
{
    vendor_ = vendor;
    title_->setText(vendor->title.value_or(QString()));
    code_->setText(vendor->code.value_or(QString()));
    mark_->setVisible(marked);
    mark_->setChecked(marked);
    // With stretch 1 the texts take the spare width and push the mark to the far edge; compact
    // sets 0 and gives up that claim.
    static_cast<QBoxLayout*>(child()->layout())->setStretchFactor(texts_, compact ? 0 : 1);
    setCursor(onPicked_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VendorCard::isMarked() const
{
    // Reads the check state and not the visibility, which would be false while the card is not on
    // screen.
    return mark_->isChecked();
}

VendorsPicker::VendorsPicker(OnPicked onPicked, VendorsPickerOptions options, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), options_(std::move(options))
{
    setObjectName(QStringLiteral("vendorsPicker"));
    const VendorsPickerFeed feed = options_.feed ? *options_.feed : pickerFeeds().vendors;
    // Clears the feed's term before the search is built, so opening does not start from a term set
    // earlier.
    feed.changeVendorsSearchTerm(QString());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);
    panel->body()->addWidget(new PickerBackButton(panel), 0, Qt::AlignLeft);

    const double height = options_.tallTiles ? 120 : 100;
    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({400, 4, 4, height}, false, 0, QMargins(8, 8, 8, 8)), this);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new VendorCard(parent);
        card->setOnPicked(onPicked_);
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& vendor = shown_[static_cast<std::size_t>(i)];
        // A vendor without an id is never marked; the test also guards the dereference. With
        // markedVendorIds {3, 8}, id 8 is marked and id 5 is not.
        const bool marked = vendor->id && std::find(options_.markedVendorIds.begin(), options_.markedVendorIds.end(), *vendor->id) !=
                                              options_.markedVendorIds.end();
        static_cast<VendorCard*>(w)->bind(vendor, marked, false);
    });
    items_->hide();
    search_ = makePickerSearch<UIVendor>(
        items_, feed.filteredVendors,
        [this](const UIVendorList& list) {
            shown_ = vendorsPickerOffered(list);
            items_->setItemCount(static_cast<int>(shown_.size()));
        },
        {}, panel);
    panel->body()->addWidget(search_, 1);
}

} // namespace olp
