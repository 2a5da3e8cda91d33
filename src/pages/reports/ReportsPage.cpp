/*
 * Shows a report as one page with two faces: the query form under an edit bar, and the result area
 * under an app bar with the action menu. The constructor builds the widgets and then subscribes to
 * the blocs; showResultArea() picks the error, the table, the run prompt or "No Data" from the
 * latest values. Buttons mostly send commands to the blocs, and answers return through listeners
 * or through continuations that check a QPointer, since the page may close first. Two overlays
 * cover waiting: one for running and XLS export, the other for saves and deletes.
 */
#include "pages/reports/ReportsPage.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/shell/PinsBloc.h"
#include "documents/TableExports.h"
#include "pages/reports/CreatePdfDilog.h"
#include "pages/reports/EditReportNamePage.h"
#include "pages/reports/EditedReportsPicker.h"
#include "pages/reports/ReportColumnSearch.h"
#include "pages/reports/ReportParameterBar.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/ReportTableViewWidget.h"
#include "pages/reports/ReportsPageRules.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/PinButton.h"
#include "ui/ZizidAppBar.h"
#include "ui/ZizidNotification.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr const char* kMenuActionStyle = "QPushButton { border: none; text-align: left; padding: 8px 12px; }";

// The run prompt's play box, which starts the report.
class RunPromptBox : public QLabel {
public:
    explicit RunPromptBox(std::function<void()> onTap) : QLabel(QStringLiteral("▶")), onTap_(std::move(onTap))
    {
        setObjectName(QStringLiteral("runPromptBox"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(150, 70);
        setCursor(Qt::PointingHandCursor);
        // The radius of 35 is half the height of 70, which rounds both ends into half circles. An
        // alpha of 204 out of 255 leaves the box 80 % opaque.
        setStyleSheet(QStringLiteral("QLabel { background: rgba(144, 202, 249, 204); color: white; border-radius: 35px; font-size: 50px; }"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

// The run prompt: a dark layer over the result area with the play box centred across it,
// a third of the window's height down.
class RunPromptLayer : public QWidget {
public:
    explicit RunPromptLayer(std::function<void()> onTap) : box_(new RunPromptBox(std::move(onTap)))
    {
        setObjectName(QStringLiteral("runPrompt"));
        // The layer has no layout: as parent it owns the box and draws beneath it, and
        // resizeEvent() places it. The minimum height keeps room for the whole box.
        box_->setParent(this);
        setMinimumHeight(box_->height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 204));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // In a window 900 high the box starts at 300; if the layer is only 200 high, it stops at
        // 200 - 70 = 130 so that it stays inside. The inner max keeps the upper bound from falling
        // below 0, which std::clamp requires.
        const int top = std::clamp(window()->height() / 3, 0, std::max(0, height() - box_->height()));
        box_->move((width() - box_->width()) / 2, top);
    }

private:
    RunPromptBox* box_;
};

} // namespace

// bloc_ is read from the member blocs_, not from the moved-from parameter, so blocs_ has to be
// declared before bloc_ in the class.
ReportsPage::ReportsPage(ReportPageBlocs blocs, bool queryEdit, std::shared_ptr<ReportPreset> preset, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), bloc_(blocs_.reports), preset_(std::move(preset)), queryEdit_(queryEdit)
{
    setObjectName(QStringLiteral("reportsPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    bloc_->run().setReportGenerateState();
    reportName_ = preset_ ? preset_->name : QString();
    // The errors and the chosen table position are cleared before the listeners further down
    // subscribe, so the page does not open on those of an earlier report.
    bloc_->run().clearErrors();
    bloc_->results().inTablePosition(std::nullopt);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    // The order of the stack matters: index 0 is the result bar, index 1 the edit bar.
    // setQueryEdit() and deleteReport() switch by these numbers, and buildResultBar() puts a new
    // bar at 0.
    bars_ = new QStackedWidget();
    col->addWidget(bars_);
    // Must run before the preset name listener is attached, since that one writes to resultTitle_,
    // which is created here.
    buildResultBar();

    // The query-edit bar: close, the name, "Save".
    auto* editBar = new QWidget();
    editBar->setObjectName(QStringLiteral("queryEditBar"));
    editBar->setFixedHeight(56);
    auto* eb = new QHBoxLayout(editBar);
    auto* close = new QToolButton();
    close->setObjectName(QStringLiteral("closeQueryForm"));
    close->setText(QStringLiteral("✕"));
    connect(close, &QToolButton::clicked, this, [this]() { setQueryEdit(false); });
    eb->addWidget(close);
    editTitle_ = ZizidTheme::label(reportName_, ZizidTheme::bodyText(18, 600, QColor(Qt::black)));
    editTitle_->setAlignment(Qt::AlignCenter);
    eb->addWidget(editTitle_, 1);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("saveQuery"));
    save->setFlat(true);
    save->setStyleSheet(ZizidTheme::appBarActionTextStyle().css());
    connect(save, &QPushButton::clicked, this, [this]() { saveQuery(); });
    eb->addWidget(save);
    bars_->addWidget(editBar);

    // Placed above the scroll area, so a write error stays in view however far the body is
    // scrolled.
    writeError_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)));
    writeError_->setObjectName(QStringLiteral("reportWriteError"));
    writeError_->setWordWrap(true);
    writeError_->hide();
    col->addWidget(writeError_);

    auto* scroll = new QScrollArea();
    // The body is stretched to the viewport, which lets the result area take the height left over;
    // a taller table makes the page scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* bl = new QVBoxLayout(body);
    bl->setContentsMargins(0, 0, 0, 0);

    formBox_ = new QWidget();
    auto* fl = new QVBoxLayout(formBox_);
    fl->setContentsMargins(0, 0, 0, 0);
    form_ = new ReportQueryForm(bloc_, blocs_.settings, preset_ ? std::optional<QString>(preset_->description) : std::nullopt);
    fl->addWidget(form_);
    bl->addWidget(formBox_);

    // The parameter bar: the parameters, the date range, and the result-edit toolbar.
    editToolbar_ = new QWidget();
    auto* tl = new QHBoxLayout(editToolbar_);
    tl->setContentsMargins(0, 0, 0, 0);
    doneEditing_ = new QPushButton(QStringLiteral("Done"));
    auto* addColumn = new QPushButton(QStringLiteral("Add Column"));
    addColumn->setObjectName(QStringLiteral("addNotesColumn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelNotes"));
    auto* saveNotes = new QPushButton(QStringLiteral("Save"));
    saveNotes->setObjectName(QStringLiteral("saveNotes"));
    tl->addWidget(doneEditing_);
    tl->addWidget(addColumn);
    tl->addWidget(cancel);
    tl->addWidget(saveNotes);
    params_ = new ReportParameterBar(blocs_, editToolbar_);
    bl->addWidget(params_);
    // Clearing the position also hides this button, through the tablePosition listener below.
    connect(doneEditing_, &QPushButton::clicked, this, [this]() { bloc_->results().inTablePosition(std::nullopt); });
    connect(addColumn, &QPushButton::clicked, this, [this]() { bloc_->results().addColumn(); });
    connect(cancel, &QPushButton::clicked, this, [this]() { bloc_->results().changeIsEditMode(false); });
    QPointer<ReportsPage> self(this);
    connect(saveNotes, &QPushButton::clicked, this, [this, self]() {
        writeStarted();
        bloc_->preset().saveEditedReport().then([self](bool ok) {
            if (!self)
                return;
            self->writeEnded();
            // Edit mode ends only after a successful save; otherwise the toolbar stays for another
            // try.
            if (ok)
                self->bloc_->results().changeIsEditMode(false);
        });
    });

    // The column search.
    search_ = new ReportColumnSearch(bloc_);
    bl->addWidget(search_);
    auto* rule = new QFrame();
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("color: black; background: black;"));
    bl->addWidget(rule);

    resultArea_ = new QWidget();
    resultArea_->setObjectName(QStringLiteral("reportResultArea"));
    auto* rl = new QVBoxLayout(resultArea_);
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(18, 400, QColor(ZizidTheme::kBrand)));
    error_->setObjectName(QStringLiteral("reportErrorText"));
    error_->setWordWrap(true);
    rl->addWidget(error_);
    noData_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, QColor(Qt::black)));
    noData_->setObjectName(QStringLiteral("reportNoData"));
    noData_->setAlignment(Qt::AlignCenter);
    rl->addWidget(noData_);
    // The prompt and the refresh button of the result bar start the same run.
    runPrompt_ = new RunPromptLayer([this]() { bloc_->run().analyze(); });
    rl->addWidget(runPrompt_, 1);
    table_ = new ReportTableViewWidget(bloc_, blocs_.visits);
    rl->addWidget(table_, 1);
    bl->addWidget(resultArea_, 1);
    scroll->setWidget(body);
    col->addWidget(scroll, 1);


    // The name is also kept in reportName_, which the name dialog and the delete question use
    // later.
    bloc_->preset().presetName().listen(this, [this](const QString& name) {
        reportName_ = name;
        resultTitle_->setText(name);
        editTitle_->setText(name);
    });
    bloc_->run().reportGenerateState().listen(this, [this](ReportGenerateState s) { onGenerateState(s); });
    bloc_->results().result().listen(this, [this](const ReportRows& rows) {
        // A null result is not an empty one: it shows "No Data" and leaves the run prompt unspent,
        // so the first truly empty result can still bring it up.
        rows_ = rows;
        // The first empty result shows the run prompt; any later one "No Data".
        promptActive_ = rows && rows->empty() && !runPromptShown_;
        if (promptActive_)
            runPromptShown_ = true;
        showResultArea();
    });
    bloc_->run().reportErrorText().listen(this, [this](const std::optional<QString>& text) {
        errorText_ = text;
        showResultArea();
    });
    bloc_->results().isEditMode().listen(this, [this](bool on) { editToolbar_->setVisible(on); });
    bloc_->results().tablePosition().listen(this, [this](const std::optional<TablePosition>& at) { doneEditing_->setVisible(at.has_value()); });
    bloc_->preset().writeErrorText().listen(this, [this](const std::optional<QString>& text) { showWriteError(text.value_or(QString())); });
    bloc_->preset().outPrevTableData().listen(this, [this](const std::optional<std::vector<UIReportSnapshot>>& list) {
        // There is no such button when the menu lacks the entry, and after a delete the pointer is
        // cleared.
        if (!savedReports_)
            return;
        savedReports_->setEnabled(list.has_value());
        // Accent red while the saved tables are loaded, grey (and inert) until then.
        const QString text = list ? ZizidTheme::appBarActionTextStyle().css() : ZizidTheme::appBarActionTextStyleDisabled().css();
        savedReports_->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; %1 }").arg(text));
    });

    editToolbar_->hide();
    doneEditing_->hide();
    // Reset first so that setQueryEdit(true) sees a change from closed to open and records the
    // query the form opened on.
    queryEdit_ = false;
    setQueryEdit(queryEdit);
    showResultArea();
    QPointer<ReportsPage> guarded(this);
    // The guard asks the page at the moment of leaving, through a QPointer, so a page already gone
    // counts as having nothing unsaved.
    setLeaveGuard(this, askIfUnsaved(this, [guarded]() { return guarded && guarded->hasUnsavedQuery(); }));
}

bool ReportsPage::hasUnsavedQuery() const
{
    // queryChanged_ covers edits kept from a form closed earlier; the comparison covers a form
    // still open, whose edits have not been recorded yet.
    return queryChanged_ || (queryEdit_ && bloc_->preset().editedQuery() != openedQuery_);
}

ReportsPage::~ReportsPage()
{
    // showWriteError() may have left the page filtering the events of the whole application; the
    // filter goes first, while the members it reads still exist.
    qApp->removeEventFilter(this);
    overlay_.close();
    writeOverlay_.close();
    // A running XLS export is cancelled with the page, whose overlay offered the way to cancel it.
    if (xls_)
        xls_->cancel();
}

// Builds the bar from the present preset_, at construction and again after a delete, and replaces
// the previous bar if there is one.
void ReportsPage::buildResultBar()
{
    resultTitle_ = new QLabel(reportName_);
    resultTitle_->setObjectName(QStringLiteral("reportTitle"));
    QList<QWidget*> combined;
    const bool special = preset_ && preset_->special;
    for (const auto& label : reportspage::menuActions(static_cast<bool>(preset_), special, preset_ && preset_->id != 0)) {
        if (label == QLatin1String("Pin")) {
            auto* pin = new PinButton(preset_);
            pin->setObjectName(QStringLiteral("reportPin"));
            QPointer<PinButton> guard(pin);
            // The pin carries the current filters and range of the report.
            bloc_->preset().selectedPreset().listen(pin, [this, guard](const ReportPresetPtr& p) {
                (void)guard;
                // The parameters are written into the preset handed to the pin above. preset_
                // becomes null after a delete, hence the second test.
                if (p && preset_)
                    preset_->setParameters(p->parameters());
            });
            combined << pin;
            continue;
        }
        auto* b = new QPushButton(label);
        b->setObjectName(QStringLiteral("reportAction"));
        b->setStyleSheet(QLatin1String(kMenuActionStyle));
        // The label itself selects the action, so the texts compared in runAction() must match
        // those menuActions() returns.
        connect(b, &QPushButton::clicked, this, [this, label]() { runAction(label); });
        if (reportspage::keepsMenuOpen(label))
            ZizidAppBar::keepMenuOpenFor(b);
        if (label == QLatin1String("Saved Reports")) {
            savedReports_ = b;
            // Stays disabled until the listener for the saved tables receives a list.
            b->setEnabled(false);
        }
        combined << b;
    }
    auto* refresh = new QToolButton();
    refresh->setObjectName(QStringLiteral("runReport"));
    refresh->setText(QStringLiteral("⟳"));
    refresh->setStyleSheet(QStringLiteral("QToolButton { border: none; font-size: 24px; }") +
                           QStringLiteral("QToolButton { color: %1; }").arg(QColor(ZizidTheme::kBrand).name()));
    refresh->setToolTip(QStringLiteral("Run"));
    connect(refresh, &QToolButton::clicked, this, [this]() { bloc_->run().analyze(); });
    auto options = AppBarOptions::oldDesign();
    options.title = resultTitle_;
    options.combinedActions = combined;
    options.notCombinedActions = {refresh};
    options.showActionsMenu = true;
    auto* old = resultBar_;
    resultBar_ = new ZizidAppBar(options);
    resultBar_->setObjectName(QStringLiteral("reportResultBar"));
    // For a moment the stack holds the new bar at 0, the old one at 1 and the edit bar at 2;
    // removing the old bar brings the edit bar back to 1.
    bars_->insertWidget(0, resultBar_);
    if (old) {
        bars_->removeWidget(old);
        // Deferred, so that events still under way for the old bar and its buttons can finish.
        old->deleteLater();
    }
}

QStringList ReportsPage::menuLabels() const
{
    // The same three arguments as in buildResultBar(), so the list matches the menu built for the
    // present preset: whether there is one, whether it is special, and whether its id is other
    // than 0.
    return reportspage::menuActions(static_cast<bool>(preset_), preset_ && preset_->special, preset_ && preset_->id != 0);
}

// Switches between form and result, and keeps track of unsaved edits on the way. If the form opens
// on query A and closes on B, queryChanged_ is set; reopening records B as the opened query, so
// from then on only the flag still tells of the change.
void ReportsPage::setQueryEdit(bool on)
{
    // The query as the form opened on it; what the user changes there is kept when the form
    // closes, until it is saved or the page is left.
    if (on && !queryEdit_)
        openedQuery_ = bloc_->preset().editedQuery();
    else if (!on && queryEdit_ && bloc_->preset().editedQuery() != openedQuery_)
        queryChanged_ = true;
    queryEdit_ = on;
    bars_->setCurrentIndex(on ? 1 : 0);
    formBox_->setVisible(on);
    resultArea_->setVisible(!on);
}

void ReportsPage::showResultArea()
{
    const bool hasRows = rows_ && !rows_->empty();
    // An error wins over everything, even over rows still held from an earlier run. Next come
    // rows, and only without them the prompt or "No Data".
    if (errorText_) {
        error_->setText(*errorText_);
        error_->show();
        noData_->hide();
        runPrompt_->hide();
        table_->hide();
        return;
    }
    error_->hide();
    table_->setVisible(hasRows);
    if (hasRows) {
        noData_->hide();
        runPrompt_->hide();
        return;
    }
    // Exactly one of the two shows, depending on promptActive_.
    runPrompt_->setVisible(promptActive_);
    noData_->setVisible(!promptActive_);
}

void ReportsPage::onGenerateState(ReportGenerateState state)
{
    if (state == ReportGenerateState::inProgress) {
        // A repeated inProgress opens no second overlay, and neither does one that arrives while
        // the XLS export has its own open.
        if (!overlay_.isOpen()) {
            QPointer<ReportsPage> self(this);
            overlay_ = showCancelableOverlayProgressDialog(this, [self]() {
                if (self)
                    self->bloc_->run().cancelGenerateReport();
            });
        }
        return;
    }
    // overlay_ is shared with exportXls(). While xls_ is set the overlay belongs to the export, so
    // the end of a run must leave it open.
    if (overlay_.isOpen() && !xls_)
        overlay_.close();
    if (state == ReportGenerateState::done) {
        // After a finished run the prompt gives way, so empty rows now read as "No Data".
        promptActive_ = false;
        showResultArea();
    }
}

void ReportsPage::runAction(const QString& label)
{
    // "Edit/Add Notes" is left out because startNotes() closes the menu itself, after switching
    // the edit mode on. A label without a branch below does nothing more.
    if (!reportspage::keepsMenuOpen(label) && label != QLatin1String("Edit/Add Notes") && resultBar_)
        resultBar_->closeMenu();
    if (label == QLatin1String("Edit"))
        setQueryEdit(true);
    else if (label == QLatin1String("Delete"))
        deleteReport();
    else if (label == QLatin1String("Save to CSV"))
        exportCsv();
    else if (label == QLatin1String("Save to XLS"))
        exportXls();
    else if (label == QLatin1String("Create PDF"))
        exportPdf();
    else if (label == QLatin1String("Saved Reports"))
        openSnapshots();
    else if (label == QLatin1String("Edit/Add Notes"))
        startNotes();
}

void ReportsPage::saveQuery()
{
    auto* content = new EditReportNamePage(bloc_, reportName_);
    // Shared because onDone is written before the dialog exists; it closes through the handle
    // filled in at the end.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<ReportsPage> self(this);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Report Name");
    options.width = 460;
    options.height = 200;
    options.onDone = [self, handle]() {
        if (!self)
            return;
        self->saveNamedQuery([self, handle](bool saved) {
            // The dialog closes once the backend stored the query. Without a name it stays,
            // saying so, for the name to be typed; a save the backend refused keeps it with
            // the typed name for another Done. A query without a view is nothing the name
            // could mend: the dialog goes and the form says so.
            if (!saved && self) {
                const auto& preset = self->bloc_->preset();
                if (preset.currentPresetName().isEmpty() || preset.writeErrorText().valueOr(std::nullopt))
                    return;
            }
            handle->close();
        });
    };
    *handle = showEditDialog(content, this, options);
}

// Saves under a given name without the dialog. The empty callback is allowed, since
// saveNamedQuery() tests it before the call.
void ReportsPage::saveQueryNamed(const QString& name)
{
    bloc_->preset().changePresetName(name);
    saveNamedQuery({});
}

// The common path of both ways to save. The callback learns whether the query was stored, after
// the page has updated itself; if the page closed meanwhile, it is not called.
void ReportsPage::saveNamedQuery(std::function<void(bool)> then)
{
    QPointer<ReportsPage> self(this);
    writeStarted();
    bloc_->preset().saveReportQuery().then([self, then](bool saved) {
        if (!self)
            return;
        self->writeEnded();
        // A failed save keeps the form open with the edit.
        if (saved) {
            // Both must be set before setQueryEdit(false), which compares the edited query with
            // openedQuery_ and would otherwise mark the query just saved as changed.
            self->queryChanged_ = false;
            self->openedQuery_ = self->bloc_->preset().editedQuery();
            self->setQueryEdit(false);
        }
        if (then)
            then(saved);
    });
}

void ReportsPage::deleteReport()
{
    // Without a preset, or with one whose id is 0, the question is not even asked.
    if (!preset_ || preset_->id == 0)
        return;
    auto* alert = new CupertinoAlert(window());
    alert->setMessage(QStringLiteral("Delete '") + reportName_ + QStringLiteral("' report?"), 16);
    QPointer<ReportsPage> self(this);
    // The id is copied so that the answer applies to the report named in the question, whatever
    // preset_ holds by then.
    const int id = preset_->id;
    alert->addAction(QStringLiteral("Cancel"));
    alert->addAction(QStringLiteral("Delete"), [self, id]() {
        if (!self)
            return;
        self->writeStarted();
        self->bloc_->preset().deleteReportQuery(id).then([self](bool removed) {
            if (!self)
                return;
            self->writeEnded();
            if (!removed)
                return;
            // The report is gone: the page goes on as a new one, with a new report's menu.
            self->preset_.reset();
            // The old button goes away with the old bar. The pointer is cleared before the rebuild
            // because the new menu may have no such entry, and the saved tables listener relies on
            // null then.
            self->savedReports_ = nullptr;
            self->buildResultBar();
            // Taking the old bar out can change which bar is current, so the index is set again
            // for the present mode.
            self->bars_->setCurrentIndex(self->queryEdit_ ? 1 : 0);
            self->showDeletedNotice();
        });
    });
    alert->present();
}

void ReportsPage::exportCsv()
{
    // The exports take the table as it was last built, not the raw rows, so before the first build
    // there is nothing to write. The decimal separator, such as a point or a comma, comes from the
    // default locale.
    if (!table_->table())
        return;
    (void)bloc_->exports().saveReportToCsv(table_->table()->data, QLocale().decimalPoint());
}

void ReportsPage::exportXls()
{
    // An open overlay means a run or another XLS export is under way, and both use overlay_.
    if (!table_->table() || overlay_.isOpen())
        return;
    QPointer<ReportsPage> self(this);
    // Kept as a member so that the cancel button, the destructor and onGenerateState() can tell
    // that an export is running.
    xls_ = bloc_->exports().saveReportToXls(table_->table()->data, QLocale().decimalPoint());
    overlay_ = showOverlayProgressDialog(this, [self]() {
        if (self && self->xls_) {
            self->xls_->cancel();
            self->xls_.reset();
        }
    });
    // Set after overlay_ is assigned, so that completion finds the overlay it has to close.
    xls_->setOnComplete([self]() {
        if (!self)
            return;
        self->overlay_.close();
        self->xls_.reset();
    });
}

void ReportsPage::exportPdf()
{
    if (!table_->table())
        return;
    QPointer<ReportsPage> self(this);
    CreatePdfDilog::open(this, [self](const QString& orientation, bool perGroup) {
        // The table is looked up again once the options are chosen, since it may have been rebuilt
        // while the dialog was open.
        if (self && self->table_->table())
            self->bloc_->exports().createReportToPDF(self->table_->table()->data, orientation, perGroup);
    });
}

void ReportsPage::openSnapshots()
{
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<ReportsPage> self(this);
    // A pick closes the dialog first, even if the page is gone, and then loads the saved report
    // into the result.
    auto* picker = new EditedReportsPicker(bloc_, [self, handle](const UIReportSnapshot& snapshot) {
        handle->close();
        if (self)
            self->bloc_->results().showPrevReportData(snapshot);
    });
    EditDialogOptions options;
    options.titleText = QStringLiteral("Saved Reports");
    *handle = showEditDialog(picker, this, options);
}

void ReportsPage::startNotes()
{
    bloc_->results().changeIsEditMode(true);
    if (resultBar_)
        resultBar_->closeMenu();
    // No cell is chosen when notes begin, so "Done" stays hidden until a position is set.
    bloc_->results().inTablePosition(std::nullopt);
    if (table_->table()) {
        bloc_->preset().inPrevTableData();
        bloc_->preset().editReport(&table_->table()->data);
    }
}

void ReportsPage::writeStarted()
{
    // One overlay serves the writes and they are not counted: a second start opens nothing more,
    // and the first writeEnded() closes it.
    if (!writeOverlay_.isOpen())
        writeOverlay_ = showOverlayProgressDialog(this);
}

void ReportsPage::writeEnded()
{
    writeOverlay_.close();
}

void ReportsPage::showWriteError(const QString& text)
{
    writeError_->setText(text);
    writeError_->setVisible(!text.isEmpty());
    // Only while the line shows does any press or key of the user matter here.
    if (text.isEmpty())
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

bool ReportsPage::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // Qt also sends presses to window objects that are not widgets; those are passed over.
    // Clearing the error reaches showWriteError() through the listener, which hides the line and
    // removes this filter.
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType() && writeError_->isVisibleTo(this))
        bloc_->preset().clearWriteError();
    // The event is not consumed, so the press that dismisses the error still does its usual work.
    return QWidget::eventFilter(watched, event);
}

void ReportsPage::showDeletedNotice()
{
    // One notice at a time in the window, kept by the window so that it goes away on time
    // even when the page closes first.
    QWidget* host = window();
    // Only direct children of the window are searched, by name, so a notice made by an earlier
    // page in the same window is found and reused.
    auto* notification = host->findChild<ZizidNotification*>(QStringLiteral("reportNotices"), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new ZizidNotification(host);
        notification->setObjectName(QStringLiteral("reportNotices"));
    }
    (void)notification->show(
        [](QWidget*) {
            auto* label = ZizidTheme::label(QStringLiteral("Report Deleted!"), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kBrand)));
            label->setObjectName(QStringLiteral("reportDeletedNotice"));
            label->setAlignment(Qt::AlignCenter);
            return label;
        },
        this, 3);
}

} // namespace olp
