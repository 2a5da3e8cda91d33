#pragma once

// CustomerLocationsPicker: several customer locations out of every customer's; the list
// callback runs on every tap. CustomerLocationPicker (its own file): one location of one
// customer, from a list the caller gives.

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "customers.pb.h"
#include "models/UICustomer.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"
#include "ui/pickers/PickerSelection.h"

class QLabel;

namespace olp {

class PickerItemsView;
template <class T>
class CategorySearchBuilder;

using CustomerLocationsSelection = TitleSortedSelection<UILocation>;

// The line under a location's title: address, city, state and zip joined by single
// blanks, blanks at both ends trimmed.
QString customerLocationLine(const UILocation& location);

// The locations whose title contains the term, letter case counting (all for an empty
// term), in the given order.
std::vector<customers::Location> customerLocationsMatching(const std::vector<customers::Location>& locations,
                                                           const QString& searchTerm);

// A customer location: the title, the address line and the mark.
class CustomerLocationsPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit CustomerLocationsPickerCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UILocation>& location, bool picked);
    const std::shared_ptr<UILocation>& location() const { return location_; }
    bool isPicked() const { return picked_; }

private:
    std::shared_ptr<UILocation> location_;
    bool picked_ = false;
    QLabel* title_ = nullptr;
    QLabel* line_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

class CustomerLocationsPicker : public QWidget {
    Q_OBJECT
public:
    using OnPickedList = std::function<void(const UILocationList&)>;
    CustomerLocationsPicker(UILocationList preselected, OnPickedList onPickedList, std::optional<CustomersPickerFeed> feed = std::nullopt,
                            QWidget* parent = nullptr);

    const UILocationList& selected() const { return selection_.selected(); }
    const UILocationList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    PickerCheckRow* onlySelectedRow() const { return onlySelected_; }

private:
    void redraw();

    OnPickedList onPickedList_;
    CustomerLocationsSelection selection_;
    UILocationList offered_;
    UILocationList shown_;
    bool showOnlySelected_ = false;
    PickerCheckRow* onlySelected_ = nullptr;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UILocation>* search_ = nullptr;
};

} // namespace olp
