#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportPageBlocs.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace olp {

class ReportColumnSearch;
class ReportParameterBar;
class ReportQueryForm;
class ReportTableViewWidget;
class ZizidAppBar;

// The page of one report: its parameters and date range, the column search and the result
// table, with the run (and its cancelable progress), the query form, saving, deleting,
// notes and snapshots, the exports and the pin. Opened in query-edit mode for a new report.
class ReportsPage : public QWidget {
    Q_OBJECT
public:
    ReportsPage(ReportPageBlocs blocs, bool queryEdit, std::shared_ptr<ReportPreset> preset, QWidget* parent = nullptr);
    ~ReportsPage() override;

    bool isQueryEdit() const { return queryEdit_; }
    void setQueryEdit(bool on);
    // Whether the query was changed in the form and not saved since.
    bool hasUnsavedQuery() const;
    // The labels of the actions menu, in order.
    QStringList menuLabels() const;
    // Runs a menu action by its label.
    void runAction(const QString& label);
    bool isOverlayOpen() const { return overlay_.isOpen(); }
    // The line under the app bar with the text of the last failed write.
    QLabel* writeErrorLabel() const { return writeError_; }
    ReportTableViewWidget* tableView() const { return table_; }
    ReportQueryForm* queryForm() const { return form_; }
    QLabel* errorLabel() const { return error_; }
    QLabel* noDataLabel() const { return noData_; }
    QWidget* runPrompt() const { return runPrompt_; }
    ZizidAppBar* resultBar() const { return resultBar_; }
    ReportParameterBar* parameterBar() const { return params_; }
    ReportColumnSearch* columnSearch() const { return search_; }
    // "Save" of the query-edit bar: the name dialog, then the save.
    void saveQuery();
    // Saves under the name (what the name dialog's Done does with the typed name).
    void saveQueryNamed(const QString& name);
    void deleteReport();

protected:
    // While a write error shows: the user's next press or key takes it away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the query under the bloc's name; then, when given, hears whether it was saved.
    void saveNamedQuery(std::function<void(bool)> then);
    void buildResultBar();
    void showResultArea();
    void onGenerateState(ReportGenerateState state);
    void exportCsv();
    void exportXls();
    void exportPdf();
    void openSnapshots();
    void startNotes();
    void showWriteError(const QString& text);
    void showDeletedNotice();
    // A progress overlay while a write is on its way.
    void writeStarted();
    void writeEnded();

    ReportPageBlocs blocs_;
    std::shared_ptr<ReportsBloc> bloc_;
    std::shared_ptr<ReportPreset> preset_;
    bool queryEdit_ = false;
    bool runPromptShown_ = false;
    bool promptActive_ = false;
    // The query as the form opened on it, and whether a closed form left it changed.
    QByteArray openedQuery_;
    bool queryChanged_ = false;
    QString reportName_;
    ModalRouteHandle overlay_;
    ModalRouteHandle writeOverlay_;
    std::shared_ptr<DatatableToXlsConverter> xls_;
    ReportRows rows_;
    std::optional<QString> errorText_;
    QStackedWidget* bars_ = nullptr;
    ZizidAppBar* resultBar_ = nullptr;
    QLabel* resultTitle_ = nullptr;
    QLabel* editTitle_ = nullptr;
    QWidget* formBox_ = nullptr;
    ReportQueryForm* form_ = nullptr;
    QWidget* resultArea_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* noData_ = nullptr;
    QWidget* runPrompt_ = nullptr;
    ReportTableViewWidget* table_ = nullptr;
    QWidget* editToolbar_ = nullptr;
    ReportParameterBar* params_ = nullptr;
    ReportColumnSearch* search_ = nullptr;
    QPushButton* doneEditing_ = nullptr;
    QPushButton* savedReports_ = nullptr;
    QLabel* writeError_ = nullptr;
};

} // namespace olp
