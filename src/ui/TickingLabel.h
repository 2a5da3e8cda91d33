#pragma once

#include <memory>

#include <QWidget>

#include "ui/theme/ZizidTheme.h"

class QLabel;

namespace olp {

class UiStopwatch;
class UiTimer;

// A running time, "HH:mm:ss", updated every second: the whole seconds its stopwatch has
// run since the label was first shown plus the whole seconds of `offset`, hours taken
// modulo 24. A new offset replaces the old one in the sum; the stopwatch keeps running.
class TickingLabel : public QWidget {
    Q_OBJECT
public:
    TickingLabel(qint64 offsetMs, const TextStyle& style, QWidget* parent = nullptr);
    ~TickingLabel() override;

    // "01:01:01" for 90061 seconds, "23:59:55" for -5.
    static QString format(qint64 totalSeconds);

    void setOffset(qint64 offsetMs);
    QString text() const;
    // Rebuilds the text from the stopwatch (each tick does).
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    qint64 offsetMs_;
    QLabel* label_ = nullptr;
    std::unique_ptr<UiStopwatch> stopwatch_;
    std::unique_ptr<UiTimer> timer_;
    bool started_ = false;
};

} // namespace olp
