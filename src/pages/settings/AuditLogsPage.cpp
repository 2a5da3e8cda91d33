/*
 * Builds the page of a month's audit entries and opens the record behind a tapped one. The month
 * and refresh buttons only call the bloc; its streams come back through the listeners at the end
 * of the constructor, which set the month text, start a load for new parameters and put up or take
 * down the failure notice. Entries reach the list through the search builder, whose body callback
 * reports whether anything is shown. The failure notice and the no-data text share the list's
 * placeholder, so showLoadFailed and showNoData look at what it holds before they change it.
 */
#include "pages/settings/AuditLogsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/settings/AuditLogsBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "models/UIAuditLog.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIServiceCall.h"
#include "models/UIUser.h"
#include "pages/settings/AuditLogDetailDetailPage.h"
#include "pages/settings/AuditLogsList.h"
#include "pages/settings/AuditLogsRules.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The button is made without a parent; the bar or layout it is put in takes it over. In the style
// text %1 takes the size and %2 the colour's name, so 24 and black give "font-size: 24px; color:
// #000000".
QToolButton* auditBarButton(const QString& text, const QString& name, const QString& tip, int size, const QColor& color)
{
    auto* b = new QToolButton();
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QToolButton { border: none; background: transparent; font-size: %1px; color: %2; }"_s.arg(size).arg(color.name()));
    return b;
}

// Whether another page of the page's navigator lies over it.
bool auditPageCovered(const QWidget* page)
{
    const Navigator* nav = Navigator::of(page);
    return nav && nav->holds(page) && nav->top() != page;
}

} // namespace

// Each branch follows the same order: find the record, check that the opener slot is filled, put
// the entry or the selection where it belongs, then open the page. The state has to be set before
// the opener runs, since the opener gets little more than an id. An entityKind that matches no
// branch does nothing.
void openAuditLogEntry(QWidget* from, const AuditLogsPageBlocs& blocs, const std::shared_ptr<UIAuditLog>& entry)
{
    if (!entry)
        return;
    const auto& bloc = blocs.auditLogs;
    const auto& openers = pageOpeners();
    const QString& type = entry->entityKind;
    if (type == u"POS"_s) {
        const auto key = auditRecordId(*entry, u"sku_location_id"_s);
        const auto pos = key ? bloc->getPosBySkuLocId(*key) : nullptr;
        if (!pos || !openers.openPointOfSale)
            return;
        pos->auditLog = entry;
        openers.openPointOfSale(from, pos->id);
    } else if (type == u"Product"_s) {
        // The product id is tried first. The SKU id is the fallback both when product_id is
        // missing and when no product is found for it: data holding only sku_id 42 goes straight
        // to getProductBySkuId(42).
        std::shared_ptr<UIProduct> product;
        if (const auto id = auditRecordId(*entry, u"product_id"_s))
            product = bloc->getProductById(*id);
        if (!product)
            if (const auto skuId = auditRecordId(*entry, u"sku_id"_s))
                product = bloc->getProductBySkuId(*skuId);
        if (!product || !openers.openProduct)
            return;
        // The selection passes through none first, so choosing the product that is already
        // selected still goes through a change of value.
        blocs.vendors->productStock().setSelectedProductId(std::nullopt);
        blocs.vendors->productStock().setSelectedProductId(product->id);
        openers.openProduct(from, product->id);
    } else if (type == u"ServiceCall"_s) {
        const auto id = auditRecordId(*entry, u"service_call_id"_s);
        const auto call = id ? bloc->getServiceCallById(*id) : nullptr;
        if (!call || !openers.openServiceCall)
            return;
        call->auditLog = entry;
        blocs.serviceCallDetails->currentServiceCall(call);
        openers.openServiceCall(from, call);
    } else if (type == u"Route"_s) {
        // Unlike the other records, a route is not looked up first: its id alone is enough to open
        // the page.
        const auto id = auditRecordId(*entry, u"route_id"_s);
        if (!id || !openers.openRoute)
            return;
        blocs.routes->setCurrentRouteId(*id);
        // The entry travels in a map of its own, keyed by the route's id, and this map holds
        // nothing but the tapped entry.
        auto logs = std::make_shared<OrderedMap<int, std::shared_ptr<UIAuditLog>>>();
        logs->insert(*id, entry);
        blocs.routes->auditLogByRouteIdSink(logs);
        openers.openRoute(from, *id);
    } else if (type == u"User"_s) {
        const auto id = auditRecordId(*entry, u"user_id"_s);
        if (!id)
            return;
        // The selection is made before the lookup, so it stands even when no user is found and no
        // page opens.
        blocs.users->selectUserId(*id);
        const auto user = bloc->getUserById(*id);
        if (!user || !openers.openUser)
            return;
        user->auditLog = entry;
        openers.openUser(from, *id);
    } else if (type == u"AuditLogDetail"_s) {
        // This page is pushed directly on the navigator instead of through an opener slot; without
        // a navigator nothing opens.
        if (Navigator* nav = Navigator::of(from))
            nav->push(new AuditLogDetailDetailPage(entry));
    }
}

AuditLogsPage::AuditLogsPage(AuditLogsPageBlocs blocs, QWidget* parent)
    : ShellPage(parent), blocs_(std::move(blocs)), bloc_(blocs_.auditLogs)
{
    setObjectName(u"auditLogsPage"_s);
    consolePrint(u"[Build] AuditLogsPage"_s);
    // The list, the search body and the to-top button keep plain callbacks, which are not tied to
    // the page's lifetime as a connect with a context object is. They hold this guarded pointer
    // and do nothing once the page is gone.
    QPointer<AuditLogsPage> self(this);

    refresh_ = auditBarButton(u"⟳"_s, u"auditLogsRefresh"_s, u"Refresh"_s, 24, QColor(Qt::black));
    connect(refresh_, &QToolButton::clicked, this, [this]() { bloc_->refresh(); });
    setBar(ZizidTheme::label(u"Actions Log"_s, ZizidTheme::appText(20, Qt::black, 500)), {refresh_});

    auto* content = new QWidget();
    content->setObjectName(u"auditLogsBody"_s);
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(u"#auditLogsBody { background: #F5F5F5; }"_s);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // The month bar: the chosen month between its arrows, in white on the accent colour.
    auto* header = new QWidget();
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 8, 16, 4);
    auto* monthBar = new QWidget();
    monthBar->setObjectName(u"auditMonthBar"_s);
    monthBar->setAttribute(Qt::WA_StyledBackground);
    monthBar->setStyleSheet(u"#auditMonthBar { background: #DB2800; border-radius: 18px; }"_s);
    monthBar->setFixedHeight(36);
    monthBar->setMinimumWidth(260);
    auto* barRow = new QHBoxLayout(monthBar);
    barRow->setContentsMargins(8, 0, 8, 0);
    previous_ = auditBarButton(u"‹"_s, u"auditPreviousMonth"_s, u"Previous month"_s, 26, QColor(Qt::white));
    next_ = auditBarButton(u"›"_s, u"auditNextMonth"_s, u"Next month"_s, 26, QColor(Qt::white));
    month_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, QColor(Qt::white)));
    month_->setObjectName(u"auditMonth"_s);
    month_->setAlignment(Qt::AlignCenter);
    barRow->addWidget(previous_);
    barRow->addWidget(month_, 1);
    barRow->addWidget(next_);
    headerRow->addStretch();
    headerRow->addWidget(monthBar);
    headerRow->addStretch();
    connect(previous_, &QToolButton::clicked, this, [this]() { bloc_->moveMonth(-1); });
    connect(next_, &QToolButton::clicked, this, [this]() { bloc_->moveMonth(1); });

    list_ = new AuditLogsList();
    list_->setOnTap([self](const std::shared_ptr<UIAuditLog>& entry) {
        if (self)
            openAuditLogEntry(self, self->blocs_, entry);
    });
    // The body reports each search state here. An empty result counts as no data only when the
    // search has finished, which showNoData decides from the second argument.
    auto body = auditLogsSearchBody(list_, [self](const CategorySearch<UIAuditLog>& search) {
        if (self)
            self->showNoData(search.shownCount() == 0, search.engine().isSearching());
    });
    CategorySearchBuilder<UIAuditLog>::Options options;
    options.gridHeader = header;
    options.isLoading = bloc_->isLoading().stream();
    options.isSearchHide = false;
    search_ = new CategorySearchBuilder<UIAuditLog>(body, bloc_->uiAuditLogs().stream(), options, content);
    col->addWidget(search_, 1);

    // Back to the top in 300 ms, easing in.
    auto* toTop = new ToTopButton([self]() {
        if (!self)
            return;
        // No start value is set, so the animation begins at the bar's current position. It belongs
        // to the list and deletes itself when it stops, so repeated clicks leave nothing behind.
        auto* animation = new QPropertyAnimation(self->list_->verticalScrollBar(), "value", self->list_);
        animation->setDuration(300);
        animation->setEasingCurve(QEasingCurve::InCubic);
        animation->setEndValue(0);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
    toTop->setObjectName(u"auditLogsToTop"_s);
    col->addWidget(toTop, 0, Qt::AlignRight | Qt::AlignBottom);
    setBody(content);

    // A failed load says so, with a way to try again, in place of the entries.
    bloc_->loadFailed().listen(this, [this](bool failed) { showLoadFailed(failed); });
    bloc_->outSelectedDate().listen(this, [this](const std::pair<QDateTime, QDateTime>& range) {
        // The locale is fixed, so the month reads in English, such as "March 2024", whatever the
        // system language is. The start of the range names the month.
        month_->setText(QLocale(QLocale::English, QLocale::UnitedStates).toString(range.first.date(), u"MMMM yyyy"_s));
    });
    // Every parameters value, the current one first, loads its period while the page is open
    // and no other page lies over it: an actions log left under a record (and under the
    // actions log opened from that record's drawer) shows the entries the page on top loads.
    bloc_->requestParams().listen(this, [this](const AuditLogRequestParams& params) {
        if (!auditPageCovered(this))
            bloc_->loadAuditLogs(params);
    });
}

AuditLogsPage::~AuditLogsPage() = default;

// The flag decides, not the pointer alone: once a load has succeeded the button is no longer
// offered, even if its widget still exists.
QPushButton* AuditLogsPage::tryAgainButton() const
{
    return loadFailedShown_ ? tryAgain_.data() : nullptr;
}

void AuditLogsPage::showLoadFailed(bool failed)
{
    // The flag is set before the placeholder is touched, because showNoData reads it to know that
    // it must keep its hands off the list.
    loadFailedShown_ = failed;
    QWidget* current = list_->placeholder();
    const bool shownNow = current && current->objectName() == QLatin1String("auditLoadFailed");
    if (!failed) {
        // Only the failure's own box is taken down; a loading or no-data text in its place stays.
        // The no-data text does not return from here but with the next call of showNoData.
        if (shownNow)
            list_->setPlaceholder(nullptr);
        return;
    }
    // A second failure in a row keeps the box that is there, and with it the button the user may
    // be about to press.
    if (shownNow)
        return;
    noDataShown_ = false;
    auto* box = new QWidget();
    box->setObjectName(u"auditLoadFailed"_s);
    auto* col = new QVBoxLayout(box);
    // The text starts a third of the way down the visible list: 200 pixels in a viewport 600 high.
    // The margin is worked out once and does not follow later resizing.
    col->setContentsMargins(16, list_->viewport()->height() / 3, 16, 0);
    col->setSpacing(12);
    auto* text = ZizidTheme::label(u"The actions log could not be loaded."_s, ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey700)));
    text->setObjectName(u"auditLoadFailedText"_s);
    text->setAlignment(Qt::AlignHCenter);
    text->setWordWrap(true);
    col->addWidget(text);
    tryAgain_ = new QPushButton(u"Try Again"_s);
    tryAgain_->setObjectName(u"auditTryAgain"_s);
    tryAgain_->setCursor(Qt::PointingHandCursor);
    tryAgain_->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: 1px solid $brand; border-radius: 6px; color: $brand; background: white; font-size: 15px; padding: 6px 16px; }"_s));
    connect(tryAgain_, &QPushButton::clicked, this, [this]() { bloc_->tryAgain(); });
    col->addWidget(tryAgain_, 0, Qt::AlignHCenter);
    col->addStretch(1);
    list_->setPlaceholder(box, 1.0);
}

// Entries to show clear the placeholder, whatever it is. With none to show, the text goes up only
// after the search has finished and only if it is not there already.
void AuditLogsPage::showNoData(bool empty, bool searching)
{
    // The failure stays said until a load succeeds.
    if (loadFailedShown_)
        return;
    if (!empty) {
        noDataShown_ = false;
        if (list_->placeholder())
            list_->setPlaceholder(nullptr);
        return;
    }
    // What the list holds now decides (the scaffold's loading text may have taken the
    // place), and a search still looking through the entries keeps what shows until it
    // has finished.
    const QWidget* current = list_->placeholder();
    const bool shownNow = current && current->objectName() == QLatin1String("auditNoData");
    if (shownNow || searching) {
        // The flag follows what the list really shows. With a loading text in place and the search
        // still running it becomes false and nothing is replaced; the next call with the search
        // finished puts the text up.
        noDataShown_ = shownNow;
        return;
    }
    noDataShown_ = true;
    auto* none = ZizidTheme::label(u"There is no data"_s, ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey700)));
    none->setObjectName(u"auditNoData"_s);
    none->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    none->setContentsMargins(0, list_->viewport()->height() / 3, 0, 0);
    list_->setPlaceholder(none, 1.0);
}

} // namespace olp
