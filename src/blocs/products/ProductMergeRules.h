#pragma once

// The merge of duplicate products: the groups the backend proposes (a main product with
// its duplicates), the duplicates chosen in an open group, and the choice's toggling.

#include <memory>
#include <optional>
#include <vector>

#include "models/CategorySearchable.h"
#include "products.pb.h"

namespace olp {

class UIProduct;

// One proposed group: the main product and the products that duplicate it.
class UIMergeProduct : public CategorySearchable {
public:
    std::shared_ptr<UIProduct> product;
    std::vector<std::shared_ptr<UIProduct>> duplicates;

    // "Product code", "Name", and one "Barcode" per matching barcode of the main product.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // "Archived": the groups whose main product is not active.
    std::vector<DefaultCategory> defaultCategories() const override;
    bool isActive() const override;
};

using UIMergeProductList = std::vector<std::shared_ptr<UIMergeProduct>>;

namespace mergerules {

// A group per candidate, in candidate order, whose main product is in the catalogue and
// which has at least one known duplicate (unknown duplicate ids are left out). The main
// products are flagged isMain.
UIMergeProductList mergeGroups(const std::vector<products::MergeCandidate>& candidates,
                               const std::vector<std::shared_ptr<UIProduct>>& catalogue);

// The ids with the id taken out when present, else added at the end.
std::vector<int> toggled(std::vector<int> ids, int id);

// None without groups or a chosen main product; else the duplicates of the chosen group
// (empty when no group has that main product), each a copy flagged isDuplicate when
// chosen.
std::optional<std::vector<std::shared_ptr<UIProduct>>> selectedMergeProducts(const std::optional<UIMergeProductList>& groups,
                                                                              std::optional<int> mainId,
                                                                              const std::optional<std::vector<int>>& chosen);

// The text of a refused merge: "The products were not merged: " and the backend's message
// out of the client's error text, or that whole text when it holds no message.
QString mergeFailureText(const QString& errorText);

} // namespace mergerules
} // namespace olp
