/*
 * Lays out a visit's header facts side by side, each a caption over its value, and starts the
 * edits, dialogs and pages behind them. build decides for each entry whether it becomes a link,
 * and the open methods do the work at the tap. Edits go through visits_.visitUpdate(): the typed
 * values are set there first, then updateVisit saves them, and only a successful save refreshes
 * the current visit and its pick order and closes the dialog. The note is the exception, as it is
 * edited and uploaded through pickOrders_.
 */
#include "pages/visits/VisitHeaderInfoRowWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitUpdateRules.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/Receivables.h"
#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "pages/visits/EditVisitMeterReadingPage.h"
#include "pages/visits/EditVisitTypePage.h"
#include "pages/visits/VisitFilledBarWidget.h"
#include "pages/visits/VisitHeaderRules.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DraggableBottomMenu.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// The one style for tappable values; only an empty note asks for another colour than black.
TextStyle infoRowLinkStyle(QColor color = Qt::black)
{
    return ZizidTheme::appText(15, color, 700);
}

// A column of read-only texts for the small dialogs.
QWidget* infoRowFields(const std::vector<std::pair<QString, QString>>& fields)
{
    // Made without a parent, because showEditDialog receives it as the dialog's content; the
    // fields belong to it from the start.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (const auto& [label, text] : fields) {
        AppTextFieldOptions options;
        options.labelText = label;
        options.readOnly = true;
        auto* field = new AppTextField(options, content);
        field->setText(text);
        column->addWidget(field);
    }
    column->addStretch();
    return content;
}

} // namespace

// build runs here and reads the visit straight away, so it must not be null. The blocs are held by
// reference, and the open methods hand out plain pointers to them or their parts, which must stay
// valid while a dialog or a save is running.
VisitHeaderInfoRowWidget::VisitHeaderInfoRowWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<UIVisit> visit,
                                       QWidget* parent)
    : QWidget(parent), visits_(visits), pickOrders_(pickOrders), visit_(std::move(visit))
{
    setObjectName(QStringLiteral("visitHeaderInfoRow"));
    build();
}

// An open dialog or sheet would otherwise outlast the row that its buttons act on. close is called
// on both handles whether or not they were used.
VisitHeaderInfoRowWidget::~VisitHeaderInfoRowWidget()
{
    dialog_.close();
    sheet_.close();
}

// Compares the infoValue property, not the text on screen, so a blank shown for an empty value
// makes no difference. Children without the property count as empty strings, so ask only for
// non-empty values. If several match, the first one found is returned.
QWidget* VisitHeaderInfoRowWidget::entryValue(const QString& value) const
{
    for (auto* w : findChildren<QWidget*>())
        if (w->property("infoValue").toString() == value)
            return w;
    return nullptr;
}

void VisitHeaderInfoRowWidget::build()
{
    using Kind = VisitInfoEntry::Kind;
    const UIVisit& v = *visit_;
    const bool delivery = v.posType == PosType::delivery;
    // startedAt may be absent or 0; either way the visit is treated as not started.
    const bool notStarted = v.startedAt.value_or(0) == 0;
    // Stays without a value when no pick order is being edited. An order without a note gives an
    // empty string instead, which visitInfoEntries can tell apart.
    std::optional<QString> note;
    if (auto order = pickOrders_.currentEditingPickOrder())
        note = order->note.value_or(QString());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QPointer<VisitHeaderInfoRowWidget> self(this);
    // Makes a handler from a member function. It holds the row weakly, so calling it after the
    // row's destruction has no effect.
    auto tap = [self](void (VisitHeaderInfoRowWidget::*open)()) {
        return [self, open]() {
            if (self)
                (self.data()->*open)();
        };
    };
    // The tests below run once, during building. An opener filled afterwards turns no text into a
    // link until a new row is made.
    const auto& openers = pageOpeners();
    for (const VisitInfoEntry& entry : visitInfoEntries(v, delivery, notStarted, note)) {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(6, 2, 6, 2);
        // An empty caption is drawn as a blank, which keeps the line's height so that the values
        // of all entries start level.
        column->addWidget(ZizidTheme::label(entry.label.isEmpty() ? QStringLiteral(" ") : entry.label,
                                            ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey700)), box));
        labels_ << entry.label;
        QWidget* value = nullptr;
        std::function<void()> onTap;
        // The switch only prepares: value holds a finished widget, onTap an action. An entry that
        // gets neither is shown as bold plain text further down.
        switch (entry.kind) {
        case Kind::filled:
            value = new VisitFilledBarWidget(v.filledToParEnd, box);
            break;
        case Kind::metersInfo:
            onTap = tap(&VisitHeaderInfoRowWidget::openMetersInfo);
            break;
        case Kind::signature:
            onTap = tap(&VisitHeaderInfoRowWidget::openSignatures);
            break;
        case Kind::media:
            if (openers.openMedia)
                onTap = tap(&VisitHeaderInfoRowWidget::openMedia);
            break;
        case Kind::meterReading:
            onTap = tap(&VisitHeaderInfoRowWidget::openMeterOverride);
            break;
        case Kind::visitType:
            onTap = tap(&VisitHeaderInfoRowWidget::openVisitType);
            break;
        case Kind::planogram:
            if (openers.openPlanogram)
                onTap = tap(&VisitHeaderInfoRowWidget::openPlanogram);
            break;
        case Kind::note:
            onTap = tap(&VisitHeaderInfoRowWidget::openNote);
            break;
        case Kind::emailStatus: {
            // The recipients, then the e-mail status in brackets and whether it was sent.
            value = new QWidget(box);
            // Marks the line as a whole under a fixed name, while the link inside is marked with
            // the recipients' text. v.invoice is read here without a test, so an entry of this
            // kind must come only with an invoice.
            value->setProperty("infoValue", QStringLiteral("Email Status"));
            auto* line = new QHBoxLayout(value);
            line->setContentsMargins(0, 0, 0, 0);
            auto* recipients = new LinkText(entry.value, infoRowLinkStyle(), tap(&VisitHeaderInfoRowWidget::openRecipients), value);
            recipients->setProperty("infoValue", entry.value);
            line->addWidget(recipients);
            line->addWidget(ZizidTheme::label(QStringLiteral("(") + v.invoice->emailStatus + QStringLiteral(")"),
                                              ZizidTheme::bodyText(14), value),
                            0, Qt::AlignBottom);
            // The sign and its colour follow the same flag: a green tick when sent, a cross in the
            // brand colour when not.
            const bool sent = v.invoice->sent();
            line->addWidget(ZizidTheme::label(sent ? QStringLiteral("\u2714") : QStringLiteral("\u2718"),
                                              ZizidTheme::bodyText(14, 700, QColor(sent ? ZizidTheme::kGreen : ZizidTheme::kBrand)),
                                              value),
                            0, Qt::AlignBottom);
            break;
        }
        case Kind::dex:
            // The handler keeps its own copy of the opener, so later changes to the table don't
            // reach it. It passes only this widget and no visit.
            if (openers.openVisitDex)
                onTap = [this, open = openers.openVisitDex]() { open(this); };
            break;
        case Kind::customer:
            // The account opens once its customer is loaded (its opener finds it).
            if (v.customer && pageOpeners().openCustomer)
                onTap = [this, id = v.customer->id()]() {
                    if (const auto& open = pageOpeners().openCustomer)
                        open(this, id);
                };
            break;
        case Kind::invoice:
            // A link while the receivables family fills its opener and the visit has a
            // known customer.
            if (v.invoice && v.customer && pageOpeners().openInvoice)
                onTap = [this, id = v.invoice->id]() {
                    // Same pattern as for the customer, with the invoice's own id. The customer is
                    // tested only to decide on the link; its id is not passed on.
                    if (const auto& open = pageOpeners().openInvoice)
                        open(this, id);
                };
            break;
        case Kind::location:
        case Kind::bag:
        case Kind::visitNumber:
            break;
        }
        // Order matters: a widget made in the switch wins, then a link, then plain text. The
        // note's placeholder is recognised by comparing with "Empty", so this must match the text
        // visitInfoEntries gives.
        if (!value && onTap)
            value = new LinkText(entry.value, infoRowLinkStyle(entry.kind == Kind::note && entry.value == QLatin1String("Empty")
                                                                  ? QColor(ZizidTheme::kGrey)
                                                                  : QColor(Qt::black)),
                                 onTap, box);
        else if (!value) // a blank keeps an empty value's line
            value = ZizidTheme::label(entry.value.isEmpty() ? QStringLiteral(" ") : entry.value, ZizidTheme::bodyText(15, 700),
                                      box);
        // Setting the mark only where none exists keeps "Email Status" on the e-mail line, which
        // would otherwise get the recipients' text a second time.
        if (!value->property("infoValue").isValid())
            value->setProperty("infoValue", entry.value);
        column->addWidget(value);
        row->addWidget(box);
    }
    row->addStretch();
}

void VisitHeaderInfoRowWidget::openMetersInfo()
{
    // A visit without meters has nothing to list, so the tap does nothing.
    if (!visit_->meters)
        return;
    VisitUpdateState* bloc = &visits_.visitUpdate();
    QPointer<VisitHeaderInfoRowWidget> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Meters Info");
    dialog.width = 460;
    dialog.height = 600;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    // Done has nothing to save here and just closes. It goes through the row because dialog_ is
    // assigned only after these options have been passed on.
    dialog.onDone = [self]() {
        if (self)
            self->dialog_.close();
    };
    dialog_ = showEditDialog(infoRowFields(visitMetersInfo(*visit_->meters)), this, dialog);
}

void VisitHeaderInfoRowWidget::openSignatures()
{
    // Builds the sheet's three parts first and shows them in one call. A visit without signatures
    // still gets the sheet, with a line saying so.
    auto* header = new QWidget;
    header->setFixedHeight(50);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("\u2715"), header);
    close->setObjectName(QStringLiteral("signaturesClose"));
    close->setFixedSize(32, 32);
    close->setStyleSheet(ZizidTheme::themed(QStringLiteral("border-radius:16px; background:$grey200;")));
    headerRow->addWidget(close);
    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setStyleSheet(ZizidTheme::themed(QStringLiteral("background:$grey300;")));
    auto* signs = new QWidget;
    auto* column = new QVBoxLayout(signs);
    if (visit_->signs.empty()) {
        column->addWidget(ZizidTheme::label(QStringLiteral("No Signs"), ZizidTheme::bodyText(15), signs), 0, Qt::AlignHCenter);
    } else {
        for (const auto& sign : visit_->signs) {
            auto* image = new QLabel(signs);
            image->setObjectName(QStringLiteral("signatureImage"));
            image->setFixedWidth(250);
            image->setAlignment(Qt::AlignCenter);
            const QString address = QString::fromStdString(sign.path());
            // Guards against an answer that arrives after the sheet and its labels are gone. The
            // second request inside show passes an empty callback, which keeps one late picture
            // from starting another round.
            QPointer<QLabel> target(image);
            auto show = [target, address]() {
                if (!target)
                    return;
                if (auto picture = networkimage::pixmap(address, target, {}))
                    target->setPixmap(picture->scaledToWidth(250, Qt::SmoothTransformation));
            };
            // Either the picture is there now and is set here, or show sets it later. Both ways
            // scale to 250 wide and let the height follow, so 1000 by 400 becomes 250 by 100.
            if (auto picture = networkimage::pixmap(address, image, show))
                image->setPixmap(picture->scaledToWidth(250, Qt::SmoothTransformation));
            column->addWidget(image, 0, Qt::AlignHCenter);
        }
    }
    sheet_ = showDraggableBottomMenu(this, {header, divider, signs});
    QPointer<VisitHeaderInfoRowWidget> self(this);
    // The button exists before the sheet does, so the connection comes last and finds the sheet
    // through the row when clicked.
    connect(close, &QPushButton::clicked, close, [self]() {
        if (self)
            self->sheet_.close();
    });
}

void VisitHeaderInfoRowWidget::openRecipients()
{
    // The invoice is optional and is read below, so a visit without one must stop here.
    if (!visit_->invoice)
        return;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceRecipients"));
    auto* column = new QVBoxLayout(content);
    for (const QString& recipient : visit_->invoice->recipients)
        column->addWidget(ZizidTheme::label(recipient, ZizidTheme::bodyText(15), content));
    column->addStretch();
    QPointer<VisitHeaderInfoRowWidget> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Invoice Recipients");
    dialog.width = 460;
    dialog.height = 460;
    dialog.onDone = [self]() {
        if (self)
            self->dialog_.close();
    };
    dialog_ = showEditDialog(content, this, dialog);
}

void VisitHeaderInfoRowWidget::openMeterOverride()
{
    // A second owner of the visit for the handlers below: the save answers later, and the visit
    // has to exist until then.
    const auto visit = visit_;
    VisitUpdateState* bloc = &visits_.visitUpdate();
    // The present amounts go again unchanged with the new reading.
    bloc->beginVisitEdit(*visit);
    // The link between editor and Done. If the visit reads 1200 and the user types 1250, the
    // editor's callback stores 1250 and Done sends it; untouched, 1200 is sent again. An entry
    // that is no whole number empties it, and Done then leaves the dialog open.
    auto value = std::make_shared<std::optional<int>>(visit->meters ? visit->meters->cumVendedCash : std::nullopt);
    auto* page = new EditVisitMeterReadingPage(*value, [value](std::optional<int> typed) { *value = typed; });
    QPointer<VisitHeaderInfoRowWidget> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Meter Override");
    dialog.width = 460;
    dialog.height = 250;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, bloc, visit, value]() {
        if (!self || !*value)
            return; // no whole number typed
        // Must come before updateVisit, which is given only the visit and not the new reading.
        bloc->setEditedMeter(**value);
        bloc->updateVisit(*visit).then([self, visit](bool ok) {
            // The row may have been destroyed while the save was running, so it is tested again
            // here although Done has already tested it.
            if (!self || !ok)
                return; // the editor stays open; the error was reported
            // The visit becomes the current one again before its pick order is fetched, and the
            // dialog closes last.
            self->visits_.details().inCurrentUIVisit(visit);
            self->pickOrders_.getPickOrderForVisit(*visit);
            self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(page, this, dialog);
}

void VisitHeaderInfoRowWidget::openVisitType()
{
    const auto visit = visit_;
    VisitUpdateState* bloc = &visits_.visitUpdate();
    struct Working {
        std::optional<QString> type;
        std::optional<QString> bag;
    };
    // Holds what the two fields contain at present, beginning with the visit's own values. Both
    // callbacks write here and nothing reaches the bloc until Done, so typing alone changes no
    // stored edit.
    auto working = std::make_shared<Working>(Working{visit->typeOfWorkActual, visit->cashBagNumber});
    auto* page = new EditVisitTypePage(
        visit->typeOfWorkActual, visit->cashBagNumber, [working](const QString& type) { working->type = type; },
        [working](const QString& bag) { working->bag = bag; });
    QPointer<VisitHeaderInfoRowWidget> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Visit Type");
    dialog.width = 460;
    dialog.height = 250;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, bloc, visit, working]() {
        if (!self)
            return;
        // A value that is missing is not set at all, which differs from setting an empty text. The
        // check comes after the setters: a refused pair stays set in the bloc while the dialog is
        // open, is overwritten by the next Done and is cleared by Cancel.
        if (working->type)
            bloc->setEditedTypeOfWork(*working->type);
        if (working->bag)
            bloc->setEditedCashBagNumber(*working->bag);
        if (!visitTypeChangeAccepted(working->type.value_or(QString()), working->bag.value_or(QString())))
            return; // "collect" needs a bag number
        bloc->updateVisit(*visit).then([self, visit](bool ok) {
            if (!self || !ok)
                return;
            self->visits_.details().inCurrentUIVisit(visit);
            self->pickOrders_.getPickOrderForVisit(*visit);
            self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(page, this, dialog);
}

void VisitHeaderInfoRowWidget::openNote()
{
    // The note belongs to the pick order and not to the visit, so without an order being edited
    // the tap does nothing.
    auto order = pickOrders_.currentEditingPickOrder();
    if (!order)
        return;
    PickOrdersBloc* orders = &pickOrders_;
    VisitsBloc* bloc = &visits_;
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Note");
    options.maxLines = std::nullopt;
    // Passes each change on at once, so the pick orders bloc already has the full text when Done
    // starts the upload.
    options.onChanged = [orders](const QString& text) { orders->changePickOrderNotes(text); };
    auto* field = new AppTextField(options);
    field->setObjectName(QStringLiteral("pickOrderNote"));
    field->setText(order->note.value_or(QString()));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(field);
    column->addStretch();
    field->setParent(content);
    QPointer<VisitHeaderInfoRowWidget> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Note");
    dialog.width = 460;
    dialog.height = 600;
    dialog.onCancel = [bloc]() { bloc->visitUpdate().clearEditingData(); };
    dialog.onDone = [self, orders, bloc]() {
        orders->uploadPickOrder().then([self, bloc](const std::optional<bool>& ok) {
            // An upload without an answer is treated like a failed one. After a success the days
            // are reloaded through the bloc pointer before the row is tested, so the lists are
            // refreshed even if this row has gone in the meantime.
            if (!ok.value_or(false))
                return; // the editor stays open; the error was reported
            // The day's lists are worked out again with the saved note.
            bloc->days().reloadSelectedDays();
            if (self)
                self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(content, this, dialog);
}

void VisitHeaderInfoRowWidget::openMedia()
{
    // Tests the opener once more, since the table may have changed between building the row and
    // the tap. The page gets a title suffix made from the start time, not the visit.
    if (const auto& open = pageOpeners().openMedia)
        open(this, visitMediaTitleSuffix(visit_->startedAt));
}

void VisitHeaderInfoRowWidget::openPlanogram()
{
    // Hands over the shared visit, so the opener can keep it beyond the life of this row.
    if (const auto& open = pageOpeners().openPlanogram)
        open(this, visit_);
}

} // namespace olp
