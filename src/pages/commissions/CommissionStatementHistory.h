#pragma once

#include <functional>
#include <memory>

#include <QWidget>

class QVBoxLayout;

namespace olp {

struct AggregatedCommissions;
class CircularProgressIndicator;
class CommissionSubsidyBloc;

// The saved statements as cards, in the order of the history; a tap hands the statement
// to the caller.
class CommissionStatementHistory : public QWidget {
    Q_OBJECT
public:
    CommissionStatementHistory(std::shared_ptr<CommissionSubsidyBloc> bloc,
                               std::function<void(const std::shared_ptr<AggregatedCommissions>&)> onSelect, QWidget* parent = nullptr);

    int cardCount() const;
    void select(int index);

private:
    std::function<void(const std::shared_ptr<AggregatedCommissions>&)> onSelect_;
    std::vector<std::shared_ptr<AggregatedCommissions>> statements_;
    CircularProgressIndicator* progress_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
};

} // namespace olp
