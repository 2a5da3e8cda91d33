/*
 * Draws one visit as a rounded card, with code, title, place and start time on the left and the
 * exception labels as red pills on the right. setVisit stores the visit and works its labels out
 * once; painting and the member labelRects() then use that stored list. The static labelRects does
 * the pill geometry from the labels, a size and the phone flag alone, so heightFor can tell a
 * row's height without a widget. Painting and height thus rest on the same rectangles.
 */
#include "pages/visits/VisitExceptionsRowWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"
#include "models/UICustomer.h"
#include "pages/visits/VisitExceptionsRowRules.h"
#include "pages/visits/VisitPainting.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// paintEvent writes the card inset and the padding again as plain 8s. Change both places together,
// or the pills no longer sit inside the drawn card.
constexpr int kExceptionsLabelHeight = 20;
constexpr int kExceptionsLabelGap = 6;
constexpr int kExceptionsLineGap = 2;
constexpr int kExceptionsCardInset = 8;
constexpr int kExceptionsPadding = 8;

// The static labelRects has no widget font to ask, so it measures in the default font at 11
// pixels. paintEvent draws at the same pixel size; the pills fit their texts only while the two
// sizes agree.
QFont exceptionsLabelFont()
{
    QFont f;
    f.setPixelSize(11);
    return f;
}

} // namespace

VisitExceptionsRowWidget::VisitExceptionsRowWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitExceptionsRow"));
    setCursor(Qt::PointingHandCursor);
}

// The labels are a snapshot, while paintEvent reads the other texts from the visit itself. After a
// change to the visit's exceptions, call this again to refresh the pills. A null visit clears the
// labels and leaves the row blank.
void VisitExceptionsRowWidget::setVisit(const std::shared_ptr<UIVisit>& visit)
{
    visit_ = visit;
    labels_ = visit ? exceptionRowLabels(*visit) : QStringList();
    update();
}

void VisitExceptionsRowWidget::paintEvent(QPaintEvent*)
{
    if (!visit_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect card = rect().adjusted(8, 2, -8, -2);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    p.fillPath(path, Qt::white);
    p.setPen(QColor(ZizidTheme::kGrey300));
    p.drawPath(path);

    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    const bool phone = isMobile(this);
    const auto rects = labelRects(labels_, size(), phone);
    // Ends up 6 pixels left of the leftmost pill, or at the card's padding when there are no
    // labels. Only the wide layout uses it, as the limit of the text.
    int right = card.right() - 8;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        paintVisitsPill(p, rects[i], QFontMetrics(f).elidedText(labels_[static_cast<int>(i)], Qt::ElideRight, rects[i].width() - 8),
                        kVisitsRed);
        right = std::min(right, rects[i].left() - 6);
    }
    // On phones the two text lines keep a column of their own; else they take the width
    // the labels leave.
    const QRect text(card.left() + 10, card.top() + 6, phone ? kPhoneTextWidth : right - card.left() - 16, 44);
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::black);
    const QString name = visit_->posCode.value_or(QString()) + QLatin1Char(' ') + visit_->posTitle.value_or(QString());
    p.drawText(QRect(text.left(), text.top(), text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(bold).elidedText(name, Qt::ElideRight, text.width()));
    // The place follows the name on the same line. With 200 pixels of text width, a name of 120
    // leaves the place 76, starting 4 after the name; a name of 200 or more leaves it 0.
    const int nameWidth = std::min(text.width(), QFontMetrics(bold).horizontalAdvance(name));
    QFont grey = font();
    grey.setPixelSize(13);
    p.setFont(grey);
    p.setPen(kVisitsGrey);
    const QString title = visit_->title.value_or(QString());
    const QString customer = visit_->customer ? qs(visit_->customer->title()) : QString();
    const QString where = customer.isEmpty() ? QStringLiteral("(") + title + QStringLiteral(")")
                                             : QStringLiteral("(") + customer + QStringLiteral(" - ") + title + QStringLiteral(")");
    const QRect whereRect(text.left() + nameWidth + 4, text.top(), std::max(0, text.width() - nameWidth - 4), 22);
    p.drawText(whereRect, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(grey).elidedText(where, Qt::ElideRight, whereRect.width()));
    p.drawText(QRect(text.left(), text.top() + 24, text.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
               exceptionRowStartText(*visit_));
}

void VisitExceptionsRowWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (visit_)
        Q_EMIT tapped(visit_);
}

std::vector<QRect> VisitExceptionsRowWidget::labelRects(const QStringList& labels, const QSize& size, bool phone)
{
    // One slot for each label, filled by index, so the result keeps the order of the labels
    // although both layouts place them from the right.
    std::vector<QRect> rects(static_cast<std::size_t>(labels.size()));
    if (labels.isEmpty())
        return rects;
    const QRect card = QRect(QPoint(0, 0), size).adjusted(kExceptionsCardInset, 2, -kExceptionsCardInset, -2);
    const QFontMetrics fm(exceptionsLabelFont());
    auto widthOf = [&fm](const QString& text) { return fm.horizontalAdvance(text) + 16; };
    const int right = card.right() - kExceptionsPadding;
    if (!phone) {
        // One row at the right end, centred vertically.
        int x = right;
        // Going backwards keeps the reading order from left to right. In a row 400 wide the last
        // label ends at x 383; if it is 60 wide it starts at 323, and the one before it ends at
        // 317.
        for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i) {
            const int w = widthOf(labels[i]);
            rects[static_cast<std::size_t>(i)] = QRect(x - w, card.center().y() - kExceptionsLabelHeight / 2, w, kExceptionsLabelHeight);
            x -= w + kExceptionsLabelGap;
        }
        return rects;
    }
    // Beside the text column, wrapped over as many lines as needed, each line aligned to
    // the right end; a label wider than the area takes a line of its own.
    const int left = card.left() + 10 + kPhoneTextWidth + kExceptionsPadding;
    // A row 400 wide gives left 226 and right 383, so 157 pixels for labels. A row too narrow for
    // the text column gives 0 instead of a negative width.
    const int area = std::max(0, right - left);
    // Starts with one empty line so that back() is valid. In an area of 157, labels of 90 and 70
    // need 90 + 6 + 70 = 166, so the second one opens a new line. The empty test lets the first
    // label of a line stay there whatever its width.
    std::vector<std::vector<int>> lines(1);
    int used = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const int w = std::min(widthOf(labels[i]), area);
        const int need = lines.back().empty() ? w : used + kExceptionsLabelGap + w;
        if (!lines.back().empty() && need > area) {
            lines.emplace_back();
            used = w;
        } else {
            used = need;
        }
        lines.back().push_back(i);
    }
    int y = card.top() + kExceptionsPadding;
    for (const auto& line : lines) {
        int x = right;
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            const int w = std::min(widthOf(labels[*it]), area);
            rects[static_cast<std::size_t>(*it)] = QRect(x - w, y, w, kExceptionsLabelHeight);
            x -= w + kExceptionsLabelGap;
        }
        y += kExceptionsLabelHeight + kExceptionsLineGap;
    }
    return rects;
}

std::vector<QRect> VisitExceptionsRowWidget::labelRects() const
{
    return labelRects(labels_, size(), isMobile(this));
}

int VisitExceptionsRowWidget::heightFor(const UIVisit& visit, int width, bool phone)
{
    if (!phone)
        return kHeight;
    // The height passed in doesn't matter, because the phone layout counts down from the card's
    // top. Two lines end at 52 and give 62, so the row keeps its 64; three lines end at 74 and
    // give 84.
    const auto rects = labelRects(exceptionRowLabels(visit), QSize(width, kHeight), true);
    int bottom = 0;
    for (const auto& r : rects)
        bottom = std::max(bottom, r.bottom() + 1);
    return std::max(kHeight, bottom + kExceptionsPadding + 2);
}

} // namespace olp
