/*
 * Lays a dimmed sheet over the host's window and shows the bloc's pins on it as chips. Typing goes
 * to the bloc as a search term, the bloc's group stream answers, and showGroups() rebuilds the
 * panel from each answer. Removing a pin also goes through the bloc, not through the panel. Each
 * way of closing ends in closeOverlay(), which stops the stream before it schedules the deletion.
 * The object names given in showGroups() are also how the query methods find their widgets.
 */
#include "pages/home/PinsOverlay.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/home/PinChip.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/ShellIcons.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

// A pin that stands for its entity where the entity is not known (kinds without a map).
class PinnedItem : public Pinable {
public:
    // Copies the three values, so the item does not depend on the chip's pin once built.
    explicit PinnedItem(const Pin& pin) : id_(pin.id), group_(pin.groupTitle), title_(pin.pinTitle) {}
    int pinId() const override { return id_; }
    QString groupTitle() const override { return group_; }
    QString pinTitle() const override { return title_; }

private:
    int id_;
    QString group_;
    QString title_;
};

// Distance of the search field from the top of the overlay; place() stacks the panel and the
// "Clear" button below it.
constexpr int kTop = 96;

} // namespace

// ---- PinsOverlay -----------------------------------------------------------------------

QString PinsOverlay::groupLabel(const QString& groupTitle)
{
    // QString::replace edits in place, so it works on a copy of the caller's title.
    QString text = groupTitle;
    return titleCase(text.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

// Gives nullptr without a host or a bloc. The returned overlay belongs to the window and deletes
// itself on closing, so a caller must not keep the bare pointer beyond that.
PinsOverlay* PinsOverlay::showPinsDashboardOverlay(QWidget* host, std::shared_ptr<PinsBloc> bloc)
{
    if (!host || !bloc)
        return nullptr;
    // The bloc holds the search term, so one left from earlier would filter the pins while the new
    // field is empty.
    bloc->setPinsSearchTerm(QString());
    auto* overlay = new PinsOverlay(host->window(), host, std::move(bloc));
    overlay->show();
    overlay->raise();
    overlay->search_->setFocus();
    return overlay;
}

PinsOverlay::PinsOverlay(QWidget* window, QWidget* host, std::shared_ptr<PinsBloc> bloc)
    : QWidget(window), bloc_(std::move(bloc)), host_(host)
{
    setObjectName(QStringLiteral("pinsOverlay"));
    setGeometry(window->rect());

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("pinsSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setFixedHeight(38);
    search_->setFont(ZizidTheme::font(16, 400));
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 10px; padding: 0 6px; }"));
    search_->addAction(shellIcons::icon(QStringLiteral("search"), QColor(ZizidTheme::kGrey)), QLineEdit::LeadingPosition);
    auto* clearSearch = search_->addAction(shellIcons::icon(QStringLiteral("clear"), QColor(ZizidTheme::kGrey)), QLineEdit::TrailingPosition);
    clearSearch->setObjectName(QStringLiteral("pinsSearchClear"));
    connect(clearSearch, &QAction::triggered, this, [this]() {
        search_->clear();
        search_->clearFocus();
        // clear() emits textChanged only when there was text, so the term is also reset here for a
        // field that was already empty.
        bloc_->setPinsSearchTerm(QString());
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->setPinsSearchTerm(text); });

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("pinsPanel"));
    // The rule names the panel by its id so that the labels and chips inside do not take on the
    // white rounded background.
    panel_->setStyleSheet(QStringLiteral("#pinsPanel { background: white; border-radius: 12px; }"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    panelLayout_ = new QVBoxLayout(panel_);
    panelLayout_->setContentsMargins(16, 16, 16, 16);
    panelLayout_->setSpacing(8);

    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    clear_->setObjectName(QStringLiteral("pinsClear"));
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 10px; padding: 8px 24px; %1 }")
                              .arg(ZizidTheme::appBarActionTextStyle().css()));
    // "Clear" takes every pin at once: it asks first.
    connect(clear_, &QPushButton::clicked, this, [this]() { askToClear(); });

    // Subscribing comes after all the widgets are made, because a stream that answers at once runs
    // showGroups() and place(), which use the search field, the panel and the "Clear" button.
    groups_ = bloc_->pinsGroups().listen([this](const PinsGroups& groups) { showGroups(groups); });
    // An empty layout means nothing was delivered during listen(), so the "No pins available" text
    // is put in until groups arrive.
    if (panelLayout_->count() == 0)
        showGroups(nullptr);
    place();
}

void PinsOverlay::showGroups(const PinsGroups& groups)
{
    // Removing a pin can bring new groups while the chip's own signal is still running, so the old
    // widgets go by deleteLater(). takeAt() has already taken them out of the layout, so the query
    // methods no longer see them. The layout item is not a QObject and is deleted directly.
    while (QLayoutItem* item = panelLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (!groups || groups->empty()) {
        auto* none = new QLabel(QStringLiteral("No pins available"), panel_);
        none->setObjectName(QStringLiteral("pinsNone"));
        none->setAlignment(Qt::AlignCenter);
        ZizidTheme::disableTextStyle().applyTo(none);
        panelLayout_->addWidget(none);
    } else {
        // Each group adds two widgets to the panel, its title and then a container whose flow
        // layout wraps the chips.
        for (const auto& group : *groups) {
            auto* title = new QLabel(groupLabel(group.title), panel_);
            title->setObjectName(QStringLiteral("pinsGroupTitle"));
            ZizidTheme::appText(16, Qt::black, 600).applyTo(title);
            panelLayout_->addWidget(title);
            auto* chips = new QWidget(panel_);
            chips->setObjectName(QStringLiteral("pinsGroupChips"));
            auto* flow = new FlowLayout(chips, 8);
            for (const auto& pin : group.pins) {
                auto* chip = new PinChip(pin, chips);
                connect(chip, &PinChip::opened, this, &PinsOverlay::openPin);
                connect(chip, &PinChip::removed, this, [this](const Pin& p) {
                    if (p.entity)
                        bloc_->removePin(*p.entity);
                    else
                        bloc_->removePin(PinnedItem(p));
                });
                flow->addWidget(chip);
            }
            panelLayout_->addWidget(chips);
        }
    }
    place();
}

QStringList PinsOverlay::shownGroupTitles() const
{
    QStringList ordered;
    for (int i = 0; i < panelLayout_->count(); ++i)
        if (auto* l = qobject_cast<QLabel*>(panelLayout_->itemAt(i)->widget()); l && l->objectName() == QLatin1String("pinsGroupTitle"))
            ordered.append(l->text());
    return ordered;
}

// Walks two levels, the chip containers of the panel and then the chips in each, so the result
// follows the order of the groups and of the pins within them.
QList<PinChip*> PinsOverlay::chips() const
{
    QList<PinChip*> out;
    for (int i = 0; i < panelLayout_->count(); ++i) {
        QWidget* w = panelLayout_->itemAt(i)->widget();
        if (!w || w->objectName() != QLatin1String("pinsGroupChips"))
            continue;
        for (int j = 0; j < w->layout()->count(); ++j)
            if (auto* c = qobject_cast<PinChip*>(w->layout()->itemAt(j)->widget()))
                out.append(c);
    }
    return out;
}

bool PinsOverlay::showsNoPins() const
{
    for (int i = 0; i < panelLayout_->count(); ++i)
        if (auto* w = panelLayout_->itemAt(i)->widget(); w && w->objectName() == QLatin1String("pinsNone"))
            return true;
    return false;
}

// Sets all geometry by hand, since the overlay has no layout of its own. In a window of 1000 by
// 700 the column is 500 wide at x 250, the panel starts at 96 + 38 + 12 = 146 and may grow to 700
// - 146 - 80 = 474. The 80 kept free at the bottom leaves room for the "Clear" button.
void PinsOverlay::place()
{
    QWidget* window = parentWidget();
    if (!window)
        return;
    setGeometry(window->rect());
    const int w = std::max(240, width() / 2);
    const int x = (width() - w) / 2;
    search_->setGeometry(x, kTop, w, 38);
    const int panelTop = kTop + 38 + 12;
    const int maxPanel = std::max(80, height() - panelTop - 80);
    // heightForWidth() is -1 when nothing in the panel depends on the width; the size hint is used
    // then. The panel is at least 80 high.
    const int panelHeight = std::min(maxPanel, std::max(80, panelLayout_->heightForWidth(w) > 0 ? panelLayout_->heightForWidth(w)
                                                                                                 : panelLayout_->sizeHint().height()));
    panel_->setGeometry(x, panelTop, w, panelHeight);
    const QSize clearSize = clear_->sizeHint();
    clear_->setGeometry(x + (w - clearSize.width()) / 2, panelTop + panelHeight + 12, clearSize.width(), clearSize.height());
}

void PinsOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // place() sets the overlay's geometry again, but an unchanged size sends no further resize
    // event, so this does not loop.
    place();
}

void PinsOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}

void PinsOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    // A release the panel does not handle travels up to the overlay. childAt() still finds the
    // panel there, so only a release on the dimmed area closes.
    if (childAt(event->pos()) == nullptr)
        closeOverlay();
}

void PinsOverlay::askToClear()
{
    auto* alert = new CupertinoAlert(this, QStringLiteral("Clear all pins?"));
    alert->setObjectName(QStringLiteral("clearPinsAlert"));
    alert->setMessage(QStringLiteral("Every pin is removed."));
    alert->addAction(QStringLiteral("Cancel"), []() {}, QColor(0xFF007AFF), 17, true);
    // The alert's action checks this pointer first, so it does nothing if the overlay has been
    // deleted by then.
    QPointer<PinsOverlay> self(this);
    alert->addAction(
        QStringLiteral("Clear"),
        [self]() {
            if (!self)
                return;
            self->bloc_->clear();
            self->closeOverlay();
        },
        QColor(0xFFDB2800));
    alert->present();
}

void PinsOverlay::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the overlay as a tap beside it does.
    if (event->key() == Qt::Key_Escape) {
        closeOverlay();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinsOverlay::closeOverlay()
{
    // Cancelled first so that no later groups rebuild a closing panel. The deletion is deferred
    // because this also runs inside signals and events of the overlay's own children.
    groups_.cancel();
    hide();
    deleteLater();
}

void PinsOverlay::openPin(const Pin& pin)
{
    // Taken before closing so that the steps below need no member of the overlay. The pin belongs
    // to a chip of this overlay and stays readable because closeOverlay() only schedules the
    // deletion.
    QPointer<QWidget> host = host_;
    closeOverlay();
    const PageOpeners::OpenPin* open = pageOpeners().pins.forGroup(pin.groupTitle);
    if (!open || !*open)
        return;
    QWidget* page = (*open)(pin);
    if (!page)
        return;
    // Without a host or a navigator nobody takes the new page over, so it is deleted here.
    if (auto* nav = host ? Navigator::of(host) : nullptr)
        nav->push(page);
    else
        page->deleteLater();
}

} // namespace olp
