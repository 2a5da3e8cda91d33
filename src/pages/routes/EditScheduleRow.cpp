/*
 * Edits the type of work, inventory, pick order skipping and visits of the calendar's current
 * selection, without keeping any of these values itself. A click writes to the bloc's selection,
 * the selection's streams call refresh(), and refresh() reads the values back and restyles the
 * buttons. "Apply" then passes the pending changes on through overrides().updateSchedule().
 * refresh() also chooses between a narrow and a wide layout from the window, which is why it runs
 * again whenever the row is shown.
 */
#include "pages/routes/EditScheduleRow.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "blocs/routes/CalendarEditRules.h"
#include "blocs/routes/CalendarScheduleBloc.h"
#include "ui/Navigator.h"

namespace olp {

namespace {

// swatch is a colour in style sheet form, because frameStyle() inserts it as text.
struct TypeChoice {
    const char* text;
    UITypeOfWork type;
    const char* swatch;
};

// The index ties an entry to types_[i] and sets the order from left to right. Another entry also
// needs a larger types_ and a higher limit in the loops of the constructor and refresh().
constexpr TypeChoice kTypes[3] = {
    {"None", UITypeOfWork::none, "#FFFFFF"},
    {"Collect", UITypeOfWork::collect, "#A0719B"},
    {"Service", UITypeOfWork::service, "#B3E5FC"},
};

QString frameStyle(bool marked, const QString& fill)
{
    // Each part fills its own %1 before the two are joined; a single arg() on the joined text
    // would put the border into the gradient as well. The second rule's background replaces the
    // white of the first. Its stops at 0.2 and 0.2001 give a hard edge, so a 120 pixel button
    // shows a 24 pixel swatch, and the 30 pixel padding keeps the text clear of it.
    return QStringLiteral("QPushButton { border: %1; border-radius: 4px; background: white; font-size: 14px; padding-left: 30px;"
                          " text-align: left; }"
                          " QPushButton::menu-indicator { image: none; }")
               .arg(marked ? QStringLiteral("2px solid #DB2800") : QStringLiteral("1px solid #BDBDBD"))
           + QStringLiteral(" QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:0.2 %1, stop:0.2001 white,"
                            " stop:1 white); }")
                 .arg(fill);
}

// A toggle shows its state by the swatch alone, red for on and white for off, and never gets the
// thick frame that marks the chosen type.
QString toggleStyle(bool on)
{
    return frameStyle(false, on ? QStringLiteral("#DB2800") : QStringLiteral("#FFFFFF"));
}

QPushButton* roundButton(const QString& sign, QWidget* parent)
{
    auto* b = new QPushButton(sign, parent);
    // The radius in the style is half of this size, which makes the button a circle; change both
    // together.
    b->setFixedSize(32, 32);
    b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #9E9E9E; border-radius: 16px; background: white;"
                                    " font-family: monospace; font-size: 24px; padding: 0; }"));
    return b;
}

} // namespace

EditScheduleRow::EditScheduleRow(std::shared_ptr<CalendarScheduleBloc> bloc, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editScheduleRow"));
    // A QWidget subclass needs this attribute to paint a style sheet background. The rule names
    // the object, so it does not spread to the buttons inside.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#editScheduleRow { background: white; }"));
    setFixedHeight(80);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    // The click handlers hold weak references, so bloc_ stays the row's only share in the bloc's
    // lifetime.
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    for (int i = 0; i < 3; ++i) {
        types_[i] = new QPushButton(QString::fromUtf8(kTypes[i].text), this);
        types_[i]->setObjectName(QStringLiteral("editRowType"));
        types_[i]->setFixedHeight(40);
        const UITypeOfWork type = kTypes[i].type;
        connect(types_[i], &QPushButton::clicked, this, [weak, type]() {
            if (auto b = weak.lock())
                b->selection().editTypeOfWork(type);
        });
        row->addWidget(types_[i]);
    }
    row->addStretch(1);
    inventory_ = new QPushButton(QStringLiteral("Inventory"), this);
    inventory_->setObjectName(QStringLiteral("editRowInventory"));
    skip_ = new QPushButton(QStringLiteral("Skip Pick Order"), this);
    skip_->setObjectName(QStringLiteral("editRowSkipPickOrder"));
    for (auto* t : {inventory_, skip_})
        t->setFixedHeight(40);
    // The new value is the opposite of the stream's, not of anything kept in the button. No value
    // counts as off, so the first tap turns it on; the skip button works the same way.
    connect(inventory_, &QPushButton::clicked, this, [weak]() {
        if (auto b = weak.lock())
            b->selection().editInventory(!b->selection().selectedInventory().valueOr(false));
    });
    connect(skip_, &QPushButton::clicked, this, [weak]() {
        if (auto b = weak.lock())
            b->selection().editSkipPickOrder(!b->selection().selectedSkipPickOrder().valueOr(false));
    });
    row->addWidget(inventory_);
    row->addWidget(skip_);
    visitsTitle_ = new QLabel(QStringLiteral("Visits:"), this);
    minus_ = roundButton(QStringLiteral("–"), this);
    minus_->setObjectName(QStringLiteral("editRowMinus"));
    visits_ = new QLabel(this);
    visits_->setObjectName(QStringLiteral("editRowVisits"));
    visits_->setMinimumWidth(24);
    visits_->setAlignment(Qt::AlignCenter);
    plus_ = roundButton(QStringLiteral("+"), this);
    plus_->setObjectName(QStringLiteral("editRowPlus"));
    connect(minus_, &QPushButton::clicked, this, [weak]() {
        if (auto b = weak.lock())
            b->selection().changeNumberOfVisits(false);
    });
    // "+" is the row's own step: from the shown number (at least 1) one more.
    connect(plus_, &QPushButton::clicked, this, [weak]() {
        if (auto b = weak.lock())
            b->selection().editNumberOfVisits(editrules::steppedNumberOfVisits(b->selection().selectedNumberOfVisits().valueOrNull(), true));
    });
    row->addWidget(visitsTitle_);
    row->addWidget(minus_);
    row->addWidget(visits_);
    row->addWidget(plus_);
    apply_ = new QPushButton(QStringLiteral("Apply"), this);
    apply_->setObjectName(QStringLiteral("editRowApply"));
    apply_->setFixedSize(180, 35);
    connect(apply_, &QPushButton::clicked, this, [weak]() {
        // The button is only coloured grey when there is nothing to apply, never disabled, so the
        // click has to check for itself.
        if (auto b = weak.lock(); b && b->selection().hasScheduleChangesToApply().valueOr(false))
            b->overrides().updateSchedule();
    });
    row->addSpacing(8);
    row->addWidget(apply_);

    QPointer<EditScheduleRow> self(this);
    // Generic because the streams carry different types; the value is ignored, as refresh() reads
    // them all again.
    auto again = [self](const auto&) {
        if (self)
            self->refresh();
    };
    bloc_->selection().selectedTypeOfWork().listen(this, again);
    bloc_->selection().selectedInventory().listen(this, again);
    bloc_->selection().selectedSkipPickOrder().listen(this, again);
    bloc_->selection().selectedNumberOfVisits().listen(this, again);
    bloc_->selection().hasScheduleChangesToApply().listen(this, again);
    refresh();
}

void EditScheduleRow::showEvent(QShowEvent* event)
{
    // The layout depends on the window the row sits in, which may not be the final one while the
    // constructor runs.
    QWidget::showEvent(event);
    refresh();
}

void EditScheduleRow::refresh()
{
    // With no type known, none of the three buttons is marked, unlike UITypeOfWork::none, which
    // marks "None".
    const auto type = bloc_->selection().selectedTypeOfWork().valueOr(std::nullopt);
    // A window taller than wide counts as a phone too: 800 by 1200 does, while 1200 by 800 or a
    // square one does so only if isMobile() says so.
    const bool phone = isMobile(this) || (window() && window()->height() > window()->width());
    for (int i = 0; i < 3; ++i) {
        types_[i]->setStyleSheet(frameStyle(type && *type == kTypes[i].type, QString::fromUtf8(kTypes[i].swatch)));
        types_[i]->setFixedWidth(phone ? 90 : 120);
    }
    inventory_->setStyleSheet(toggleStyle(bloc_->selection().selectedInventory().valueOr(false)));
    skip_->setStyleSheet(toggleStyle(bloc_->selection().selectedSkipPickOrder().valueOr(false)));
    inventory_->setFixedWidth(phone ? 90 : 120);
    skip_->setFixedWidth(phone ? 140 : 150);
    // The number shown is at least 1, so a stored 0 reads as 1.
    visits_->setText(QString::number(std::max(1, bloc_->selection().selectedNumberOfVisits().valueOr(1))));
    // In the wide layout inventory, skip and visits appear only for a real type of work, so "None"
    // leaves just the type buttons and "Apply". On a phone the visits always show, while
    // inventory, skip and "Apply" stay hidden.
    const bool withValues = !phone && type && *type != UITypeOfWork::none;
    inventory_->setVisible(withValues);
    skip_->setVisible(withValues);
    // The casts give the list one element type, which a braced list of labels and buttons would
    // otherwise lack.
    for (QWidget* w : {static_cast<QWidget*>(visitsTitle_), static_cast<QWidget*>(minus_), static_cast<QWidget*>(visits_),
                       static_cast<QWidget*>(plus_)})
        w->setVisible(phone || withValues);
    apply_->setVisible(!phone);
    const bool canApply = bloc_->selection().hasScheduleChangesToApply().valueOr(false);
    apply_->setStyleSheet(canApply ? QStringLiteral("QPushButton { background: #02FF86; color: black; border: none; border-radius: 4px; font-size: 15px; }")
                                   : QStringLiteral("QPushButton { background: #9E9E9E; color: white; border: none; border-radius: 4px; font-size: 15px; }"));
}

} // namespace olp
