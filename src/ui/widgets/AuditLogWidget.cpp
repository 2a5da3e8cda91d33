/*
 * Builds the bar that shows an audit log entry above a record: a chip with the event's name, then
 * the description. notice() hands back a widget in either case, so callers can add the result to a
 * layout without testing for an entry. The chip paints its own rounded background and leaves the
 * text to QLabel.
 */
#include "ui/widgets/AuditLogWidget.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "accounts.pb.h"
#include "models/UIAuditLog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp::AuditLogWidget {

namespace {

// The event's chip: the text on a blue rounded rectangle (radius 12, at most half its
// height: a style sheet's radius larger than that would give square corners).
class NoticeChip : public QLabel {
public:
    NoticeChip(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setContentsMargins(8, 2, 8, 2);
        setAlignment(Qt::AlignCenter);
        QPalette p = palette();
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QLabel::paintEvent() opens its own, as a
            // widget can have only one active painter at a time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF r = QRectF(rect());
            // A chip 20 high gets radius 10, one 30 high gets 12.
            const qreal radius = std::min<qreal>(12.0, r.height() / 2.0);
            QPainterPath path;
            path.addRoundedRect(r, radius, radius);
            painter.fillPath(path, QColor(ZizidTheme::kBlue500));
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

QWidget* notice(const std::shared_ptr<UIAuditLog>& auditLog, QWidget* parent)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("auditNotice"));
    // The explicit hide() keeps the box hidden even when its parent is shown later.
    if (!auditLog) {
        bar->setFixedHeight(0);
        bar->hide();
        return bar;
    }
    bar->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector keeps the yellow off the chip and the text, which would otherwise inherit
    // the rule.
    bar->setStyleSheet(ZizidTheme::themed(QStringLiteral("#auditNotice { background:$yellowAccent; }")));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // The protobuf name is the enum's identifier, and empty for a value the enum does not define.
    auto* chip = new NoticeChip(QString::fromStdString(accounts::AuditLogEvent_Name(auditLog->event)), bar);
    ZizidTheme::bodyText(14, 500, QColor(Qt::white)).applyTo(chip);
    chip->setObjectName(QStringLiteral("auditNoticeChip"));
    row->addSpacing(16);
    row->addWidget(chip);
    row->addSpacing(16);
    auto* text = ZizidTheme::label(auditLog->description, ZizidTheme::bodyText(14, 500, QColor(Qt::black)), bar);
    text->setObjectName(QStringLiteral("auditNoticeText"));
    row->addWidget(text);
    row->addStretch();
    // These margins belong to the widget and add to the layout's zero ones, leaving 4 pixels above
    // and below the row.
    bar->setContentsMargins(0, 4, 0, 4);
    return bar;
}

} // namespace olp::AuditLogWidget
