#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "blocs/shell/PinsBloc.h"
#include "core/rx/Subscription.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class PinChip;

// The pins overlay of an app bar: a search field, the pins in groups by kind and "Clear".
// Tapping beside them closes it; tapping a chip opens its entity's page, the one the slot
// of its group in pageOpeners().pins gives (pushed as a full-screen page; nothing while the
// slot is empty).
class PinsOverlay : public QWidget {
    Q_OBJECT
public:
    // Opens the overlay over the window of the host (an app bar) with the bloc's pins.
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
    // "Clear": asks "Clear all pins?" and clears them on "Clear".
    void askToClear();

    // "point_of_sales" shows as "Point Of Sales".
    static QString groupLabel(const QString& groupTitle);

protected:
    void keyPressEvent(QKeyEvent* event) override;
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
    // Ends when the overlay closes, before it is deleted.
    rx::Subscription groups_;
};

} // namespace olp
