/*
 * Builds the card of one point of sale once, in the constructor: text lines on the left, the route
 * and a vertical level gauge on the right. Nothing here listens for changes, so a card shows the
 * values it was built with. The shared pointer is kept for the tap, which hands it to the owner's
 * callback or, without one, passes its id to the registered page opener.
 */
#include "pages/pos/POSCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "pages/pos/POSCardRules.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/DateText.h"

namespace olp {

// The point of sale must not be null: its fields are read straight away.
POSCard::POSCard(UIPosPtr pos, std::function<void(const UIPosPtr&)> onTap, QWidget* parent)
    : QWidget(parent), pos_(std::move(pos)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("posCard"));
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    auto* left = new QVBoxLayout;
    // Notes each text in left_ as it adds the label, which keeps leftTexts() in layout order. The
    // kind label further down is added without it and so is not in that list.
    auto add = [this, left, inner](const QString& text, int size, int weight) {
        left_ << text;
        left->addWidget(ZizidTheme::label(text, ZizidTheme::bodyText(size, weight), inner));
    };
    // A null code or title still takes up a line, as a single space, whereas the optional fields
    // add no line when absent.
    add(pos_->code.isNull() ? QStringLiteral(" ") : pos_->code, 16, 700);
    if (pos_->customerLocation)
        add(qs(pos_->customerLocation->title()), 14, 400);
    add(pos_->title.isNull() ? QStringLiteral(" ") : pos_->title, 14, 400);
    if (pos_->customerLocation)
        add(qs(pos_->customerLocation->address()), 13, 400);
    // An id of 0 counts as no remote reading, so the line needs both a non-zero id and a time.
    if (pos_->lastRemoteDexId.value_or(0) != 0 && pos_->lastRemoteDexAt)
        add(QStringLiteral("Last Remote ") + datetext::formatIso8601HhMm(*pos_->lastRemoteDexAt), 13, 400);
    if (pos_->keySerial)
        add(*pos_->keySerial, 13, 400);
    if (pos_->telemeterIdentifier)
        add(*pos_->telemeterIdentifier, 13, 400);
    if (pos_->posType)
        left->addWidget(new PosTypeLabel(pos_->posType, false, inner));
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(ZizidTheme::label(pos_->routeTitle.value_or(QStringLiteral(" ")) + QStringLiteral(" \u25CF"), ZizidTheme::bodyText(14), inner),
                     0, Qt::AlignRight);
    const auto reading = posLevelReading(pos_->productLevel);
    auto* gauge = new QProgressBar(inner);
    gauge->setObjectName(QStringLiteral("posLevel"));
    gauge->setOrientation(Qt::Vertical);
    // The bar holds whole numbers only, so it counts in tenths of a per cent: a level of 0.875
    // reads as 87.5 and sets 875. The clamp limits the bar alone; a level of 1.2 fills it while
    // the text says 120%.
    gauge->setRange(0, 1000);
    gauge->setValue(static_cast<int>(std::clamp(reading.percent, 0.0, 100.0) * 10));
    gauge->setFormat(reading.text);
    gauge->setFixedSize(30, 180);
    const QString colour = reading.band == PosLevelReading::Band::high ? QStringLiteral("$green")
                           : reading.band == PosLevelReading::Band::middle ? QStringLiteral("$orange600")
                                                                             : QStringLiteral("$brand");
    gauge->setStyleSheet(ZizidTheme::themed(QStringLiteral("QProgressBar { background:$grey300; color:white; } QProgressBar::chunk { background:") +
                                            colour + QStringLiteral("; }")));
    right->addWidget(gauge, 0, Qt::AlignRight);
    row->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ZizidCard(inner, true, this));
}

void POSCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The owner's callback replaces the page opener rather than adding to it; with neither set, a
    // tap does nothing.
    if (onTap_)
        onTap_(pos_);
    else if (const auto& open = pageOpeners().openPointOfSale)
        open(this, pos_->id);
}

} // namespace olp
