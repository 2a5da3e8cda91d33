#pragma once

// The page of one maintenance entry: the equipment panel, and for a service call its part
// (texts, assign, close) and the equipment's service history. It shows whatever the
// maintenance bloc holds as its current entry and follows every new one.

#include <memory>
#include <optional>

#include <QWidget>

#include "blocs/maintenance/MaintenanceBloc.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ZizidAppBar;

// Tells the blocs which entry is open and pushes the detail page.
void openMaintenanceEntry(QWidget* from, const UIMaintenancePtr& entry);

// The service-call part: header, status, photos, the problem and resolution fields, the
// assign button and "Close" or "Update". The fields keep what is typed while the call is
// republished.
class ServiceCallPartOfPage : public QWidget {
    Q_OBJECT
public:
    explicit ServiceCallPartOfPage(UIServiceCallPtr call, QWidget* parent = nullptr);

    const UIServiceCallPtr& serviceCall() const { return call_; }
    // The call as republished (the same call, changed).
    void showCall(const UIServiceCallPtr& call);
    QPlainTextEdit* problemField() const { return problem_; }
    QPlainTextEdit* resolutionField() const { return resolution_; }
    QPushButton* assignButton() const { return assign_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* statusLabel() const { return status_; }
    // Sends both texts when either differs from the stored one (absent counts as empty);
    // once only.
    void leave();

    void assignOrUnassign();
    void closeOrUpdate();

private:
    void showFacts();

    UIServiceCallPtr call_;
    QLabel* header_ = nullptr;
    QLabel* priority_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* closedAt_ = nullptr;
    QLabel* created_ = nullptr;
    QLabel* assignee_ = nullptr;
    QWidget* photos_ = nullptr;
    QPlainTextEdit* problem_ = nullptr;
    QPlainTextEdit* resolution_ = nullptr;
    QPushButton* assign_ = nullptr;
    QPushButton* close_ = nullptr;
    bool left_ = false;
};

class MaintenanceDetailPage : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceDetailPage(QWidget* parent = nullptr);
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

    QVBoxLayout* layout_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QWidget* panel_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    ServiceCallPartOfPage* part_ = nullptr;
    QWidget* history_ = nullptr;
    UIMaintenancePtr entry_;
    bool watchingNavigator_ = false;
};

// The full-screen photo of a call ("There is no photo" without an address).
QWidget* makeAttachmentPreviewPage(const QString& address);

} // namespace olp
