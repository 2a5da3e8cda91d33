#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QScrollArea;

namespace olp {

class CalendarScheduleBloc;
class PickOrdersBloc;
class UIVisit;
class VisitHeaderInfoRowWidget;
class VisitsBloc;

// The grey block at the top of a visit's page: the information row, the figures row and
// the exception labels. On a small window (shortest side under 600) a divider parts the
// information row from the figures, which show for a planned visit too; on a large one a
// planned visit shows the information row alone. The layout follows the window's size.
// The information and figures rows scroll sideways when they do not fit.
class VisitDetailsHeaderWidget : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // "Update Visit" from the cashless, refunds or change figure.
        std::function<void()> openAmounts;
        std::function<void()> openNotes;
        std::function<void()> openClientInfo;
    };
    // "Next Visit" comes from the calendar's schedule of the visit's route; without a
    // calendar the figure is left out.
    VisitDetailsHeaderWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<CalendarScheduleBloc> calendar,
                             std::shared_ptr<UIVisit> visit, Actions actions, QWidget* parent = nullptr);
    ~VisitDetailsHeaderWidget() override;

    VisitHeaderInfoRowWidget* infoRow() const { return infoRow_; }
    // The figures' labels in order ("" for the notes entry).
    const QStringList& figureLabels() const { return figureLabels_; }
    bool smallLayout() const { return small_; }
    // What the current layout shows (tests).
    bool showsDivider() const;
    bool showsFigures() const;
    bool showsExceptionLabels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLayout();
    void watchWindow();

    std::shared_ptr<UIVisit> visit_;
    VisitHeaderInfoRowWidget* infoRow_ = nullptr;
    QFrame* divider_ = nullptr;
    QWidget* figures_ = nullptr;
    QWidget* labels_ = nullptr;
    // The information and figures rows.
    std::vector<QScrollArea*> rows_;
    QStringList figureLabels_;
    bool small_ = false;
    QPointer<QWidget> watchedWindow_;
};

} // namespace olp
