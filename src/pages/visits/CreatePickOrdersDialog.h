#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include "core/rx/Future.h"
#include "models/ModelLists.h"
#include "models/UIPickOrder.h"
#include "models/UIRoute.h"
#include "pick_orders.pb.h"

class QCheckBox;
class QPushButton;

namespace olp {

class BarrierDialog;
class PickOrdersBloc;

// What the dialog asks for: the pick-orders bloc's generation and loads, and the writer of
// the day's document. Tests give their own.
struct CreatePickOrdersSteps {
    std::function<rx::Future<bool>(const std::vector<int>& routeIds, const QDateTime& date)> generate;
    std::function<rx::Future<std::vector<pick_orders::PickOrder>>(const QDateTime& date)> dayOrders;
    std::function<rx::Future<std::vector<UIPickOrderPtr>>(const std::vector<int>& ids)> fullOrders;
    std::function<rx::Future<rx::Unit>(const std::vector<UIPickOrderPtr>& orders)> writePdf;

    // The pick-orders bloc's calls and the pick orders' PDF.
    static CreatePickOrdersSteps fromBloc(std::shared_ptr<PickOrdersBloc> pickOrders);
};

// Generates the missing pick orders of the routes for one day and, unless the box is
// cleared, writes one PDF of the pick orders of the listed points of sale. "Create" is
// disabled while its calls run, so one press makes one generation and one document.
class CreatePickOrdersDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 150;

    CreatePickOrdersDialog(const QDateTime& date, UIRouteList routes, std::vector<int> pointOfSaleIds,
                           CreatePickOrdersSteps steps, QWidget* parent = nullptr);

    // Shows it over the window of `context`; alerts go to `context` once it has closed.
    static BarrierDialog* open(QWidget* context, const QDateTime& date, const UIRouteList& routes,
                               const std::vector<int>& pointOfSaleIds, CreatePickOrdersSteps steps);

    bool createPdf() const;
    QCheckBox* createPdfBox() const { return createPdfBox_; }
    QPushButton* createButton() const { return createButton_; }
    // "MM-dd-yyyy" of the day.
    static QString dateText(const QDateTime& date);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void create();
    void runGeneration();
    void runPdf();
    void closeDialog();
    // The alert over the dialog while it is open, else over the page it was opened from.
    void alert(const QString& text);

    QDateTime date_;
    UIRouteList routes_;
    std::vector<int> pointOfSaleIds_;
    CreatePickOrdersSteps steps_;
    QPointer<QWidget> context_;
    QCheckBox* createPdfBox_ = nullptr;
    QPushButton* createButton_ = nullptr;
};

} // namespace olp
