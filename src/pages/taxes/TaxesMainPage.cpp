/*
 * Builds a page with an add button in its bar and two tabs above a stacked widget. Both tab pages
 * are created once and share the page's bloc, so changing tabs swaps the visible stack page and
 * recolours the buttons without building anything anew. selectTab() keeps the stored index, the
 * stack and the colours in step, and the constructor calls it last because it needs the stack and
 * both buttons.
 */
#include "pages/taxes/TaxesMainPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/taxes/TaxAreasGrid.h"
#include "pages/taxes/TaxNavigation.h"
#include "pages/taxes/UnassignedTaxesPage.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr QRgb kTabIdle = 0xFF607D8B; // blue grey

} // namespace

// bloc is moved into the member, so the body must use bloc_; poses is passed on to the areas grid
// and not kept by the page.
TaxesMainPage::TaxesMainPage(std::shared_ptr<TaxesBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent)
    : ShellPage(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("taxesMainPage"));
    auto* add = new QPushButton(QStringLiteral("Add Tax Area"));
    add->setObjectName(QStringLiteral("addTaxArea"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    connect(add, &QPushButton::clicked, this, &TaxesMainPage::addTaxArea);
    setBar(ZizidTheme::label(QStringLiteral("Tax Area"), ZizidTheme::appText(20, Qt::black, 500)), {add});

    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("taxesBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#taxesBody { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* tabBar = new QWidget();
    auto* row = new QHBoxLayout(tabBar);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(24);
    const QString labels[2] = {QStringLiteral("Tax Areas"), QStringLiteral("Unassigned Taxes")};
    for (int i = 0; i < 2; ++i) {
        tabs_[i] = new QPushButton(labels[i]);
        tabs_[i]->setObjectName(QStringLiteral("taxesTab"));
        tabs_[i]->setCursor(Qt::PointingHandCursor);
        // i is captured by value, as the loop variable is gone when the click arrives.
        connect(tabs_[i], &QPushButton::clicked, this, [this, i]() { selectTab(i); });
        row->addWidget(tabs_[i]);
    }
    row->addStretch();
    col->addWidget(tabBar);
    stack_ = new QStackedWidget();
    areas_ = new TaxAreasGrid(bloc_, std::move(poses));
    unassigned_ = new UnassignedTaxesPage(bloc_);
    // The order of these two calls must match the labels above, since a tab's index is also its
    // stack index.
    stack_->addWidget(areas_);
    stack_->addWidget(unassigned_);
    col->addWidget(stack_, 1);
    setBody(content);
    selectTab(0);
}

// Expects 0 or 1. Both buttons are restyled on each call, so the one that was selected before
// turns back to the idle colour.
void TaxesMainPage::selectTab(int index)
{
    selected_ = index;
    stack_->setCurrentIndex(index);
    for (int i = 0; i < 2; ++i)
        tabs_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; font-size: 16px; color: %1; }")
                                    .arg(QColor(i == index ? QRgb(0xFF000000) : kTabIdle).name()));
}

void TaxesMainPage::addTaxArea()
{
    // The null area means there is no existing one to edit.
    openTaxAreaEditor(this, bloc_, nullptr);
}

} // namespace olp
