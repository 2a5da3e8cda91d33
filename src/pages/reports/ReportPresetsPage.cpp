/*
 * Shows the preset list from the catalog stream in two grids and leads from there to the report
 * page. The constructor builds the widgets once; after that a new list or an edit of the search
 * text runs rebuild(), which filters the last list received and refills the grids. The state of a
 * report travels through the shared reports bloc: a card first selects its preset there and leaves
 * edit mode, a new report first has the bloc create a preset, and only then is the page pushed.
 */
#include "pages/reports/ReportPresetsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/reports/PresetsGridWidget.h"
#include "pages/reports/ReportsPage.h"
#include "pages/reports/ReportsPageRules.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// The parameter is moved into blocs_, so bloc_ must read from the member and not from the
// parameter. This works because blocs_ is declared before bloc_ in the header, and members are
// initialized in that order.
ReportPresetsPage::ReportPresetsPage(ReportPageBlocs blocs, QWidget* parent)
    : ShellPage(parent), blocs_(std::move(blocs)), bloc_(blocs_.reports)
{
    setObjectName(QStringLiteral("reportPresetsPage"));
    auto* title = new QLabel(QStringLiteral("Reports"));
    auto* add = new QPushButton(QStringLiteral("Add Report"));
    add->setObjectName(QStringLiteral("addReport"));
    add->setFlat(true);
    add->setStyleSheet(ZizidTheme::appBarActionTextStyle().css());
    connect(add, &QPushButton::clicked, this, [this]() { openNewReport(this, blocs_); });
    setBar(title, {add});

    auto* body = new QWidget();
    body->setObjectName(QStringLiteral("reportPresetsBody"));
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, QColor(ZizidTheme::kGrey100));
    body->setPalette(pal);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea();
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget();
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(12, 12, 12, 12);
    search_ = new QLineEdit();
    search_->setObjectName(QStringLiteral("reportPresetsSearch"));
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    col->addWidget(search_);
    // Both grids share this handler. The bloc must be set up before the page is pushed, since
    // openPreset() itself selects nothing.
    auto onTap = [this](const std::shared_ptr<ReportPreset>& p) {
        bloc_->selectReportPreset(*p);
        bloc_->results().changeIsEditMode(false);
        openPreset(this, blocs_, p);
    };
    globalHeading_ = ZizidTheme::label(QStringLiteral("Global Reports"), ZizidTheme::bodyText(21, 400, QColor(Qt::black)));
    globalHeading_->setObjectName(QStringLiteral("globalReportsHeading"));
    col->addWidget(globalHeading_);
    global_ = new PresetsGridWidget(onTap);
    global_->setObjectName(QStringLiteral("globalReports"));
    col->addWidget(global_);
    col->addSpacing(24);
    customHeading_ = ZizidTheme::label(QStringLiteral("Custom Reports"), ZizidTheme::bodyText(21, 400, QColor(Qt::black)));
    customHeading_->setObjectName(QStringLiteral("customReportsHeading"));
    col->addWidget(customHeading_);
    custom_ = new PresetsGridWidget(onTap);
    custom_->setObjectName(QStringLiteral("customReports"));
    col->addWidget(custom_);
    col->addStretch(1);
    scroll_->setWidget(content);
    outer->addWidget(scroll_);
    setBody(body);

    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    bloc_->catalog().presetsWithResults().listen(this, [this](const ReportPresetList& list) {
        presets_ = list;
        rebuild();
    });
    // Settles which sections are visible without waiting for the stream to deliver a list.
    rebuild();
}

// A section without a match loses its heading along with its grid, so a search that hits only
// custom reports leaves no bare "Global Reports" title behind. setPresets() is called for a hidden
// grid too, which hands it the empty list.
void ReportPresetsPage::rebuild()
{
    const auto s = reportspage::sections(presets_, search_->text());
    globalHeading_->setVisible(!s.global.empty());
    global_->setVisible(!s.global.empty());
    global_->setPresets(s.global);
    customHeading_->setVisible(!s.custom.empty());
    custom_->setVisible(!s.custom.empty());
    custom_->setPresets(s.custom);
}

void ReportPresetsPage::openPreset(QWidget* from, const ReportPageBlocs& blocs, const std::shared_ptr<ReportPreset>& preset)
{
    // There may be no navigator around the widget; then no page is created.
    if (Navigator* nav = Navigator::of(from))
        nav->push(new ReportsPage(blocs, false, preset));
}

void ReportPresetsPage::openNewReport(QWidget* from, const ReportPageBlocs& blocs)
{
    blocs.reports->createNewPreset();
    if (Navigator* nav = Navigator::of(from))
        nav->push(new ReportsPage(blocs, true, nullptr));
}

} // namespace olp
