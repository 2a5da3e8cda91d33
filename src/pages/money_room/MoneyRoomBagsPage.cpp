/*
 * Builds the bags screen once in the constructor and refills it from the bloc's streams
 * afterwards. Report lists go to showReports, which filters them by day, splits them into three
 * sections and adds up the counted money, while single counter reports go straight to the popup.
 * The filtering, sorting and summing are done by the moneyroompages functions, so the code here
 * places their results in widgets. The route's unassigned bags from the latest list stay in
 * routeUnassigned_, and the back button reads them to choose between leaving and asking.
 */
#include "pages/money_room/MoneyRoomBagsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/Money.h"
#include "pages/money_room/BagDetailsWidget.h"
#include "pages/money_room/BagSectionWidget.h"
#include "pages/money_room/BluetoothStatusWidget.h"
#include "pages/money_room/CountedBagPopupWidget.h"
#include "pages/money_room/MoneyRoomPageRules.h"
#include "pages/money_room/RawDataPage.h"
#include "ui/Alerts.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/platform/Platform.h"

namespace olp {

MoneyRoomBagsPage::MoneyRoomBagsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, const QString& title,
                                     std::vector<QDateTime> dates, std::optional<int> routeId, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), visits_(std::move(visits)), title_(title), dates_(std::move(dates)), routeId_(routeId)
{
    // bloc, visits and dates were moved into their members, so the body has to use bloc_, visits_
    // and dates_; the parameters no longer hold the values.
    setObjectName(QStringLiteral("moneyRoomBagsPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.title = ZizidTheme::label(title_, ZizidTheme::appText(18, Qt::black, 500));
    auto* back = new QToolButton();
    back->setObjectName(QStringLiteral("bagsBack"));
    back->setText(QStringLiteral("←"));
    back->setAutoRaise(true);
    back->setStyleSheet(QStringLiteral("font-size: 22px;"));
    connect(back, &QToolButton::clicked, this, [this]() { onBackPressed(); });
    bar.leading = back;
    // The navigator is looked up at the time of the call, not while the page is being built, and
    // without one the callback does nothing.
    bluetooth_ = new BluetoothStatusWidget(bloc_->bags().bleStatus(), [this]() {
        if (Navigator* nav = Navigator::of(this))
            nav->push(new RawDataPage(bloc_->bags().bleLog()));
    });
    bar.combinedActions = QList<QWidget*>{bluetooth_};
    col->addWidget(new ZizidAppBar(bar, this));

    // The order of the two addWidget calls on the stack matters: the spinner is index 0 and shows
    // first, and showReports switches to index 1 by number.
    stack_ = new QStackedWidget(this);
    auto* waiting = new QWidget();
    auto* waitCol = new QVBoxLayout(waiting);
    waitCol->addStretch(1);
    waitCol->addWidget(new CircularProgressIndicator(waiting), 0, Qt::AlignCenter);
    waitCol->addStretch(1);
    stack_->addWidget(waiting);

    auto* shown = new QWidget();
    auto* shownCol = new QVBoxLayout(shown);
    shownCol->setContentsMargins(0, 0, 0, 0);
    shownCol->setSpacing(0);
    auto* money = new QWidget();
    money->setObjectName(QStringLiteral("countedMoney"));
    money->setAttribute(Qt::WA_StyledBackground);
    money->setFixedHeight(60);
    // The #countedMoney selector keeps the background on the bar itself; a rule without a selector
    // would also apply to the labels inside it.
    money->setStyleSheet(QStringLiteral("#countedMoney { background: %1; }").arg(QColor(ZizidTheme::kCountedBar).name()));
    auto* moneyRow = new QHBoxLayout(money);
    moneyRow->setContentsMargins(16, 0, 16, 0);
    moneyRow->setSpacing(24);
    const auto moneyStyle = ZizidTheme::bodyText(20, 600, Qt::black);
    coins_ = ZizidTheme::label(QString(), moneyStyle);
    bills_ = ZizidTheme::label(QString(), moneyStyle);
    total_ = ZizidTheme::label(QString(), moneyStyle);
    moneyRow->addWidget(coins_);
    moneyRow->addWidget(bills_);
    moneyRow->addStretch(1);
    moneyRow->addWidget(total_);
    shownCol->addWidget(money);

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* sections = new QWidget();
    auto* sectionsCol = new QVBoxLayout(sections);
    sectionsCol->setContentsMargins(16, 16, 16, 16);
    sectionsCol->setSpacing(8);
    auto onTap = [this](const std::shared_ptr<UIDiruvurReport>& r) { openBag(r); };
    counted_ = new BagSectionWidget(QStringLiteral("Counted: "), {3, 4, 1.9, 1.5}, onTap, sections);
    notCounted_ = new BagSectionWidget(QStringLiteral("Not Counted   "), {3, 4, 1.9, 1.9}, onTap, sections);
    unassigned_ = new BagSectionWidget(QStringLiteral("Unassigned   "), {5, 7, 1.2, 1.1}, onTap, sections);
    sectionsCol->addWidget(counted_);
    sectionsCol->addWidget(notCounted_);
    sectionsCol->addWidget(unassigned_);
    // The stretch takes the spare height, so short sections stay at the top instead of spreading
    // over the view.
    sectionsCol->addStretch(1);
    scroll->setWidget(sections);
    // The sections make their cards as their rows come into view.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this]() {
        for (auto* s : {counted_, notCounted_, unassigned_})
            s->showVisibleCards();
    });
    shownCol->addWidget(scroll, 1);
    stack_->addWidget(shown);
    col->addWidget(stack_, 1);

    // The popup is a child of the page but in no layout, so it floats over the content and
    // resizeEvent has to place it.
    popup_ = new CountedBagPopupWidget(this);
    // Listening comes last because the handlers use the stack, the sections, the labels and the
    // popup, which must all exist before a value arrives.
    bloc_->bags().allUIReportsForUIRouteCache().listen(this, [this](const moneyroom::ReportList& list) { showReports(list); });
    bloc_->bags().lastCounterReport().listen(this, [this](const moneyroom::ReportPtr& r) { popup_->offer(r); });
}

MoneyRoomBagsPage::~MoneyRoomBagsPage()
{
    // The QPointer is null when no question was asked or the alert is already deleted, so an alert
    // that still exists is closed along with its page.
    if (question_)
        question_->close();
}

void MoneyRoomBagsPage::showReports(const moneyroom::ReportList& delivered)
{
    // Everything below works on this filtered list, which has no null entries, so the helpers can
    // dereference each report without a check.
    const auto window = moneyroompages::windowReports(delivered, dates_, Platform::instance().clock().now());
    // The window keeps unassigned bags whatever their date, so the back question also counts bags
    // from outside the chosen days.
    routeUnassigned_ = moneyroompages::routeUnassigned(window, routeId_);
    hasList_ = true;
    stack_->setCurrentIndex(1);
    // The route id narrows just the unassigned section; for the counted and not counted states
    // section() ignores it.
    counted_->setReports(moneyroompages::section(window, UIDiruvurReportState::counted, routeId_));
    notCounted_->setReports(moneyroompages::section(window, UIDiruvurReportState::notCounted, routeId_));
    unassigned_->setReports(moneyroompages::section(window, UIDiruvurReportState::notAssigned, routeId_));
    // Totals are summed in whole cents and divided by 100 for display: 1250 coins and 4000 bills
    // give 12.50, 40.00 and a total of 52.50.
    const auto totals = moneyroompages::countedTotals(window);
    coins_->setText(QStringLiteral("Coins: ") + currencyText(static_cast<double>(totals.coins) / 100.0));
    bills_->setText(QStringLiteral("Bills: ") + currencyText(static_cast<double>(totals.bills) / 100.0));
    total_->setText(QStringLiteral("Total: ") + currencyText(static_cast<double>(totals.coins + totals.bills) / 100.0));
}

CupertinoAlert* MoneyRoomBagsPage::backQuestion() const
{
    return question_.data();
}

QStringList MoneyRoomBagsPage::countedMoneyTexts() const
{
    return {coins_->text(), bills_->text(), total_->text()};
}

// Hides QWidget::close(): calling close() on this type removes the page's route from its
// navigator, and does nothing when there is no navigator.
void MoneyRoomBagsPage::close()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRoute(this);
}

void MoneyRoomBagsPage::onBackPressed()
{
    // The list is also empty before the first delivery, so going back while the spinner shows
    // leaves at once.
    if (routeUnassigned_.empty()) {
        close();
        return;
    }
    auto* alert = new CupertinoAlert(this);
    alert->setMessage(QStringLiteral("Handle all unassigned bags (by deleting or assigning them)"));
    // The action may run after the page is gone, so it holds a QPointer and checks it rather than
    // capturing this.
    QPointer<MoneyRoomBagsPage> self(this);
    alert->addAction(QStringLiteral("Ignore and return"), [self]() {
        if (self)
            self->close();
    });
    // No callback is given here, so this choice leaves the page as it is.
    alert->addAction(QStringLiteral("Continue counting with this route"));
    question_ = alert;
    (void)alert->present();
}

void MoneyRoomBagsPage::openBag(const std::shared_ptr<UIDiruvurReport>& report)
{
    bloc_->bags().selectUIReport(report);
    BagDetailsWidget::openSheet(bloc_, visits_, this);
    bloc_->bags().selectUIReport(report);
}

void MoneyRoomBagsPage::resizeEvent(QResizeEvent* event)
{
    // Centres the popup by hand on each resize. With a page 800 wide and a popup 300 wide, x is
    // (800 - 300) / 2 = 250.
    QWidget::resizeEvent(event);
    popup_->move((width() - popup_->width()) / 2, (height() - popup_->height()) / 2);
}

} // namespace olp
