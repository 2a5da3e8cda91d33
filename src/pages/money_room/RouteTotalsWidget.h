#pragma once

// The row of totals over the money room's routes: routes, bags to collect, collected,
// counted bags, the counted amount and the unassigned bags.

#include <QWidget>

#include "blocs/money_room/MoneyRoomBloc.h"

class QLabel;

namespace olp {

class RouteTotalsWidget : public QWidget {
    Q_OBJECT
public:
    explicit RouteTotalsWidget(const MoneyRoomBloc& bloc, QWidget* parent = nullptr);
    // The figure under a label ("Routes", "Bags to Collect", ...); the second "Counted" is
    // "Counted amount".
    QString figure(const QString& label) const;

private:
    void refresh();

    RouteSummaryList summaries_;
    bool hasSummaries_ = false;
    int bagsToCollect_ = 0;
    bool hasBagsToCollect_ = false;
    SharedCountOperations unassigned_;
    QLabel* routes_ = nullptr;
    QLabel* toCollect_ = nullptr;
    QLabel* collected_ = nullptr;
    QLabel* counted_ = nullptr;
    QLabel* amount_ = nullptr;
    QLabel* unassignedLabel_ = nullptr;
};

} // namespace olp
