#pragma once

// One cash bag on the bags page: a coloured header by its state (brand for unassigned,
// lime for counted, cyan for not counted) over its amounts and, for a bag with a visit,
// the point of sale and location, and "Waiting for upload" while its count is queued. A tap
// runs the card's action.

#include <functional>
#include <memory>

#include <QWidget>

#include "models/UIDiruvurReport.h"

class QLabel;

namespace olp {

class BagCardWidget : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIDiruvurReport>&)>;
    BagCardWidget(std::shared_ptr<UIDiruvurReport> report, OnTap onTap, QWidget* parent = nullptr);
    // The content width of a card of the state: 310 for bags of visits, 150 for unassigned.
    static int contentWidth(UIDiruvurReportState state);
    const std::shared_ptr<UIDiruvurReport>& report() const { return report_; }
    // Every text the card shows, top to bottom.
    QStringList texts() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIDiruvurReport> report_;
    OnTap onTap_;
    QList<QLabel*> labels_;
};

} // namespace olp
