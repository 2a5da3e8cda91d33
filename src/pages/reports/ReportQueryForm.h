#pragma once

// The editing area of the report designer: the description, then one titled box of chips
// per part of the query (data, filters, view, groupings, subgroups, subtotal, subaverage,
// order), each with its add button and picker, and the row limit. It keeps no query of
// its own: it shows what the reports bloc holds, rebuilds when that changes, and turns
// every delete, rename, reorder and pick into a bloc action.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QWidget>

#include "models/reports/ReportQuery.h"

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace olp {

class LimitCounter;
class ReportsBloc;
class RequestContainer;
class SettingsBloc;

class ReportQueryForm : public QWidget {
    Q_OBJECT
public:
    // The settings bloc gives the tag categories of the tag fields.
    ReportQueryForm(std::shared_ptr<ReportsBloc> bloc, std::shared_ptr<SettingsBloc> settings,
                    const std::optional<QString>& description = std::nullopt, QWidget* parent = nullptr);

    enum class Section { data, filters, view, groups, subgroups, subtotal, subaverage, order };
    // The section's box as last built (null before the first state).
    RequestContainer* section(Section section) const;
    QLabel* viewError() const { return viewError_; }
    QPlainTextEdit* descriptionField() const { return description_; }
    LimitCounter* limitCounter() const { return limit_; }
    // The local now, for date filters (tests fix it).
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    // Rebuilds now rather than after the pending changes (tests).
    void rebuildNow();

private:
    void scheduleRebuild();
    void rebuild();

    std::shared_ptr<ReportsBloc> bloc_;
    std::shared_ptr<SettingsBloc> settings_;
    std::function<QDateTime()> now_;
    bool rebuildPending_ = false;
    bool hasState_ = false;

    std::vector<UIReportModel> models_;
    ReportData data_;
    std::vector<UIReportFilter> filters_;
    std::vector<UIReportView> views_;
    std::vector<UIReportGroup> groups_;
    std::vector<UIReportOrder> orders_;
    QStringList groupTitles_;
    QString subtotal_;
    QString subaverage_;
    bool notes_ = false;
    std::vector<ReportErrors> errors_;

    QPlainTextEdit* description_ = nullptr;
    LimitCounter* limit_ = nullptr;
    QWidget* sectionsArea_ = nullptr;
    QVBoxLayout* sectionsLayout_ = nullptr;
    std::vector<RequestContainer*> sections_;
    QLabel* viewError_ = nullptr;
};

} // namespace olp
