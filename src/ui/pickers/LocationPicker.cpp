/*
 * Lists the locations of a feed, narrowed by a search term, and hands over the tapped one. Feed
 * values land in all_ and typed text in searchTerm_; both then go through redraw, which rebuilds
 * shown_ and gives the grid its new count. The binder reads shown_ by index, so the list has to be
 * in place before the count. The filter, grouping and text functions keep no state and work on the
 * messages alone.
 */
#include "ui/pickers/LocationPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The term must already be in lower case, as only the location's texts are lowered here;
// filteredLocations does that once for the whole list.
bool locationPickerMatches(const locations::Location& l, const QString& term)
{
    if (term.isEmpty())
        return true;
    // Protobuf returns a default message for a part that is not set, so its texts are empty and
    // match no term, without a presence test.
    const auto& pos = l.point_of_sale();
    for (const std::string* text : {&pos.title(), &pos.code(), &pos.serial_number(), &pos.telemeter_identifier(), &l.truck().name(),
                                    &l.warehouse().code(), &l.warehouse().description()})
        if (qs(*text).toLower().contains(term))
            return true;
    return false;
}

// The first part that is set, named and active decides: point of sale, warehouse, truck, then the
// rest. A location with an inactive point of sale and an active, described warehouse gets 1.
int locationPickerGroup(const locations::Location& l)
{
    if (l.has_point_of_sale() && !l.point_of_sale().title().empty() && l.point_of_sale().active())
        return 0;
    if (l.has_warehouse() && !l.warehouse().description().empty() && l.warehouse().active())
        return 1;
    if (l.has_truck() && !l.truck().name().empty() && l.truck().active())
        return 2;
    return 3;
}

} // namespace

LocationMessageList filteredLocations(const LocationMessageList& locations, const QString& searchTerm)
{
    const QString term = searchTerm.toLower();
    // One bucket per group keeps the incoming order within it: truck A, point of sale B, warehouse
    // C and truck D, all active and named, come out as B, C, A, D.
    LocationMessageList groups[4];
    for (const auto& l : locations)
        if (l && locationPickerMatches(*l, term))
            groups[locationPickerGroup(*l)].push_back(l);
    LocationMessageList out;
    for (auto& g : groups)
        out.insert(out.end(), g.begin(), g.end());
    return out;
}

// The first part with a code gives the title, whether active or not. A point of sale with a title
// but no code is passed over, so a truck with code T1 would supply "description, T1" instead. With
// no code at all the title is empty.
QString locationTitle(const locations::Location& location)
{
    const QString separator = QStringLiteral(", ");
    if (!location.point_of_sale().code().empty())
        return qs(location.point_of_sale().title()) + separator + qs(location.point_of_sale().code());
    if (!location.truck().code().empty())
        return qs(location.truck().description()) + separator + qs(location.truck().code());
    if (!location.warehouse().code().empty())
        return qs(location.warehouse().description()) + separator + qs(location.warehouse().code());
    return QString();
}

// Empty fields take no place in the list: with only city and zip it has two entries, and the city
// is at index 0.
QStringList locationPositionLines(const locations::Location& location)
{
    QStringList out;
    const auto& p = location.position();
    if (!p.address().empty())
        out << qs(p.address()) + QStringLiteral(", ");
    if (!p.city().empty())
        out << qs(p.city()) + QStringLiteral(", ");
    if (!p.zip().empty())
        out << qs(p.zip());
    return out;
}

// ---- the picker ------------------------------------------------------------------------

LocationPickerCard::LocationPickerCard(QWidget* parent) : PickerCard(parent)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // This stretch and the one at the end share the spare height, which centres the texts
    // vertically.
    column->addStretch(1);
    title_ = new QLabel(content);
    title_->setObjectName(QStringLiteral("locationTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    ZizidTheme::appText(16, Qt::black, 500).applyTo(title_);
    column->addWidget(title_);
    // The reference to the pointer makes the assignment reach lines_ itself and not a loop copy.
    for (auto*& line : lines_) {
        line = new QLabel(content);
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        ZizidTheme::appText(12, QColor(0xFF757575), 400).applyTo(line);
        column->addWidget(line);
    }
    column->addStretch(1);
    setChild(content);
}

// The location must not be null. shown_ meets this, because filteredLocations skips null entries.
void LocationPickerCard::bind(const Shared<locations::Location>& location)
{
    location_ = location;
    title_->setText(locationTitle(*location));
    const QStringList lines = locationPositionLines(*location);
    // Lines without a text are hidden and emptied, and needed ones shown again, as an earlier
    // location may have used a different number.
    for (int i = 0; i < 3; ++i) {
        lines_[i]->setVisible(i < lines.size());
        lines_[i]->setText(i < lines.size() ? lines[i] : QString());
    }
}

LocationPicker::LocationPicker(OnPicked onPicked, std::optional<EquipmentPickerFeed> feed, QWidget* parent)
    : QWidget(parent), onPicked_(std::move(onPicked)), feed_(feed ? *feed : pickerFeeds().equipment)
{
    setObjectName(QStringLiteral("locationPicker"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new PickerPanel(this);
    outer->addWidget(panel);
    panel->body()->addWidget(new PickerHeaderBar(QString(), {}, true, panel));
    auto* search = new PickerSearchField(panel);
    panel->body()->addWidget(search);
    connect(search, &QLineEdit::textChanged, this, &LocationPicker::changeSearchTerm);

    items_ = new PickerItemsView(PickerItemsView::Layout::standardGrid({300, 4, 4, 1.4}, false, 0), panel);
    items_->setFactory([this](QWidget* parent) {
        auto* card = new LocationPickerCard(parent);
        connect(card, &PickerCard::tapped, this, [this, card]() {
            // The card has no location until its first bind, hence the second test.
            if (onPicked_ && card->location())
                onPicked_(*card->location());
        });
        return card;
    });
    items_->setBinder([this](QWidget* w, int index) { static_cast<LocationPickerCard*>(w)->bind(shown_[static_cast<std::size_t>(index)]); });
    items_->showMessage(QStringLiteral("No locations"));
    panel->body()->addWidget(items_, 1);
    // Subscribing comes last, so that items_ exists should the feed deliver a value at once.
    subscriptions_ += feed_.locations.listen([this](const LocationsBySkuLocationId& map) {
        LocationMessageList list;
        if (map)
            for (const auto& [id, location] : *map)
                list.push_back(location);
        // A feed value without a map still sets all_, to an empty list. redraw then sets a count
        // of 0, where an unset all_ would make it return early.
        all_ = std::move(list);
        redraw();
    });
}

void LocationPicker::changeSearchTerm(const QString& text)
{
    searchTerm_ = text;
    redraw();
}

void LocationPicker::redraw()
{
    // Before the first feed value a typed term is only stored; it takes effect when the locations
    // arrive.
    if (!all_)
        return;
    shown_ = filteredLocations(*all_, searchTerm_);
    items_->setItemCount(static_cast<int>(shown_.size()));
}

} // namespace olp
