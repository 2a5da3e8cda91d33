/*
 * Shows one unassigned tax and lets the user archive it. The page opens with a spinner, and each
 * value of the bloc's selected tax then rebuilds the body around a new TaxInfoWidget. The tax
 * given to the constructor supplies the first title, stands in when nothing is selected, and is
 * the one that archive acts on.
 */
#include "pages/taxes/TaxDetailsPage.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/TaxInfoWidget.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

TaxDetailsPage::TaxDetailsPage(std::shared_ptr<TaxesBloc> bloc, UITaxPtr tax, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), tax_(std::move(tax))
{
    setObjectName(QStringLiteral("taxDetailsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#taxDetailsPage { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.centerTitle = true;
    title_ = ZizidTheme::label(QStringLiteral("Tax: ") + (tax_ ? tax_->code : QString()), ZizidTheme::appText(18, Qt::black, 500));
    title_->setObjectName(QStringLiteral("taxDetailsTitle"));
    bar.title = title_;
    ArchiveButton::Inputs inputs;
    inputs.title = QStringLiteral("Tax ") + (tax_ ? tax_->code : QString());
    // Guards the confirmation callback against running after the page has been destroyed.
    QPointer<TaxDetailsPage> self(this);
    inputs.onConfirm = [self]() {
        if (self)
            self->archive();
    };
    auto* archive = new ArchiveButton(inputs);
    archive->setObjectName(QStringLiteral("taxArchive"));
    archive_ = archive;
    bar.notCombinedActions = {archive_};
    col->addWidget(new ZizidAppBar(bar, this));

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(16, 16, 16, 16);
    scroll->setWidget(content);
    col->addWidget(scroll, 1);
    auto* progress = new CircularProgressIndicator();
    body_->addWidget(progress, 0, Qt::AlignCenter);
    body_->addStretch(1);

    bloc_->selectedUnassignedUITax().listen(this, [this](const UITaxPtr& selected) {
        // Falling back to the given tax keeps the page filled when the selection is cleared. With
        // neither, the body is left alone, so at the start the spinner goes on showing.
        const UITaxPtr shown = selected ? selected : tax_;
        if (!shown)
            return;
        title_->setText(QStringLiteral("Tax: ") + shown->code);
        // The first pass removes the spinner and its stretch, later ones the former tax view. The
        // layout items are owned here once taken; the widgets are deleted later, when control is
        // back in the event loop.
        while (auto* item = body_->takeAt(0)) {
            if (auto* w = item->widget())
                w->deleteLater();
            delete item;
        }
        body_->addWidget(new TaxInfoWidget(*shown));
        body_->addStretch(1);
    });
}

// Without a tax nothing is archived, but the page is still left. The pop comes last because it may
// destroy the page whose members are read above.
void TaxDetailsPage::archive()
{
    if (tax_)
        bloc_->archiveTax(tax_->id);
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
