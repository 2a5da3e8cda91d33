#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace olp {

class LinkedScrollControllerGroup;
class LinkedScrollView;

// One member of a linked scroll group: the horizontal offset of one view. While its view
// is on screen (attached) it moves with every other attached member; off screen it
// neither moves nor counts. A member leaves its group when disposed.
class LinkedScrollController : public QObject {
    Q_OBJECT
public:
    LinkedScrollControllerGroup* group() const { return group_; }
    // Where a view that attaches this member starts.
    double initialOffset() const { return initialOffset_; }
    bool isAttached() const { return view_ != nullptr; }
    // The attached view's offset, else the initial one.
    double offset() const;

    // Moves this member and every attached peer to the offset (each kept inside its own
    // extent). A move to the current offset moves nobody. Returns the part of the move
    // that the view could not take (overscroll).
    double moveTo(double offset);
    // Stops the glide of every attached member (a press on any of them).
    void hold();
    // Glides on with the velocity (pixels per second), slowing down; peers follow.
    void fling(double pixelsPerSecond);
    bool isGliding() const;

    // Leaves the group and is deleted.
    void dispose();

Q_SIGNALS:
    // The offset changed, by this member's own move or by a peer's.
    void offsetChanged(double offset);

private:
    friend class LinkedScrollControllerGroup;
    friend class LinkedScrollView;
    LinkedScrollController(LinkedScrollControllerGroup* group, double initialOffset);
    void attach(LinkedScrollView* view);
    void detach(LinkedScrollView* view);
    // Moves only this member's view, without passing it on.
    double plainMove(double offset);

    LinkedScrollControllerGroup* group_;
    double initialOffset_;
    QPointer<LinkedScrollView> view_;
    QVariantAnimation* glide_ = nullptr;
    bool disposed_ = false;
};

// Keeps any number of horizontal views at one offset: whichever member the user drags or
// the program moves, the attached others follow in the same frame, and a member made
// later starts where they are.
class LinkedScrollControllerGroup : public QObject {
    Q_OBJECT
public:
    explicit LinkedScrollControllerGroup(QObject* parent = nullptr);

    // A new member, starting at the group's offset (0 when no member is attached).
    LinkedScrollController* addAndGet();
    // The offset of the first attached member; 0 when none is attached.
    double offset() const;
    bool hasAttachedMembers() const;
    const std::vector<LinkedScrollController*>& members() const { return members_; }
    std::vector<LinkedScrollController*> attachedMembers() const;

Q_SIGNALS:
    // The group's offset changed (told once per change).
    void offsetChanged(double offset);

private:
    friend class LinkedScrollController;
    void remove(LinkedScrollController* member);
    void memberMoved();

    std::vector<LinkedScrollController*> members_;
    std::optional<double> lastOffset_;
};

// A horizontally scrolling view of one member: it shows its content at the member's
// offset, scrolls by a horizontal drag (gliding on after a quick one), the horizontal
// wheel or the wheel with Shift, and passes vertical wheel turns on to its parent.
class LinkedScrollView : public QWidget {
    Q_OBJECT
public:
    LinkedScrollView(LinkedScrollController* controller, QWidget* content, QWidget* parent = nullptr);
    ~LinkedScrollView() override;

    LinkedScrollController* controller() const { return controller_; }
    QWidget* content() const { return content_; }
    double offset() const { return offset_; }
    double maxOffset() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class LinkedScrollController;
    double setOffset(double offset); // returns the overscroll
    void watch(QWidget* widget);

    QPointer<LinkedScrollController> controller_;
    QWidget* content_;
    double offset_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    double pressOffset_ = 0;
    qint64 lastMoveMs_ = 0;
    double lastMoveX_ = 0;
    double velocity_ = 0; // pixels per second
};

} // namespace olp
