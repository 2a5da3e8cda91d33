#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "routes.pb.h"

class QLabel;

namespace olp {

using RangePtr = std::shared_ptr<routes::ScheduleRange>;

// A range listed in the "Edit Ranges" dialog: its start and end ("MMM dd yyyy - MMM dd yyyy")
// and a forward arrow, a grey line below unless it is the last.
class RangeRow : public QWidget {
    Q_OBJECT
public:
    RangeRow(RangePtr range, std::function<void(const RangePtr&)> onTap, bool isLast, QWidget* parent = nullptr);
    QString text() const;
    bool isLast() const { return isLast_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RangePtr range_;
    std::function<void(const RangePtr&)> onTap_;
    bool isLast_;
    QLabel* label_ = nullptr;
};

} // namespace olp
