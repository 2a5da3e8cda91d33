#pragma once

#include <QWidget>

#include "blocs/shell/PinsBloc.h"

class QPushButton;

namespace olp {

// One chip of the pins overlay: the pin title and its delete mark. A tap on the chip asks
// to open the pin, a tap on the mark to remove it.
class PinChip : public QWidget {
    Q_OBJECT
public:
    PinChip(Pin pin, QWidget* parent = nullptr);
    const Pin& pin() const { return pin_; }
    QPushButton* deleteButton() const { return delete_; }

Q_SIGNALS:
    void opened(const Pin& pin);
    void removed(const Pin& pin);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Pin pin_;
    QPushButton* delete_ = nullptr;
};

} // namespace olp
