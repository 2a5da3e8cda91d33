#pragma once

// The display rules of the money room pages, free of widgets: date labels, the route
// progress bar, the money texts of bag cards, the bags page's window and sections, the
// bag editor's typing rule and the counted-bag popup's states.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "blocs/money_room/MoneyRoomRules.h"

namespace olp {

class UIRouteWithDate;

namespace moneyroompages {

// "Today" for one date within today (local calendar), else "MMM dd, yyyy"; two or more:
// first "-" last. No date: "Today".
QString datesLabel(const std::vector<QDateTime>& dates, const QDateTime& now);

// The content of a route card's progress bar.
struct BarData {
    int value = 0;
    int total = 0;
    QString title;
    QColor color;
    // The filled share: value / total, one tenth when either is 0.
    double fraction() const;
};
BarData typeOfBag(const UIRouteWithDate& summary);

// "You have 3 unassigned bags with $37.02 unaccounted"; none without operations.
std::optional<QString> unassignedSummary(const std::vector<visits::CountOperation>& operations);

// Money texts of the bag cards: bills "$12.34", coins "¢12.34"; "-" when absent.
QString billsText(const std::optional<int>& cents);
QString coinsText(const std::optional<int>& cents);
// The popup's amounts: two decimals, no symbol; "-" when absent.
QString popupAmount(const std::optional<int>& cents);

// The bags page: the reports with a visit started strictly inside the window, and every
// unassigned one.
moneyroom::ReportList windowReports(const moneyroom::ReportList& delivered, const std::vector<QDateTime>& dates, const QDateTime& now);
// The route's unassigned reports (all of them for no route).
moneyroom::ReportList routeUnassigned(const moneyroom::ReportList& window, std::optional<int> routeId);
// One section: the state's reports (unassigned ones of the route only), newest first.
moneyroom::ReportList section(const moneyroom::ReportList& window, UIDiruvurReportState state, std::optional<int> routeId);
struct CountedTotals {
    std::int64_t coins = 0;
    std::int64_t bills = 0;
};
CountedTotals countedTotals(const moneyroom::ReportList& window);

// The bag editor: the typing rule of one key on a text.
QString numpadValue(const QString& current, const QString& key);
// The report after a key on the selected field (0 bag number, 1 coins, 2 bills); none
// when the key is ignored. The note is dropped and the report is not synced.
std::optional<UIDiruvurReport> applyKey(const UIDiruvurReport& report, int field, const QString& key);
// "Route - POS title - POS code - yyyy-MM-dd HH:mm" of the bag's visit.
QString visitLinkText(const UIVisit& visit);

// The counted-bag popup: shown 300 ms, held 3 s, hidden 300 ms. Reports that come while
// it shows or hides are dropped; one that comes while it is held replaces the content.
class CountedBagPopupState {
public:
    enum class Phase { hidden, showing, held, hiding };
    static constexpr int kAnimationMs = 300;
    static constexpr int kHoldMs = 3000;

    // What the page does on a report: whether it plays the sound and shows the report.
    bool offer(const moneyroom::ReportPtr& report);
    // The show animation ended: the hold starts.
    void shown() { if (phase_ == Phase::showing) phase_ = Phase::held; }
    // The hold ended: the hide animation starts.
    void holdEnded() { if (phase_ == Phase::held) phase_ = Phase::hiding; }
    // The hide animation ended: the popup is empty.
    void hidden();
    Phase phase() const { return phase_; }
    const moneyroom::ReportPtr& report() const { return report_; }

private:
    Phase phase_ = Phase::hidden;
    moneyroom::ReportPtr report_;
};

} // namespace moneyroompages
} // namespace olp
