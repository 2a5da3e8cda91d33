/*
 * Lays out the "Tags" caption beside a wrapping area with one rounded chip per text from
 * routeTagChipTexts. The chips are built once from the route, and chipTexts() reads them back by
 * object name.
 */
#include "pages/routes/RouteTagsLine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "pages/routes/RouteDetailsRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

RouteTagsLine::RouteTagsLine(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTags"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* label = ZizidTheme::label(QStringLiteral("Tags"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), this);
    row->addWidget(label, 0, Qt::AlignTop);
    auto* chips = new QWidget(this);
    auto* flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // A route without tags adds no chips, and the caption stays with an empty area beside it.
    for (const auto& text : routeTagChipTexts(route)) {
        auto* chip = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::black), chips);
        chip->setObjectName(QStringLiteral("routeTagChip"));
        chip->setStyleSheet(QStringLiteral("QLabel { background: #EEEEEE; border-radius: 14px; padding: 4px 12px; }"));
        flow->addWidget(chip);
    }
    row->addWidget(chips, 1);
}

QStringList RouteTagsLine::chipTexts() const
{
    QStringList out;
    // Searching by the chip name leaves out the caption, which is a label too. The result keeps
    // the order in which the chips were created.
    for (const auto* chip : findChildren<QLabel*>(QStringLiteral("routeTagChip")))
        out << chip->text();
    return out;
}

} // namespace olp
