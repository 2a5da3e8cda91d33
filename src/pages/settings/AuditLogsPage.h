#pragma once

// "Actions Log": the audit-log entries of one month, grouped by day, searchable; the arrows
// of the month bar move a month, the refresh action goes back to the current month, and an
// entry's card opens the record it is about.

#include <memory>

#include <QPointer>

#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace olp {

class AuditLogsBloc;
class AuditLogsList;
class RoutesBloc;
class ServiceCallDetailsBloc;
class UIAuditLog;
class UsersBloc;
class VendorsBloc;
template <class T>
class CategorySearchBuilder;

// The blocs the actions log reads: its entries, and those an entry's record is chosen on
// before its page opens.
struct AuditLogsPageBlocs {
    std::shared_ptr<AuditLogsBloc> auditLogs;
    std::shared_ptr<VendorsBloc> vendors;
    std::shared_ptr<ServiceCallDetailsBloc> serviceCallDetails;
    std::shared_ptr<RoutesBloc> routes;
    std::shared_ptr<UsersBloc> users;
};

class AuditLogsPage : public ShellPage {
    Q_OBJECT
public:
    explicit AuditLogsPage(AuditLogsPageBlocs blocs, QWidget* parent = nullptr);
    ~AuditLogsPage() override;

    AuditLogsList* list() const { return list_; }
    CategorySearchBuilder<UIAuditLog>* search() const { return search_; }
    QLabel* monthLabel() const { return month_; }
    QToolButton* previousMonthButton() const { return previous_; }
    QToolButton* nextMonthButton() const { return next_; }
    QToolButton* refreshButton() const { return refresh_; }
    bool isNoDataShown() const { return noDataShown_; }
    // "The actions log could not be loaded." with "Try Again", while the latest load failed.
    bool isLoadFailedShown() const { return loadFailedShown_; }
    QPushButton* tryAgainButton() const;

private:
    // "There is no data" while the search shows no entry and has finished looking.
    void showNoData(bool empty, bool searching);
    void showLoadFailed(bool failed);

    AuditLogsPageBlocs blocs_;
    std::shared_ptr<AuditLogsBloc> bloc_;
    AuditLogsList* list_ = nullptr;
    CategorySearchBuilder<UIAuditLog>* search_ = nullptr;
    QLabel* month_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* refresh_ = nullptr;
    QPointer<QPushButton> tryAgain_;
    bool noDataShown_ = false;
    bool loadFailedShown_ = false;
};

// The record page of an entry, by the entry's type, through the families' opener slots;
// nothing when the record is not cached or the entry names none.
void openAuditLogEntry(QWidget* from, const AuditLogsPageBlocs& blocs, const std::shared_ptr<UIAuditLog>& entry);

} // namespace olp
