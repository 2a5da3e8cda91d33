/*
 * Stacks the app bar over the body in a layout and lays the drawer over both, outside that layout.
 * openDrawer() builds a dimmed layer with the factory's widget as its child, and closeDrawer()
 * removes the pair. Since no layout manages the layer, resizeEvent() has to keep it in step with
 * the page.
 */
#include "ui/widgets/Scaffold.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace olp {

namespace {
// The dimmed layer under the open drawer; a tap on it closes the drawer.
class DrawerLayer : public QWidget {
public:
    DrawerLayer(QWidget* parent, std::function<void()> onTap) : QWidget(parent), onTap_(std::move(onTap)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 138));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // No child under the point means the tap fell beside the drawer's content.
        if (childAt(e->pos()) == nullptr && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};
} // namespace

Scaffold::Scaffold(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scaffold"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void Scaffold::setAppBar(QWidget* appBar)
{
    if (appBar_)
        appBar_->deleteLater();
    appBar_ = appBar;
    appBar_->setParent(this);
    // Index 0 keeps the bar on top even when the body was set first.
    layout_->insertWidget(0, appBar_);
}

void Scaffold::setBody(QWidget* body)
{
    if (body_)
        body_->deleteLater();
    body_ = body;
    body_->setParent(this);
    layout_->addWidget(body_, 1);
}

void Scaffold::openDrawer()
{
    // Does nothing when a drawer is already open or no factory was set, so layers never pile up.
    if (drawerLayer_ || !drawerFactory_)
        return;
    auto* layer = new DrawerLayer(this, [this]() { closeDrawer(); });
    layer->setObjectName(QStringLiteral("drawerLayer"));
    layer->setGeometry(rect());
    QWidget* content = drawerFactory_();
    content->setParent(layer);
    // A page narrower than the drawer gets one of its own width: 280 wide gives 280, 800 gives
    // 304.
    content->setGeometry(0, 0, std::min(kDrawerWidth, width()), height());
    drawerLayer_ = layer;
    drawer_ = content;
    layer->show();
    layer->raise();
    content->show();
}

void Scaffold::closeDrawer()
{
    if (drawerLayer_) {
        drawerLayer_->hide();
        // Deferred because the call can come from the layer's own mouse handler, which must return
        // before the layer goes.
        drawerLayer_->deleteLater();
    }
    // Cleared at once, so isDrawerOpen() is false and a new drawer can open before the old layer
    // is really deleted.
    drawerLayer_.clear();
    drawer_.clear();
}

void Scaffold::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (drawerLayer_) {
        drawerLayer_->setGeometry(rect());
        if (drawer_)
            drawer_->setGeometry(0, 0, std::min(kDrawerWidth, width()), height());
    }
}

Scaffold* Scaffold::of(const QWidget* widget)
{
    // Starts at the parent, so a scaffold passed in finds the one around it, not itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* s = qobject_cast<Scaffold*>(w))
            return s;
    return nullptr;
}

} // namespace olp
