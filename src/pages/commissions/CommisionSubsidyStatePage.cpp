/*
 * Shows three tabs, for pay-tos, rules and recalculations, under one header and opens the dialogs
 * that create rules and recalculations or change the date range. selectTab is the centre: it
 * replaces the page in the body, switches the bar's action and has showRange follow the range of
 * the tab's bloc. The range button mirrors what the bloc reports; a range picked in the dialog
 * goes to the bloc and comes back through that subscription. Dialog callbacks work on the blocs
 * and a shared dialog handle, not on this page's fields.
 */
#include "pages/commissions/CommisionSubsidyStatePage.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "pages/commissions/CommissionRangeRules.h"
#include "pages/commissions/CommissionsAndSubsidiesPage.h"
#include "pages/commissions/EditCommissionSubsidyPage.h"
#include "pages/commissions/RecalculationCreationPage.h"
#include "pages/commissions/PayToCustomersPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "ui/dates/CombinedDatePickerPage.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ScrollToTop.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

CommisionSubsidyStatePage::CommisionSubsidyStatePage(CommissionsBlocs blocs, QWidget* parent) : ShellPage(parent), blocs_(std::move(blocs))
{
    setObjectName(QStringLiteral("commissionsMainPage"));
    newRecalculation_ = new QPushButton(QStringLiteral("New Recalculation"));
    newRecalculation_->setObjectName(QStringLiteral("newRecalculation"));
    newRecalculation_->setCursor(Qt::PointingHandCursor);
    newRecalculation_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    connect(newRecalculation_, &QPushButton::clicked, this, &CommisionSubsidyStatePage::newRecalculation);
    newRule_ = new QPushButton(QStringLiteral("New Commission/Subsidy"));
    newRule_->setObjectName(QStringLiteral("newCommissionRule"));
    newRule_->setCursor(Qt::PointingHandCursor);
    // Copies the other button's style, so that one must be styled first.
    newRule_->setStyleSheet(newRecalculation_->styleSheet());
    connect(newRule_, &QPushButton::clicked, this, &CommisionSubsidyStatePage::newRule);
    // The selected tab's action shows in the bar itself: one holder, so the bar does not
    // fold the two into its menu, where both would show on every tab.
    auto* tabActions = new QWidget();
    tabActions->setObjectName(QStringLiteral("commissionsTabActions"));
    auto* actionsRow = new QHBoxLayout(tabActions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->setSpacing(0);
    actionsRow->addWidget(newRule_);
    actionsRow->addWidget(newRecalculation_);
    setBar(ZizidTheme::label(QStringLiteral("Commissions and Subsidies"), ZizidTheme::appText(20, Qt::black, 500)), {tabActions});
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("commissionsBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#commissionsBody { background: #EEEEEE; }"));
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    auto* header = new QWidget();
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(24);
    const QString labels[3] = {QStringLiteral("Commissions Pay-Tos"), QStringLiteral("Commission Rules"), QStringLiteral("Recalculations")};
    for (int i = 0; i < 3; ++i) {
        tabs_[i] = new QPushButton(labels[i]);
        tabs_[i]->setObjectName(QStringLiteral("commissionsTab"));
        tabs_[i]->setCursor(Qt::PointingHandCursor);
        connect(tabs_[i], &QPushButton::clicked, this, [this, i]() { selectTab(i); });
        row->addWidget(tabs_[i]);
    }
    row->addStretch();
    range_ = new QPushButton();
    range_->setObjectName(QStringLiteral("commissionsRange"));
    range_->setCursor(Qt::PointingHandCursor);
    range_->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("#commissionsRange { background: $brand; color: white; border: none; border-radius: 12px; padding: 4px 12px; font-size: 14px; }")));
    // Stays hidden until a range has arrived for the selected tab.
    range_->setVisible(false);
    connect(range_, &QPushButton::clicked, this, &CommisionSubsidyStatePage::pickRange);
    row->addWidget(range_);
    body_->addWidget(header);
    content_ = content;
    toTop_ = new ToTopButton([this]() { scrollTabToTop(); }, content);
    toTop_->setObjectName(QStringLiteral("commissionsToTop"));
    // Installed after content_ and toTop_ are set, because a resize of the content makes the
    // filter use both.
    content->installEventFilter(this);
    setBody(content);

    // The pay-to list loads once for the default period, whatever asks for it meanwhile.
    blocs_.commissions->payTo().reloadPayToData();
    blocs_.commissions->payTo().setDefaultPayToRange();
    // Comes last, since it touches the tabs, the body layout, the range button and the scroll
    // button created above.
    selectTab(0);
}

// Selecting the tab that is already shown rebuilds it too, so whatever state its page widget held,
// such as the scroll position, is lost.
void CommisionSubsidyStatePage::selectTab(int index)
{
    selected_ = index;
    for (int i = 0; i < 3; ++i)
        tabs_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; font-size: 16px; color: %1; }")
                                    .arg(i == index ? QStringLiteral("black") : QStringLiteral("#1E88E5")));
    // The old page leaves the layout and is hidden at once, because deleteLater keeps it alive
    // until control returns to the event loop and it would otherwise still be visible beside the
    // new one.
    if (page_) {
        body_->removeWidget(page_);
        page_->hide();
        page_->deleteLater();
    }
    // Each tab's page is built anew.
    switch (index) {
    case 0:
        page_ = new PayToCustomersPage(blocs_.commissions, blocs_.customers);
        break;
    case 1:
        page_ = new CommissionsAndSubsidiesPage(blocs_.commissions, blocs_.poses);
        break;
    default:
        page_ = new RecalculationsPage(blocs_.recalculate);
        break;
    }
    body_->addWidget(page_, 1);
    // The new page has just become a child of the content and lies above its older siblings, so
    // the scroll button has to be raised again.
    placeToTop();
    newRecalculation_->setVisible(index == 2);
    newRule_->setVisible(index == 1);
    showRange();
}

// Finds the scrolling widget by the type of the current page. A new kind of tab page needs its own
// case here, otherwise the result is null and the scroll button has no list to act on.
QAbstractScrollArea* CommisionSubsidyStatePage::tabList() const
{
    if (auto* payTos = qobject_cast<PayToCustomersPage*>(page_))
        return payTos->grid();
    if (auto* rules = qobject_cast<CommissionsAndSubsidiesPage*>(page_))
        return rules->grid();
    if (auto* recalculations = qobject_cast<RecalculationsPage*>(page_))
        return recalculations->scrollArea();
    return nullptr;
}

void CommisionSubsidyStatePage::scrollTabToTop()
{
    scrollToTopAnimated(tabList());
}

// Watches the content rather than this page, as the scroll button is positioned by hand in the
// content and no layout moves it. The event is passed on, so the content still handles its own
// resize.
bool CommisionSubsidyStatePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize)
        placeToTop();
    return ShellPage::eventFilter(watched, event);
}

void CommisionSubsidyStatePage::placeToTop()
{
    // Keeps 16 pixels to the right and bottom edges: a 40 x 40 button in a 1000 x 700 content goes
    // to (944, 644).
    toTop_->move(content_->width() - toTop_->width() - 16, content_->height() - toTop_->height() - 16);
    toTop_->raise();
}

void CommisionSubsidyStatePage::showRange()
{
    // The previous tab's subscription ends first, or its next value would overwrite the range of
    // the tab now shown. The stored range is cleared before listening, so a value delivered during
    // the listen call is not wiped.
    rangeSubscription_.cancel();
    shownRange_.clear();
    range_->setVisible(false);
    auto show = [this](const std::vector<QDateTime>& range) {
        // The stored range and the button change together, so pickRange starts from the range the
        // user sees. An empty range hides the button.
        shownRange_ = range;
        range_->setVisible(!range.empty());
        if (!range.empty())
            range_->setText(commissionrange::rangeText(range.front().date(), range.back().date()));
    };
    // The rules tab has no range: neither branch applies and the button stays hidden.
    if (selected_ == 0) {
        rangeSubscription_ = blocs_.commissions->payTo().payToRange().listen(show, [](const rx::Error&) {});
    } else if (selected_ == 2) {
        rangeSubscription_ = blocs_.recalculate->recalculationDateRange().listen(
            [show](const std::pair<QDate, QDate>& range) {
                // This bloc reports plain dates. They become local midnights so that both tabs can
                // share the same display code and the same picker.
                show({QDateTime(range.first, QTime(0, 0)), QDateTime(range.second, QTime(0, 0))});
            },
            [](const rx::Error&) {});
    }
}

void CommisionSubsidyStatePage::pickRange()
{
    // Guards the front and back calls below, which need a non-empty range, and leaves out the
    // rules tab.
    if (shownRange_.empty() || (selected_ != 0 && selected_ != 2))
        return;
    // Starts as the shown range, so Done without a new choice applies that range again. It is
    // shared because the picker's callback and onDone both run after this method has returned.
    auto picked = std::make_shared<std::vector<QDateTime>>(shownRange_);
    CombinedDatePickerOptions picker;
    picker.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::range};
    picker.maxDaysInPast = 1825;
    // The end of the shown range is passed before its start. Both have the same type, so swapping
    // them would still compile.
    auto* content = new CombinedDatePickerPage(shownRange_.back(), shownRange_.front(), [picked](const PickedDates& dates) {
        *picked = commissionrange::shownRangeOf(presentDates(dates));
    });
    // The handle exists before the dialog does: onDone captures the shared object, and the result
    // of showEditDialog is stored into it at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 450;
    options.appBarBackgroundColor = QColor(Qt::white);
    // The tab and the blocs are copied, so Done applies to the tab for which the dialog was
    // opened, whatever selected_ holds by then.
    const int tab = selected_;
    auto commissions = blocs_.commissions;
    auto recalculate = blocs_.recalculate;
    options.onDone = [handle, picked, tab, commissions, recalculate]() {
        handle->close();
        // Calendar days of the picker as local midnights (the end of a lone day keeps its
        // instant a day later).
        std::vector<QDateTime> range;
        for (const auto& d : *picked)
            range.push_back(QDateTime(d.date(), QTime(0, 0)));
        // The old customers are cleared and the new range is set before the reload is requested,
        // so it is asked for with the new range in place.
        if (tab == 0) {
            commissions->payTo().clearPayToCustomers();
            commissions->payTo().selectPayToRange(range);
            commissions->payTo().reloadPayToData();
        } else if (range.size() >= 2) {
            // Needs both ends: with fewer than two entries the recalculation range stays as it
            // was.
            recalculate->selectRecalculationDateRange({range.front().date(), range.back().date()});
        }
    };
    *handle = showEditDialog(content, this, std::move(options));
}

void CommisionSubsidyStatePage::newRule()
{
    const auto bloc = blocs_.commissions;
    // The new rule is started before the edit page is built on the same bloc, so the form opens on
    // it and not on a rule edited earlier.
    bloc->ruleEdit().createNewCommissionSubsidy();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("New Commission/Subsidy");
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc;
    // The dialog stays open until the save succeeds, so a failed save loses nothing.
    options.onDone = [weak, handle]() {
        // The callback itself holds the bloc weakly and does nothing if it is gone. A failed
        // validation returns before the upload and leaves the dialog open for corrections.
        auto b = weak.lock();
        if (!b || !b->ruleEdit().validateCommissionSubsidy())
            return;
        // The result arrives later, so the continuation captures just the shared handle and
        // depends on neither this page nor the local variables.
        b->ruleEdit().uploadCommissionSubsidy().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditCommissionSubsidyPage(bloc), this, std::move(options));
}

void CommisionSubsidyStatePage::newRecalculation()
{
    const auto bloc = blocs_.recalculate;
    // Clears the bloc's data before the form is built on it, since the same bloc serves each new
    // recalculation.
    bloc->clearData();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    std::weak_ptr<RecalculateBloc> weak = bloc;
    // Follows the same pattern as newRule: validate, then save, and close the dialog when the save
    // reports true. With false it stays open and the input can be sent again.
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->validate())
            return;
        b->upsertRecalculationTaskItem().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new RecalculationCreationPage(bloc), this, std::move(options));
}

} // namespace olp
