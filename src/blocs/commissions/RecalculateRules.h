#pragma once

// The sales recalculation rules, without a screen or a backend: the form's mode and
// validation, the request it sends, the default range, the tasks still to be fetched and
// the texts of the task table.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QDate>
#include <QString>

#include "models/ModelLists.h"
#include "models/UICommissionSubsidy.h"
#include "visits.pb.h"

namespace olp {

enum class ReacalculationMode { customer, pos, none };
enum class RecalculateErrors { noDate, noCustomer, noPos };
using RecalculateErrorList = std::vector<RecalculateErrors>;
using RecalculationTasksById = std::map<int, RecalculationTaskItem>;

namespace recalcrules {

// A customer alone: customer; points of sale alone: pos; anything else none.
ReacalculationMode modeOf(const std::shared_ptr<UICustomer>& customer, const std::optional<UIPosList>& poses);

// The errors added to the current ones, in order: noDate, noCustomer, noPos.
RecalculateErrorList validate(RecalculateErrorList errors, const std::optional<QDate>& startDate,
                              const std::shared_ptr<UICustomer>& customer, const std::optional<UIPosList>& poses,
                              ReacalculationMode mode);

visits::RecalculateSalesRequest request(const QDate& startDate, ReacalculationMode mode, const std::shared_ptr<UICustomer>& customer,
                                        const std::optional<UIPosList>& poses);

// The 91 calendar days up to today: [today - 91 days, today], local dates.
std::pair<QDate, QDate> defaultRange(const QDate& today);

// The ids of the tasks neither completed nor failed (an unknown status is fetched again).
std::vector<int> unfinishedIds(const RecalculationTasksById& tasks);

// The table's rows: by id, highest first.
std::vector<RecalculationTaskItem> sortedTasks(const RecalculationTasksById& tasks);

// "Queued", "In Progress", "Completed", "Failed", "Unknown".
QString statusText(RecalculationTaskStatus status);
// Green for completed, red for failed, light grey otherwise.
QRgb statusColor(RecalculationTaskStatus status);

// The expanded target of a task of several points of sale: "A - 1, B - 2, C".
QString expandedTarget(const RecalculationTaskItem& task);

// True when the text occurs, ignoring case, in the customer's title or code or a point of
// sale's title or code (always for an empty text).
bool matches(const RecalculationTaskItem& task, const QString& text);

} // namespace recalcrules
} // namespace olp
