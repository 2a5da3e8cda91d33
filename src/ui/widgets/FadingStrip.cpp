#include "ui/widgets/FadingStrip.h"

#include <algorithm>

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

namespace olp {

namespace {

class EdgeFade : public QWidget {
public:
    EdgeFade(QColor background, QWidget* parent) : QWidget(parent), background_(background)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        QColor clear = background_;
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(1, background_);
        p.fillRect(rect(), g);
    }

private:
    QColor background_;
};

} // namespace

FadingStrip::FadingStrip(QWidget* row, int height, QColor background, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(height);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    row->setParent(this);
    setWidget(row);
    fade_ = new EdgeFade(background, this);
    fade_->setObjectName(QStringLiteral("stripFade"));
    // The viewport shrinks when the scroll bar comes in; the fade follows it.
    viewport()->installEventFilter(this);
    placeFade();
}

bool FadingStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        placeFade();
    return QScrollArea::eventFilter(watched, event);
}

void FadingStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeFade();
}

void FadingStrip::placeFade()
{
    const QRect room = viewport()->geometry();
    const int w = std::max(1, room.width() * 6 / 100);
    fade_->setGeometry(room.right() + 1 - w, room.top(), w, room.height());
    fade_->raise();
}

} // namespace olp
