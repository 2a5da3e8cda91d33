/*
 * A button that pins or unpins one entity through a PinsFeed, a set of callbacks that is either
 * complete or treated as unconnected. The feed comes from the caller or from the installed source,
 * and the label is worked out anew from it after construction, on each show and after each press.
 */
#include "ui/PinButton.h"

#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The function-local static is created on first use, so the source can be installed at any point
// of start-up.
std::function<PinsFeed()>& pinsFeedSource()
{
    static std::function<PinsFeed()> source;
    return source;
}

} // namespace

PinsFeed pinsFeed()
{
    const auto& source = pinsFeedSource();
    return source ? source() : PinsFeed();
}

void setPinsFeedSource(std::function<PinsFeed()> source)
{
    pinsFeedSource() = std::move(source);
}

// The feed is taken once, here: a source installed later does not reach buttons that already
// exist.
PinButton::PinButton(std::shared_ptr<Pinable> pinable, QWidget* parent) : PinButton(std::move(pinable), pinsFeed(), parent) {}

PinButton::PinButton(std::shared_ptr<Pinable> pinable, PinsFeed feed, QWidget* parent)
    : QPushButton(parent), pinable_(std::move(pinable)), feed_(std::move(feed))
{
    setObjectName(QStringLiteral("pinButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0 8px; %1 }")
                      .arg(ZizidTheme::appBarActionTextStyle().css()));
    connect(this, &QPushButton::clicked, this, &PinButton::toggle);
    refreshLabel();
}

void PinButton::refreshLabel()
{
    const bool pinned = pinable_ && feed_.connected() && feed_.isPinExisting(*pinable_);
    setText(pinned ? QStringLiteral("Unpin Item") : QStringLiteral("Pin Item"));
}

// The entity may have been pinned or unpinned elsewhere while the button was hidden.
void PinButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    refreshLabel();
}

void PinButton::toggle()
{
    if (!pinable_ || !feed_.connected())
        return;
    if (feed_.isPinExisting(*pinable_))
        feed_.removePin(*pinable_);
    else
        feed_.addPin(*pinable_);
    refreshLabel();
    // Close the actions menu that holds the button; a button shown in the bar itself has
    // no menu to close (and must not close its page).
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        // Climbs to the enclosing menu, then looks for the app bar that has exactly this menu
        // open, since a window can hold several bars.
        if (w->objectName() != QLatin1String("appBarMenu"))
            continue;
        for (auto* bar : window()->findChildren<ZizidAppBar*>())
            if (bar->openMenu() == w) {
                bar->closeMenu();
                return;
            }
    }
}

} // namespace olp
