#pragma once

// How the result table of the reports bloc lays its rows out: the columns it groups by
// (the preset's subgroups), the column of its subtotals or of its subaverages (one at a
// time), the notes column, and the column search (a column and a term).

#include <QString>
#include <QStringList>

#include "core/rx/Subject.h"

namespace olp {

class ReportPreset;

class ReportLayoutState {
public:
    ReportLayoutState() = default;
    ReportLayoutState(const ReportLayoutState&) = delete;
    ReportLayoutState& operator=(const ReportLayoutState&) = delete;

    rx::ValueStream<QString> columnSearchTitle() const { return searchTitle_; }
    rx::ValueStream<QString> columnSearchTerm() const { return searchTerm_; }
    rx::ValueStream<QStringList> columnGroupTitles() const { return groupTitles_; }
    rx::ValueStream<QString> columnSubtotalTitle() const { return subtotalTitle_; }
    rx::ValueStream<QString> columnSubaverageTitle() const { return subaverageTitle_; }
    rx::ValueStream<bool> notesColumn() const { return notesColumn_; }

    // Current values (empty while never set).
    QStringList currentGroupTitles() const;
    QString currentSubtotalTitle() const;
    QString currentSubaverageTitle() const;
    // Writes the layout into the preset: subgroups, subtotal, subaverage and notes column.
    void describe(ReportPreset& preset) const;

    void addColumnGroupTitle(const QString& title);
    void removeColumnGroupTitle(const QString& title);
    void moveColumnGroupTitle(int from, int to);
    void setColumnGroupTitles(const QStringList& titles);
    // A subtotal column takes the place of a subaverage one, and the other way round.
    void changeColumnSubtotalTitle(const QString& title);
    void changeColumnSubaverageTitle(const QString& title);
    // Both at once, as a preset keeps them.
    void setColumnTotals(const QString& subtotalTitle, const QString& subaverageTitle);
    void setNotesColumn(bool on);
    void changeColumnSearchTitle(const QString& title);
    void changeColumnSearchTerm(const QString& term);
    // The layout of a new report: no groups, totals, search or notes column.
    void clear();

private:
    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    rx::BehaviorSubject<QString> searchTitle_{kLater};
    rx::BehaviorSubject<QString> searchTerm_{kLater};
    rx::BehaviorSubject<QStringList> groupTitles_{kLater};
    rx::BehaviorSubject<QString> subtotalTitle_{kLater};
    rx::BehaviorSubject<QString> subaverageTitle_{kLater};
    rx::BehaviorSubject<bool> notesColumn_{kLater};
};

} // namespace olp
