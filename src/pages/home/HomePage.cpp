#include "pages/home/HomePage.h"

#include <QStackedLayout>

#include "pages/home/SplashView.h"

namespace olp {

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homePage"));
    views_ = new QStackedLayout(this);
    views_->addWidget(new SplashView(this));
}

QWidget* HomePage::currentView() const
{
    return views_->currentWidget();
}

} // namespace olp
