#pragma once

// CustomerLocationPicker: one location of one customer, from the caller's list, searched by
// title (letter case counting). The caller closes it.

#include <functional>
#include <vector>

#include <QWidget>

#include "customers.pb.h"

namespace olp {

class PickerItemsView;

class CustomerLocationPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const customers::Location&)>;
    CustomerLocationPicker(std::vector<customers::Location> locations, OnPicked onPicked, QWidget* parent = nullptr);

    void changeSearchTerm(const QString& text);
    const std::vector<customers::Location>& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    void redraw();

    std::vector<customers::Location> locations_;
    OnPicked onPicked_;
    QString searchTerm_;
    std::vector<customers::Location> shown_;
    PickerItemsView* items_ = nullptr;
};

} // namespace olp
