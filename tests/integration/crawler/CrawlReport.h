#pragma once

// What a crawl visited and what it found.

#include <map>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace olp::test::crawl {

// Kinds of findings.
namespace finding {
inline const QString trap = QStringLiteral("trap");                      // it stays open after its way out
inline const QString noWayBack = QStringLiteral("no way back");          // no control of its own leaves it
inline const QString lostEdits = QStringLiteral("lost edits");           // left with typed changes: neither saved nor asked
inline const QString menuTrap = QStringLiteral("menu trap");             // the actions menu does not close
inline const QString failedSaveClosed = QStringLiteral("failed save closed the editor");
inline const QString failedSaveLostText = QStringLiteral("failed save lost the typed value");
inline const QString failedSaveSilent = QStringLiteral("failed save showed no error");
inline const QString leftAlive = QStringLiteral("left alive");           // windows or pages that outlive a round
inline const QString callForHiddenPage = QStringLiteral("call for a page not shown");
inline const QString unreachable = QStringLiteral("unreachable");        // a drawer or hub entry that does not open
inline const QString rawError = QStringLiteral("raw error");             // a box leads with the transport's text
inline const QString closeAsked = QStringLiteral("close asked");         // the window's close asked with nothing typed
inline const QString closeRefused = QStringLiteral("close refused");     // the window stayed open after its close
inline const QString labelIgnored = QStringLiteral("label ignores a click"); // a press on a field's label left the caret elsewhere
inline const QString keptEditingLost = QStringLiteral("keep editing lost the text"); // "Keep Editing" and the typed text was gone
inline const QString failedLoadHidden = QStringLiteral("failed load hidden"); // "No Data" or a spinner over a refused load
inline const QString unsafeToPress = QStringLiteral("unsafe to press");  // left out: pressing it brings the app down
} // namespace finding

struct Finding {
    QString kind;
    QString where;  // the page or dialog, by class name
    QString detail; // what was done
    QString text() const { return kind + QStringLiteral(": ") + where + QStringLiteral(" — ") + detail; }
};

class CrawlReport {
public:
    void visitedPage(const QString& name) { ++pages_[name]; }
    void visitedDialog(const QString& name) { ++dialogs_[name]; }
    void visitedWindow(const QString& name) { ++windows_[name]; }
    void visitedMenu(const QString& name) { ++menus_[name]; }
    void skipped(const QString& what) { skipped_ << what; }
    void add(const Finding& f);

    int presses = 0;
    int typed = 0;
    int leftByOwnControl = 0;
    int leftByEscape = 0;
    int asked = 0;
    int saved = 0;
    int failedSaves = 0;
    int closedInPlace = 0;
    int labelsClicked = 0;
    int keptEditing = 0;

    const QList<Finding>& findings() const { return findings_; }
    const QList<Finding>& known() const { return known_; }
    const std::map<QString, int>& pages() const { return pages_; }
    const std::map<QString, int>& dialogs() const { return dialogs_; }
    // What was visited and found, as the run prints it.
    QString summary() const;

private:
    std::map<QString, int> pages_, dialogs_, windows_, menus_;
    QStringList skipped_;
    QList<Finding> findings_, known_;
};

} // namespace olp::test::crawl
