/*
 * Holds the state of merging duplicate products and sends the merge. Candidates and catalogue are
 * combined into groups that land in one subject, while the open group's id and the chosen
 * duplicate ids sit in two others. The displayed duplicates are derived from these three, so a
 * change to one of them recomputes the list. A group is opened with selectMergeProduct, duplicates
 * are toggled, and mergeProducts then reads the target and the choice as they stand.
 */
#include "blocs/products/ProductMergeState.h"

#include "core/rx/Stream.h"
#include "models/UIProduct.h"

namespace olp {

ProductMergeState::ProductMergeState(ProductMergeBackend backend)
    : backend_(std::move(backend)),
      mergeGroupedProducts_(rx::BehaviorSubject<std::optional<UIMergeProductList>>::seeded(std::nullopt)),
      selectedMergeProductId_(rx::BehaviorSubject<std::optional<int>>::seeded(std::nullopt)),
      selectedDuplicateIds_(rx::BehaviorSubject<std::optional<std::vector<int>>>::seeded(std::nullopt))
{
    subscriptions_ += rx::combineLatest(backend_.mergeCandidates, backend_.uiProducts,
                                        [](const SharedList<products::MergeCandidate>& candidates, const UIProductList& catalogue) {
                                            // Null candidates are skipped, and a null list gives
                                            // an empty set of groups, which differs from the
                                            // seeded "none" of a state that has not yet heard from
                                            // both streams.
                                            std::vector<products::MergeCandidate> list;
                                            if (candidates)
                                                for (const auto& c : *candidates)
                                                    if (c)
                                                        list.push_back(*c);
                                            return std::optional<UIMergeProductList>(mergerules::mergeGroups(list, catalogue));
                                        })
                          .listen([this](const std::optional<UIMergeProductList>& groups) { mergeGroupedProducts_.add(groups); });
}

ProductMergeState::~ProductMergeState() = default;

void ProductMergeState::selectMergeProduct(int mainProductId)
{
    // The choice is emptied before the target changes. The other way round, listeners would
    // briefly see the new group with the previous group's ids, flagging a duplicate the two have
    // in common.
    selectedDuplicateIds_.add(std::vector<int>{});
    selectedMergeProductId_.add(mainProductId);
}

rx::Stream<std::optional<UIProductList>> ProductMergeState::uiSelectedMergeProducts() const
{
    return rx::combineLatest(mergeGroupedProducts_, selectedMergeProductId_, selectedDuplicateIds_,
                             [](const std::optional<UIMergeProductList>& groups, std::optional<int> mainId,
                                const std::optional<std::vector<int>>& chosen) {
                                 return mergerules::selectedMergeProducts(groups, mainId, chosen);
                             });
}

void ProductMergeState::toggleDuplicateProduct(int productId)
{
    // No choice yet counts as an empty one. From 4, 7, toggling 4 leaves 7, and toggling it again
    // gives 7, 4.
    selectedDuplicateIds_.add(mergerules::toggled(selectedDuplicateIds_.valueOr(std::nullopt).value_or(std::vector<int>{}), productId));
}

rx::Future<std::optional<QString>> ProductMergeState::mergeProducts()
{
    using Answer = std::optional<QString>;
    const auto target = selectedMergeProductId_.valueOr(std::nullopt);
    const auto chosen = selectedDuplicateIds_.valueOr(std::nullopt).value_or(std::vector<int>{});
    if (!target || chosen.empty())
        return rx::Future<Answer>::ready(QStringLiteral("Products for Merge Procedure are not specified"));
    if (!backend_.mergeProducts)
        return rx::Future<Answer>::ready(QStringLiteral("The merge is not available"));
    rx::Promise<Answer> promise;
    // A refused response and a failed call both resolve the future with a text, so the caller has
    // one path for errors. The callbacks hold the promise and not this object.
    backend_.mergeProducts(*target, chosen)
        .then(
            [promise](const UpsertResponse<NoData>& response) {
                promise.resolve(response.success ? Answer() : Answer(mergerules::mergeFailureText(response.error.value_or(QString()))));
            },
            [promise](const rx::Error& e) { promise.resolve(mergerules::mergeFailureText(rx::errorMessage(e))); });
    return promise.future();
}

} // namespace olp
