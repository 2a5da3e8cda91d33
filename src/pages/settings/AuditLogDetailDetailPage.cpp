/*
 * Builds a plain shell page with a title bar and, on a grey body, the notice that AuditLogWidget
 * makes for one log entry.
 */
#include "pages/settings/AuditLogDetailDetailPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "models/UIAuditLog.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"

namespace olp {

AuditLogDetailDetailPage::AuditLogDetailDetailPage(std::shared_ptr<UIAuditLog> auditLog, QWidget* parent)
    : ShellPage(parent), auditLog_(std::move(auditLog))
{
    setObjectName(QStringLiteral("auditLogDetailPage"));
    setBar(ZizidTheme::label(QStringLiteral("Actions Log Details"), ZizidTheme::appText(20, Qt::black, 500)));
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("auditLogDetailBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    // The selector names the body, so the grey is not inherited by the widgets inside it.
    content->setStyleSheet(QStringLiteral("#auditLogDetailBody { background: #F5F5F5; }"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    // The constructor's parameter has been moved from by now, so the member is passed.
    col->addWidget(AuditLogWidget::notice(auditLog_, content));
    col->addStretch(1);
    setBody(content);
}

} // namespace olp
