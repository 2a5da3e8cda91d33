#pragma once

// One route of the money room's routes page: the dates, the route code, its unassigned
// bags, the driver and the progress bar. A tap runs the card's action.

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;

namespace olp {

class RouteProgressBarWidget;
class UIRouteWithDate;

class RouteCardWidget : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIRouteWithDate>&, const QString& dateLabel)>;
    explicit RouteCardWidget(OnTap onTap, QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UIRouteWithDate>& summary);
    const std::shared_ptr<UIRouteWithDate>& summary() const { return summary_; }
    QString dateLabel() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OnTap onTap_;
    std::shared_ptr<UIRouteWithDate> summary_;
    QLabel* date_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* unassigned_ = nullptr;
    QLabel* driver_ = nullptr;
    RouteProgressBarWidget* bar_ = nullptr;
};

} // namespace olp
