#pragma once

// The category search of a picker: the shared search scaffold over the feed's stream,
// showing the picker's cards in its PickerItemsView, and handing the picker every filtered
// list before it is drawn (the picker filters and sorts it further there).
//
//     search_ = makePickerSearch<UIUser>(items_, feed.users, [this](const UIUserList& l) { showUsers(l); }, {}, this);

#include <functional>

#include "core/rx/Stream.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/search/CategorySearchBuilder.h"

namespace olp {

template <class T>
CategorySearchBuilder<T>* makePickerSearch(PickerItemsView* items, const rx::Stream<std::vector<std::shared_ptr<T>>>& stream,
                                           std::function<void(const std::vector<std::shared_ptr<T>>&)> onFilteredList,
                                           typename CategorySearchBuilder<T>::Options options, QWidget* parent)
{
    CategorySearchBody<T> body;
    body.view = items->view();
    body.setItems = std::move(onFilteredList);
    return new CategorySearchBuilder<T>(std::move(body), stream, std::move(options), parent);
}

} // namespace olp
