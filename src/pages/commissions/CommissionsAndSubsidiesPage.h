#pragma once

#include <memory>
#include <vector>

#include <QLabel>
#include <QWidget>

#include "models/ModelLists.h"

class QLineEdit;

namespace olp {

class CommissionSubsidyBloc;
class LazyGridView;
class PointOfSalesBloc;
class UICommissionSubsidy;

// The "Commission Rules" tab: the active rules by name, searched, as cards with their
// number of points of sale; a card opens the rule's details.
class CommissionsAndSubsidiesPage : public QWidget {
    Q_OBJECT
public:
    CommissionsAndSubsidiesPage(std::shared_ptr<CommissionSubsidyBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UICommissionSubsidy>>& shown() const { return *shown_; }
    QLineEdit* search() const { return search_; }
    QWidget* emptyLabel() const { return empty_; }
    LazyGridView* grid() const { return grid_; }
    void open(int index);

private:
    void rebuild();

    std::shared_ptr<CommissionSubsidyBloc> bloc_;
    std::optional<std::vector<std::shared_ptr<UICommissionSubsidy>>> rules_;
    UIPosList poses_;
    std::shared_ptr<std::vector<std::shared_ptr<UICommissionSubsidy>>> shown_;
    std::shared_ptr<std::vector<int>> counts_;
    QLineEdit* search_ = nullptr;
    QWidget* progress_ = nullptr;
    QLabel* empty_ = nullptr;
    LazyGridView* grid_ = nullptr;
};

} // namespace olp
