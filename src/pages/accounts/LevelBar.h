#pragma once

#include <QWidget>

namespace olp {

// The fill level as a pill-shaped bar, green on light grey.
class LevelBar : public QWidget {
    Q_OBJECT
public:
    explicit LevelBar(double level, QWidget* parent = nullptr);
    double level() const { return level_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double level_;
};

} // namespace olp
