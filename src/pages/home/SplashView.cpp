/*
 * Centres the logo label in a widget that paints itself white through its palette.
 */
#include "pages/home/SplashView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/Icons.h"

namespace olp {

SplashView::SplashView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splash"));
    // The palette's window colour is only painted with auto fill switched on.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("splashLogo"));
    logo->setPixmap(icons::logo(240));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo, 0, Qt::AlignCenter);
}

} // namespace olp
