/*
 * Shows a text log from a stream, with a placeholder label until the first delivery. showLog makes
 * the switch, replaces the whole text each time and moves the view to the bottom.
 */
#include "pages/money_room/RawDataPage.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

RawDataPage::RawDataPage(rx::Stream<QString> log, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rawDataPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(QStringLiteral("Log Data"), ZizidTheme::appText(18, Qt::black, 500));
    col->addWidget(new ZizidAppBar(bar, this));
    empty_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(16, 500, Qt::black), this);
    empty_->setAlignment(Qt::AlignCenter);
    col->addWidget(empty_, 1);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    text_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, Qt::black));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setContentsMargins(12, 12, 12, 12);
    text_->setStyleSheet(QStringLiteral("background: white;"));
    scroll_->setWidget(text_);
    scroll_->hide();
    col->addWidget(scroll_, 1);
    // Bound after all three widgets exist, as showLog uses each of them.
    log.listen(this, [this](const QString& text) { showLog(text); });
}

QString RawDataPage::shownText() const
{
    return scroll_->isHidden() ? empty_->text() : text_->text();
}

// The switch from placeholder to log is one-way. Scrolling is put off to the next turn of the
// event loop because the scroll bar's maximum still belongs to the old text until the layout has
// caught up. With scroll_ as the timer's context, the call is dropped if the scroll area is
// deleted first.
void RawDataPage::showLog(const QString& log)
{
    empty_->hide();
    scroll_->show();
    text_->setText(log);
    // The newest lines are at the end: the view starts there.
    QTimer::singleShot(0, scroll_, [s = scroll_]() { s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum()); });
}

} // namespace olp
