#include "ui/widgets/AuditLogWidget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "accounts.pb.h"
#include "models/UIAuditLog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp::AuditLogWidget {

QWidget* notice(const std::shared_ptr<UIAuditLog>& auditLog, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("auditNotice"));
    if (!auditLog) {
        bar->setFixedHeight(0);
        bar->hide();
        return bar;
    }
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(ZizidTheme::themed(QStringLiteral("#auditNotice { background:$yellowAccent; }")));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* chip = ZizidTheme::label(QString::fromStdString(accounts::AuditLogEvent_Name(auditLog->event)),
                                   ZizidTheme::bodyText(14, 500, QColor(Qt::white)), bar);
    chip->setObjectName(QStringLiteral("auditNoticeChip"));
    chip->setStyleSheet(ZizidTheme::themed(QStringLiteral("background:$blue500; border-radius:12px; padding:2px 8px; color:white;")));
    row->addSpacing(16);
    row->addWidget(chip);
    row->addSpacing(16);
    auto* text = ZizidTheme::label(auditLog->description, ZizidTheme::bodyText(14, 500, QColor(Qt::black)), bar);
    text->setObjectName(QStringLiteral("auditNoticeText"));
    row->addWidget(text);
    row->addStretch();
    bar->setContentsMargins(0, 4, 0, 4);
    return bar;
}

} // namespace olp::AuditLogWidget
