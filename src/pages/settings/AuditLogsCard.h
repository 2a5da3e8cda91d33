#pragma once

// One card of the actions log: a day's heading ("May 7, 2024") or an entry with its title
// and time, its line (the whole line as the tooltip), the user and the event's chip. A tap
// on an entry opens the entry's record.

#include <functional>
#include <memory>

#include <QDate>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace olp {

class UIAuditLog;
using UIAuditLogPtr = std::shared_ptr<UIAuditLog>;

class AuditLogsCard : public QWidget {
    Q_OBJECT
public:
    explicit AuditLogsCard(QWidget* parent = nullptr);

    // A day's heading or an entry (the heading when the entry is none).
    void showHeading(const QDate& day);
    void showEntry(const UIAuditLogPtr& entry);
    const UIAuditLogPtr& entry() const { return entry_; }
    bool isHeading() const { return !entry_; }
    void setOnTap(std::function<void(const UIAuditLogPtr&)> onTap) { onTap_ = std::move(onTap); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawCard(QPainter& p);

    UIAuditLogPtr entry_;
    QDate day_;
    // The card as last drawn, until it shows another entry or day.
    QPixmap drawn_;
    std::function<void(const UIAuditLogPtr&)> onTap_;
    // The title, line and user as last fitted, for that entry at that card width: a repaint
    // measures no text again.
    const UIAuditLog* fittedFor_ = nullptr;
    int fittedWidth_ = -1;
    QString fittedTitle_;
    QString fittedText_;
    QString fittedUser_;
};

} // namespace olp
