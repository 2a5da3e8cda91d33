/*
 * Opens a panel beside a control as a modal route that covers the navigator, with a Navigator of
 * its own inside the panel. The route, the caller and the pages hold copies of one PopoverContext,
 * which all point to the same Shared state. The route's constructor fills in the navigator and
 * openPopover() fills in the route handle, so pages can push, go back and close through their
 * copy.
 */
#include "ui/Popover.h"

#include <algorithm>

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/Navigator.h"

namespace olp {

namespace {

// Covers the window; places the panel next to the anchor and closes on a press outside it.
class PopoverRoute : public QWidget {
public:
    PopoverRoute(QWidget* anchor, QSize size, std::shared_ptr<PopoverContext::Shared> shared)
        : anchor_(anchor), size_(size), shared_(std::move(shared))
    {
        setObjectName(QStringLiteral("popoverRoute"));
        panel_ = new QFrame(this);
        panel_->setObjectName(QStringLiteral("popoverPanel"));
        panel_->setStyleSheet(QStringLiteral("#popoverPanel { background: white; border-radius: 16px; border: 1px solid #E0E0E0; }"));
        auto* shadow = new QGraphicsDropShadowEffect(panel_);
        shadow->setBlurRadius(24);
        shadow->setOffset(0, 4);
        shadow->setColor(QColor(0, 0, 0, 60));
        panel_->setGraphicsEffect(shadow);
        auto* layout = new QVBoxLayout(panel_);
        layout->setContentsMargins(6, 6, 6, 6);
        navigator_ = new Navigator(panel_);
        layout->addWidget(navigator_);
        // Set during construction so that the first page's builder already finds the navigator in
        // its context.
        shared_->navigator = navigator_;
    }

    QFrame* panel() const { return panel_; }
    Navigator* navigator() const { return navigator_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        place();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Both the panel's geometry and the event position are in this widget's coordinates.
        // Presses on the panel's bare edge stay here and do not close it.
        if (!panel_->geometry().contains(event->position().toPoint())) {
            // A press outside is the way back: through the guards of what the popover shows.
            if (auto* host = qobject_cast<Navigator*>(parentWidget()); host && host->leave(this))
                return;
            // Reached when the parent is no navigator or could not leave the route. The handle is
            // copied so that the close does not run through a member of the route being closed.
            auto route = shared_->route;
            route.close();
            return;
        }
        QWidget::mousePressEvent(event);
    }

private:
    // With a width of 800, a panel of 550 and an anchor at x 700, 40 wide, the right side gives
    // 739 + 8 = 747, which does not fit, so the left side gives 700 - 550 - 8 = 142. The max(8,
    // ...) bounds keep the clamp's upper limit from falling below its lower one in a tiny window.
    void place()
    {
        const int w = std::min(size_.width(), std::max(0, width() - 16));
        const int h = std::min(size_.height(), std::max(0, height() - 16));
        QRect at(QPoint(8, 8), QSize(1, 1));
        // Subtracting this widget's own offset turns window coordinates into local ones. If the
        // anchor has been deleted, the panel falls back to the top left corner.
        if (anchor_)
            at = QRect(anchor_->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)), anchor_->size());
        int x = at.right() + 8;
        if (x + w > width() - 8)
            x = at.left() - w - 8;
        x = std::clamp(x, 8, std::max(8, width() - w - 8));
        const int y = std::clamp(at.top(), 8, std::max(8, height() - h - 8));
        panel_->setGeometry(x, y, w, h);
    }

    QPointer<QWidget> anchor_;
    QSize size_;
    std::shared_ptr<PopoverContext::Shared> shared_;
    QFrame* panel_ = nullptr;
    Navigator* navigator_ = nullptr;
};

} // namespace

Navigator* PopoverContext::navigator() const
{
    return shared->navigator.data();
}

// Takes ownership in either case: a page pushed after the popover is gone is deleted, so the
// caller must not use it afterwards.
void PopoverContext::push(QWidget* page) const
{
    if (auto* nav = navigator())
        nav->push(page);
    else
        delete page;
}

void PopoverContext::pop() const
{
    if (auto* nav = navigator())
        nav->pop();
}

QWidget* PopoverContext::panel() const
{
    // A removed route is deleted later, so the navigator pointer alone could still be set after
    // closing.
    if (!isOpen())
        return nullptr;
    auto* nav = navigator();
    return nav ? nav->parentWidget() : nullptr;
}

PopoverContext openPopover(QWidget* anchor, const PopoverBuilder& firstPage, QSize size)
{
    PopoverContext context;
    auto* route = new PopoverRoute(anchor, size, context.shared);
    if (QWidget* page = firstPage ? firstPage(context) : nullptr)
        route->navigator()->push(page);
    // The handle exists only after the first page is built; the page's copy of the context sees it
    // because Shared is common to both. The builder itself must therefore not rely on close() or
    // isOpen().
    context.shared->route = showModalRoute(route, anchor);
    return context;
}

} // namespace olp
