#pragma once

// SettingsPage: the settings hub behind the drawer entry "Settings". Its entries are the
// panes the families registered, in the hub's own order ("Super Admin" only for a
// superadmin). On large screens the entries are a column beside the chosen pane, whose
// action shows in the bar; on phones (shortest side below 600) an entry pushes its page.
// The build text at the foot opens the log page on a double click. A pane that is a navigator
// of its own (the tags' models list) opens its pages inside the pane, over the pane's bar;
// choosing an entry again, or another one, closes them, asking first when one holds edits.

#include <QList>
#include <QStringList>

#include "ui/shell/ShellPage.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace olp {

class Navigator;
struct SettingsPane;

class SettingsPage : public ShellPage {
    Q_OBJECT
public:
    // initialEntry: the entry chosen first on large screens; an unknown one chooses "General".
    explicit SettingsPage(const QString& initialEntry = QString(), QWidget* parent = nullptr);

    // The hub's order of entries; a registered title it does not know comes last.
    static const QStringList& entryOrder();

    QStringList entryTitles() const;
    QPushButton* entry(const QString& title) const;
    QPushButton* paneAction() const { return action_; }
    // The pane shown beside the entries (large screens), or none.
    QWidget* currentPane() const;
    // The chosen entry's title (large screens), or an empty text.
    QString chosenTitle() const;
    QLabel* buildText() const { return buildText_; }
    bool isOneColumn() const { return oneColumn_; }
    void choose(int index);
    void choose(const QString& title);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    const SettingsPane* paneAt(int index) const;
    // Shows the entry's pane afresh (two-pane layout).
    void showEntry(int index);
    // The pane's own navigator while it has a page open over its first one, else none.
    Navigator* paneNavigatorWithPages() const;
    void followPaneNavigator();

    QString initialEntry_;
    // Indexes into settingsPanes(), in the hub's order.
    QList<int> order_;
    QList<QPushButton*> entries_;
    QList<QLabel*> chevrons_;
    QWidget* list_ = nullptr;
    QWidget* rule_ = nullptr;
    QWidget* rightArea_ = nullptr;
    QStackedWidget* panes_ = nullptr;
    QPushButton* action_ = nullptr;
    QLabel* paneTitle_ = nullptr;
    QWidget* paneBar_ = nullptr;
    QLabel* buildText_ = nullptr;
    int chosen_ = -1;
    bool oneColumn_ = false;
    bool laidOut_ = false;
};

} // namespace olp
