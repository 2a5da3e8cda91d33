#pragma once

#include <memory>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportPageBlocs.h"
#include "ui/shell/ShellPage.h"

class QLabel;
class QLineEdit;
class QScrollArea;

namespace olp {

class PresetsGridWidget;

// The entry to the reports: the saved reports of the account as cards, global ones and
// the account's own, with a search over their names. A card opens its report, "Add Report"
// a new one.
class ReportPresetsPage : public ShellPage {
    Q_OBJECT
public:
    explicit ReportPresetsPage(ReportPageBlocs blocs, QWidget* parent = nullptr);

    // Opens the report page of the preset (its state already in the bloc) or of a new report.
    static void openPreset(QWidget* from, const ReportPageBlocs& blocs, const std::shared_ptr<ReportPreset>& preset);
    static void openNewReport(QWidget* from, const ReportPageBlocs& blocs);

    PresetsGridWidget* globalGrid() const { return global_; }
    PresetsGridWidget* customGrid() const { return custom_; }
    QLineEdit* searchField() const { return search_; }

private:
    void rebuild();

    ReportPageBlocs blocs_;
    std::shared_ptr<ReportsBloc> bloc_;
    ReportPresetList presets_;
    QLineEdit* search_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* globalHeading_ = nullptr;
    QLabel* customHeading_ = nullptr;
    PresetsGridWidget* global_ = nullptr;
    PresetsGridWidget* custom_ = nullptr;
};

} // namespace olp
