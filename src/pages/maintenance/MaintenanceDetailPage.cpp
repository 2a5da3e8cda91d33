#include "pages/maintenance/MaintenanceDetailPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/equipment/EquipmentBloc.h"
#include "blocs/service_calls/ServiceCallDetailsBloc.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIUser.h"
#include "pages/equipment/EditEquipmentDialog.h"
#include "pages/equipment/PlacementHistoryPage.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/ZoomableImageView.h"
#include "ui/pickers/UserPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

QLabel* tagLabel(const QString& text, const QColor& color, int size, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: %1px; font-weight: 600; background: %2; border-radius: 6px; padding: 2px 8px; }")
                         .arg(size)
                         .arg(color.name()));
    return l;
}

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        else if (QLayout* l = item->layout())
            clearLayout(l);
        delete item;
    }
}

// A clickable label (a photo or a link).
class TapLabel : public QLabel {
public:
    TapLabel(std::function<void()> onTap, QWidget* parent) : QLabel(parent), onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

QString centsText(int cents)
{
    return QString::number(cents / 100.0, 'f', 2);
}

// Opens a service call: the blocs learn which call and equipment are open.
UIMaintenancePtr prepareCall(const UIServiceCallPtr& call, UIMaintenanceType type)
{
    auto& r = blocProvider();
    UIEquipmentPtr piece;
    if (call->equipment && call->equipment->id() != 0) {
        r.serviceCalls()->setCurrentEquipmentId(call->equipment->id());
        piece = r.equipment()->uiEquipmentById(call->equipment->id());
    } else {
        r.serviceCalls()->setCurrentEquipmentId(std::nullopt);
    }
    auto entry = std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(call, piece));
    entry->type = type;
    r.serviceCallDetails()->currentServiceCall(call);
    r.serviceCalls()->selectServiceCall(call);
    r.maintenance()->inCurrentUiMaintenance(entry);
    return entry;
}

} // namespace

void openMaintenanceEntry(QWidget* from, const UIMaintenancePtr& entry)
{
    if (!entry)
        return;
    auto& r = blocProvider();
    if (entry->serviceCall) {
        prepareCall(entry->serviceCall, UIMaintenanceType::SERVICECALL);
    } else {
        r.equipment()->inCurrentUiEquipment(entry->equipment);
        r.serviceCalls()->setCurrentEquipmentId(entry->equipment && entry->equipment->id ? entry->equipment->id : std::nullopt);
        r.maintenance()->inCurrentUiMaintenance(entry);
    }
    if (Navigator* nav = Navigator::of(from))
        nav->push(new MaintenanceDetailPage());
}

// ---- the service-call part --------------------------------------------------------------

ServiceCallPartOfPage::ServiceCallPartOfPage(UIServiceCallPtr call, QWidget* parent) : QWidget(parent), call_(std::move(call))
{
    setObjectName(QStringLiteral("serviceCallPart"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#serviceCallPart { background: white; border-radius: 16px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    header_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 600, Qt::black), this);
    head->addWidget(header_);
    priority_ = tagLabel(QStringLiteral("High"), QColor(ZizidTheme::kBrand), 12, this);
    head->addWidget(priority_);
    status_ = tagLabel(QString(), Qt::gray, 12, this);
    status_->setObjectName(QStringLiteral("statusLabel"));
    head->addWidget(status_);
    closedAt_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    head->addWidget(closedAt_);
    head->addStretch();
    col->addLayout(head);
    photos_ = new QWidget(this);
    photos_->setLayout(new QHBoxLayout);
    photos_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(photos_);

    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(16);
    created_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    created_->setWordWrap(true);
    columns->addWidget(created_, 0, 0);
    auto* assignLine = new QHBoxLayout;
    assignee_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kGrey)), this);
    assignLine->addWidget(assignee_);
    assign_ = new QPushButton(this);
    assign_->setObjectName(QStringLiteral("assignButton"));
    assign_->setFlat(true);
    assign_->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; border: none; font-weight: 600; }"));
    connect(assign_, &QPushButton::clicked, this, &ServiceCallPartOfPage::assignOrUnassign);
    assignLine->addWidget(assign_);
    assignLine->addStretch();
    columns->addLayout(assignLine, 0, 1);
    problem_ = new QPlainTextEdit(this);
    problem_->setObjectName(QStringLiteral("problemField"));
    resolution_ = new QPlainTextEdit(this);
    resolution_->setObjectName(QStringLiteral("resolutionField"));
    for (auto* f : {problem_, resolution_})
        f->setFixedHeight(f->fontMetrics().lineSpacing() * 3 + 16);
    problem_->setPlainText(call_->problem.value_or(QString()));
    resolution_->setPlainText(call_->resolution.value_or(QString()));
    columns->addWidget(problem_, 1, 0);
    columns->addWidget(resolution_, 1, 1);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);
    col->addLayout(columns);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("closeCallButton"));
    close_->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #DB2800; border-radius: 6px; padding: 6px 18px; }"));
    connect(close_, &QPushButton::clicked, this, &ServiceCallPartOfPage::closeOrUpdate);
    bottom->addWidget(close_);
    col->addLayout(bottom);
    showFacts();

    // Each photo of the call, as a thumbnail that opens the full picture.
    auto* strip = static_cast<QHBoxLayout*>(photos_->layout());
    for (const QString& address : call_->images) {
        QPointer<ServiceCallPartOfPage> self(this);
        auto* thumb = new TapLabel(
            [self, address]() {
                if (!self)
                    return;
                if (Navigator* nav = Navigator::of(self))
                    nav->push(makeAttachmentPreviewPage(address));
            },
            photos_);
        thumb->setObjectName(QStringLiteral("photoThumb"));
        thumb->setFixedSize(90, 120);
        thumb->setScaledContents(true);
        thumb->setProperty("address", maintenancerules::sizedImageAddress(address, QStringLiteral("small")));
        networkimage::showOn(thumb, thumb->property("address").toString());
        strip->addWidget(thumb);
    }
    strip->addStretch();
    photos_->setVisible(!call_->images.isEmpty());
}

void ServiceCallPartOfPage::showCall(const UIServiceCallPtr& call)
{
    if (call)
        call_ = call;
    showFacts();
}

void ServiceCallPartOfPage::showFacts()
{
    const UIServiceCall& c = *call_;
    header_->setText(QStringLiteral("Service Call# ") + (c.id ? QString::number(*c.id) : QString()));
    priority_->setVisible(c.isHighPriority());
    const auto status = maintenancerules::statusLabel(c, maintenancerules::StatusDecider::assignee);
    status_->setText(status.text);
    status_->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 6px; padding: 2px 8px; }")
                               .arg(status.color.name()));
    const QDateTime now = QDateTime::currentDateTime();
    closedAt_->setText(maintenancerules::relativeTime(c.closedAt, now, maintenancerules::detailClosed()));
    QStringList created;
    if (c.openedAt)
        created << maintenancerules::relativeTime(c.openedAt, now, maintenancerules::detailCreated());
    if (c.dispatchedAt)
        created << maintenancerules::relativeTime(c.dispatchedAt, now, maintenancerules::detailDispatched());
    QString text = created.join(QLatin1Char('\n'));
    if (c.receivedBy)
        text += QStringLiteral(" by ") + qs(c.receivedBy->name()) + QLatin1Char(' ');
    created_->setText(text);
    assignee_->setText(c.dispatchedTo ? QStringLiteral("Assigned To ") + qs(c.dispatchedTo->name()) : QString());
    assign_->setText(c.dispatchedTo ? QStringLiteral("Unassign") : QStringLiteral("Assign"));
    close_->setText(c.closedAt ? QStringLiteral("Update") : QStringLiteral("Close"));
}

void ServiceCallPartOfPage::assignOrUnassign()
{
    auto details = blocProvider().serviceCallDetails();
    if (call_->dispatchedTo) {
        (void)details->unassignServiceCall(call_);
        return;
    }
    auto handle = std::make_shared<EditDialogHandle>();
    UserPickerOptions options;
    options.roles = {UserRoles::service};
    options.feed = pickerFeeds().users;
    auto call = call_;
    auto* picker = new UserPicker(
        [details, handle, call](const std::shared_ptr<UIUser>& user) {
            handle->close();
            if (!user)
                return;
            details->currentServiceCall(call);
            (void)details->assignUser(user->toGrpc());
        },
        options);
    EditDialogOptions dialog;
    dialog.width = 400;
    dialog.titleText = QStringLiteral("Assign User");
    *handle = showEditDialog(picker, this, std::move(dialog));
}

void ServiceCallPartOfPage::closeOrUpdate()
{
    auto details = blocProvider().serviceCallDetails();
    auto call = call_;
    if (call_->closedAt) {
        (void)details->closeServiceCall(call);
        return;
    }
    (void)showErrorDialogWithActions(QStringLiteral("Are you Sure?"), this, []() {}, [details, call]() { (void)details->closeServiceCall(call); },
                                     QStringLiteral("Confirm"));
}

void ServiceCallPartOfPage::leave()
{
    if (left_)
        return;
    left_ = true;
    const QString problem = problem_->toPlainText();
    const QString resolution = resolution_->toPlainText();
    // A call without a stored text counts as holding the empty text.
    const bool changed = problem != call_->problem.value_or(QString()) || resolution != call_->resolution.value_or(QString());
    if (!changed)
        return;
    auto details = blocProvider().serviceCallDetails();
    if (details->serviceCall().valueOr(nullptr) != call_)
        details->currentServiceCall(call_);
    (void)details->changeDescriptionAndResolution(problem, resolution);
}

// ---- the page ---------------------------------------------------------------------------

MaintenanceDetailPage::MaintenanceDetailPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("maintenanceDetailPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#maintenanceDetailPage { background: #EEEEEE; }"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    holder->setObjectName(QStringLiteral("detailHolder"));
    holder->setStyleSheet(QStringLiteral("#detailHolder { background: #EEEEEE; }"));
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(16, 16, 16, 16);
    body_->setSpacing(16);
    panel_ = new QWidget(holder);
    body_->addWidget(panel_);
    history_ = new QWidget(holder);
    history_->setLayout(new QVBoxLayout);
    history_->layout()->setContentsMargins(0, 0, 0, 0);
    body_->addWidget(history_);
    body_->addStretch();
    scroll->setWidget(holder);
    layout_->addWidget(scroll, 1);

    QPointer<MaintenanceDetailPage> self(this);
    blocProvider().maintenance()->outCurrentUiMaintenance().listen(this, [self](const UIMaintenancePtr& entry) {
        if (self)
            self->showEntry(entry);
    });
    blocProvider().serviceCalls()->equipmentServiceCalls().listen(
        this, [self](const std::optional<std::vector<EquipmentServiceCall>>& calls) {
            if (self)
                self->showHistory(calls);
        });
}

MaintenanceDetailPage::~MaintenanceDetailPage()
{
    leave();
}

void MaintenanceDetailPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Leaving is the navigator taking the page out (back, or another page in its place).
    if (watchingNavigator_)
        return;
    if (Navigator* nav = Navigator::of(this)) {
        watchingNavigator_ = true;
        QPointer<MaintenanceDetailPage> self(this);
        connect(nav, &Navigator::routeRemoved, this, [self](QWidget* route) {
            if (self && route == self)
                self->leave();
        });
    }
}

void MaintenanceDetailPage::leave()
{
    if (part_)
        part_->leave();
}

QString MaintenanceDetailPage::titleText() const
{
    if (entry_ && entry_->equipment && entry_->equipment->code)
        return QStringLiteral("Equipment ") + *entry_->equipment->code;
    return QStringLiteral("Maintenance Details");
}

void MaintenanceDetailPage::showEntry(const UIMaintenancePtr& entry)
{
    if (!entry)
        return;
    entry_ = entry;
    if (bar_) {
        layout_->removeWidget(bar_);
        bar_->deleteLater();
    }
    AppBarOptions options = AppBarOptions::oldDesign();
    auto* title = ZizidTheme::label(titleText(), ZizidTheme::bodyText(20, 500, Qt::black));
    title->setObjectName(QStringLiteral("detailTitle"));
    options.title = title;
    QPointer<MaintenanceDetailPage> self(this);
    if (const auto& piece = entry->equipment) {
        auto* edit = new QPushButton(QStringLiteral("Edit Equipment"));
        edit->setObjectName(QStringLiteral("editEquipment"));
        edit->setFlat(true);
        connect(edit, &QPushButton::clicked, this, &MaintenanceDetailPage::editEquipment);
        auto* archive = new QPushButton(QStringLiteral("Archive Equipment"));
        archive->setObjectName(QStringLiteral("archiveEquipment"));
        archive->setFlat(true);
        archive->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; font-size: 18px; border: none; }"));
        const bool atPos = piece->location && piece->location->has_point_of_sale() && piece->location->point_of_sale().id() != 0;
        connect(archive, &QPushButton::clicked, this, atPos ? &MaintenanceDetailPage::unassignAndArchive : &MaintenanceDetailPage::archiveEquipment);
        options.notCombinedActions = {edit, archive};
    }
    bar_ = new ZizidAppBar(options, this);
    layout_->insertWidget(0, bar_);

    // The equipment panel.
    auto* panel = new QWidget();
    panel->setObjectName(QStringLiteral("equipmentPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#equipmentPanel { background: white; border-radius: 16px; }"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    const auto& call = entry->serviceCall;
    const auto& piece = entry->equipment;
    const locations::PointOfSale* pos = nullptr;
    if (piece && piece->location && piece->location->has_point_of_sale() && piece->location->point_of_sale().id() > 0)
        pos = &piece->location->point_of_sale();
    else if (!piece && call && call->pos)
        pos = &*call->pos;
    auto* photo = new QLabel(panel);
    photo->setObjectName(QStringLiteral("panelPhoto"));
    photo->setFixedSize(160, 200);
    photo->setAlignment(Qt::AlignCenter);
    photo->setStyleSheet(QStringLiteral("QLabel { background: #F5F5F5; border-radius: 16px; color: #9E9E9E; }"));
    const QString reference = pos ? qs(pos->reference_image_url()) : QString();
    if (reference.isEmpty()) {
        photo->setText(piece ? QStringLiteral("No Photo") : QStringLiteral("No photo"));
    } else {
        photo->setScaledContents(true);
        const QString address = piece ? maintenancerules::sizedImageAddress(reference, QStringLiteral("medium")) : reference;
        photo->setProperty("address", address);
        networkimage::showOn(photo, address);
    }
    row->addWidget(photo, 0, Qt::AlignTop);
    auto* col = new QVBoxLayout;
    col->setSpacing(6);
    const QString make = piece ? piece->make : call && call->equipment ? qs(call->equipment->make()) : QString();
    const QString model = piece ? piece->model : call && call->equipment ? qs(call->equipment->model()) : QString();
    const QString code = piece ? piece->code.value_or(QString()) : call && call->equipment ? qs(call->equipment->code()) : QString();
    auto* head = new QHBoxLayout;
    head->addWidget(ZizidTheme::label(make.isEmpty() ? model : make + QLatin1Char(' ') + model, ZizidTheme::bodyText(18, 600, Qt::black), panel), 1);
    const std::optional<int> equipmentId = piece ? piece->id : call && call->equipment ? std::optional<int>(call->equipment->id()) : std::nullopt;
    if (equipmentId)
        if (auto found = blocProvider().equipment()->uiEquipmentById(*equipmentId)) {
            auto* history = new QPushButton(QStringLiteral("Placement History"), panel);
            history->setObjectName(QStringLiteral("placementHistory"));
            history->setFlat(true);
            history->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; font-weight: 700; border: none; }"));
            connect(history, &QPushButton::clicked, this, [self, found]() {
                if (!self)
                    return;
                blocProvider().equipment()->inCurrentUiEquipment(found);
                if (Navigator* nav = Navigator::of(self))
                    nav->push(new PlacementHistoryPage());
            });
            head->addWidget(history);
        }
    col->addLayout(head);
    if (!code.trimmed().isEmpty())
        col->addWidget(ZizidTheme::label(QStringLiteral("VEQ: ") + code, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), panel));
    if (pos) {
        const int posId = pos->id();
        auto* link = new TapLabel(
            [self, posId]() {
                if (self && pageOpeners().openPointOfSale)
                    pageOpeners().openPointOfSale(self, posId);
            },
            panel);
        link->setObjectName(QStringLiteral("posLink"));
        link->setText(qs(pos->title()) + QStringLiteral("  \u203A"));
        link->setStyleSheet(QStringLiteral("QLabel { color: #1E88E5; font-size: 15px; font-weight: 600; }"));
        col->addWidget(link);
        col->addWidget(ZizidTheme::label(qs(pos->code()), ZizidTheme::bodyText(13, 500, Qt::black), panel));
        if (const auto type = UIPosType::posTypeFromProto(pos->kind()))
            col->addWidget(ZizidTheme::label(posTypeLabel(type), ZizidTheme::bodyText(13, 600, QColor(UIPosType::posTypeToUiColor(type).value_or(0xFF9E9E9E))), panel));
    }
    std::vector<std::pair<QString, QString>> first;
    std::vector<std::pair<QString, QString>> second;
    if (piece) {
        if (pos)
            first.emplace_back(QStringLiteral("Location"), qs(pos->title()));
        if (piece->location)
            first.emplace_back(QStringLiteral("Address"), qs(piece->location->position().address()));
        second = {{QStringLiteral("Key Code"), piece->keyCode},
                  {QStringLiteral("Manufacturer"), piece->manufacturer},
                  {QStringLiteral("Purchase Price"), centsText(piece->costPaid)},
                  {QStringLiteral("Purchase Date"), piece->purchaseDateNote},
                  {QStringLiteral("Property Tax Number"), piece->propertyTaxNumber}};
    } else if (call) {
        first = {{QStringLiteral("Customer"), call->customerTitle},
                 {QStringLiteral("Location"), call->locationTitle},
                 {QStringLiteral("Address"), call->address}};
        if (call->equipment)
            second.emplace_back(QStringLiteral("Key Code"), qs(call->equipment->key_code()));
    }
    for (const auto* cells : {&first, &second}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(16);
        for (const auto& [label, value] : *cells) {
            if (value.trimmed().isEmpty() && label != QStringLiteral("Purchase Price"))
                continue;
            auto* cell = new QVBoxLayout;
            cell->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey)), panel));
            auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(12, 600, Qt::black), panel);
            v->setObjectName(QStringLiteral("panelValue"));
            cell->addWidget(v);
            line->addLayout(cell);
        }
        line->addStretch();
        col->addLayout(line);
    }
    col->addStretch();
    row->addLayout(col, 1);
    delete body_->replaceWidget(panel_, panel); // the old layout item is ours to free
    panel_->deleteLater();
    panel_ = panel;

    // The call part follows the same call; another call gets a new part.
    if (call) {
        if (part_ && part_->serviceCall() == call) {
            part_->showCall(call);
        } else {
            if (part_) {
                part_->leave();
                part_->deleteLater();
            }
            part_ = new ServiceCallPartOfPage(call, panel_->parentWidget());
            body_->insertWidget(1, part_);
        }
    } else if (part_) {
        part_->deleteLater();
        part_ = nullptr;
    }
    history_->setVisible(call != nullptr);
}

void MaintenanceDetailPage::showHistory(const std::optional<std::vector<EquipmentServiceCall>>& calls)
{
    clearLayout(history_->layout());
    if (!calls)
        return;
    auto sorted = *calls;
    std::stable_sort(sorted.begin(), sorted.end(), [](const EquipmentServiceCall& a, const EquipmentServiceCall& b) { return a.createdAt > b.createdAt; });
    auto* heading = ZizidTheme::label(QStringLiteral("Service History"), ZizidTheme::bodyText(18, 600, Qt::black), history_);
    heading->setAlignment(Qt::AlignCenter);
    history_->layout()->addWidget(heading);
    // The shown call's own entry does not open; -1: the page shows no call with an id.
    const int shownId = entry_ && entry_->serviceCall && entry_->serviceCall->id ? *entry_->serviceCall->id : -1;
    QPointer<MaintenanceDetailPage> self(this);
    const auto time = [](const std::optional<QDateTime>& t) {
        return t ? QLocale::c().toString(t->toLocalTime(), QStringLiteral("MMM dd, yyyy hh:mm AP")) : QString();
    };
    for (const auto& c : sorted) {
        const bool tappable = shownId >= 0 && shownId != c.id && blocProvider().serviceCalls()->returnServiceCallById(c.id);
        const int id = c.id;
        auto* card = new TapLabel(
            [self, id, tappable]() {
                if (self && tappable)
                    self->openHistoryCall(id);
            },
            history_);
        card->setObjectName(QStringLiteral("historyEntry"));
        if (!tappable)
            card->setCursor(Qt::ArrowCursor);
        card->setWordWrap(true);
        card->setTextFormat(Qt::RichText);
        card->setStyleSheet(QStringLiteral("QLabel#historyEntry { background: white; border-radius: 10px; padding: 10px; }"));
        QString created = QStringLiteral("Created  ") + time(c.createdAt);
        if (c.createdBy)
            created += QStringLiteral(" by ") + qs(c.createdBy->name());
        QString closed = c.closedAt ? time(c.closedAt) + QStringLiteral("  ") : QString();
        if (c.dispatchedTo)
            closed += qs(c.dispatchedTo->name());
        UIServiceCall forStatus;
        forStatus.closedAt = c.closedAt;
        forStatus.dispatchedAt = c.dispatchedAt;
        const auto status = maintenancerules::statusLabel(forStatus, maintenancerules::StatusDecider::dispatchTime);
        QString html = QStringLiteral("<table width='100%'><tr><td width='40%'><b>Service Call #%1</b><br>%2<br><span style='color:#DB2800'>%3</span></td>"
                                      "<td width='40%'>%4<br><span style='color:#4CAF50'>%5</span></td>"
                                      "<td width='20%' align='right'><span style='color:white;background:%6'>&nbsp;%7&nbsp;</span>%8</td></tr></table>")
                           .arg(c.id)
                           .arg(created.toHtmlEscaped(), c.problem.trimmed().toHtmlEscaped(), closed.toHtmlEscaped(), c.resolution.toHtmlEscaped(),
                                status.color.name(), status.text,
                                c.priority.toLower() == QLatin1String("high")
                                    ? QStringLiteral("<br><span style='color:white;background:#DB2800'>&nbsp;High&nbsp;</span>")
                                    : QString());
        card->setText(html);
        card->setProperty("plainText", QStringLiteral("Service Call #%1|%2|%3|%4").arg(c.id).arg(created, closed, status.text));
        history_->layout()->addWidget(card);
    }
}

QStringList MaintenanceDetailPage::panelTexts() const
{
    QStringList out;
    if (!panel_)
        return out;
    for (auto* l : panel_->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

QStringList MaintenanceDetailPage::historyTexts() const
{
    QStringList out;
    for (auto* l : history_->findChildren<QLabel*>(QStringLiteral("historyEntry")))
        out << l->property("plainText").toString();
    return out;
}

void MaintenanceDetailPage::openHistoryCall(int id)
{
    const auto call = blocProvider().serviceCalls()->returnServiceCallById(id);
    if (!call)
        return;
    // The texts typed here are sent before another call takes the page's place.
    leave();
    prepareCall(call, UIMaintenanceType::EQUIPMENT);
    if (Navigator* nav = Navigator::of(this))
        nav->replace(new MaintenanceDetailPage());
}

void MaintenanceDetailPage::editEquipment()
{
    if (!entry_ || !entry_->equipment)
        return;
    blocProvider().equipment()->editEquipment(*entry_->equipment);
    Navigator* nav = Navigator::of(this);
    QWidget* below = nullptr;
    if (nav && nav->depth() > 1) {
        nav->pop();
        below = nav->top();
    }
    showEditEquipmentDialog(below ? below : this, QStringLiteral("Edit Equipment"), {}, true);
}

void MaintenanceDetailPage::archiveEquipment()
{
    if (!entry_ || !entry_->equipment || !entry_->equipment->id)
        return;
    const auto& piece = *entry_->equipment;
    ArchiveButton::Inputs inputs;
    inputs.title = QStringLiteral("Equipment S/N:") + piece.serialNumber + QStringLiteral("  VEQ:") + piece.code.value_or(QString());
    inputs.label = QStringLiteral("Archive Equipment");
    const int id = *piece.id;
    inputs.onConfirm = [id]() { (void)blocProvider().equipment()->archiveEquipment(id); };
    auto* button = new ArchiveButton(inputs, this);
    button->hide();
    button->showConfirmDialog(this).then([button](const rx::Unit&) { button->deleteLater(); });
}

void MaintenanceDetailPage::unassignAndArchive()
{
    if (!entry_ || !entry_->equipment || !entry_->equipment->id)
        return;
    auto piece = entry_->equipment;
    QPointer<MaintenanceDetailPage> self(this);
    (void)showErrorDialogWithActions(
        QStringLiteral("VEQ will be moved to warehouse before archive"), this, []() {},
        [self, piece]() {
            if (!self)
                return;
            auto handle = std::make_shared<EditDialogHandle>();
            auto* picker = new WarehousePicker(
                [handle, piece](const locations::Location& warehouse) {
                    auto bloc = blocProvider().equipment();
                    bloc->editEquipment(*piece);
                    const int id = *piece->id;
                    bloc->moveEquipmentToWarehouse(warehouse).then([bloc, id](bool moved) {
                        if (moved)
                            (void)bloc->archiveEquipment(id);
                    });
                    handle->close();
                },
                WarehousePickerOptions{false, {}, pickerFeeds().vendors});
            *handle = showEditDialog(picker, self, EditDialogOptions{});
        },
        QStringLiteral("Select Warehouse"));
}

QWidget* makeAttachmentPreviewPage(const QString& address)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("attachmentPreview"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("#attachmentPreview { background: black; }"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.backgroundColor = Qt::white;
    options.title = ZizidTheme::label(QStringLiteral("Photo Preview"), ZizidTheme::bodyText(20, 500, Qt::black));
    col->addWidget(new ZizidAppBar(options, page));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    if (address.trimmed().isEmpty()) {
        auto* none = ZizidTheme::label(QStringLiteral("There is no photo"), ZizidTheme::bodyText(16, 500, Qt::white), page);
        none->setAlignment(Qt::AlignCenter);
        body->addWidget(none, 1);
    } else {
        body->addWidget(new ZoomableImageView(address, page), 1);
    }
    col->addLayout(body, 1);
    return page;
}

} // namespace olp
