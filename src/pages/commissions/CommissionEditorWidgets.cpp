/*
 * Builds the small tappable area, divider and back header of the editor's pages; each comes
 * without a parent, so the layout it is added to takes it over.
 */
#include "pages/commissions/CommissionEditorWidgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

CommissionTappable::CommissionTappable(std::function<void()> onTap) : onTap_(std::move(onTap))
{
    setCursor(Qt::PointingHandCursor);
}

void CommissionTappable::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the area before the release does nothing, and an empty callback
    // is tolerated. The callback runs last, so nothing of the widget is touched after it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
}

QFrame* commissionEditorDivider(Qt::Orientation orientation)
{
    auto* line = new QFrame();
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return line;
}

QWidget* commissionPanelHeader(QWidget* page, const QString& title)
{
    auto* header = new QWidget();
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 8, 8, 8);
    auto* back = new QPushButton(icons::icon(QStringLiteral("arrow_back"), Qt::black), QString());
    back->setObjectName(QStringLiteral("commissionPanelBack"));
    back->setFlat(true);
    back->setCursor(Qt::PointingHandCursor);
    // When the page is gone or sits in no navigator, the click does nothing.
    QPointer<QWidget> self(page);
    QObject::connect(back, &QPushButton::clicked, page, [self]() {
        if (auto* nav = self ? Navigator::of(self) : nullptr)
            nav->pop();
    });
    row->addWidget(back);
    auto* label = ZizidTheme::label(title, ZizidTheme::bodyText(16, 600, Qt::black));
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label, 1);
    // As wide as the back button, so the title is centred in the page and not in the space right
    // of the arrow.
    row->addSpacing(back->sizeHint().width());
    return header;
}

} // namespace olp
