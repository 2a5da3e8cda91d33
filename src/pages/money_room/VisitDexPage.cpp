/*
 * Lays out a full page for one visit's DEX: an app bar with a close button above the details,
 * which take the record stream over. The page itself does not listen to the stream or keep it.
 */
#include "pages/money_room/VisitDexPage.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "pages/money_room/DexDetailsWidget.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

VisitDexPage::VisitDexPage(rx::Stream<dex::Dex> record, std::function<void()> onClose, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitDexPage"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#visitDexPage { background: white; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(QStringLiteral("Visit's DEX"), ZizidTheme::appText(18, Qt::black, 500));
    auto* close = new QToolButton();
    close->setObjectName(QStringLiteral("visitDexClose"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    // The callback is copied into the lambda because the parameter is gone once the constructor
    // returns; it may be empty, and then the button does nothing.
    connect(close, &QToolButton::clicked, this, [onClose]() {
        if (onClose)
            onClose();
    });
    bar.leading = close;
    col->addWidget(new ZizidAppBar(bar, this));
    body_ = new DexDetailsWidget(std::move(record), dexpages::MissingValues::visit, this);
    col->addWidget(body_, 1);
}

} // namespace olp
