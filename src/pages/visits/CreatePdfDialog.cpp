#include "pages/visits/CreatePdfDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/VisitsBloc.h"
#include "documents/DriverSheetPdf.h"
#include "pages/visits/VisitsViewRules.h"
#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

CreatePdfDialog::CreatePdfDialog(DriverDayMap checkInVisits, QWidget* hostContext, std::shared_ptr<VisitsBloc> bloc)
    : QDialog(hostContext), checkInVisits_(std::move(checkInVisits)), host_(hostContext), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("createPdfDialog"));
    setFixedSize(400, 250);
    setStyleSheet(QStringLiteral("QDialog { background: white; border-radius: 12px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addStretch(1);
    auto rule = [this]() {
        auto* line = new QWidget(this);
        line->setFixedHeight(2);
        line->setStyleSheet(ZizidTheme::themed(QStringLiteral("background: $grey400;")));
        return line;
    };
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

void CreatePdfDialog::allVisits()
{
    QPointer<QWidget> host = host_;
    close();
    createDriverCheckInPdf(checkInVisits_, QStringLiteral("All Visits")).then([host](bool ok) {
        if (!ok && host)
            showPdfErrorDialog(host, QStringLiteral("There are no visits to show"));
    });
}

void CreatePdfDialog::collectVisits()
{
    QPointer<QWidget> host = host_;
    const DriverDayMap collect = collectVisitsOnly(checkInVisits_);
    close();
    createDriverCheckInPdf(collect, QStringLiteral("Collect Visits")).then([host](bool ok) {
        if (!ok && host)
            showPdfErrorDialog(host, QStringLiteral("There are no collect visits to show"));
    });
}

void CreatePdfDialog::bringBacks()
{
    QPointer<QWidget> host = host_;
    auto bloc = bloc_;
    close();
    bloc->filters().prepareVisitsForBringBacksReport().then([host](const std::optional<DriverDayMap>& data) {
        createBringBacksPdf(data).then([host](bool ok) {
            if (!ok && host)
                showPdfErrorDialog(host, QStringLiteral("There are no collect visits to show"));
        });
    });
}

} // namespace olp
