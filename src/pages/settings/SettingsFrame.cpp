/*
 * Builds the common frame of the settings pages: an app bar with a title and an optional text
 * button, above a body that takes the remaining height. The button is made first with
 * settingsBarAction() and then handed to settingsPage(), which places it in the bar.
 */
#include "pages/settings/SettingsFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QPushButton* settingsBarAction(const QString& text, std::function<void()> onTap, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // An empty callback is allowed, for callers that connect to clicked() themselves later.
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)]() {
        if (onTap)
            onTap();
    });
    return b;
}

QWidget* settingsPage(const QString& title, QWidget* body, QPushButton* action, bool white)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("settingsSubPage"));
    // Without this the page would not paint the Window colour set below.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    // This QColor constructor ignores the alpha byte, so 0xF5F5F5 comes out as opaque light grey.
    palette.setColor(QPalette::Window, white ? QColor(Qt::white) : QColor(0xF5F5F5));
    page->setPalette(palette);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    auto* label = new QLabel(title);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(label);
    bar.title = label;
    if (action)
        bar.notCombinedActions = {action};
    col->addWidget(new ZizidAppBar(bar, page));
    // The stretch factor gives the body all the height the bar leaves.
    col->addWidget(body, 1);
    return page;
}

} // namespace olp
