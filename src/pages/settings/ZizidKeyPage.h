#pragma once

// "Zizid Key": the key device paired by its serial ("Not Linked" without one), "Add Zizid
// Key" (the serial read by the camera scanner, CameraPage) and "Remove Zizid Key" (asked
// first).

#include <memory>

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

class BleBloc;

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
};

QWidget* makeZizidKeyPage(std::shared_ptr<BleBloc> bloc);

} // namespace olp
