#pragma once

// The page of one maintenance entry: the equipment panel, and for a service call its part
// (texts, assign, close) and the equipment's service history. It shows whatever the
// maintenance bloc holds as its current entry and follows every new one.

#include <memory>
#include <optional>

#include <QWidget>

#include "blocs/maintenance/MaintenanceBloc.h"
#include "pages/maintenance/MaintenanceBlocs.h"

class QVBoxLayout;

namespace olp {

class ServiceCallPartOfPage;
class ZizidAppBar;

// Tells the blocs which entry is open and pushes the detail page.
void openMaintenanceEntry(QWidget* from, const MaintenanceBlocs& blocs, const UIMaintenancePtr& entry);

class MaintenanceDetailPage : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceDetailPage(MaintenanceBlocs blocs, QWidget* parent = nullptr);
    ~MaintenanceDetailPage() override;

    ServiceCallPartOfPage* serviceCallPart() const { return part_; }
    ZizidAppBar* bar() const { return bar_; }
    QString titleText() const;
    // The texts of the equipment panel and the history, for tests.
    QStringList panelTexts() const;
    QStringList historyTexts() const;
    // The leave step of the call part (also run when the page goes).
    void leave();

    void editEquipment();
    void archiveEquipment();
    void unassignAndArchive();
    // Opens an entry of the history in place of this page.
    void openHistoryCall(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEntry(const UIMaintenancePtr& entry);
    void showHistory(const std::optional<std::vector<EquipmentServiceCall>>& calls);

    MaintenanceBlocs blocs_;
    QVBoxLayout* layout_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QWidget* panel_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    ServiceCallPartOfPage* part_ = nullptr;
    QWidget* history_ = nullptr;
    UIMaintenancePtr entry_;
    bool watchingNavigator_ = false;
};

} // namespace olp
