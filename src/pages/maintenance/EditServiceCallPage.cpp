/*
 * Shows the form for a new service call and submits it from a dialog. Priority, issue text, POS
 * and equipment go into the service calls bloc as they change; the bloc's streams bring back the
 * priority and the errors. The chosen POS and equipment are also kept in the page, which redraws
 * those two sections from its own members after each pick. Equipment can be picked only once a POS
 * is chosen, and its picker offers the pieces of the call's location. Done submits the call, and
 * success reloads the equipment and closes the dialog.
 */
#include "pages/maintenance/EditServiceCallPage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/maintenance/EditServiceCallRules.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/LocationEquipmentPicker.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PosPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SwitchButton.h"

namespace olp {

namespace {

// A pushed page: a bar with a back arrow and the title over the picker.
QWidget* pickerPage(const QString& title, QWidget* picker)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("pickerPage"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(title, ZizidTheme::bodyText(20, 500, Qt::black));
    auto* back = new QPushButton(QStringLiteral("\u2190"));
    back->setFlat(true);
    // The navigator is looked up at the click, since the page is not yet on one while it is being
    // built.
    QObject::connect(back, &QPushButton::clicked, page, [page]() {
        if (Navigator* nav = Navigator::of(page))
            nav->pop();
    });
    options.leading = back;
    col->addWidget(new ZizidAppBar(options, page));
    col->addWidget(picker, 1);
    return page;
}

// Lays label and value pairs out as a grid of two columns; the fixed label width lines up the
// values of separate blocks, such as POS and equipment.
QWidget* factRows(const std::vector<std::pair<QString, QString>>& rows, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (const auto& [label, value] : rows) {
        auto* l = ZizidTheme::label(label, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey)), box);
        l->setFixedWidth(100);
        grid->addWidget(l, r, 0);
        grid->addWidget(ZizidTheme::label(value, ZizidTheme::bodyText(14, 600, Qt::black), box), r, 1);
        ++r;
    }
    return box;
}

} // namespace

EditServiceCallPage::EditServiceCallPage(std::shared_ptr<ServiceCallsBloc> bloc, QWidget* parent) : QWidget(parent), calls_(std::move(bloc))
{
    setObjectName(QStringLiteral("editServiceCallPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    auto* col = new QVBoxLayout(holder);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);

    auto* priorityRow = new QHBoxLayout;
    priorityRow->addWidget(ZizidTheme::label(QStringLiteral("Ticket Priority"), ZizidTheme::bodyText(16, 500, Qt::black), holder));
    priorityRow->addStretch();
    priority_ = new SwitchButton(QString(), holder);
    priority_->setObjectName(QStringLiteral("prioritySwitch"));
    auto calls = calls_;
    // The bloc gets the state before the click: switching on sends false. clicked fires for the
    // user's clicks but not for setChecked, so the listener below can set the switch without
    // calling the bloc again.
    connect(priority_, &QCheckBox::clicked, this, [calls](bool checked) { calls->changePriority(!checked); });
    priorityRow->addWidget(priority_);
    col->addLayout(priorityRow);

    // The two section widgets live as long as the page and hold its place in the form;
    // rebuildSections replaces only what is inside them.
    posSection_ = new QWidget(holder);
    posSection_->setLayout(new QVBoxLayout);
    posSection_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(posSection_);
    equipmentSection_ = new QWidget(holder);
    equipmentSection_->setLayout(new QVBoxLayout);
    equipmentSection_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(equipmentSection_);

    issueLabel_ = ZizidTheme::label(QStringLiteral("Issue"), ZizidTheme::bodyText(16, 500, QColor(ZizidTheme::kGrey)), holder);
    col->addWidget(issueLabel_);
    issue_ = new QPlainTextEdit(holder);
    issue_->setObjectName(QStringLiteral("issueField"));
    // Room for five lines of text in the current font, plus 16 pixels for the frame and margins.
    issue_->setFixedHeight(issue_->fontMetrics().lineSpacing() * 5 + 16);
    issue_->installEventFilter(this);
    // In a QPlainTextEdit mouse presses arrive at the viewport and focus at the editor itself, so
    // both are watched.
    issue_->viewport()->installEventFilter(this);
    connect(issue_, &QPlainTextEdit::textChanged, this, [this, calls]() { calls->changeDescription(issue_->toPlainText()); });
    col->addWidget(issue_);
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 500, QColor(ZizidTheme::kBrand)), holder);
    error_->setObjectName(QStringLiteral("serviceCallError"));
    error_->setVisible(false);
    col->addWidget(error_);
    col->addStretch();
    scroll->setWidget(holder);
    outer->addWidget(scroll);

    // Only the priority is read back from the call. The issue text is not written into its field,
    // so typing never meets an echo from the bloc.
    calls->editingServiceCall().listen(this, [this](const UIServiceCallPtr& call) {
        if (call)
            priority_->setChecked(call->isHighPriority());
    });
    // An empty text means there is no error to show, and then the label takes no room.
    calls->editingServiceCallErrors().listen(this, [this](const std::optional<std::vector<EditServiceCallError>>& errors) {
        const QString text = serviceCallErrorText(errors);
        error_->setText(text);
        error_->setVisible(!text.isEmpty());
    });
    // Nothing is chosen yet, so this first run shows the POS row with its add button and hides the
    // equipment section.
    rebuildSections();
}

QString EditServiceCallPage::errorText() const
{
    // isVisible also needs the page itself to be on screen, so a page that is not shown reports no
    // error.
    return error_->isVisible() ? error_->text() : QString();
}

bool EditServiceCallPage::eventFilter(QObject* watched, QEvent* event)
{
    // The first press or focus colours the "Issue" label, and tapped_ keeps it so: the style is
    // set once and not taken back when focus leaves.
    if (!tapped_ && (watched == issue_ || watched == issue_->viewport())
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)) {
        tapped_ = true;
        issueLabel_->setStyleSheet(QStringLiteral("color: #DB2800;"));
    }
    return QWidget::eventFilter(watched, event);
}

// Draws both sections from chosenPos_ and chosenEquipment_. Call it after changing either one, as
// nothing else refreshes them.
void EditServiceCallPage::rebuildSections()
{
    for (QWidget* section : {posSection_, equipmentSection_}) {
        // The old rows leave the layout at once, so new ones can be added right away, while their
        // widgets are destroyed later from the event loop.
        while (QLayoutItem* item = section->layout()->takeAt(0)) {
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
    }
    auto addButtonRow = [](QWidget* section, const QString& label, const QString& name, std::function<void()> run) {
        auto* row = new QWidget(section);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(16, 500, Qt::black), row));
        line->addStretch();
        auto* add = new QPushButton(QStringLiteral("+ Add"), row);
        add->setObjectName(name);
        add->setStyleSheet(QStringLiteral("QPushButton { background: #DB2800; color: white; border-radius: 4px; padding: 6px 12px; }"));
        QObject::connect(add, &QPushButton::clicked, row, run);
        line->addWidget(add);
        section->layout()->addWidget(row);
    };
    // Puts the facts inside a flat button, so a click anywhere on the block opens the picker again
    // to change the choice. The labels let mouse presses through to the button behind them.
    auto addFacts = [](QWidget* section, QWidget* facts, std::function<void()> run) {
        auto* tap = new QPushButton(section);
        tap->setFlat(true);
        tap->setCursor(Qt::PointingHandCursor);
        auto* line = new QVBoxLayout(tap);
        line->setContentsMargins(0, 0, 0, 0);
        facts->setParent(tap);
        line->addWidget(facts);
        // A push button sizes itself by its own text and icon and not by a layout inside it;
        // without this height the facts would be cut off.
        tap->setMinimumHeight(facts->sizeHint().height());
        QObject::connect(tap, &QPushButton::clicked, section, run);
        section->layout()->addWidget(tap);
    };
    // The buttons' callbacks hold the page weakly and do nothing once it is gone.
    QPointer<EditServiceCallPage> self(this);
    auto openPos = [self]() {
        if (self)
            self->openPosPicker();
    };
    auto openEquipment = [self]() {
        if (self)
            self->openEquipmentPicker();
    };
    if (!chosenPos_) {
        addButtonRow(posSection_, QStringLiteral("POS"), QStringLiteral("addPos"), openPos);
    } else {
        const UIPos& p = *chosenPos_;
        addFacts(posSection_,
                 factRows(serviceCallPosFacts(p), posSection_),
                 openPos);
    }
    // Without a POS the equipment section is hidden and left empty, so the code below can count on
    // a chosen POS.
    equipmentSection_->setVisible(chosenPos_ != nullptr);
    if (!chosenPos_)
        return;
    if (!chosenEquipment_) {
        addButtonRow(equipmentSection_, QStringLiteral("Equipment"), QStringLiteral("addEquipment"), openEquipment);
    } else {
        const auto& e = *chosenEquipment_;
        addFacts(equipmentSection_,
                 factRows(serviceCallEquipmentFacts(e), equipmentSection_),
                 openEquipment);
    }
}

// Stores the choice for display, passes it to the bloc and redraws. A null POS is ignored, and the
// earlier choice stays.
void EditServiceCallPage::pickPos(const std::shared_ptr<UIPos>& pos)
{
    if (!pos)
        return;
    chosenPos_ = pos;
    calls_->changePos(*pos);
    rebuildSections();
}

void EditServiceCallPage::pickEquipment(const locations::Equipment& equipment)
{
    chosenEquipment_ = equipment;
    calls_->changeEquip(equipment);
    rebuildSections();
}

void EditServiceCallPage::openPosPicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // Page and navigator are guarded separately, since either may be gone when the pick arrives.
    // The pick is handled first, then the picker page is popped.
    QPointer<EditServiceCallPage> self(this);
    QPointer<Navigator> navigator(nav);
    PosPickerOptions options;
    options.feed = pickerFeeds().poses;
    auto* picker = new PosPicker(
        [self, navigator](const UIPosPtr& pos) {
            if (self)
                self->pickPos(pos);
            if (navigator)
                navigator->pop();
        },
        options);
    nav->push(pickerPage(QStringLiteral("Select POS"), picker));
}

void EditServiceCallPage::openEquipmentPicker()
{
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // Stays nullopt when there is no call or it has no location, while a location without
    // equipment gives an empty list, so the picker gets the two cases apart. The pieces are
    // copied, so the picker does not depend on the call staying unchanged.
    std::optional<std::vector<locations::Equipment>> pieces;
    if (const auto call = calls_->editingServiceCall().valueOr(nullptr); call && call->location)
        pieces = std::vector<locations::Equipment>(call->location->equipment().begin(), call->location->equipment().end());
    QPointer<EditServiceCallPage> self(this);
    QPointer<Navigator> navigator(nav);
    auto* picker = new LocationEquipmentPicker(pieces, [self, navigator](const locations::Equipment& e) {
        if (self)
            self->pickEquipment(e);
        if (navigator)
            navigator->pop();
    });
    nav->push(pickerPage(QStringLiteral("Select Equipment"), picker));
}

void openCreateServiceCall(QWidget* from, std::shared_ptr<ServiceCallsBloc> calls, std::shared_ptr<EquipmentBloc> equipment)
{
    // Shared with the callback, which has to close a dialog that exists only after showEditDialog
    // returns.
    auto handle = std::make_shared<EditDialogHandle>();
    // True while a submission runs, so a second press of the done button does not create a second
    // call. It is shared because the press and the later result are handled by different
    // callbacks.
    auto busy = std::make_shared<bool>(false);
    EditDialogOptions options;
    options.width = 500;
    options.titleText = QStringLiteral("Create Service Call");
    options.onDone = [calls, equipment, handle, busy]() {
        if (*busy)
            return;
        *busy = true;
        calls->submitServiceCall().then([equipment, handle, busy](bool ok) {
            *busy = false;
            // After a failure the dialog stays open with its entries, and busy is already false,
            // so the user can submit again.
            if (!ok)
                return;
            // The equipment bloc is used unchecked here, so the caller must pass one.
            equipment->reloadEquipment();
            handle->close();
        });
    };
    *handle = showEditDialog(new EditServiceCallPage(calls), from, std::move(options));
}

} // namespace olp
