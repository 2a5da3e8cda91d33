#pragma once

#include <functional>
#include <vector>

#include <QStringList>
#include <QWidget>

class QPushButton;

namespace olp {

// A row of joined segments, one per label, with the chosen one white on grey; a position of
// -1 chooses none. A tap on another segment chooses it and calls onChange with its position.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    SegmentedControl(const QStringList& labels, int current, std::function<void(int)> onChange, QWidget* parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int index);
    int count() const { return static_cast<int>(segments_.size()); }
    QPushButton* segment(int index) const;
    QStringList labels() const;

private:
    void restyle();

    std::vector<QPushButton*> segments_;
    int current_ = -1;
    std::function<void(int)> onChange_;
};

} // namespace olp
