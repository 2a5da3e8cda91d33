#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "blocs/PinsBloc.h"
#include "core/rx/Subscription.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ZizidAppBar;

// Makes every app bar's pins button open the pins overlay.
void installPinsDashboard();

// One chip of the overlay: the pin title and its delete mark.
class PinChip : public QWidget {
    Q_OBJECT
public:
    PinChip(Pin pin, QWidget* parent = nullptr);
    const Pin& pin() const { return pin_; }
    QPushButton* deleteButton() const { return delete_; }

Q_SIGNALS:
    void opened(const Pin& pin);
    void removed(const Pin& pin);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Pin pin_;
    QPushButton* delete_ = nullptr;
};

// The pins overlay of an app bar: a search field, the pins in groups by kind and "Clear".
// Tapping beside them closes it; tapping a chip opens its entity's page, the one the slot
// of its group in pageOpeners().pins gives (pushed as a full-screen page; nothing while the
// slot is empty).
class PinsOverlay : public QWidget {
    Q_OBJECT
public:
    // Opens the overlay over the window of the app bar with the registry's pins.
    static PinsOverlay* showPinsDashboardOverlay(ZizidAppBar* host);
    static PinsOverlay* showPinsDashboardOverlay(QWidget* host, std::shared_ptr<PinsBloc> bloc);

    QLineEdit* searchField() const { return search_; }
    QPushButton* clearButton() const { return clear_; }
    QWidget* panel() const { return panel_; }
    // The group titles shown and the chips, in order.
    QStringList shownGroupTitles() const;
    QList<PinChip*> chips() const;
    bool showsNoPins() const;

    void closeOverlay();
    void openPin(const Pin& pin);

    // "point_of_sales" shows as "Point Of Sales".
    static QString groupLabel(const QString& groupTitle);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PinsOverlay(QWidget* window, QWidget* host, std::shared_ptr<PinsBloc> bloc);
    void showGroups(const PinsGroups& groups);
    void place();

    std::shared_ptr<PinsBloc> bloc_;
    QPointer<QWidget> host_;
    QLineEdit* search_ = nullptr;
    QWidget* panel_ = nullptr;
    QVBoxLayout* panelLayout_ = nullptr;
    QPushButton* clear_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
