#pragma once

#include <functional>

#include <QWidget>

#include "models/UIPos.h"

namespace olp {

// The list card of one point of sale: code, location, title, address, last remote DEX, key
// serial, telemeter and kind on the left; route and fill level on the right. A tap hands
// the point of sale to the owner, or opens its page.
class POSCard : public QWidget {
    Q_OBJECT
public:
    POSCard(UIPosPtr pos, std::function<void(const UIPosPtr&)> onTap = {}, QWidget* parent = nullptr);

    // The texts of the left column, top to bottom (tests).
    QStringList leftTexts() const { return left_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UIPosPtr pos_;
    std::function<void(const UIPosPtr&)> onTap_;
    QStringList left_;
};

} // namespace olp
