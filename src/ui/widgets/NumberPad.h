#pragma once

#include <functional>

#include <QAbstractButton>
#include <QMargins>
#include <QWidget>

namespace olp {

// An on-screen keypad for typing amounts without a keyboard: "1" to "9" in three rows, then
// "." (or an empty slot), "0" and "←". It keeps no value: each press hands the key's text to
// the owner, who applies it to the field being typed into and redraws. While it is shown the
// keyboard's digit keys, "." and Backspace press its keys too (unless a text field has the
// caret, which takes them itself).
class NumberPad : public QWidget {
    Q_OBJECT
public:
    using KeyCallback = std::function<void(const QString& key)>;

    static constexpr int kKeySize = 65;
    static constexpr int kEmptySlotWidth = 60;
    static inline const QString kBackspace = QStringLiteral("\u2190");

    // The pad is width × height inside the margin; `decimalPoint` shows the "." key.
    NumberPad(KeyCallback onKey, int width, int height, QMargins margin, bool decimalPoint, QWidget* parent = nullptr);

    bool hasDecimalPoint() const { return decimalPoint_; }
    // The key with that text, or nullptr ("." without the decimal point).
    QAbstractButton* key(const QString& text) const;

    // The key a keyboard key presses; empty for none.
    QString keyFor(int key, const QString& text) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyCallback onKey_;
    bool decimalPoint_;
};

// One round key of the pad: an outlined circle with its label, both in the accent red.
class NumberPadKey : public QAbstractButton {
    Q_OBJECT
public:
    NumberPadKey(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace olp
