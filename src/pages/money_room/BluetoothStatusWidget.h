#pragma once

// The counter link's pill in the money room's app bars: "Connected" (blue), "Connecting"
// (brand, with a spinning ring) or "Link Key" (grey, also while there is no status, which
// is always so on the desktop). A tap without a key opens the settings at "Zizid Key"
// (inert until the settings family gives that slot); otherwise it runs onTap.

#include <functional>
#include <optional>

#include <QWidget>

#include "blocs/money_room/BleStatus.h"
#include "core/rx/Stream.h"

class QLabel;

namespace olp {

class CircularProgressIndicator;

class BluetoothStatusWidget : public QWidget {
    Q_OBJECT
public:
    BluetoothStatusWidget(rx::Stream<BleStatus> status, std::function<void()> onTap, QWidget* parent = nullptr);

    void showStatus(std::optional<BleStatus> status);
    QString text() const;
    std::optional<BleStatus> status() const { return status_; }
    // What a tap does now.
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
    std::optional<BleStatus> status_;
    QLabel* label_ = nullptr;
    CircularProgressIndicator* ring_ = nullptr;
};

} // namespace olp
