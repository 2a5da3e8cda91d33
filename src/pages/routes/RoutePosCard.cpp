/*
 * Builds one point of sale's card for the route grid and forwards a tap on it to the page openers.
 * The constructor does nearly all the work: it settles once whether the visit counts as completed,
 * then fills a text column and a column of badges from that. Nothing is refreshed later, so a
 * changed visit needs a new card. Because texts() reads the child labels back, the order in which
 * they are created matters.
 */
#include "pages/routes/RoutePosCard.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "models/UIPos.h"
#include "models/UIVisit.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

namespace {

// The fill of a completed visit: green on grey with the percentage over it.
class RoutePosFillBar : public QWidget {
public:
    RoutePosFillBar(double ratio, QWidget* parent) : QWidget(parent), ratio_(ratio) { setFixedSize(100, 14); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xFFE0E0E0));
        // A ratio of exactly 0 still paints 5 of the 100 pixels, so the bar is never blank. Other
        // ratios are clamped for the bar but not for the text: 1.2 fills the whole width and reads
        // "120.00%".
        const double shown = ratio_ == 0 ? 0.05 : std::clamp(ratio_, 0.0, 1.0);
        p.fillRect(QRectF(0, 0, width() * shown, height()), QColor(0xFF4CAF50));
        QFont f = font();
        f.setPointSizeF(10);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString::number(ratio_ * 100, 'f', 2) + QLatin1Char('%'));
    }

private:
    double ratio_;
};

} // namespace

// The point of sale must not be null, as it is read unchecked; the visit may be null and then the
// card is not completed. The body uses pos_ because pos has been moved from.
RoutePosCard::RoutePosCard(std::shared_ptr<UIPos> pos, bool today, std::shared_ptr<UIVisit> visit, QWidget* parent)
    : QWidget(parent), pos_(std::move(pos)), today_(today)
{
    setObjectName(QStringLiteral("routePosCard"));
    // Without this attribute a plain QWidget subclass does not paint its style sheet background.
    // The selector by object name keeps the white rounded box off the child labels.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#routePosCard { background: white; border-radius: 6px; }"));
    setFixedHeight(210);
    setMaximumWidth(400);
    setMinimumWidth(260);
    setCursor(Qt::PointingHandCursor);
    // The backend writes the status in either case.
    completed_ = today_ && visit && visit->status.compare(QLatin1String("Completed"), Qt::CaseInsensitive) == 0;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    // Adds one line to the left column. The shared object name is what texts() searches for, so a
    // line made without it would be missing there.
    const auto line = [this, left](const QString& text, const TextStyle& style, int lines) {
        auto* l = new ShrinkToFitLabel(text, style, lines, this);
        l->setObjectName(QStringLiteral("routePosCardText"));
        left->addWidget(l);
    };
    line(pos_->code, ZizidTheme::bodyText(16, 600, Qt::black), 1);
    line(pos_->customerLocation ? QString::fromStdString(pos_->customerLocation->title()) : QString(),
         ZizidTheme::bodyText(18, 400, Qt::black), 1);
    line(pos_->title, ZizidTheme::bodyText(16, 400, Qt::black), 1);
    line(pos_->address.value_or(QString()), ZizidTheme::bodyText(16, 400, QColor(0xFF9E9E9E)), 3);
    // completed_ implies a non-null visit, which is why this block and the later completed_ blocks
    // read it unchecked.
    if (completed_)
        line(QStringLiteral("Bag ") + (visit->cashBagNumber.isEmpty() ? QStringLiteral("-") : visit->cashBagNumber),
             ZizidTheme::bodyText(15, 400, Qt::black), 1);
    left->addStretch(1);
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    // A type without a colour gets no box. Dereferencing posType relies on a colour being returned
    // only when a type is set.
    if (const auto colour = UIPosType::posTypeToUiColor(pos_->posType)) {
        auto* box = new QLabel(PosTypePicker::label(*pos_->posType).left(1), this);
        box->setObjectName(QStringLiteral("routePosType"));
        box->setFixedSize(30, 25);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 3px; font-weight: 600; }")
                               .arg(QColor(*colour).name()));
        right->addWidget(box, 0, Qt::AlignRight);
    }
    // A card that is not today's gets no state badge, even when a completed visit was passed in.
    if (today_)
        right->addWidget(completed_ ? new BorderedLabel(QStringLiteral("Completed"), QColor(0xFF4CAF50), true, 12, 6, this)
                                    : new BorderedLabel(QStringLiteral("Scheduled"), QColor(0xFFFF9800), true, 12, 6, this),
                         0, Qt::AlignRight);
    if (completed_)
        right->addWidget(new RoutePosFillBar(visit->filledToParEnd, this), 0, Qt::AlignRight);
    right->addStretch(1);
    if (completed_) {
        if (visit->stockout)
            right->addWidget(new BorderedLabel(QStringLiteral("Stockout"), QColor(0xFFDB2800), false, 12, 6, this), 0, Qt::AlignRight);
        if (visit->hasActualPlanogram)
            right->addWidget(new BorderedLabel(QStringLiteral("Planogram"), QColor(0xFF3F51B5), false, 12, 6, this), 0, Qt::AlignRight);
        // Either a reference id or a non-zero file id counts as DEX received, so the badge needs
        // both to be absent.
        if (pos_->hasDex && visit->refId.isEmpty() && visit->dexFileId == 0)
            right->addWidget(new BorderedLabel(QStringLiteral("Missing DEX"), QColor(0xFFF44336), true, 12, 6, this), 0, Qt::AlignRight);
    }
    row->addLayout(right);
}

// findChildren returns siblings in creation order, so the left lines come first and then the
// badges, such as "Completed" before "Stockout". The type's letter box and the painted percentage
// are not included.
QStringList RoutePosCard::texts() const
{
    QStringList out;
    for (auto* l : findChildren<ShrinkToFitLabel*>(QStringLiteral("routePosCardText")))
        out << l->text();
    for (auto* b : findChildren<BorderedLabel*>())
        out << b->text();
    return out;
}

void RoutePosCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the card, so dragging off it cancels the tap. An opener that
    // has not been set makes the tap do nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && pageOpeners().openPointOfSale)
        pageOpeners().openPointOfSale(this, pos_->id);
}

} // namespace olp
