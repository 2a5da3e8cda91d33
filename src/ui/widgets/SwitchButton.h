#pragma once

// An on/off switch: a rounded track with a round thumb, brand-coloured when on, with an
// optional text at its left. It is a check box underneath (checked, toggled, setChecked),
// so that code and tests treat it as one; a click anywhere on it, text included, flips it.
//
//     auto* autoUpdate = new SwitchButton(QStringLiteral("Auto Update"), this);
//     connect(autoUpdate, &QCheckBox::toggled, this, [](bool on) { ... });

#include <QCheckBox>

namespace olp {

class SwitchButton : public QCheckBox {
    Q_OBJECT
public:
    explicit SwitchButton(const QString& text = QString(), QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The track's rectangle in the widget (at its right end).
    QRect trackRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace olp
