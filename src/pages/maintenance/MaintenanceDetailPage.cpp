#include "pages/maintenance/MaintenanceDetailPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIUser.h"
#include "pages/maintenance/EditEquipmentDialog.h"
#include "pages/maintenance/MaintenanceDetailRules.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/maintenance/MaintenanceTapLabel.h"
#include "pages/maintenance/PlacementHistoryPage.h"
#include "pages/maintenance/ServiceCallPartOfPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

void clearDetailLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        else if (QLayout* l = item->layout())
            clearDetailLayout(l);
        delete item;
    }
}

// Opens a service call: the blocs learn which call and equipment are open.
UIMaintenancePtr prepareCall(const MaintenanceBlocs& blocs, const UIServiceCallPtr& call, UIMaintenanceType type)
{
    UIEquipmentPtr piece;
    if (call->equipment && call->equipment->id() != 0) {
        blocs.serviceCalls->setCurrentEquipmentId(call->equipment->id());
        piece = blocs.equipment->uiEquipmentById(call->equipment->id());
    } else {
        blocs.serviceCalls->setCurrentEquipmentId(std::nullopt);
    }
    auto entry = std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(call, piece));
    entry->type = type;
    blocs.serviceCallDetails->currentServiceCall(call);
    blocs.serviceCalls->selectServiceCall(call);
    blocs.maintenance->inCurrentUiMaintenance(entry);
    return entry;
}

} // namespace

void openMaintenanceEntry(QWidget* from, const MaintenanceBlocs& blocs, const UIMaintenancePtr& entry)
{
    if (!entry)
        return;
    if (entry->serviceCall) {
        prepareCall(blocs, entry->serviceCall, UIMaintenanceType::SERVICECALL);
    } else {
        blocs.equipment->inCurrentUiEquipment(entry->equipment);
        blocs.serviceCalls->setCurrentEquipmentId(entry->equipment && entry->equipment->id ? entry->equipment->id : std::nullopt);
        blocs.maintenance->inCurrentUiMaintenance(entry);
    }
    if (Navigator* nav = Navigator::of(from))
        nav->push(new MaintenanceDetailPage(blocs));
}

// ---- the page ---------------------------------------------------------------------------

MaintenanceDetailPage::MaintenanceDetailPage(MaintenanceBlocs blocs, QWidget* parent) : QWidget(parent), blocs_(std::move(blocs))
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
    blocs_.maintenance->outCurrentUiMaintenance().listen(this, [self](const UIMaintenancePtr& entry) {
        if (self)
            self->showEntry(entry);
    });
    blocs_.serviceCalls->equipmentServiceCalls().listen(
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
    return maintenancerules::maintenanceDetailTitle(entry_.get());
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
    const auto facts = maintenancerules::equipmentPanelFacts(*entry);
    const std::optional<locations::PointOfSale>& pos = facts.pos;
    auto* photo = new QLabel(panel);
    photo->setObjectName(QStringLiteral("panelPhoto"));
    photo->setFixedSize(160, 200);
    photo->setAlignment(Qt::AlignCenter);
    photo->setStyleSheet(QStringLiteral("QLabel { background: #F5F5F5; border-radius: 16px; color: #9E9E9E; }"));
    if (facts.photoAddress.isEmpty()) {
        photo->setText(facts.noPhotoText);
    } else {
        photo->setScaledContents(true);
        photo->setProperty("address", facts.photoAddress);
        networkimage::showOn(photo, facts.photoAddress);
    }
    row->addWidget(photo, 0, Qt::AlignTop);
    auto* col = new QVBoxLayout;
    col->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->addWidget(ZizidTheme::label(facts.heading, ZizidTheme::bodyText(18, 600, Qt::black), panel), 1);
    if (facts.equipmentId)
        if (auto found = blocs_.equipment->uiEquipmentById(*facts.equipmentId)) {
            auto* history = new QPushButton(QStringLiteral("Placement History"), panel);
            history->setObjectName(QStringLiteral("placementHistory"));
            history->setFlat(true);
            history->setStyleSheet(QStringLiteral("QPushButton { color: #DB2800; font-weight: 700; border: none; }"));
            auto equipment = blocs_.equipment;
            connect(history, &QPushButton::clicked, this, [self, equipment, found]() {
                if (!self)
                    return;
                equipment->inCurrentUiEquipment(found);
                if (Navigator* nav = Navigator::of(self))
                    nav->push(new PlacementHistoryPage(equipment));
            });
            head->addWidget(history);
        }
    col->addLayout(head);
    if (!facts.code.trimmed().isEmpty())
        col->addWidget(ZizidTheme::label(QStringLiteral("VEQ: ") + facts.code, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), panel));
    if (pos) {
        const int posId = pos->id();
        auto* link = new MaintenanceTapLabel(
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
    for (const auto* cells : {&facts.firstLine, &facts.secondLine}) {
        auto* line = new QHBoxLayout;
        line->setSpacing(16);
        for (const auto& [label, value] : *cells) {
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
            part_ = new ServiceCallPartOfPage(blocs_.serviceCallDetails, call, panel_->parentWidget());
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
    clearDetailLayout(history_->layout());
    if (!calls)
        return;
    auto* heading = ZizidTheme::label(QStringLiteral("Service History"), ZizidTheme::bodyText(18, 600, Qt::black), history_);
    heading->setAlignment(Qt::AlignCenter);
    history_->layout()->addWidget(heading);
    // The shown call's own entry does not open; -1: the page shows no call with an id.
    const int shownId = entry_ && entry_->serviceCall && entry_->serviceCall->id ? *entry_->serviceCall->id : -1;
    QPointer<MaintenanceDetailPage> self(this);
    for (const auto& c : maintenancerules::serviceHistoryNewestFirst(*calls)) {
        const bool tappable = shownId >= 0 && shownId != c.id && blocs_.serviceCalls->returnServiceCallById(c.id);
        const int id = c.id;
        auto* card = new MaintenanceTapLabel(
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
        const auto texts = maintenancerules::serviceHistoryTexts(c, QStringLiteral("MMM dd, yyyy hh:mm AP"));
        const QString& created = texts.created;
        const QString& closed = texts.closed;
        const auto& status = texts.status;
        QString html = QStringLiteral("<table width='100%'><tr><td width='40%'><b>Service Call #%1</b><br>%2<br><span style='color:#DB2800'>%3</span></td>"
                                      "<td width='40%'>%4<br><span style='color:#4CAF50'>%5</span></td>"
                                      "<td width='20%' align='right'><span style='color:white;background:%6'>&nbsp;%7&nbsp;</span>%8</td></tr></table>")
                           .arg(c.id)
                           .arg(created.toHtmlEscaped(), c.problem.trimmed().toHtmlEscaped(), closed.toHtmlEscaped(), c.resolution.toHtmlEscaped(),
                                status.color.name(), status.text,
                                texts.high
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
    const auto call = blocs_.serviceCalls->returnServiceCallById(id);
    if (!call)
        return;
    // The texts typed here are sent before another call takes the page's place.
    leave();
    prepareCall(blocs_, call, UIMaintenanceType::EQUIPMENT);
    if (Navigator* nav = Navigator::of(this))
        nav->replace(new MaintenanceDetailPage(blocs_));
}

void MaintenanceDetailPage::editEquipment()
{
    if (!entry_ || !entry_->equipment)
        return;
    blocs_.equipment->editEquipment(*entry_->equipment);
    Navigator* nav = Navigator::of(this);
    QWidget* below = nullptr;
    if (nav && nav->depth() > 1) {
        nav->pop();
        below = nav->top();
    }
    showEditEquipmentDialog(below ? below : this, blocs_, QStringLiteral("Edit Equipment"), {}, true);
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
    auto equipment = blocs_.equipment;
    inputs.onConfirm = [equipment, id]() { (void)equipment->archiveEquipment(id); };
    auto* button = new ArchiveButton(inputs, this);
    button->hide();
    button->showConfirmDialog(this).then([button](const rx::Unit&) { button->deleteLater(); });
}

void MaintenanceDetailPage::unassignAndArchive()
{
    if (!entry_ || !entry_->equipment || !entry_->equipment->id)
        return;
    auto piece = entry_->equipment;
    auto equipment = blocs_.equipment;
    QPointer<MaintenanceDetailPage> self(this);
    (void)showErrorDialogWithActions(
        QStringLiteral("VEQ will be moved to warehouse before archive"), this, []() {},
        [self, equipment, piece]() {
            if (!self)
                return;
            auto handle = std::make_shared<EditDialogHandle>();
            auto* picker = new WarehousePicker(
                [equipment, handle, piece](const locations::Location& warehouse) {
                    auto bloc = equipment;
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

} // namespace olp
