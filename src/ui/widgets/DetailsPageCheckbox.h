#pragma once

#include <functional>

#include <QCheckBox>

namespace olp {

// The round check box of a line table (a line's box or the select-all box above the
// lines): a circle 25 across with a grey ring 1.5 wide and 4 pixels of margin, filled with
// the brand colour and a white check mark when checked. The page sets the state it shows; a
// click only reports the wish, so the state always follows the owner.
class DetailsPageCheckbox : public QCheckBox {
    Q_OBJECT
public:
    explicit DetailsPageCheckbox(bool checked, std::function<void()> onToggle, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The ring round the box: only for focus the keyboard moved here.
    bool keyboardFocus_ = false;
    std::function<void()> onToggle_;
};

} // namespace olp
