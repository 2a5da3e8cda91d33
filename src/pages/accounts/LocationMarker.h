#pragma once

#include <QColor>
#include <QWidget>

namespace olp {

// A map pin in the colour: a circle with a white dot above a downward point, in a box 50 high.
class LocationMarker : public QWidget {
    Q_OBJECT
public:
    explicit LocationMarker(const QColor& color, QWidget* parent = nullptr);
    QColor color() const { return color_; }
    // The marker of a customer: every location of one customer carries its code's colour.
    static LocationMarker* forCustomer(const QString& customerCode, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace olp
