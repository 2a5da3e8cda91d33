#pragma once

#include <functional>

#include <QColor>
#include <QWidget>

namespace olp {

// One value shown above an underline, for fields typed on the number pad. It edits
// nothing: the owner keeps the value and the selected field, and sets them here. The text
// is shrunk to fit the width (never enlarged, never wrapped); the underline is drawn only
// while the field is selected.
class UnderlinedInput : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    static constexpr int kFontSize = 22;
    static constexpr int kUnderlineThickness = 2;
    static constexpr QRgb kUnderlineColor = 0xFFDB3100;

    UnderlinedInput(QColor textColor, std::function<void()> onTap, bool selected, const QString& value, int width,
                    QWidget* parent = nullptr);

    QString value() const { return value_; }
    void setValue(const QString& value);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    // The pixel size the value is drawn at in the current width.
    int fittedFontSize() const;
    // Where the underline is drawn.
    QRect underlineRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor textColor_;
    std::function<void()> onTap_;
    bool selected_;
    QString value_;
};

} // namespace olp
