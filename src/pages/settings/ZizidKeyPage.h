#pragma once

// "Zizid Key": the key device paired by its serial ("Not Linked" without one), "Add Zizid
// Key" (the serial read by the camera scanner) and "Remove Zizid Key" (asked first).
// CameraPage shows the scanner's picture in its frame and hands the first code over.

#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "core/rx/Subscription.h"

class QLabel;
class QPushButton;

namespace olp {

class BleBloc;

enum class CameraMode { keyScanner, machineScanner, cashBagScanner };
QString readerModeText(CameraMode mode);

class CameraPage : public QWidget {
    Q_OBJECT
public:
    CameraPage(CameraMode mode, std::function<void(const QString&)> onScanned, QWidget* parent = nullptr);
    ~CameraPage() override;

    bool isReady() const { return ready_; }
    QLabel* notReady() const { return notReady_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCode(const QString& code);

    std::function<void(const QString&)> onScanned_;
    QLabel* notReady_ = nullptr;
    bool ready_ = false;
    bool delivered_ = false;
};

class ZizidKeyPanel : public QWidget {
    Q_OBJECT
public:
    explicit ZizidKeyPanel(std::shared_ptr<BleBloc> bloc, QWidget* parent = nullptr);

    QLabel* serialLabel() const { return serial_; }
    QPushButton* actionRow() const { return action_; }
    // A scanned text: stored and shown as it came unless it is blank.
    void takeScanned(const QString& text);

private:
    void addKey();

    std::shared_ptr<BleBloc> bloc_;
    QLabel* serial_ = nullptr;
    QPushButton* action_ = nullptr;
    bool paired_ = false;
    QPointer<QWidget> scanner_;
    rx::SubscriptionBag subscriptions_;
};

QWidget* makeZizidKeyPage();

} // namespace olp
