/*
 * Shows the area selected in the bloc and offers to assign points of sale, edit or archive it. The
 * constructor builds a fixed frame, then listens to the selected area and its points of sale
 * together; each pair goes to showArea, which rebuilds the list from nothing. The actions work on
 * the area given to the constructor, not on the bloc's selection, so the two agree only if the
 * caller selected that same area. The assign dialog starts from the points of sale that showArea
 * stored, or from the latest pick.
 */
#include "pages/taxes/TaxAreaDetailsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/taxes/TaxInfoWidget.h"
#include "pages/taxes/TaxNavigation.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

QPushButton* taxAreaBarAction(const QString& text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromUtf8(name));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    return b;
}

// The three places share the width equally through their stretch of 1. All three captions appear
// at any level, with an empty value where the area has none.
QWidget* placeBand(const UITaxArea& area)
{
    auto* band = new QWidget();
    band->setObjectName(QStringLiteral("taxAreaPlaces"));
    band->setAttribute(Qt::WA_StyledBackground);
    // Naming the widget in the selector keeps the background off the labels inside it.
    band->setStyleSheet(QStringLiteral("#taxAreaPlaces { background: white; }"));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(16, 12, 16, 12);
    auto add = [row](const QString& caption, const QString& value) {
        auto* col = new QVBoxLayout();
        col->addWidget(ZizidTheme::label(caption, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey))));
        col->addWidget(ZizidTheme::label(value, ZizidTheme::bodyText(15, 500, Qt::black)));
        row->addLayout(col, 1);
    };
    add(QStringLiteral("State"), area.state);
    add(QStringLiteral("County"), area.county);
    add(QStringLiteral("City"), area.city);
    return band;
}

// One point of sale under a thin dividing line. A missing customer location or route title becomes
// an empty text, so the rows keep the same shape.
QWidget* posWidget(const UIPos& pos)
{
    auto* w = new QWidget();
    w->setObjectName(QStringLiteral("taxAreaPos"));
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(2);
    auto* line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    col->addWidget(line);
    col->addWidget(ZizidTheme::label(pos.customerLocation ? qs(pos.customerLocation->title()) : QString(),
                                     ZizidTheme::bodyText(15, 600, Qt::black)));
    auto* row = new QHBoxLayout();
    row->addWidget(ZizidTheme::label(pos.code, ZizidTheme::bodyText(14, 400, Qt::black)));
    row->addStretch();
    row->addWidget(ZizidTheme::label(pos.routeTitle.value_or(QString()), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))));
    col->addLayout(row);
    col->addWidget(ZizidTheme::label(pos.title, ZizidTheme::bodyText(14, 400, Qt::black)));
    return w;
}

} // namespace

TaxAreaDetailsPage::TaxAreaDetailsPage(std::shared_ptr<TaxesBloc> bloc, UITaxAreaPtr area, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), area_(std::move(area))
{
    setObjectName(QStringLiteral("taxAreaDetailsPage"));
    // A QWidget subclass with its own meta-object does not paint a style sheet background without
    // this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#taxAreaDetailsPage { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    AppBarOptions bar = AppBarOptions::oldDesign();
    title_ = ZizidTheme::label(QStringLiteral("Tax Area: ") + (area_ ? area_->code : QString()), ZizidTheme::appText(18, Qt::black, 500));
    title_->setObjectName(QStringLiteral("taxAreaDetailsTitle"));
    bar.title = title_;
    QList<QWidget*> actions;
    // An area with id 0 gets no assign button. assign_ then stays null, and so does what
    // assignButton() returns.
    if (area_ && area_->id != 0) {
        assign_ = taxAreaBarAction(QStringLiteral("Assign POS"), "taxAreaAssignPos");
        connect(assign_, &QPushButton::clicked, this, &TaxAreaDetailsPage::openAssign);
        actions << assign_;
    }
    edit_ = taxAreaBarAction(QStringLiteral("Edit"), "taxAreaEdit");
    connect(edit_, &QPushButton::clicked, this, &TaxAreaDetailsPage::openEditor);
    actions << edit_;
    ArchiveButton::Inputs archive;
    archive.title = QStringLiteral("Tax ") + (area_ ? area_->name : QString());
    // The confirmation may come after the page is gone, so the callback holds a guarded pointer
    // and does nothing once that is null.
    QPointer<TaxAreaDetailsPage> self(this);
    archive.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    auto* archiveButton = new ArchiveButton(archive);
    archiveButton->setObjectName(QStringLiteral("taxAreaArchive"));
    archive_ = archiveButton;
    actions << archive_;
    bar.notCombinedActions = actions;
    col->addWidget(new ZizidAppBar(bar, this));

    // The spinner and the scroll area share the space below the bar; the listener shows one and
    // hides the other, depending on whether an area is selected.
    progress_ = new CircularProgressIndicator();
    col->addWidget(progress_, 1, Qt::AlignCenter);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    details_ = new QWidget();
    details_->setObjectName(QStringLiteral("taxAreaDetails"));
    list_ = new QVBoxLayout(details_);
    list_->setContentsMargins(0, 0, 0, 16);
    list_->setSpacing(8);
    scroll->setWidget(details_);
    scroll->setVisible(false);
    col->addWidget(scroll, 1);

    // Area and points of sale are joined into one value so that the list is rebuilt from both at
    // once. When the selection becomes null the old rows stay in the hidden scroll area until the
    // next area replaces them.
    rx::combineLatest(bloc_->selectedUITaxArea(), bloc_->selectedUITaxAreaPoses(),
                      [](const UITaxAreaPtr& a, const UIPosList& p) { return std::make_pair(a, p); })
        .listen(this, [this, scroll](const std::pair<UITaxAreaPtr, UIPosList>& value) {
            title_->setText(QStringLiteral("Tax Area: ") + (value.first ? value.first->code : QString()));
            progress_->setVisible(!value.first);
            scroll->setVisible(static_cast<bool>(value.first));
            if (value.first)
                showArea(value.first, value.second);
        });
}

// The area and all entries of its taxes and of the list must be non-null, as they are dereferenced
// unchecked. The points of sale are kept because openAssign needs them as its starting selection.
void TaxAreaDetailsPage::showArea(const UITaxAreaPtr& area, const UIPosList& poses)
{
    shown_ = area;
    poses_ = poses;
    // takeAt hands over the layout item, which must be deleted here, but not its widget, which is
    // still a child of details_. Deleting the widget later keeps one that is handling an event
    // alive until that event is done. Stretches have no widget, hence the check.
    while (auto* item = list_->takeAt(0)) {
        if (auto* w = item->widget())
            w->deleteLater();
        delete item;
    }
    list_->addWidget(placeBand(*area));
    for (const auto& tax : area->taxes)
        list_->addWidget(new TaxInfoWidget(*tax));
    auto* heading = ZizidTheme::label(QStringLiteral("Points of Sale"), ZizidTheme::bodyText(16, 600, Qt::black));
    heading->setContentsMargins(16, 8, 16, 0);
    list_->addWidget(heading);
    for (const auto& pos : poses)
        list_->addWidget(posWidget(*pos));
    // Takes up the spare height so that a short list stays at the top.
    list_->addStretch(1);
}

void TaxAreaDetailsPage::openEditor()
{
    if (area_)
        openTaxAreaEditor(this, bloc_, area_);
}

void TaxAreaDetailsPage::openAssign()
{
    if (!area_)
        return;
    // The latest pick wins over the loaded list: if A and B were loaded and the user then picked
    // just A, reopening the dialog starts with A.
    const UIPosList preselected = picked_.value_or(poses_);
    // The Done callback is made before the dialog exists, so it shares an empty handle that is
    // filled once showEditDialog returns.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 460;
    QPointer<TaxAreaDetailsPage> self(this);
    // Done: the points of sale of the selection get this area, the ones that had it and
    // were deselected lose it.
    options.onDone = [self, handle]() {
        // The own reference to the bloc taken below keeps it alive through both calls.
        if (!self)
            return;
        auto b = self->bloc_;
        const UIPosList chosen = self->picked_.value_or(UIPosList());
        b->areaPoses().assignPosesToTaxArea(chosen);
        // With A, B and C loaded and B and D picked, chosen is B and D, and deselected is A and C.
        // If the picker has never reported a selection, both lists are empty, so an untouched
        // dialog does not count its points of sale as deselected.
        UIPosList deselected;
        if (self->picked_)
            for (const auto& pos : self->poses_)
                if (std::find(chosen.begin(), chosen.end(), pos) == chosen.end())
                    deselected.push_back(pos);
        // A failed upload leaves the dialog open, with the pick still stored on the page.
        b->areaPoses().uploadPoses(deselected).then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    // The picker's lists are stored on the page rather than in the dialog, which is how a pick
    // outlasts a closed dialog.
    auto* picker = new PosesPicker(preselected, [self](const UIPosList& list) {
        if (self)
            self->picked_ = list;
    });
    *handle = showEditDialog(picker, this, std::move(options));
}

// The id is read and sent before the pop, since leaving may destroy this page. The page does not
// wait for the outcome.
void TaxAreaDetailsPage::archive()
{
    if (!area_)
        return;
    bloc_->archiveTaxArea(area_->id);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
