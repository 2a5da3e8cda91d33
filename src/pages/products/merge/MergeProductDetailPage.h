#pragma once

// MergeProductDetailPage: one proposed group: the main product's facts and SKUs, and a
// card per duplicate to tick; "Merge Products" folds the ticked ones into the main product
// after a warning (the merge cannot be undone).

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

class QGridLayout;
class QPushButton;
class QStackedLayout;

namespace olp {

class MergeDuplicateCard;
class ProductsBloc;
class UIProduct;

class MergeProductDetailPage : public QWidget {
    Q_OBJECT
public:
    MergeProductDetailPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent = nullptr);

    std::vector<MergeDuplicateCard*> cards() const { return cards_; }
    bool isLoading() const;
    QPushButton* mergeButton() const { return merge_; }
    // The facts of the main product panel, as shown.
    QStringList panelTexts() const;
    // "Merge Products": the warning, or the note that nothing was chosen.
    void askToMerge();
    // While a confirmed merge waits for the backend.
    bool isMerging() const { return merging_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDuplicates(const std::optional<std::vector<std::shared_ptr<UIProduct>>>& duplicates);
    // The duplicate cards again, for the page's width (one column without pictures on a
    // phone).
    void placeCards();
    int columnsFor(bool phone) const;
    // The confirmed merge: the page closes once it succeeded and stays, with the error
    // shown, when it failed.
    void merge();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    QStackedLayout* body_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QWidget* panel_ = nullptr;
    QPushButton* merge_ = nullptr;
    std::vector<MergeDuplicateCard*> cards_;
    std::optional<std::vector<std::shared_ptr<UIProduct>>> duplicates_;
    bool merging_ = false;
    bool placedOnPhone_ = false;
    int placedColumns_ = 0;
};

} // namespace olp
