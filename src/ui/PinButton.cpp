#include "ui/PinButton.h"

#include "blocs/BlocProvider.h"
#include "blocs/PinsBloc.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PinButton::PinButton(std::shared_ptr<Pinable> pinable, QWidget* parent)
    : PinButton(std::move(pinable), blocProvider().pinsBloc(), parent)
{
}

PinButton::PinButton(std::shared_ptr<Pinable> pinable, std::shared_ptr<PinsBloc> bloc, QWidget* parent)
    : QPushButton(parent), pinable_(std::move(pinable)), bloc_(std::move(bloc))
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
    const bool pinned = pinable_ && bloc_ && bloc_->isPinExisting(*pinable_);
    setText(pinned ? QStringLiteral("Unpin Item") : QStringLiteral("Pin Item"));
}

void PinButton::showEvent(QShowEvent* event)
{
    QPushButton::showEvent(event);
    refreshLabel();
}

void PinButton::toggle()
{
    if (!pinable_ || !bloc_)
        return;
    if (bloc_->isPinExisting(*pinable_))
        bloc_->removePin(*pinable_);
    else
        bloc_->addPin(*pinable_);
    refreshLabel();
    // Close the actions menu that holds the button; a button shown in the bar itself has
    // no menu to close (and must not close its page).
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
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
