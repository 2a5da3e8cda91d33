/*
 * Paints one log card, either a day heading or an entry, without child widgets. The two show
 * methods switch the role and drop what no longer fits; painting then happens in layers of
 * caching. A finished card is kept as a pixmap, the fitted texts are kept per entry and width, and
 * the shadowed background is shared by cards of equal size. A null entry is what marks a heading,
 * for painting and for taps alike.
 */
#include "pages/settings/AuditLogsCard.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogsRules.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/ReCase.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

constexpr int kAuditCardHeadingPadding = 12;

// The text of at most `lines` lines of the width, the last one elided.
QString auditElidedLines(const QString& text, const QFont& font, int width, int lines)
{
    const QFontMetrics fm(font);
    QString out;
    QString rest = text;
    // Line feeds of the text itself would add lines beyond the limit, so they become blanks.
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (int line = 0; line < lines && !rest.isEmpty(); ++line) {
        if (line == lines - 1 || fm.horizontalAdvance(rest) <= width) {
            out += (line ? u"\n"_s : QString()) + fm.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // The longest head of whole words that fits, measured word by word; a word wider
        // than the line is cut where its letters stop fitting.
        qsizetype cut = 0;
        // Only positions before a blank or at the end of the text are measured, so cut always
        // lands on a word's end.
        for (qsizetype i = 1; i <= rest.size(); ++i) {
            if (i < rest.size() && rest.at(i) != QLatin1Char(' '))
                continue;
            if (fm.horizontalAdvance(rest.left(i)) > width)
                break;
            cut = i;
        }
        if (cut == 0) {
            // At least one letter is taken even if it is wider than the line; otherwise rest would
            // not get shorter.
            cut = 1;
            for (qsizetype i = 2; i <= rest.size() && fm.horizontalAdvance(rest.left(i)) <= width; ++i)
                cut = i;
        }
        out += (line ? u"\n"_s : QString()) + rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    return out;
}

// The shadow and the near-white body of an entry card of that size.
const QPixmap& auditCardBackground(const QSize& size, qreal ratio)
{
    static QPixmap made;
    if (!made.isNull() && made.deviceIndependentSize() == QSizeF(size) && made.devicePixelRatio() == ratio)
        return made;
    made = QPixmap((QSizeF(size) * ratio).toSize());
    made.setDevicePixelRatio(ratio);
    made.fill(Qt::transparent);
    QPainter p(&made);
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom inset is larger to leave room for the shadow, which lies 1.5 lower than the body.
    const QRectF card = QRectF(QRect(QPoint(0, 0), size)).adjusted(2, 2, -2, -3);
    QPainterPath shadow;
    shadow.addRoundedRect(card.translated(0, 1.5), 8, 8);
    p.fillPath(shadow, QColor(0, 0, 0, 30));
    QPainterPath body;
    body.addRoundedRect(card, 8, 8);
    p.fillPath(body, QColor(ZizidTheme::kGrey50));
    return made;
}

} // namespace

AuditLogsCard::AuditLogsCard(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"auditLogsCard"_s);
    setCursor(Qt::PointingHandCursor);
}

void AuditLogsCard::showHeading(const QDate& day)
{
    // Compared before entry_ and day_ change, so the same heading shown again keeps its picture.
    if (entry_ || day != day_)
        drawn_ = QPixmap();
    entry_.reset();
    fittedFor_ = nullptr;
    day_ = day;
    // Tooltip and cursor are set in both show methods, because a card may have had the other role
    // before.
    setToolTip(QString());
    setCursor(Qt::ArrowCursor);
    update();
}

void AuditLogsCard::showEntry(const UIAuditLogPtr& entry)
{
    if (entry != entry_) {
        // The key is a bare pointer, so it is forgotten together with the entry: a later entry
        // could get the same address and would be drawn with the old texts.
        fittedFor_ = nullptr;
        drawn_ = QPixmap();
    }
    entry_ = entry;
    setToolTip(entry ? entry->description : QString());
    setCursor(Qt::PointingHandCursor);
    update();
}

void AuditLogsCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The tap counts on release, and only inside the card, so dragging off the card cancels it.
    // Headings have no entry and do not react.
    if (event->button() == Qt::LeftButton && entry_ && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(entry_);
}

void AuditLogsCard::paintEvent(QPaintEvent*)
{
    // The card as drawn last, while it shows the same at the same size: a repaint (the
    // window's, or a search that kept this entry in view) only copies it.
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.deviceIndependentSize() != QSizeF(size()) || drawn_.devicePixelRatio() != ratio) {
        // The pixmap is sized in physical pixels and told its ratio, so drawing stays in logical
        // coordinates: 234 by 145 at ratio 2 gives 468 by 290 pixels.
        drawn_ = QPixmap((QSizeF(size()) * ratio).toSize());
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter p(&drawn_);
        drawCard(p);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn_);
}

void AuditLogsCard::drawCard(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (!entry_) {
        p.setFont(ZizidTheme::font(18, 600));
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(kAuditCardHeadingPadding, 0, -kAuditCardHeadingPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QLocale(QLocale::English, QLocale::UnitedStates).toString(day_, u"MMMM d, yyyy"_s));
        return;
    }
    const QRectF card = QRectF(rect()).adjusted(2, 2, -2, -3);
    // A soft shadow below a near-white card, drawn once for every card of that size.
    p.drawPixmap(0, 0, auditCardBackground(size(), p.device()->devicePixelRatioF()));
    const QRect inner = card.toRect().adjusted(10, 8, -10, -8);

    // Row 1: the title and the time label.
    const QFont timeFont = ZizidTheme::font(12, 500);
    const QString time = entry_->createdAt.toString(u"HH:mm"_s);
    // The badge is the text plus 12, and the title gets what is left less a gap of 6. On a card
    // 234 wide inner is 210, so a 30 wide time makes a badge of 42 and a title of 162.
    const int timeWidth = QFontMetrics(timeFont).horizontalAdvance(time) + 12;
    // QRect::right() is the last column inside the rectangle, hence the + 1 to end flush with it.
    const QRect timeRect(inner.right() - timeWidth + 1, inner.top(), timeWidth, 20);
    QPainterPath timePath;
    timePath.addRoundedRect(QRectF(timeRect), 6, 6);
    p.fillPath(timePath, QColor(ZizidTheme::kGrey300));
    p.setFont(timeFont);
    p.setPen(QColor(ZizidTheme::kGrey800));
    p.drawText(timeRect, Qt::AlignCenter, time);
    const QFont titleFont = ZizidTheme::font(14, 600);
    p.setFont(titleFont);
    p.setPen(Qt::black);
    const QRect titleRect(inner.left(), inner.top(), inner.width() - timeWidth - 6, 38);
    const QFont textFont = ZizidTheme::font(13, 400);
    const QRect textRect(inner.left(), inner.top() + 40, inner.width(), 36);
    const QFont chipFont = ZizidTheme::font(12, 500);
    const QString event = sentenceCase(QString::fromStdString(accounts::AuditLogEvent_Name(entry_->event)));
    const int chipWidth = QFontMetrics(chipFont).horizontalAdvance(event) + 16;
    const QFont userFont = ZizidTheme::font(12, 400);
    const QRect userRect(inner.left(), inner.bottom() - 32, inner.width() - chipWidth - 6, 33);
    // Fitting measures the text many times, so it is redone only for another entry or width. A
    // redraw for a new height or pixel ratio reuses the strings.
    if (fittedFor_ != entry_.get() || fittedWidth_ != width()) {
        fittedFor_ = entry_.get();
        fittedWidth_ = width();
        fittedTitle_ = auditElidedLines(entry_->entityTitle, titleFont, titleRect.width(), 2);
        fittedText_ = auditElidedLines(entry_->description, textFont, textRect.width(), 2);
        fittedUser_ = auditElidedLines(entry_->userName, userFont, userRect.width(), 2);
    }
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop, fittedTitle_);

    // Row 2: the line.
    p.setFont(textFont);
    p.setPen(QColor(ZizidTheme::kGrey800));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, fittedText_);

    // Row 3: the user and the event's chip.
    const QRect chipRect(inner.right() - chipWidth + 1, inner.bottom() - 22, chipWidth, 22);
    QPainterPath chip;
    // The radius is half the height of 22, which makes the ends half circles.
    chip.addRoundedRect(QRectF(chipRect), 11, 11);
    p.fillPath(chip, auditEventColor(entry_->event));
    p.setFont(chipFont);
    p.setPen(Qt::white);
    p.drawText(chipRect, Qt::AlignCenter, event);
    p.setFont(userFont);
    p.setPen(QColor(ZizidTheme::kGrey));
    p.drawText(userRect, Qt::AlignLeft | Qt::AlignBottom, fittedUser_);
}

} // namespace olp
