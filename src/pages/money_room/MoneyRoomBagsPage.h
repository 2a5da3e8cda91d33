#pragma once

// The bags of one route, or of all routes, on the chosen days: the counted totals, then
// the counted, not counted and unassigned bags. Each counter report shows in the
// "Counted Bag" popup with the coin sound; a card opens the bag editor. Leaving with
// unassigned bags of the route asks first.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include "blocs/money_room/MoneyRoomBloc.h"

class QLabel;
class QStackedWidget;

namespace olp {

class BagSectionWidget;
class BluetoothStatusWidget;
class CountedBagPopupWidget;
class CupertinoAlert;
class VisitsBloc;

class MoneyRoomBagsPage : public QWidget {
    Q_OBJECT
public:
    MoneyRoomBagsPage(std::shared_ptr<MoneyRoomBloc> bloc, std::shared_ptr<VisitsBloc> visits, const QString& title,
                      std::vector<QDateTime> dates, std::optional<int> routeId, QWidget* parent = nullptr);
    ~MoneyRoomBagsPage() override;

    const QString& title() const { return title_; }
    bool hasList() const { return hasList_; }
    BagSectionWidget* countedSection() const { return counted_; }
    BagSectionWidget* notCountedSection() const { return notCounted_; }
    BagSectionWidget* unassignedSection() const { return unassigned_; }
    CountedBagPopupWidget* popup() const { return popup_; }
    QStringList countedMoneyTexts() const;
    const moneyroom::ReportList& routeUnassignedReports() const { return routeUnassigned_; }
    // The back guard: closes the page, or asks while the route has unassigned bags.
    void onBackPressed();
    CupertinoAlert* backQuestion() const;
    // Opens the bag editor on the bag.
    void openBag(const std::shared_ptr<UIDiruvurReport>& report);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showReports(const moneyroom::ReportList& delivered);
    void close();

    std::shared_ptr<MoneyRoomBloc> bloc_;
    std::shared_ptr<VisitsBloc> visits_;
    QString title_;
    std::vector<QDateTime> dates_;
    std::optional<int> routeId_;
    bool hasList_ = false;
    moneyroom::ReportList routeUnassigned_;
    QStackedWidget* stack_ = nullptr;
    QLabel* coins_ = nullptr;
    QLabel* bills_ = nullptr;
    QLabel* total_ = nullptr;
    BagSectionWidget* counted_ = nullptr;
    BagSectionWidget* notCounted_ = nullptr;
    BagSectionWidget* unassigned_ = nullptr;
    CountedBagPopupWidget* popup_ = nullptr;
    BluetoothStatusWidget* bluetooth_ = nullptr;
    QPointer<CupertinoAlert> question_;
};

} // namespace olp
