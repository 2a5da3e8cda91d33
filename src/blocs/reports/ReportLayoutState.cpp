/*
 * Holds the report table's layout in separate subjects for groups, totals, notes column and column
 * search. Changes publish whole new values, and describe() writes the layout, without the search,
 * into a preset.
 */
#include "blocs/reports/ReportLayoutState.h"

#include "models/reports/ReportPreset.h"

namespace olp {

QStringList ReportLayoutState::currentGroupTitles() const { return groupTitles_.valueOr(QStringList()); }
QString ReportLayoutState::currentSubtotalTitle() const { return subtotalTitle_.valueOr(QString()); }
QString ReportLayoutState::currentSubaverageTitle() const { return subaverageTitle_.valueOr(QString()); }

void ReportLayoutState::describe(ReportPreset& preset) const
{
    preset.subgroupFieldName = currentGroupTitles();
    preset.subtotalFieldName = currentSubtotalTitle();
    preset.subaverageFieldName = currentSubaverageTitle();
    preset.notesColumn = notesColumn_.valueOr(false);
}

void ReportLayoutState::addColumnGroupTitle(const QString& title)
{
    // The list is edited as a copy and added back, since only add() tells the listeners.
    auto list = currentGroupTitles();
    list << title;
    groupTitles_.add(list);
}

void ReportLayoutState::removeColumnGroupTitle(const QString& title)
{
    auto list = currentGroupTitles();
    // Only the first match goes: removing A from [A, B, A] leaves [B, A]. An unknown title
    // publishes the same list again.
    list.removeOne(title);
    groupTitles_.add(list);
}

void ReportLayoutState::moveColumnGroupTitle(int from, int to)
{
    auto list = currentGroupTitles();
    // QList::move needs both positions within the list. Moving 0 to 2 in [A, B, C] gives [B, C,
    // A]; a position out of range leaves the order unchanged.
    if (from >= 0 && from < list.size() && to >= 0 && to < list.size())
        list.move(from, to);
    groupTitles_.add(list);
}

void ReportLayoutState::setColumnGroupTitles(const QStringList& titles) { groupTitles_.add(titles); }

void ReportLayoutState::changeColumnSubtotalTitle(const QString& title)
{
    subtotalTitle_.add(title);
    // Cleared whatever the title is, so an empty title leaves neither total.
    subaverageTitle_.add(QString());
}

void ReportLayoutState::changeColumnSubaverageTitle(const QString& title)
{
    subaverageTitle_.add(title);
    subtotalTitle_.add(QString());
}

void ReportLayoutState::setColumnTotals(const QString& subtotalTitle, const QString& subaverageTitle)
{
    // Neither title clears the other here; the caller's pair is taken as it is.
    subtotalTitle_.add(subtotalTitle);
    subaverageTitle_.add(subaverageTitle);
}

void ReportLayoutState::setNotesColumn(bool on) { notesColumn_.add(on); }
void ReportLayoutState::changeColumnSearchTitle(const QString& title) { searchTitle_.add(title); }
void ReportLayoutState::changeColumnSearchTerm(const QString& term) { searchTerm_.add(term); }

void ReportLayoutState::clear()
{
    // Empty values are published rather than skipped, so listeners still showing the old layout
    // hear of the reset.
    groupTitles_.add({});
    subtotalTitle_.add(QString());
    subaverageTitle_.add(QString());
    searchTitle_.add(QString());
    searchTerm_.add(QString());
    notesColumn_.add(false);
}

} // namespace olp
