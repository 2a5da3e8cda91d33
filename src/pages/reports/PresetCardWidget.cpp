/*
 * Builds a tappable card for one report preset and passes the preset to the callback on a tap. The
 * texts are read once in the constructor, so later changes to the shared preset do not reach a
 * card that already exists. The preset must not be null.
 */
#include "pages/reports/PresetCardWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "pages/reports/ReportsPageRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

PresetCardWidget::PresetCardWidget(std::shared_ptr<ReportPreset> preset, std::function<void(const std::shared_ptr<ReportPreset>&)> onTap,
                                   QWidget* parent)
    : QWidget(parent), preset_(std::move(preset)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("presetCard"));
    setCursor(Qt::PointingHandCursor);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    auto* top = new QHBoxLayout();
    // The labels are made without a parent; they become children of content once their layout is
    // added to its column.
    auto* name = ZizidTheme::label(preset_->name, ZizidTheme::bodyText(16, 600, QColor(Qt::black)));
    name->setWordWrap(true);
    name->setObjectName(QStringLiteral("presetName"));
    top->addWidget(name, 1);
    auto* chevron = ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(28, 400, QColor(Qt::black)));
    top->addWidget(chevron, 0, Qt::AlignTop);
    col->addLayout(top);
    // The trimmed text only decides whether there is a description to show; the label and the
    // tooltip get the original.
    const QString description = preset_->description.trimmed();
    if (!description.isEmpty()) {
        auto* d = ZizidTheme::label(preset_->description, ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)));
        d->setObjectName(QStringLiteral("presetDescription"));
        d->setWordWrap(true);
        d->setAlignment(Qt::AlignJustify | Qt::AlignTop);
        // The label is capped at three text lines to limit the card's height, so the tooltip
        // carries the full description.
        d->setMaximumHeight(d->fontMetrics().lineSpacing() * 3);
        col->addWidget(d);
        setToolTip(preset_->description);
    }
    // The stretch takes up spare height, which keeps the use count at the bottom of a tall card.
    col->addStretch(1);
    if (reportspage::showsUseCount(*preset_)) {
        auto* count = ZizidTheme::label(QString::number(preset_->numberOfUse), ZizidTheme::bodyText(16, 600, QColor(Qt::black)));
        count->setObjectName(QStringLiteral("presetUseCount"));
        col->addWidget(count, 0, Qt::AlignRight);
    }
    auto* card = new ZizidCard(content, false, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void PresetCardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the card does not count, so a press can be cancelled by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_(preset_);
    QWidget::mouseReleaseEvent(event);
}

} // namespace olp
