#include "pages/trucks/TruckDetailsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/TrucksPages.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

std::vector<std::pair<QString, QString>> truckFields(const UITruck& t, bool withName)
{
    std::vector<std::pair<QString, QString>> out;
    if (withName)
        out.emplace_back(QStringLiteral("Name"), t.name);
    out.emplace_back(QStringLiteral("Route"), t.routeName);
    out.emplace_back(QStringLiteral("Driver"), t.driverName);
    out.emplace_back(QStringLiteral("Number"), t.code);
    out.emplace_back(QStringLiteral("License plate"), t.licensePlate);
    out.emplace_back(QStringLiteral("GVWR"), t.gvwr);
    out.emplace_back(QStringLiteral("Notes"), t.notes);
    return out;
}

QPushButton* truckAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"));
    return b;
}

} // namespace

TruckDetailsTabletLayout::TruckDetailsTabletLayout(const UITruck& truck, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("truckDetailsTablet"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(truck.name, ZizidTheme::appText(24, Qt::black, 700)));
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("truckFieldsBlock"));
    block->setAttribute(Qt::WA_StyledBackground);
    block->setStyleSheet(QStringLiteral("#truckFieldsBlock { background: #F2F2F2; border-radius: 8px; }"));
    auto* blockCol = new QVBoxLayout(block);
    auto* row = new QHBoxLayout();
    QString notes;
    for (const auto& [label, value] : truckFields(truck, true)) {
        if (value.isEmpty())
            continue;
        if (label == QStringLiteral("Notes")) {
            notes = value;
            continue;
        }
        auto* pair = new QVBoxLayout();
        pair->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(16, 500, Qt::black));
        v->setObjectName(QStringLiteral("truckField") + QString(label).remove(QLatin1Char(' ')));
        pair->addWidget(v);
        row->addLayout(pair, 1);
    }
    blockCol->addLayout(row);
    if (!notes.isEmpty()) {
        blockCol->addWidget(ZizidTheme::label(QStringLiteral("Notes"), ZizidTheme::bodyText(12, 400, QColor(ZizidTheme::kGrey))));
        auto* v = ZizidTheme::label(notes, ZizidTheme::bodyText(16, 500, Qt::black));
        v->setObjectName(QStringLiteral("truckFieldNotes"));
        v->setWordWrap(true);
        blockCol->addWidget(v);
    }
    col->addWidget(block);
    // The truck's stock, the location chosen when its card was tapped.
    const auto& makeInventory = pageOpeners().locationInventoryView;
    if (!makeInventory) {
        col->addStretch(1);
        return;
    }
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("truckInventoryScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(makeInventory(scroll));
    col->addSpacing(12);
    col->addWidget(scroll, 1);
}

TruckDetailsMobileLayout::TruckDetailsMobileLayout(const UITruck& truck, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("truckDetailsMobile"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->addWidget(ZizidTheme::label(truck.name, ZizidTheme::appText(22, Qt::black, 700)));
    for (const auto& [label, value] : truckFields(truck, false)) {
        auto* row = new QHBoxLayout();
        row->addWidget(ZizidTheme::label(label, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))), 1);
        auto* v = ZizidTheme::label(value, ZizidTheme::bodyText(14, 500, Qt::black));
        v->setObjectName(QStringLiteral("truckField") + QString(label).remove(QLatin1Char(' ')));
        row->addWidget(v, 0, Qt::AlignRight);
        col->addLayout(row);
    }
    col->addStretch(1);
}

TruckDetailsPage::TruckDetailsPage(std::shared_ptr<UITruck> truck, QWidget* parent)
    : QWidget(parent), opened_(std::move(truck)), shown_(opened_), bloc_(blocProvider().trucks())
{
    setObjectName(QStringLiteral("truckDetailsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#truckDetailsPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions options = AppBarOptions::oldDesign();
    title_ = ZizidTheme::label(QString(), ZizidTheme::appText(20, Qt::black, 500));
    title_->setObjectName(QStringLiteral("truckTitle"));
    options.title = title_;
    auto* edit = truckAction(QStringLiteral("Edit"), this);
    edit->setObjectName(QStringLiteral("editTruck"));
    connect(edit, &QPushButton::clicked, this, [this]() {
        if (bar_)
            bar_->closeMenu();
        editTruck();
    });
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("truck ") + (opened_ ? opened_->name : QString());
    archive.label = QStringLiteral("Archive");
    std::weak_ptr<TrucksBloc> weak = bloc_;
    const auto opened = opened_;
    archive.onConfirm = [weak, opened]() {
        auto b = weak.lock();
        if (b && opened && opened->id)
            b->archiveTruck(*opened->id);
    };
    auto* archiveButton = new ArchiveButton(archive, this);
    archiveButton->setObjectName(QStringLiteral("archiveTruck"));
    options.combinedActions = QList<QWidget*>{edit, archiveButton};
    options.showActionsMenu = true;
    bar_ = new ZizidAppBar(options, this);
    col->addWidget(bar_);
    auto* holder = new QWidget();
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(0, 0, 0, 0);
    col->addWidget(holder, 1);
    rebuild();
    bloc_->selectedTruck().listen(this, [this](const std::shared_ptr<UITruck>& t) {
        shown_ = t;
        rebuild();
    });
}

void TruckDetailsPage::rebuild()
{
    title_->setText(shown_ ? QStringLiteral("Truck ") + shown_->name : QString());
    while (auto* item = body_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (!shown_)
        return;
    const bool mobile = isMobile(this);
    builtMobile_ = mobile ? 1 : 0;
    if (mobile) {
        auto* scroll = new QScrollArea();
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(new TruckDetailsMobileLayout(*shown_));
        body_->addWidget(scroll);
    } else {
        body_->addWidget(new TruckDetailsTabletLayout(*shown_));
    }
}

void TruckDetailsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (shown_ && builtMobile_ != (isMobile(this) ? 1 : 0))
        rebuild();
}

void TruckDetailsPage::editTruck()
{
    if (shown_)
        openTruckEditor(this, shown_);
}

} // namespace olp
