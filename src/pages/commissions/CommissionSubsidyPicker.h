#pragma once

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;

namespace olp {

class CommissionSubsidyBloc;
class LazyGridView;
class UICommissionSubsidy;

// The commission and subsidy rules by name, searched; a tap hands the rule to the caller
// and closes the picker.
class CommissionSubsidyPicker : public QWidget {
    Q_OBJECT
public:
    using OnSelect = std::function<void(const std::shared_ptr<UICommissionSubsidy>&)>;
    CommissionSubsidyPicker(std::shared_ptr<CommissionSubsidyBloc> bloc, OnSelect onSelect, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UICommissionSubsidy>>& shown() const { return *shown_; }
    LazyGridView* grid() const { return grid_; }
    void pick(int index);

private:
    OnSelect onSelect_;
    std::shared_ptr<std::vector<std::shared_ptr<UICommissionSubsidy>>> shown_;
    LazyGridView* grid_ = nullptr;
    QLabel* empty_ = nullptr;
};

} // namespace olp
