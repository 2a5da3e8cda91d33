/*
 * Shows one truck under an app bar whose actions edit and archive it. The bar is built once, while
 * rebuild() discards the body and creates it anew when the bloc's selected truck changes or the
 * window crosses between the phone and tablet layouts. shown_ follows the bloc and is what Edit
 * opens; opened_ stays the truck the page was created with and is what Archive acts on.
 */
#include "pages/trucks/TruckDetailsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/EditTruckPage.h"
#include "pages/trucks/TruckDetailsMobileLayout.h"
#include "pages/trucks/TruckDetailsTabletLayout.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

QPushButton* truckAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"));
    return b;
}

} // namespace

// shown_ is initialised from opened_, so opened_ must stay declared before it in the class.
TruckDetailsPage::TruckDetailsPage(std::shared_ptr<TrucksBloc> trucks, std::shared_ptr<UITruck> truck, QWidget* parent)
    : QWidget(parent), opened_(std::move(truck)), shown_(opened_), bloc_(std::move(trucks))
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
        // The bar is created further down, after this connection. Its menu is closed before the
        // editor opens.
        if (bar_)
            bar_->closeMenu();
        editTruck();
    });
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("truck ") + (opened_ ? opened_->name : QString());
    archive.label = QStringLiteral("Archive");
    std::weak_ptr<TrucksBloc> weak = bloc_;
    const auto opened = opened_;
    // Captures the opened truck and a weak bloc instead of the page. A truck without an id is not
    // archived.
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
    // Shows the given truck at once, without waiting for the stream. The title label and the body
    // layout must exist by now.
    rebuild();
    bloc_->selectedTruck().listen(this, [this](const std::shared_ptr<UITruck>& t) {
        shown_ = t;
        rebuild();
    });
}

void TruckDetailsPage::rebuild()
{
    title_->setText(shown_ ? QStringLiteral("Truck ") + shown_->name : QString());
    // takeAt() hands over the layout item but leaves its widget alive, so both are disposed of
    // here. The widget is hidden at once because deleteLater() removes it only when control
    // returns to the event loop.
    while (auto* item = body_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // With no truck the title is blank and the body stays empty.
    if (!shown_)
        return;
    const bool mobile = isMobile(this);
    builtMobile_ = mobile ? 1 : 0;
    if (mobile) {
        // Only the phone layout is wrapped in a scroll area; the tablet layout scrolls its
        // inventory part by itself.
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
    // Resizing sends many events, so the body is rebuilt only when the size class differs from the
    // one it was built for. The initial -1 equals neither class.
    if (shown_ && builtMobile_ != (isMobile(this) ? 1 : 0))
        rebuild();
}

void TruckDetailsPage::editTruck()
{
    if (shown_)
        openTruckEditor(this, bloc_, shown_);
}

} // namespace olp
