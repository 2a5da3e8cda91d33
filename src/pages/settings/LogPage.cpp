#include "pages/settings/LogPage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

LogPage::LogPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("logPage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    copy_ = new QPushButton(QStringLiteral("Copy"));
    copy_->setObjectName(QStringLiteral("logCopy"));
    copy_->setToolTip(QStringLiteral("Copy the log"));
    copy_->setCursor(Qt::PointingHandCursor);
    copy_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(QStringLiteral("Log Page"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    bar.notCombinedActions = {copy_};
    col->addWidget(new ZizidAppBar(bar, this));

    text_ = new QPlainTextEdit();
    text_->setObjectName(QStringLiteral("logText"));
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; font-family: monospace; font-size: 12px; }"));
    col->addWidget(text_, 1);

    notice_ = new QLabel(QStringLiteral("Log is copied"));
    notice_->setObjectName(QStringLiteral("logCopiedNotice"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QLabel { background: $brand; color: white; padding: 12px; font-size: 14px; }")));
    notice_->hide();
    col->addWidget(notice_);

    logLines_ = logger().logStream().listen([this](const QString& log) {
        auto* bar = text_->verticalScrollBar();
        const bool atEnd = bar->value() == bar->maximum();
        text_->setPlainText(log);
        if (atEnd)
            bar->setValue(bar->maximum());
    });
    connect(copy_, &QPushButton::clicked, this, [this]() {
        platform().clipboard().setText(logger().getLog());
        notice_->show();
        QTimer::singleShot(4000, notice_, &QWidget::hide);
    });
}

QString LogPage::shownText() const
{
    return text_->toPlainText();
}

} // namespace olp
