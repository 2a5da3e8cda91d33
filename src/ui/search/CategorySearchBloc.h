#pragma once

// The state of one category search, for the widgets of a searchable list: the search
// field calls its actions and shows its chips, the scaffold feeds it the page's data and
// shows its list. Each CategorySearchBuilder makes its own; it is never in the registry.
//
//     CategorySearchBloc bloc;
//     CategorySearch<UIProduct> products(bloc.engine());
//     QObject::connect(&bloc, &CategorySearchBloc::filteredDataChanged, body, [&] {
//         body->setItems(products.filteredData());
//     });
//     products.init(list);
//     bloc.inText(QStringLiteral("cola"));

#include <QObject>
#include <QTimer>

#include "ui/search/CategorySearchEngine.h"

namespace olp {

class CategorySearchBloc : public QObject {
    Q_OBJECT
public:
    explicit CategorySearchBloc(QObject* parent = nullptr);

    CategorySearchEngine& engine() { return engine_; }
    const CategorySearchEngine& engine() const { return engine_; }

    void setHasSubCategoriesSearchOption(bool value) { engine_.setHasSubCategoriesSearchOption(value); }
    bool isReady() const { return engine_.isReady(); }
    // Searches in slices (see CategorySearchEngine) and goes on with them from the event
    // loop, one slice per turn, each one signalled as a change of the lists.
    void setSlicing(bool on) { engine_.setSlicing(on); }
    bool isSearching() const { return engine_.isSearching(); }

    // Inputs.
    void inText(const QString& text) { engine_.setText(text); }
    void inSelectedCategories(SearchCategories chips) { engine_.setSelectedCategories(std::move(chips)); }
    void inSuggestedCategories(SearchCategories chips) { engine_.setSuggestedCategories(std::move(chips)); }

    // Actions.
    void selectCategory(const SearchCategoryPtr& chip) { engine_.selectCategory(chip); }
    void deleteCategory(const SearchCategoryPtr& chip) { engine_.deleteCategory(chip); }
    void onTextFieldTap() { engine_.onTextFieldTap(); }

    // Current values.
    const SearchCategories& selectedCategories() const { return engine_.selectedCategories(); }
    const SearchCategories& suggestedCategories() const { return engine_.suggestedCategories(); }
    const QString& text() const { return engine_.text(); }
    bool showHidden() const { return engine_.showHidden(); }

Q_SIGNALS:
    // The list to show changed (CategorySearch<T>::filteredData() reads it).
    void filteredDataChanged();
    void selectedCategoriesChanged();
    void suggestedCategoriesChanged();
    void textChanged();

private:
    CategorySearchEngine engine_;
    QTimer* nextSlice_ = nullptr;
};

} // namespace olp
