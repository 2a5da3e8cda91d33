#pragma once

#include <memory>
#include <functional>
#include <vector>

#include <QWidget>

#include "dex.pb.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class PointOfSalesBloc;

// The DEX reads of the selected point of sale by day: a day bar (previous day, the day or
// "Today", next day; the day opens a calendar) over the reads of that day.
class DexDatePicker : public QWidget {
    Q_OBJECT
public:
    DexDatePicker(std::shared_ptr<PointOfSalesBloc> poses, std::function<void(const dex::Dex&)> onPicked, QWidget* parent = nullptr);

    QString dayText() const;
    int readCount() const { return static_cast<int>(reads_.size()); }
    void previousDay();
    void nextDay();
    void pick(int index);

private:
    void rebuildList();

    std::shared_ptr<PointOfSalesBloc> poses_;
    std::function<void(const dex::Dex&)> onPicked_;
    std::vector<dex::Dex> reads_;
    QLabel* day_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    QWidget* rows_ = nullptr;
};

} // namespace olp
