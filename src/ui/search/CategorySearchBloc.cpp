#include "ui/search/CategorySearchBloc.h"

namespace olp {

CategorySearchBloc::CategorySearchBloc(QObject* parent) : QObject(parent)
{
    engine_.setListener([this](int changes) {
        if (changes & CategorySearchEngine::TextChanged)
            Q_EMIT textChanged();
        if (changes & CategorySearchEngine::SelectedChanged)
            Q_EMIT selectedCategoriesChanged();
        if (changes & CategorySearchEngine::ShownChanged)
            Q_EMIT filteredDataChanged();
        if (changes & CategorySearchEngine::SuggestedChanged)
            Q_EMIT suggestedCategoriesChanged();
    });
}

} // namespace olp
