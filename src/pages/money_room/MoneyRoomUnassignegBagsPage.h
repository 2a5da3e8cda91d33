#pragma once

// "Unassigned Bags": the count operations that belong to no visit, of the bloc's
// unassigned range, grouped by day (newest first) and searchable by bag number, with the
// count and sum of every unassigned bag. A bag opens the bag editor; leaving the page
// puts the default range back.

#include <memory>

#include <QWidget>

#include "blocs/money_room/MoneyRoomBloc.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class RequestChip;
class VisitsBloc;

class MoneyRoomUnassignegBagsPage : public QWidget {
    Q_OBJECT
public:
    MoneyRoomUnassignegBagsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, QWidget* parent = nullptr);
    ~MoneyRoomUnassignegBagsPage() override;

    RequestChip* dateChip() const { return chip_; }
    QLineEdit* searchField() const { return search_; }
    QString summaryText() const;
    // The day headings and, under each, its bags' bag numbers.
    QStringList groupHeadings() const;
    int shownBags() const { return static_cast<int>(shown_.size()); }
    void openBag(const std::shared_ptr<UICountMoneyOperation>& bag);
    void pickRange();
    // The picker's answer (two dates: a new range; anything else changes nothing).
    void applyPickedRange(const std::optional<std::vector<QDateTime>>& picked);
    void leave();

private:
    void showBags();

    std::shared_ptr<MoneyRoomBloc> bloc_;
    std::shared_ptr<VisitsBloc> visits_;
    CountMoneyOperationList bags_;
    CountMoneyOperationList shown_;
    QStringList headings_;
    RequestChip* chip_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* summary_ = nullptr;
    QWidget* groups_ = nullptr;
    QVBoxLayout* groupsCol_ = nullptr;
    bool left_ = false;
};

} // namespace olp
