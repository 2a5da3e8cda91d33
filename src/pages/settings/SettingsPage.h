#pragma once

// SettingsPage: the settings hub behind the drawer entry "Settings": its entries (the
// panes that exist) as a list; on large screens the chosen pane beside it, with its action
// in the bar; on phones an entry pushes the pane's page.

#include <QList>

#include "ui/shell/ShellPage.h"

class QPushButton;
class QStackedWidget;

namespace olp {

class SettingsPage : public ShellPage {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget* parent = nullptr);

    QStringList entryTitles() const;
    QPushButton* entry(const QString& title) const;
    QPushButton* paneAction() const { return action_; }
    // The pane shown beside the entries (large screens), or none.
    QWidget* currentPane() const;
    void choose(int index);

private:
    QList<QPushButton*> entries_;
    QStackedWidget* panes_ = nullptr;
    QPushButton* action_ = nullptr;
    int chosen_ = -1;
};

} // namespace olp
