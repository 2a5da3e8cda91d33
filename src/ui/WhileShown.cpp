#include "ui/WhileShown.h"

#include <QEvent>
#include <QWidget>

namespace olp {

namespace {

// Lives as the widget's child: the hold ends with the widget at the latest.
class ShownHold final : public QObject {
public:
    ShownHold(QWidget* widget, std::function<std::shared_ptr<void>()> take) : QObject(widget), widget_(widget), take_(std::move(take))
    {
        widget->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    // A minimized window's widgets stay visible: what they hold stays taken.
    void follow()
    {
        if (widget_->isVisible()) {
            if (!held_ && take_)
                held_ = take_();
        } else {
            held_.reset();
        }
    }

    QWidget* widget_;
    std::function<std::shared_ptr<void>()> take_;
    std::shared_ptr<void> held_;
};

} // namespace

void holdWhileShown(QWidget* widget, std::function<std::shared_ptr<void>()> take)
{
    if (widget)
        new ShownHold(widget, std::move(take));
}

} // namespace olp
