#include "ui/search/CategorySearchBloc.h"

namespace olp {

CategorySearchBloc::CategorySearchBloc(QObject* parent) : QObject(parent), nextSlice_(new QTimer(this))
{
    nextSlice_->setSingleShot(true);
    nextSlice_->setInterval(0);
    connect(nextSlice_, &QTimer::timeout, this, [this]() { engine_.continueSearch(); });
    engine_.setListener([this](int changes) {
        if (changes & CategorySearchEngine::TextChanged)
            Q_EMIT textChanged();
        if (changes & CategorySearchEngine::SelectedChanged)
            Q_EMIT selectedCategoriesChanged();
        if (changes & CategorySearchEngine::ShownChanged)
            Q_EMIT filteredDataChanged();
        if (changes & CategorySearchEngine::SuggestedChanged)
            Q_EMIT suggestedCategoriesChanged();
        // A search that is not finished goes on at the next turn of the event loop.
        if (engine_.isSearching())
            nextSlice_->start();
        else
            nextSlice_->stop();
    });
}

} // namespace olp
