#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

namespace olp {

// An indeterminate circular progress indicator: an arc that turns and grows while shown.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgressIndicator(QWidget* parent = nullptr, double strokeWidth = 4.0,
                                       QColor colour = QColor(0xFFDB2800));

    QSize sizeHint() const override { return QSize(40, 40); }
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double stroke_;
    QColor colour_;
    int step_ = 90; // starts with a long arc
    QTimer* timer_ = nullptr;
};

} // namespace olp
