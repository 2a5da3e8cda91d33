#include "ui/widgets/BarrierDialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace olp {

namespace {
// The application window under the context: editors shown as dialogs have the main
// window as their parent, and the barrier covers that.
QWidget* outermostWindow(QWidget* context)
{
    QWidget* w = context ? context->window() : nullptr;
    while (w && w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}
} // namespace

BarrierDialog::BarrierDialog(QWidget* context, QWidget* content, QSize contentSize)
    : QDialog(context ? context->window() : nullptr), cover_(outermostWindow(context)), content_(content), contentSize_(contentSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    content_->setParent(this);
    content_->setFixedSize(contentSize_);
    if (cover_)
        cover_->installEventFilter(this);
    coverWindow();
}

QRect BarrierDialog::contentRect() const
{
    QRect r(QPoint(0, 0), contentSize_);
    r.moveCenter(rect().center());
    return r;
}

void BarrierDialog::coverWindow()
{
    // At least as large as the box, centred on the window it covers.
    QRect area = cover_ ? cover_->geometry() : QRect(QPoint(0, 0), contentSize_ + QSize(80, 80));
    const QPoint centre = area.center();
    area.setSize(area.size().expandedTo(contentSize_));
    area.moveCenter(centre);
    setGeometry(area);
}

void BarrierDialog::present()
{
    coverWindow();
    open();
    raise();
    activateWindow();
}

void BarrierDialog::setBarrierColor(QColor color)
{
    barrier_ = color;
    update();
}

void BarrierDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), barrier_);
}

void BarrierDialog::mousePressEvent(QMouseEvent* event)
{
    if (!contentRect().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void BarrierDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    content_->setGeometry(contentRect());
}

bool BarrierDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cover_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        coverWindow();
    return QDialog::eventFilter(watched, event);
}

} // namespace olp
