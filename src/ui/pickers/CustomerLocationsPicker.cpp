/*
 * Lets the user pick several locations from a searchable feed, starting with those the caller
 * preselected. The search delivers lists into offered_, redraw() chooses between these and the
 * selection as shown_, and the cards are bound from shown_ by index. A tap changes the selection,
 * reports the whole of it to the caller and then redraws, so the selection is the one source of
 * the marks.
 */
#include "ui/pickers/CustomerLocationsPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerSearchBody.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QString customerLocationLine(const UILocation& location)
{
    // Trimming matters when the last parts are empty: an address alone would otherwise end in
    // three blanks.
    return (location.address + QLatin1Char(' ') + location.city + QLatin1Char(' ') + location.state + QLatin1Char(' ') + location.zip)
        .trimmed();
}

std::vector<customers::Location> customerLocationsMatching(const std::vector<customers::Location>& locations,
                                                           const QString& searchTerm)
{
    std::vector<customers::Location> out;
    // Copies the matches, so the result does not depend on the input list staying alive. The term
    // "dock" finds "Loading dock" but not "Dock 4".
    for (const auto& l : locations)
        if (qs(l.title()).contains(searchTerm, Qt::CaseSensitive))
            out.push_back(l);
    return out;
}

// ---- the picker ------------------------------------------------------------------------

CustomerLocationsPickerCard::CustomerLocationsPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("locationTitle"));
    title_->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 500).applyTo(title_);
    line_ = new QLabel(content);
    line_->setWordWrap(true);
    ZizidTheme::appText(14, QColor(pickerColors::kSecondary), 400).applyTo(line_);
    column->addWidget(title_);
    column->addWidget(line_);
    column->addStretch(1);
    row->addLayout(column, 1);
    mark_ = new PickerCheckMark(PickerCheckMark::ListCircle, content);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    setChild(content);
}

// The location must not be null, as it is read at once. It is kept together with the mark because
// the tap handler asks the card for both.
void CustomerLocationsPickerCard::bind(const std::shared_ptr<UILocation>& location, bool picked)
{
    location_ = location;
    picked_ = picked;
    title_->setText(location->title);
    line_->setText(customerLocationLine(*location));
    mark_->setChecked(picked);
}

CustomerLocationsPicker::CustomerLocationsPicker(UILocationList preselected, OnPickedList onPickedList,
                                                 std::optional<CustomersPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPickedList_(std::move(onPickedList)), selection_(std::move(preselected))
{
    setObjectName(QStringLiteral("customerLocationsPicker"));
    // A feed given by the caller takes precedence over the shared one.
    const CustomersPickerFeed source = feed ? *feed : pickerFeeds().customers;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    column->addWidget(panel);

    items_ = new PickerItemsView(PickerItemsView::Layout::fixedGrid({450, 4, 4, 100}, false, 0), this);
    items_->setBoxFromWindowHeight(true);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new CustomerLocationsPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // Read at the time of the tap, not when the card is made: the binder can give the same
            // card another location later. A card not yet bound has none, and its tap is ignored.
            if (!card->location())
                return;
            // Flips the mark the card was last bound with. The caller hears of the new selection
            // before the grid is redrawn.
            selection_.setPicked(card->location(), !card->isPicked());
            if (onPickedList_)
                onPickedList_(selection_.selected());
            redraw();
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int i) {
        const auto& location = shown_[static_cast<std::size_t>(i)];
        static_cast<CustomerLocationsPickerCard*>(w)->bind(location, selection_.isPicked(*location));
    });
    items_->hide();
    onlySelected_ = new PickerCheckRow(QStringLiteral("Only selected"), [this](bool checked) {
        showOnlySelected_ = checked;
        redraw();
    });
    CategorySearchBuilder<UILocation>::Options options;
    options.isFullWidth = true;
    options.gridHeader = onlySelected_;
    search_ = makePickerSearch<UILocation>(
        items_, source.customerLocations,
        [this](const UILocationList& list) {
            // Copied because the sort reorders it. Sorting by the lower-case title puts "annex"
            // before "Barn", which plain code order would not.
            offered_ = list;
            sortByLowerText(offered_, [](const auto& l) { return l->title; });
            redraw();
        },
        options, panel);
    panel->body()->addWidget(search_, 1);
}

void CustomerLocationsPicker::redraw()
{
    // With "Only selected" on, the list comes from the selection itself, so picked locations
    // absent from the current offer still appear, and one that is unpicked drops out at the next
    // redraw. Must be set before the count, as the binder reads it.
    shown_ = showOnlySelected_ ? selection_.selected() : offered_;
    items_->setItemCount(static_cast<int>(shown_.size()));
}

} // namespace olp
