/*
 * Builds the operations page around a shared visits bloc: the bar's title and action menu, the
 * visits view as the body, and a button floating over it. Three actions run functions taken from
 * the page openers, while the fourth, "Driver Check In", is served here. The bloc drives that
 * fourth button: each new driver map switches it on or off, and openDriverCheckIn() reads the map
 * again when it is tapped.
 */
#include "pages/visits/VisitsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "pages/visits/CreatePdfDialog.h"
#include "pages/visits/VisitsViewWidget.h"
#include "ui/LazyListView.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// $grey is a theme placeholder and no Qt style sheet colour, so the string goes through
// ZizidTheme::themed() before it is set.
const char* kVisitsActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"
                                 "QPushButton:disabled { color: $grey; }";

// The page's body: the view, with the to-top button floating at its bottom right.
class VisitsPageContent : public QWidget {
public:
    using QWidget::QWidget;
    // Becomes null by itself when the button is deleted, which resizeEvent() checks.
    QPointer<QWidget> floating;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The button is in no layout, so each resize puts it 16 pixels from the right and bottom
        // edges: a 48 by 48 button in a 400 by 600 body goes to (336, 536).
        if (floating)
            floating->move(width() - floating->width() - 16, height() - floating->height() - 16);
    }
};

} // namespace

VisitsPage::VisitsPage(std::shared_ptr<VisitsBloc> bloc, QWidget* parent) : ShellPage(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("visitsPage"));
    // Page start: "Show Skipped" off, the chosen days loaded again.
    bloc_->days().setShowSkippedVisits(false);
    bloc_->days().reloadSelectedDays();

    auto* title = new QLabel(QStringLiteral("Operations"));
    title->setObjectName(QStringLiteral("visitsTitle"));
    const auto& openers = pageOpeners();
    struct ActionEntry {
        QString text;
        PageOpeners::OpenAction open;
    };
    // The openers are copied here, so a slot filled after the page is built does not reach its
    // buttons.
    const std::vector<ActionEntry> entries = {{QStringLiteral("Create Visit"), openers.createVisit},
                                           {QStringLiteral("Create Invoice"), openers.createInvoice},
                                           {QStringLiteral("Schedule Delivery"), openers.scheduleDelivery}};
    QList<QWidget*> combined;
    for (const auto& entry : entries) {
        auto* b = new QPushButton(entry.text);
        b->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsActionStyle)));
        // Grey and inert until the feature that opens it is registered.
        b->setEnabled(static_cast<bool>(entry.open));
        // "Create Visit" leaves the menu open behind its dialog; the others close it first.
        const bool keepsMenu = entry.text == QLatin1String("Create Visit");
        if (keepsMenu)
            ZizidAppBar::keepMenuOpenFor(b);
        // The opener is captured by value because entry belongs to a list that is gone once the
        // constructor returns.
        connect(b, &QPushButton::clicked, this, [this, open = entry.open, keepsMenu]() {
            if (!keepsMenu && bar())
                bar()->closeMenu();
            if (open)
                open(this);
        });
        actions_ << b;
        combined << b;
    }
    driverCheckIn_ = new QPushButton(QStringLiteral("Driver Check In"));
    driverCheckIn_->setObjectName(QStringLiteral("driverCheckIn"));
    driverCheckIn_->setStyleSheet(ZizidTheme::themed(QLatin1String(kVisitsActionStyle)));
    // Starts inert; the listener at the end of the constructor enables it once a map with entries
    // arrives.
    driverCheckIn_->setEnabled(false);
    connect(driverCheckIn_, &QPushButton::clicked, this, [this]() { openDriverCheckIn(); });
    actions_ << driverCheckIn_;
    combined << driverCheckIn_;
    setBar(title, combined);

    auto* content = new VisitsPageContent();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    view_ = new VisitsViewWidget(bloc_, content);
    col->addWidget(view_);
    // The view's body is looked up at each tap, and a tap while there is none does nothing.
    auto* toTop = new ToTopButton(
        [this]() {
            if (view_->body())
                view_->body()->scrollToTop();
        },
        content);
    toTop->setObjectName(QStringLiteral("visitsToTop"));
    // Without a layout nothing else sizes the button, and resizeEvent() needs its size to place
    // it.
    toTop->resize(toTop->sizeHint());
    toTop->raise();
    content->floating = toTop;
    setBody(content);

    QPointer<QPushButton> checkIn = driverCheckIn_;
    bloc_->filters().visitsForDriverCheckIn().listen(this, [checkIn](const DriverDayMap& map) {
        if (checkIn)
            checkIn->setEnabled(!map.empty());
    });
}

VisitsPage::~VisitsPage() = default;

// Compares the exact button text, covers "Driver Check In" as well, and gives null when no action
// has that text.
QPushButton* VisitsPage::action(const QString& text) const
{
    for (auto* b : actions_)
        if (b->text() == text)
            return b;
    return nullptr;
}

void VisitsPage::openDriverCheckIn()
{
    // The map is read afresh because this method is public and can be called without the button;
    // no value yet counts as an empty map, and neither opens the dialog.
    const DriverDayMap map = bloc_->filters().visitsForDriverCheckIn().valueOr({});
    if (map.empty())
        return;
    if (bar())
        bar()->closeMenu();
    CreatePdfDialog::open(map, this, bloc_);
}

} // namespace olp
