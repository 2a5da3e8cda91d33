/*
 * Offers three driver documents and starts the chosen one after closing itself. The first two are
 * made from the day map handed in, while the bring-backs report asks the bloc for its own data.
 * Each handler first copies what it needs into locals, because the dialog is deleted once closed,
 * and the asynchronous results arrive later. Those callbacks hold only a weak pointer to the host
 * widget, so a failure is reported only while the host still exists.
 */
#include "pages/visits/CreatePdfDialog.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitsBloc.h"
#include "documents/DriverSheetPdf.h"
#include "pages/visits/VisitsViewRules.h"
#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/BarrierDialog.h"

namespace olp {

CreatePdfDialog::CreatePdfDialog(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc)
    : checkInVisits_(std::move(checkInVisits)), host_(hostContext), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("createPdfDialog"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addStretch(1);
    auto rule = [this]() {
        auto* line = new QWidget(this);
        line->setFixedHeight(2);
        line->setStyleSheet(ZizidTheme::themed(QStringLiteral("background: $grey400;")));
        return line;
    };
    // Pairs each caption with its handler, in display order. The loop puts a line above each
    // button and one more follows the last, so three buttons get four lines.
    const std::vector<std::pair<QString, void (CreatePdfDialog::*)()>> buttons = {
        {QStringLiteral("All Visits"), &CreatePdfDialog::allVisits},
        {QStringLiteral("Collect Visits"), &CreatePdfDialog::collectVisits},
        {QStringLiteral("Bring Backs"), &CreatePdfDialog::bringBacks}};
    for (const auto& [text, slot] : buttons) {
        col->addWidget(rule());
        auto* b = new QPushButton(text, this);
        b->setFlat(true);
        b->setStyleSheet(ZizidTheme::themed(
            QStringLiteral("QPushButton { border: none; font-size: 18px; color: $linkBlue; padding: 10px; }")));
        connect(b, &QPushButton::clicked, this, slot);
        col->addWidget(b);
    }
    col->addWidget(rule());
    col->addStretch(1);
}

BarrierDialog* CreatePdfDialog::open(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc)
{
    // The content is created without a parent and passed to the barrier dialog, which closeDialog
    // later looks for among its parents.
    auto* content = new CreatePdfDialog(std::move(checkInVisits), hostContext, std::move(bloc));
    auto* dialog = new BarrierDialog(hostContext, content, QSize(400, 250));
    dialog->setObjectName(QStringLiteral("createPdfBarrier"));
    dialog->present();
    return dialog;
}

// Fills only the rounded shape, so the corners outside the 12-pixel radius are left unpainted.
void CreatePdfDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(box, Qt::white);
}

void CreatePdfDialog::closeDialog()
{
    // The barrier need not be the direct parent, so the whole parent chain is searched. Accepting
    // it closes the barrier together with this content; without one, the widget just closes
    // itself.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* barrier = qobject_cast<BarrierDialog*>(w)) {
            barrier->accept();
            return;
        }
    }
    close();
}

void CreatePdfDialog::allVisits()
{
    // The host and the visits are copied before closeDialog, so nothing after it reads a member.
    QPointer<QWidget> host = host_;
    const DriverDayMap all = checkInVisits_;
    closeDialog();
    createDriverCheckInPdf(all, QStringLiteral("All Visits")).then([host](bool ok) {
        if (!ok && host)
            showPdfErrorDialog(host, QStringLiteral("There are no visits to show"));
    });
}

void CreatePdfDialog::collectVisits()
{
    QPointer<QWidget> host = host_;
    // The filtering also comes before the close, since it reads the member map.
    const DriverDayMap collect = collectVisitsOnly(checkInVisits_);
    closeDialog();
    createDriverCheckInPdf(collect, QStringLiteral("Collect Visits")).then([host](bool ok) {
        if (!ok && host)
            showPdfErrorDialog(host, QStringLiteral("There are no collect visits to show"));
    });
}

void CreatePdfDialog::bringBacks()
{
    QPointer<QWidget> host = host_;
    // Copied for the same reason: the call after closeDialog goes through this local and not
    // through the member.
    auto bloc = bloc_;
    closeDialog();
    // Two steps run in sequence: the bloc prepares the data, then the document is made from it. An
    // absent result is passed on as it is, and the alert depends only on what the second step
    // reports.
    bloc->filters().prepareVisitsForBringBacksReport().then([host](const std::optional<DriverDayMap>& data) {
        createBringBacksPdf(data).then([host](bool ok) {
            if (!ok && host)
                showPdfErrorDialog(host, QStringLiteral("There are no collect visits to show"));
        });
    });
}

} // namespace olp
