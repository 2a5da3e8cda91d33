#pragma once

#include <functional>

#include <QWidget>

namespace olp {

class LocationGroup;

// One location of the edited account: its title and address.
class LocationCell : public QWidget {
    Q_OBJECT
public:
    LocationCell(const LocationGroup& group, std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

} // namespace olp
