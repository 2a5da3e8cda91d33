#pragma once

// The scaffold of a searchable list: one scrolling view of the search field with its
// chips and suggestions, the page's own chip controls, optional headers, an optional
// pinned header and the page's body, which shows the filtered list. The scaffold owns its
// CategorySearchBloc, feeds it the page's stream and hands the body every new list; the
// page builds its body once.
//
//     auto* grid = new LazyGridView();
//     grid->setLayoutFunction(productGridLayout);
//     auto body = CategorySearchBody<UIProduct>::lazy<ProductCard>(
//         grid, [](QWidget* parent) { return new ProductCard(parent); },
//         [](ProductCard* card, const std::shared_ptr<UIProduct>& product) { card->setProduct(product); });
//     CategorySearchBuilder<UIProduct>::Options options;
//     options.chips = {archivedToggle};
//     options.isLoading = bloc.isLoading();
//     auto* scaffold = new CategorySearchBuilder<UIProduct>(body, bloc.uiProducts(), options, this);
//
// The stream is subscribed once, at construction: its first list initialises the search,
// later ones reload it (the text and chips stay).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QWidget>

#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "ui/LazyScrollView.h"
#include "ui/search/CategorySearchBloc.h"
#include "ui/search/CategorySearchEngine.h"

class QLabel;

namespace olp {

class CategorySearchTextField;

// What the scaffold shows the list in: a lazy view and the function that gives it a list.
template <class T>
struct CategorySearchBody {
    using List = std::vector<std::shared_ptr<T>>;

    LazyScrollView* view = nullptr;
    // Given every new list.
    std::function<void(const List&)> setItems;
    // Instead of setItems: told of every new list without a copy of it (the search's
    // shownCount() and shownAt() read it until the next call). Such a body shows what it
    // is given as it is, so the search may hand it a list that is still growing: the
    // first screenful at once, the rest in later turns of the event loop.
    std::function<void(const CategorySearch<T>& search)> setShown;

    // The usual body: one widget of type W per item in view, made by `make` and filled by
    // `bind` (a reused widget is filled again). Only the items in view are looked at.
    template <class W>
    static CategorySearchBody lazy(LazyScrollView* view, std::function<W*(QWidget*)> make,
                                   std::function<void(W*, const std::shared_ptr<T>&)> bind)
    {
        auto shown = std::make_shared<const CategorySearch<T>*>(nullptr);
        view->setFactory([make](QWidget* parent) -> QWidget* { return make(parent); });
        view->setBinder([shown, bind](QWidget* widget, int index) {
            if (*shown)
                bind(static_cast<W*>(widget), (*shown)->shownAt(static_cast<std::size_t>(index)));
        });
        CategorySearchBody body;
        body.view = view;
        body.setShown = [shown, view](const CategorySearch<T>& search) {
            *shown = &search;
            // A slice of a search only adds items after those in view.
            if (search.engine().changeOnlyGrew())
                view->growItemCount(static_cast<int>(search.shownCount()));
            else
                view->setItemCount(static_cast<int>(search.shownCount()));
        };
        return body;
    }
};

struct CategorySearchScaffoldOptions {
    // The page's chip controls, in a wrapping row below the field.
    QList<QWidget*> chips;
    // Shown below the chips row.
    QWidget* gridHeader = nullptr;
    // Pinned above the body once the rows scroll under it (42 high).
    QWidget* stickyHeader = nullptr;
    // While its latest value is true the body gives way to "Loading Data...".
    std::optional<rx::Stream<bool>> isLoading;
    // Asks models with nested rows to mark the matching ones.
    bool hasSubCategoriesSearchOption = false;
    bool isFocusOnSearch = false;
    bool isFullWidth = false;
    QWidget* prefixWidget = nullptr;
    QWidget* suffixWiget = nullptr;
    QWidget* searchTextFieldPrefixWidget = nullptr;
    // Accepted from the pages that pass them; they change nothing.
    bool isSearchHide = true;
    bool isMobile = false;
};

// The part of the scaffold that does not depend on the item type.
class CategorySearchScaffold : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStickyHeaderHeight = 42;

    CategorySearchBloc* bloc() const { return bloc_; }
    CategorySearchTextField* searchField() const { return field_; }
    LazyScrollView* body() const { return body_; }
    QWidget* chipsRow() const { return chipsRow_; }
    // True while "Loading Data..." stands in for the body.
    bool isLoadingShown() const { return loading_; }
    // True once the search has produced its first list.
    bool hasFilteredData() const { return hasFiltered_; }

protected:
    CategorySearchScaffold(LazyScrollView* body, const CategorySearchScaffoldOptions& options, QWidget* gridHeaderWithData,
                           QWidget* parent);
    // Hands the current list to the body (and the header that reads it).
    virtual void deliverList() = 0;

    rx::SubscriptionBag subscriptions_;

private:
    void updatePlaceholder();

    CategorySearchBloc* bloc_ = nullptr;
    CategorySearchTextField* field_ = nullptr;
    LazyScrollView* body_ = nullptr;
    QWidget* chipsRow_ = nullptr;
    bool loading_ = false;
    bool hasFiltered_ = false;
};

template <class T>
class CategorySearchBuilder : public CategorySearchScaffold {
public:
    using List = std::vector<std::shared_ptr<T>>;

    struct Options : CategorySearchScaffoldOptions {
        // Every chip that arrives is chosen as if the user had picked it (listened to
        // from the first list on).
        std::optional<rx::Stream<SearchCategoryPtr>> preselectCategory;
        // A header below gridHeader that is told every new list (null before the first).
        QWidget* gridHeaderWithData = nullptr;
        std::function<void(const List*)> updateGridHeaderWithData;
        // A text search over a long list runs in slices from the event loop, so that a
        // keystroke is drawn at once; setItems is given the list only once it is complete.
        bool searchInSlices = false;
    };

    CategorySearchBuilder(CategorySearchBody<T> body, rx::Stream<List> dataStream, Options options = {}, QWidget* parent = nullptr)
        : CategorySearchScaffold(body.view, options, options.gridHeaderWithData, parent),
          search_(bloc()->engine()),
          setItems_(std::move(body.setItems)),
          setShown_(std::move(body.setShown)),
          options_(std::move(options))
    {
        // A body that takes growing lists, with no header that reads them, gets the first
        // screenful of a text search at once.
        bloc()->setSlicing((setShown_ && !setItems_ && !options_.updateGridHeaderWithData) || options_.searchInSlices);
        if (options_.updateGridHeaderWithData)
            options_.updateGridHeaderWithData(nullptr);
        subscriptions_ += dataStream.listen([this](const List& list) { onData(list); });
    }

    // The list shown now.
    List filteredData() const { return search_.filteredData(); }
    const CategorySearch<T>& search() const { return search_; }

protected:
    void deliverList() override
    {
        // A body that takes whole lists waits for the end of a search in slices.
        if (options_.searchInSlices && bloc()->isSearching())
            return;
        if (setShown_)
            setShown_(search_);
        if (!setItems_ && !options_.updateGridHeaderWithData)
            return;
        const List list = search_.filteredData();
        if (setItems_)
            setItems_(list);
        if (options_.updateGridHeaderWithData)
            options_.updateGridHeaderWithData(&list);
    }

private:
    void onData(const List& list)
    {
        if (!initialised_) {
            initialised_ = true;
            search_.init(list);
        } else {
            search_.reload(list);
        }
        if (options_.preselectCategory && !preselecting_) {
            preselecting_ = true;
            subscriptions_ += options_.preselectCategory->listen([this](const SearchCategoryPtr& chip) {
                if (chip)
                    bloc()->selectCategory(chip);
            });
        }
    }

    CategorySearch<T> search_;
    std::function<void(const List&)> setItems_;
    std::function<void(const CategorySearch<T>&)> setShown_;
    Options options_;
    bool initialised_ = false;
    bool preselecting_ = false;
};

} // namespace olp
