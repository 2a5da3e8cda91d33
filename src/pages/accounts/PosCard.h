#pragma once

// The card of one point of sale on the location cards (picture, code, fill level or inactive
// mark, title, last activity).

#include <memory>

#include <QWidget>

class QLabel;

namespace olp {

class LevelBar;
class ShrinkToFitLabel;
class UIPos;

// One point of sale, 200 wide: its picture (or "No Photo") with the code and the fill level
// (or "Inactive") over its bottom edge, then its title and last activity. A tap opens its page.
class PosCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 325;

    explicit PosCard(std::shared_ptr<UIPos> pos, QWidget* parent = nullptr);
    const std::shared_ptr<UIPos>& pos() const { return pos_; }
    QString codeText() const;
    QString titleText() const;
    // "86 %" for an active point of sale, "Inactive" for another.
    QString levelText() const;
    // The level bar (active) or the red dot (inactive); the other is null.
    LevelBar* levelBar() const { return bar_; }
    QWidget* inactiveDot() const { return dot_; }
    bool showsPhoto() const;
    // The colour of the texts over the picture: white over a photo, black without one.
    QColor overlayColor() const { return overlay_; }
    QString activityText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIPos> pos_;
    ShrinkToFitLabel* code_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    QLabel* level_ = nullptr;
    LevelBar* bar_ = nullptr;
    QWidget* dot_ = nullptr;
    QLabel* activity_ = nullptr;
    QColor overlay_;
};

} // namespace olp
