/*
 * Shows one child widget edge to edge and listens to the application's state. Each change is
 * printed to the console, and a change to active is passed on as the resumed signal, which leaves
 * the reaction to whoever is connected.
 */
#include "app/AppStateTracking.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "utils/Logger.h"

namespace olp {

AppStateTracking::AppStateTracking(QWidget* child, QWidget* parent) : QWidget(parent), child_(child)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the child a child of this widget, so Qt deletes the two together.
    layout->addWidget(child_);
    // With this as the receiver, Qt drops the connection when the widget is destroyed.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppStateTracking::handleStateChange);
}

QString AppStateTracking::stateName(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return QStringLiteral("resumed");
    case Qt::ApplicationInactive:
        return QStringLiteral("inactive");
    case Qt::ApplicationSuspended:
        return QStringLiteral("paused");
    case Qt::ApplicationHidden:
        return QStringLiteral("hidden");
    }
    // Reached only for a value outside the four enumerators.
    return QStringLiteral("unknown");
}

void AppStateTracking::handleStateChange(Qt::ApplicationState state)
{
    consolePrint(QStringLiteral("App State ") + stateName(state));
    if (state == Qt::ApplicationActive)
        Q_EMIT resumed();
}

} // namespace olp
