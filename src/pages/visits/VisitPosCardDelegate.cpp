#include "pages/visits/VisitPosCardDelegate.h"

#include <QPainter>
#include <QPainterPath>

#include "pages/visits/VisitPainting.h"
#include "pages/visits/VisitStopTileRules.h"
#include "pages/visits/VisitsTableModel.h"
#include "pages/visits/VisitsTableRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

void VisitPosCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* model = static_cast<const VisitsTableModel*>(index.model());
    const auto visit = model->visitAt(index.row());
    if (!visit)
        return;
    const UIVisit& v = *visit;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect.adjusted(2, 2, -2, -4);
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p->fillPath(path, Qt::white);
    const QString label = visitTypeLabel(v);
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
    QFont f = option.font;
    f.setPixelSize(14);
    p->setFont(f);
    p->setPen(Qt::black);
    const QRect text(r.left() + 26, r.top() + 2, r.width() - 120, r.height() - 4);
    p->drawText(QRect(text.left(), text.top(), text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(v.posTitle.value_or(QString()), Qt::ElideRight, text.width()));
    f.setPixelSize(12);
    p->setFont(f);
    p->drawText(QRect(text.left(), text.top() + 24, text.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(visitPosCardSubtitle(v), Qt::ElideRight, text.width()));
    const QRect side(r.right() - 92, r.top() + 2, 88, r.height() - 4);
    p->setPen(kVisitsGrey);
    if (v.posType != PosType::micromarket)
        p->drawText(QRect(side.left(), side.top(), side.width(), 22), Qt::AlignRight | Qt::AlignVCenter, v.posCode.value_or(QString()));
    f.setPixelSize(14);
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(QRect(side.left(), side.top() + 22, side.width(), 24), Qt::AlignRight | Qt::AlignVCenter, v.routeTitle());
    p->restore();
}

} // namespace olp
