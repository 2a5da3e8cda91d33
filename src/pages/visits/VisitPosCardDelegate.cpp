/*
 * Paints one visit as a white rounded card: a badge with the first letter of the visit type at the
 * left, title and subtitle in the middle, code and route at the right. texts() works out the
 * strings, boxes and fonts, and paint() draws them after the background and the badge. Both derive
 * the card from the cell through the same helper, so texts and background stay aligned.
 */
#include "pages/visits/VisitPosCardDelegate.h"

#include <QPainter>
#include <QPainterPath>

#include "pages/visits/VisitPainting.h"
#include "pages/visits/VisitStopTileRules.h"
#include "pages/visits/VisitsTableModel.h"
#include "pages/visits/VisitsTableRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

QRect posCardRect(const QRect& cell)
{
    return cell.adjusted(2, 2, -2, -4);
}

} // namespace

std::vector<VisitPosCardDelegate::Text> VisitPosCardDelegate::texts(const UIVisit& v, const QRect& cell, const QFont& font)
{
    auto style = [&font](int size, QColor color, QFont::Weight weight = QFont::Normal) {
        TextStyle s{font, color};
        s.font.setPixelSize(size);
        s.font.setWeight(weight);
        return s;
    };
    const QRect r = posCardRect(cell);
    // The texts start 26 px in, clear of the badge: 4 of inset, 16 of badge and 6 of gap. A cell
    // too narrow for both columns gives a width of 0, not a negative one.
    std::vector<Text> out;
    // The title over the customer and location, beside the badge column.
    const QRect text(r.left() + 26, r.top() + 2, std::max(0, r.width() - 26 - kSideWidth - 8), r.height() - 4);
    // The subtitle takes what the halving leaves, so a height of 51 splits into 25 and 26.
    const int half = text.height() / 2;
    out.push_back({v.posTitle.value_or(QString()), QRectF(text.left(), text.top(), text.width(), half), style(14, Qt::black),
                   Qt::AlignLeft | Qt::AlignVCenter, 2, 8});
    out.push_back({visitPosCardSubtitle(v), QRectF(text.left(), text.top() + half, text.width(), text.height() - half),
                   style(12, Qt::black), Qt::AlignLeft | Qt::AlignVCenter, 2, 8});
    // The code over the route, at the right end.
    const QRect side(r.right() - 4 - kSideWidth, r.top() + 2, kSideWidth, r.height() - 4);
    const int codeHeight = 16;
    // A micromarket gets no code entry, so the list holds 3 or 4 texts; the route keeps its place
    // below the code's 16 px either way.
    if (v.posType != PosType::micromarket)
        out.push_back({v.posCode.value_or(QString()), QRectF(side.left(), side.top(), side.width(), codeHeight), style(12, kVisitsGrey),
                       Qt::AlignRight | Qt::AlignVCenter, 1, 8});
    out.push_back({v.routeTitle(), QRectF(side.left(), side.top() + codeHeight, side.width(), side.height() - codeHeight),
                   style(14, Qt::black, QFont::DemiBold), Qt::AlignRight | Qt::AlignVCenter, 2, 12});
    return out;
}

void VisitPosCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cast is unchecked: the view must use a VisitsTableModel directly, since an index from a
    // proxy would carry the proxy here.
    const auto* model = static_cast<const VisitsTableModel*>(index.model());
    const auto visit = model->visitAt(index.row());
    if (!visit)
        return;
    const UIVisit& v = *visit;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = posCardRect(option.rect);
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p->fillPath(path, Qt::white);
    const QString label = visitTypeLabel(v);
    // The colour is chosen by the label's exact text; a label that matches none of the three below
    // keeps this one.
    QColor badge(0xFFB3E5FC);
    if (label == QLatin1String("Inventory"))
        badge = QColor(0xFFFFC400);
    else if (label == QLatin1String("Collect"))
        badge = QColor(160, 113, 155);
    else if (label == QLatin1String("Pog Verify"))
        badge = QColor(0xFFAED581);
    paintVisitsPill(*p, QRect(r.left() + 4, r.top() + 6, 16, 14), label.left(1), badge);
    p->setPen(QColor(ZizidTheme::kLavender));
    p->drawText(QRect(r.left() + 4, r.top() + 24, 16, 16), Qt::AlignCenter, QStringLiteral("\u25BC"));
    // texts() insets the cell itself, so it gets option.rect; passing `r` would inset twice.
    for (const Text& t : texts(v, option.rect, option.font))
        ShrinkToFitLabel::paintFitted(*p, t.box, t.text, t.style, t.alignment, t.maxLines, t.minSize);
    p->restore();
}

} // namespace olp
