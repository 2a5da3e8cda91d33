/*
 * Shows a row of controls in a scroll area of fixed height and lays a gradient over the right end
 * of the viewport. The gradient is a child of the strip rather than of the scrolled row, so it
 * stays in place while the row moves under it. Whenever the strip or its viewport changes size,
 * placeFade() puts it back on the edge. Wheel turns are turned into sideways steps, and those that
 * move nothing are left to the surrounding page.
 */
#include "ui/widgets/FadingStrip.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace olp {

namespace {

class EdgeFade : public QWidget {
public:
    EdgeFade(QColor background, QWidget* parent) : QWidget(parent), background_(background)
    {
        // Clicks go through to the controls that lie under the fade.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        // The same colour with alpha 0, so that only the opacity changes from left to right and no
        // other tint comes in.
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
    // The height covers the scroll bar too: when the bar appears, the row has 6 pixels less.
    setFixedHeight(height);
    // The bar under the row is a slim rounded thumb on no track, without arrow buttons.
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"
                                 "QScrollBar:horizontal { height: %1px; background: transparent; border: none; margin: 0; }"
                                 "QScrollBar::handle:horizontal { background: rgba(0, 0, 0, 70); border-radius: %2px; min-width: 32px; }"
                                 "QScrollBar::handle:horizontal:hover, QScrollBar::handle:horizontal:pressed { background: rgba(0, 0, 0, 120); }"
                                 "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; border: none; background: none; }"
                                 "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }")
                      .arg(kBarHeight)
                      .arg(kBarHeight / 2));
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
    // QScrollArea uses this filter itself to follow the size of its row, so the base call has to
    // stay.
    return QScrollArea::eventFilter(watched, event);
}

void FadingStrip::wheelEvent(QWheelEvent* event)
{
    // The strip only moves sideways, so an up-and-down wheel moves it too; a row that fits
    // leaves the wheel to the page around it.
    QScrollBar* bar = horizontalScrollBar();
    const QPoint angle = event->angleDelta();
    // The axis with the larger turn counts; on a tie it is the vertical one.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    if (bar->maximum() <= bar->minimum() || delta == 0) {
        event->ignore();
        return;
    }
    const int before = bar->value();
    // A wheel notch is 120 units. With a single step of 20 and 3 wheel lines, a notch of -120
    // moves the row by 60 to the right. The bar clamps the value, so at either end it stays as it
    // was and the event is ignored, which lets the page scroll on.
    bar->setValue(before - delta * bar->singleStep() * QApplication::wheelScrollLines() / 120);
    if (bar->value() == before)
        event->ignore();
    else
        event->accept();
}

void FadingStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeFade();
}

void FadingStrip::placeFade()
{
    const QRect room = viewport()->geometry();
    // A viewport 400 wide gives a fade of 24; the lower bound of 1 holds for very narrow ones,
    // where the division gives 0.
    const int w = std::max(1, room.width() * 6 / 100);
    // QRect::right() is the last pixel inside, hence the + 1: for a viewport from 0 to 399 the
    // fade starts at 376 and ends at 399.
    fade_->setGeometry(room.right() + 1 - w, room.top(), w, room.height());
    fade_->raise();
}

} // namespace olp
