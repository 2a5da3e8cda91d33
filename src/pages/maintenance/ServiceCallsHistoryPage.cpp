#include "pages/maintenance/ServiceCallsHistoryPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/maintenance/ServiceCallsBloc.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString historyChipStyle(const QColor& color)
{
    return QStringLiteral("QLabel { color: white; font-size: 12px; font-weight: 600; background: %1; border-radius: 6px; padding: 2px 8px; }")
        .arg(color.name());
}

} // namespace

ServiceCallsHistoryPage::ServiceCallsHistoryPage(std::shared_ptr<ServiceCallsBloc> calls, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("serviceCallsHistoryPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.title = ZizidTheme::label(QStringLiteral("POS Service Call's History"), ZizidTheme::bodyText(20, 500, Qt::black));
    col->addWidget(new ZizidAppBar(options, this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* holder = new QWidget(scroll);
    list_ = new QVBoxLayout(holder);
    list_->setContentsMargins(16, 16, 16, 16);
    list_->setSpacing(8);
    auto* loading = ZizidTheme::label(QStringLiteral("Loading..."), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), holder);
    loading->setAlignment(Qt::AlignCenter);
    list_->addWidget(loading);
    scroll->setWidget(holder);
    col->addWidget(scroll, 1);
    QPointer<ServiceCallsHistoryPage> self(this);
    calls->equipmentsServiceCalls().listen(this, [self](const std::vector<EquipmentServiceCall>& list) {
        if (self)
            self->show(list);
    });
}

void ServiceCallsHistoryPage::show(const std::vector<EquipmentServiceCall>& calls)
{
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    if (calls.empty()) {
        auto* empty = ZizidTheme::label(QStringLiteral("POS Service Call's History is Empty"), ZizidTheme::bodyText(16, 500, Qt::black));
        empty->setObjectName(QStringLiteral("historyEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        list_->addWidget(empty, 1);
        return;
    }
    for (const auto& c : maintenancerules::serviceHistoryNewestFirst(calls)) {
        const auto texts = maintenancerules::serviceHistoryTexts(c, QStringLiteral("MMM dd, yyyy"));
        auto* card = new QWidget();
        card->setObjectName(QStringLiteral("serviceCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#serviceCard { background: white; border-radius: 10px; }"));
        auto* grid = new QGridLayout(card);
        grid->setContentsMargins(12, 10, 12, 10);
        auto* first = new QVBoxLayout;
        first->addWidget(ZizidTheme::label(QStringLiteral("Service Call #") + QString::number(c.id), ZizidTheme::bodyText(15, 700, Qt::black), card));
        first->addWidget(ZizidTheme::label(texts.created, ZizidTheme::bodyText(13, 400, Qt::black), card));
        if (!c.problem.trimmed().isEmpty()) {
            auto* problem = ZizidTheme::label(c.problem, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kBrand)), card);
            problem->setWordWrap(true);
            first->addWidget(problem);
        }
        auto* second = new QVBoxLayout;
        second->addWidget(ZizidTheme::label(texts.closed, ZizidTheme::bodyText(13, 400, Qt::black), card));
        auto* resolution = ZizidTheme::label(c.resolution, ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGreen)), card);
        resolution->setWordWrap(true);
        second->addWidget(resolution);
        auto* third = new QVBoxLayout;
        auto* chip = new QLabel(texts.status.text, card);
        chip->setStyleSheet(historyChipStyle(texts.status.color));
        third->addWidget(chip, 0, Qt::AlignRight);
        if (texts.high) {
            auto* high = new QLabel(QStringLiteral("High"), card);
            high->setStyleSheet(historyChipStyle(QColor(ZizidTheme::kBrand)));
            third->addWidget(high, 0, Qt::AlignRight);
        }
        third->addStretch();
        grid->addLayout(first, 0, 0);
        grid->addLayout(second, 0, 1);
        grid->addLayout(third, 0, 2);
        grid->setColumnStretch(0, 4);
        grid->setColumnStretch(1, 4);
        grid->setColumnStretch(2, 2);
        card->setProperty("cardText", QStringLiteral("Service Call #%1|%2|%3|%4").arg(c.id).arg(texts.created, texts.closed, texts.status.text));
        list_->addWidget(card);
    }
    list_->addStretch();
}

QStringList ServiceCallsHistoryPage::cardTexts() const
{
    QStringList out;
    for (auto* w : findChildren<QWidget*>(QStringLiteral("serviceCard")))
        if (!w->property("cardText").isNull())
            out << w->property("cardText").toString();
    return out;
}

QString ServiceCallsHistoryPage::emptyText() const
{
    auto* l = findChild<QLabel*>(QStringLiteral("historyEmpty"));
    return l ? l->text() : QString();
}

} // namespace olp
