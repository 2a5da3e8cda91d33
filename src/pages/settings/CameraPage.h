#pragma once

// CameraPage: the code scanner's picture in a frame of four corners; it hands the first
// code it reads over and says "Camera is not ready" without a camera.

#include <functional>

#include <QWidget>

class QLabel;

namespace olp {

enum class CameraMode { keyScanner, machineScanner, cashBagScanner };
// The scanner's reader mode of a camera mode: "key", "machine", "cashbag".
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

} // namespace olp
