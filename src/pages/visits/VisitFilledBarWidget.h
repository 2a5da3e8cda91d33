#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace olp {

// "Filled": a rounded green bar on light grey with the percentage over it.
class VisitFilledBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit VisitFilledBarWidget(double fraction, QWidget* parent = nullptr);
    double drawnFraction() const { return drawn_; }
    QString text() const { return text_; }
    QSize sizeHint() const override { return {100, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double drawn_ = 0;
    QString text_;
};

} // namespace olp
