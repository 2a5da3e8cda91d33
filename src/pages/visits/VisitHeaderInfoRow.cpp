/*
 * Builds a row of labelled values for one visit and opens the dialog or page behind those that can
 * be tapped. build turns each entry from visitInfoEntries into a caption over a link, a plain text
 * or a special widget, and tap ties links to the open methods. The editors collect typed values,
 * hand them to the blocs on Done and close once the save succeeds. dialog_ and sheet_ hold what is
 * open, so that handlers and the destructor can close it. The texts are made in the constructor,
 * and a save does not rewrite them here.
 */
#include "pages/visits/VisitHeaderInfoRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/VisitsBloc.h"
#include "blocs/pick_orders/PickOrdersBloc.h"
#include "blocs/visits/VisitUpdateRules.h"
#include "models/Receivables.h"
#include "pages/visits/VisitHeaderRules.h"
#include "pages/visits/VisitUpdateEditors.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/DraggableBottomMenu.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

// An empty colour sets no style sheet, so the label keeps the colour it inherits.
QLabel* infoRowText(const QString& text, QWidget* parent, int size, bool bold, const QString& color = {})
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setBold(bold);
    label->setFont(font);
    if (!color.isEmpty())
        label->setStyleSheet(QStringLiteral("color:%1;").arg(color));
    return label;
}

TextStyle infoRowLinkStyle(QColor color = Qt::black)
{
    return ZizidTheme::appText(15, color, 700);
}

// A column of read-only texts for the small dialogs.
QWidget* infoRowFields(const std::vector<std::pair<QString, QString>>& fields)
{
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

// Both members come from the same raw fraction through separate rules, so the text does not depend
// on the width that is drawn.
VisitFilledBar::VisitFilledBar(double fraction, QWidget* parent)
    : QWidget(parent), drawn_(visitFilledBarFraction(fraction)), text_(visitFilledText(fraction))
{
    setFixedSize(100, 22);
}

void VisitFilledBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect();
    QPainterPath clip;
    clip.addRoundedRect(all, 8, 8);
    // Rounds the grey ground and the green part alike, so it has to come before both fills. With
    // drawn_ at 0.6, green covers 60 of the 100 pixels and grey stays visible on the other 40.
    p.setClipPath(clip);
    p.fillRect(all, QColor(ZizidTheme::kGrey300));
    p.fillRect(QRectF(0, 0, all.width() * drawn_, all.height()), QColor(0x4C, 0xAF, 0x50));
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(all, Qt::AlignCenter, QStringLiteral("\u2713 ") + text_);
}

// The visit must not be null, because build dereferences it at once. Both blocs are kept by
// reference and are also used by the dialogs' handlers, so they must outlive the row and its
// dialogs.
VisitHeaderInfoRow::VisitHeaderInfoRow(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<UIVisit> visit,
                                       QWidget* parent)
    : QWidget(parent), visits_(visits), pickOrders_(pickOrders), visit_(std::move(visit))
{
    setObjectName(QStringLiteral("visitHeaderInfoRow"));
    build();
}

// The dialogs' handlers work through this row, so they are closed with it. Both handles are closed
// even when nothing was ever opened.
VisitHeaderInfoRow::~VisitHeaderInfoRow()
{
    dialog_.close();
    sheet_.close();
}

// Searches all descendants for the infoValue property that build sets, and returns the first match
// when two entries show the same value. Meant for non-empty values: a child without the property
// reads as an empty string and would match an empty search.
QWidget* VisitHeaderInfoRow::entryValue(const QString& value) const
{
    for (auto* w : findChildren<QWidget*>())
        if (w->property("infoValue").toString() == value)
            return w;
    return nullptr;
}

void VisitHeaderInfoRow::build()
{
    using Kind = VisitInfoEntry::Kind;
    const UIVisit& v = *visit_;
    const bool delivery = v.posType == PosType::delivery;
    // A missing start time and a start time of 0 both count as not started.
    const bool notStarted = v.startedAt.value_or(0) == 0;
    // Keeps two cases apart for visitInfoEntries: no value means there is no pick order being
    // edited, an empty string means there is one without a note.
    std::optional<QString> note;
    if (auto order = pickOrders_.currentEditingPickOrder())
        note = order->note.value_or(QString());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QPointer<VisitHeaderInfoRow> self(this);
    // Turns a pointer to one of the open methods into a click handler. The QPointer becomes null
    // when the row is destroyed, so a late call does nothing. The data() call is needed because
    // QPointer has no operator for member pointers.
    auto tap = [self](void (VisitHeaderInfoRow::*open)()) {
        return [self, open]() {
            if (self)
                (self.data()->*open)();
        };
    };
    // Openers are tested while the row is built: an entry whose opener is still empty becomes
    // plain text and stays so, even if the opener is filled later.
    const auto& openers = pageOpeners();
    for (const VisitInfoEntry& entry : visitInfoEntries(v, delivery, notStarted, note)) {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(6, 2, 6, 2);
        column->addWidget(infoRowText(entry.label.isEmpty() ? QStringLiteral(" ") : entry.label, box, 12, false,
                                      QStringLiteral("#616161")));
        // Keeps the label as given, also when it is empty and a blank is shown in its place.
        labels_ << entry.label;
        QWidget* value = nullptr;
        std::function<void()> onTap;
        // Each case leaves one of three results: a finished widget in value, a handler in onTap,
        // or neither. The code after the switch turns the last two into a link or a plain text.
        switch (entry.kind) {
        case Kind::filled:
            value = new VisitFilledBar(v.filledToParEnd, box);
            break;
        case Kind::metersInfo:
            onTap = tap(&VisitHeaderInfoRow::openMetersInfo);
            break;
        case Kind::signature:
            onTap = tap(&VisitHeaderInfoRow::openSignatures);
            break;
        case Kind::media:
            if (openers.openMedia)
                onTap = tap(&VisitHeaderInfoRow::openMedia);
            break;
        case Kind::meterReading:
            onTap = tap(&VisitHeaderInfoRow::openMeterOverride);
            break;
        case Kind::visitType:
            onTap = tap(&VisitHeaderInfoRow::openVisitType);
            break;
        case Kind::planogram:
            if (openers.openPlanogram)
                onTap = tap(&VisitHeaderInfoRow::openPlanogram);
            break;
        case Kind::note:
            onTap = tap(&VisitHeaderInfoRow::openNote);
            break;
        case Kind::emailStatus: {
            // The recipients, then the e-mail status in brackets and whether it was sent.
            value = new QWidget(box);
            // The whole line and the recipients link inside it carry different infoValue texts, so
            // entryValue can find either. This case reads v.invoice without a test and relies on
            // visitInfoEntries giving an e-mail status only for a visit with an invoice.
            value->setProperty("infoValue", QStringLiteral("Email Status"));
            auto* line = new QHBoxLayout(value);
            line->setContentsMargins(0, 0, 0, 0);
            auto* recipients = new LinkText(entry.value, infoRowLinkStyle(), tap(&VisitHeaderInfoRow::openRecipients), value);
            recipients->setProperty("infoValue", entry.value);
            line->addWidget(recipients);
            line->addWidget(infoRowText(QStringLiteral("(") + v.invoice->emailStatus + QStringLiteral(")"), value, 14, false),
                            0, Qt::AlignBottom);
            const bool sent = v.invoice->sent();
            line->addWidget(infoRowText(sent ? QStringLiteral("\u2714") : QStringLiteral("\u2718"), value, 14, true,
                                        sent ? QStringLiteral("#4CAF50") : QStringLiteral("#DB2800")),
                            0, Qt::AlignBottom);
            break;
        }
        case Kind::customer:
        case Kind::location:
        case Kind::invoice:
        case Kind::dex:
        case Kind::bag:
        case Kind::visitNumber:
            // The customer's, invoice's and DEX file's pages come later; plain texts until then.
            break;
        }
        // A ready widget from the switch is kept. The grey of an empty note hangs on the exact
        // text "Empty" from visitInfoEntries; if that wording changes, it must change here too.
        if (!value && onTap)
            value = new LinkText(entry.value, infoRowLinkStyle(entry.kind == Kind::note && entry.value == QLatin1String("Empty")
                                                                  ? QColor(ZizidTheme::kGrey)
                                                                  : QColor(Qt::black)),
                                 onTap, box);
        else if (!value) // a blank keeps an empty value's line
            value = infoRowText(entry.value.isEmpty() ? QStringLiteral(" ") : entry.value, box, 15, true);
        // Leaves the mark that the e-mail line has set for itself; the other values, the filled
        // bar included, are marked with their entry's text.
        if (!value->property("infoValue").isValid())
            value->setProperty("infoValue", entry.value);
        column->addWidget(value);
        row->addWidget(box);
    }
    row->addStretch();
}

void VisitHeaderInfoRow::openMetersInfo()
{
    if (!visit_->meters)
        return;
    VisitsBloc* bloc = &visits_;
    QPointer<VisitHeaderInfoRow> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Meters Info");
    dialog.width = 460;
    dialog.height = 600;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    // The handle exists only after showEditDialog returns, so the handler reaches it through the
    // row at the time of the click instead of capturing it.
    dialog.onDone = [self]() {
        if (self)
            self->dialog_.close();
    };
    dialog_ = showEditDialog(infoRowFields(visitMetersInfo(*visit_->meters)), this, dialog);
}

void VisitHeaderInfoRow::openSignatures()
{
    // The three parts are made without a parent and handed to the bottom menu together: the bar
    // with the close button, a thin line, and the column of signatures.
    auto* header = new QWidget;
    header->setFixedHeight(50);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("\u2715"), header);
    close->setObjectName(QStringLiteral("signaturesClose"));
    close->setFixedSize(32, 32);
    close->setStyleSheet(QStringLiteral("border-radius:16px; background:#EEEEEE;"));
    headerRow->addWidget(close);
    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:#E0E0E0;"));
    auto* signs = new QWidget;
    auto* column = new QVBoxLayout(signs);
    if (visit_->signs.empty()) {
        column->addWidget(infoRowText(QStringLiteral("No Signs"), signs, 15, false), 0, Qt::AlignHCenter);
    } else {
        for (const auto& sign : visit_->signs) {
            auto* image = new QLabel(signs);
            image->setObjectName(QStringLiteral("signatureImage"));
            image->setFixedWidth(250);
            image->setAlignment(Qt::AlignCenter);
            const QString address = QString::fromStdString(sign.path());
            // The picture may come after the sheet is closed and its label destroyed; the QPointer
            // then stops show from touching it. show asks for the picture again with an empty
            // callback, so it doesn't register itself a second time.
            QPointer<QLabel> target(image);
            auto show = [target, address]() {
                if (!target)
                    return;
                if (auto picture = networkimage::pixmap(address, target, {}))
                    target->setPixmap(picture->scaledToWidth(250, Qt::SmoothTransformation));
            };
            // A picture that is at hand is set at once, otherwise show is there to set it later.
            // Scaling to the label's width keeps the proportions: 500 by 200 becomes 250 by 100.
            if (auto picture = networkimage::pixmap(address, image, show))
                image->setPixmap(picture->scaledToWidth(250, Qt::SmoothTransformation));
            column->addWidget(image, 0, Qt::AlignHCenter);
        }
    }
    sheet_ = showDraggableBottomMenu(this, {header, divider, signs});
    QPointer<VisitHeaderInfoRow> self(this);
    connect(close, &QPushButton::clicked, close, [self]() {
        if (self)
            self->sheet_.close();
    });
}

void VisitHeaderInfoRow::openRecipients()
{
    // Nothing opens for a visit without an invoice; an invoice with no recipients still opens an
    // empty dialog.
    if (!visit_->invoice)
        return;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("invoiceRecipients"));
    auto* column = new QVBoxLayout(content);
    for (const QString& recipient : visit_->invoice->recipients)
        column->addWidget(infoRowText(recipient, content, 15, false));
    column->addStretch();
    QPointer<VisitHeaderInfoRow> self(this);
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

void VisitHeaderInfoRow::openMeterOverride()
{
    // The handlers hold this shared copy, so the visit stays alive until the save has answered,
    // even if the row is gone by then.
    const auto visit = visit_;
    VisitsBloc* bloc = &visits_;
    // The present amounts go again unchanged with the new reading.
    bloc->editedChange.add(editorSeedCents(visit->change.value_or(0)));
    bloc->editedRefunds.add(editorSeedCents(visit->refunds.value_or(0)));
    bloc->editedCashless.add(editorSeedCents(visit->totalCashlessSales));
    // Shared by the editor, which writes to it, and by Done, which reads it. It starts with the
    // present reading, so Done without typing sends that reading again; with no reading and
    // nothing typed it stays empty.
    auto value = std::make_shared<std::optional<int>>(visit->meters ? visit->meters->cumVendedCash : std::nullopt);
    auto* page = new EditVisitMeterReadingPage(*value, [value](std::optional<int> typed) { *value = typed; });
    QPointer<VisitHeaderInfoRow> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Meter Override");
    dialog.width = 460;
    dialog.height = 250;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, bloc, visit, value]() {
        if (!self || !*value)
            return; // no whole number typed
        // updateVisit gets only the visit, so the reading must be in the bloc before the call. The
        // first star reaches the optional, the second its number, already tested above.
        bloc->editedMeter.add(**value);
        bloc->updateVisit(*visit).then([self, visit](bool ok) {
            if (!self || !ok)
                return; // the editor stays open; the error was reported
            // Only a successful save gets here. The visit is made current again and its pick order
            // fetched before the editor closes.
            self->visits_.inCurrentUIVisit(visit);
            self->pickOrders_.getPickOrderForVisit(*visit);
            self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(page, this, dialog);
}

void VisitHeaderInfoRow::openVisitType()
{
    const auto visit = visit_;
    VisitsBloc* bloc = &visits_;
    struct Working {
        std::optional<QString> type;
        std::optional<QString> bag;
    };
    // Starts with the visit's own values, so changing just one field still sends the other as it
    // was. An empty optional means the visit has no such value and none was entered.
    auto working = std::make_shared<Working>(Working{visit->typeOfWorkActual, visit->cashBagNumber});
    auto* page = new EditVisitTypePage(
        visit->typeOfWorkActual, visit->cashBagNumber, [working](const QString& type) { working->type = type; },
        [working](const QString& bag) { working->bag = bag; });
    QPointer<VisitHeaderInfoRow> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Visit Type");
    dialog.width = 460;
    dialog.height = 250;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, bloc, visit, working]() {
        if (!self)
            return;
        // Fields without a value are not sent. Both go to the bloc before the check, so after a
        // refusal the dialog stays open with them stored there; the next Done adds the current
        // ones again, and Cancel clears them.
        if (working->type)
            bloc->editedTypeOfWork.add(*working->type);
        if (working->bag)
            bloc->editedCashBagNumber.add(*working->bag);
        if (!visitTypeChangeAccepted(working->type.value_or(QString()), working->bag.value_or(QString())))
            return; // "collect" needs a bag number
        bloc->updateVisit(*visit).then([self, visit](bool ok) {
            if (!self || !ok)
                return;
            self->visits_.inCurrentUIVisit(visit);
            self->pickOrders_.getPickOrderForVisit(*visit);
            self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(page, this, dialog);
}

void VisitHeaderInfoRow::openNote()
{
    // Without a pick order being edited there is no note to change, so nothing opens.
    auto order = pickOrders_.currentEditingPickOrder();
    if (!order)
        return;
    PickOrdersBloc* orders = &pickOrders_;
    VisitsBloc* bloc = &visits_;
    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Note");
    options.maxLines = std::nullopt;
    // The text goes to the pick orders bloc as it is typed, which is why Done only has to upload
    // and passes no text.
    options.onChanged = [orders](const QString& text) { orders->changePickOrderNotes(text); };
    auto* field = new AppTextField(options);
    field->setObjectName(QStringLiteral("pickOrderNote"));
    field->setText(order->note.value_or(QString()));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(field);
    column->addStretch();
    field->setParent(content);
    QPointer<VisitHeaderInfoRow> self(this);
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Note");
    dialog.width = 460;
    dialog.height = 600;
    dialog.onCancel = [bloc]() { bloc->clearEditingData(); };
    dialog.onDone = [self, orders, bloc]() {
        // A missing answer counts as a failure. The selected date is added again with its own
        // value to make its listeners run, but only if there is one. That step uses the bloc
        // alone, so it also happens when the row has been destroyed; only closing the dialog needs
        // the row.
        orders->uploadPickOrder().then([self, bloc](const std::optional<bool>& ok) {
            if (!ok.value_or(false))
                return; // the editor stays open; the error was reported
            // The day's lists are worked out again with the saved note.
            if (bloc->outSelectedDate.hasValue())
                bloc->outSelectedDate.add(bloc->outSelectedDate.value());
            if (self)
                self->dialog_.close();
        });
    };
    dialog_ = showEditDialog(content, this, dialog);
}

void VisitHeaderInfoRow::openMedia()
{
    // The opener is looked up again at the tap, so one that has been emptied since the row was
    // built is not called.
    if (const auto& open = pageOpeners().openMedia)
        open(this, visitMediaTitleSuffix(visit_->startedAt));
}

void VisitHeaderInfoRow::openPlanogram()
{
    // Passes the shared visit itself, where the media opener gets only a title suffix made from
    // the start time.
    if (const auto& open = pageOpeners().openPlanogram)
        open(this, visit_);
}

} // namespace olp
