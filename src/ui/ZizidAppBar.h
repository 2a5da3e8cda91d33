#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace olp {

class UploadIndicator;

// Ownership: the bar takes the title, the leading widget and the actions for good (they
// live as long as the bar; folded actions visit the open menu and come back when it
// closes). What exists only while the menu is open is made by the menu itself.
struct AppBarOptions {
    QWidget* title = nullptr;
    QWidget* leading = nullptr;
    bool centerTitle = false;
    int elevation = 0;
    QColor backgroundColor = QColor(0xFFEEEEEE);
    bool automaticallyImplyLeading = true;
    std::optional<QList<QWidget*>> combinedActions;
    QList<QWidget*> notCombinedActions;
    bool showActionsMenu = false;
    // Makes the icon of the actions menu's header, anew at every opening; the menu owns
    // what it returns and deletes it when it closes. (A menu never takes a widget it did
    // not make: it lives only as long as the menu.)
    std::function<QWidget*()> iconForMultipleActionsMenu;
    std::optional<QString> titleForMultipleActionsMenu;
    bool showPinsDashboard = true;

    // The defaults of the older design most pages use: centred title, shadow, white.
    static AppBarOptions oldDesign();
};

// The app bar of nearly every page: leading widget, title with the upload indicator,
// the pins button and the page's actions (two or more folded into a menu).
class ZizidAppBar : public QWidget {
    Q_OBJECT
public:
    using Options = AppBarOptions;

    explicit ZizidAppBar(Options options = Options(), QWidget* parent = nullptr);
    ~ZizidAppBar() override;

    // The back arrow: leaves the page that holds it through the navigator's system back
    // (the page's leave guard first). The bar shows one by itself when the page can go back
    // and no leading widget is given; pages with a leading widget of their own use this.
    static QToolButton* createBackButton(QWidget* parent);
    // Leaves the navigator page that holds the widget (through its guard); false when the
    // widget is on no page that can be left.
    static bool leavePageOf(QWidget* widget);

    QSize sizeHint() const override { return QSize(QWidget::sizeHint().width(), 56); }

    // The widgets of the action area, left to right.
    QList<QWidget*> actionWidgets() const { return actionWidgets_; }
    QWidget* pinsButton() const { return pinsButton_; }
    QWidget* menuButton() const { return menuButton_; }
    QWidget* backButton() const { return backButton_; }
    UploadIndicator* uploadIndicator() const { return uploadIndicator_; }
    const Options& options() const { return options_; }

    // Opens the folded actions: a popover on large screens, a bottom sheet on small ones.
    void openActionsMenu();
    // The open menu, if any.
    QWidget* openMenu() const { return menu_; }
    // Closes the open menu; its actions go back to the bar for the next opening.
    void closeMenu();
    // Whether the open menu has stepped aside for a dialog or page opened over it.
    bool menuSteppedAside() const { return menu_ && menuAside_; }

    // Marks a folded action that leaves the menu open. Every other action closes the menu
    // before it runs. While a dialog or page it opened lies over the page, the menu steps
    // aside (it neither covers it nor takes its keys); once that has gone the menu is back,
    // with the keyboard, and closes as usual on Escape or a tap outside it.
    static void keepMenuOpenFor(QAbstractButton* action);

    // What the pins button opens (the pins dashboard installs itself here).
    static void setPinsDashboardHandler(std::function<void(ZizidAppBar*)> handler);

    // The slim notice under the bar while the backend cannot be reached (hidden otherwise).
    QLabel* backendNotice() const { return backendNotice_; }
    static QString backendNoticeText(const QDateTime& lastAnswer);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A navigator around the bar as it was when the menu opened: anything shown on it
    // since lies over the menu.
    struct CoverBaseline {
        QPointer<QWidget> navigator;
        QPointer<QWidget> top;
        QPointer<QWidget> topModal;
    };

    void updateBackButton();
    // The menu's widget goes: the actions go back to the bar (hidden) first.
    void releaseMenu();
    bool menuCovered() const;
    // Hides the menu while something lies over it, and brings it back when nothing does.
    void followCover();

    Options options_;
    QList<QWidget*> actionWidgets_;
    QList<QWidget*> foldedActions_;
    QPointer<QWidget> pinsButton_;
    QPointer<QWidget> menuButton_;
    QPointer<QWidget> backButton_;
    UploadIndicator* uploadIndicator_ = nullptr;
    QPointer<QWidget> menu_;
    QList<CoverBaseline> menuBaseline_;
    bool menuAside_ = false;
    QWidget* foldedHolder_ = nullptr;
    QLabel* backendNotice_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    void showBackendNotice(const std::optional<QDateTime>& lastAnswer);
};

} // namespace olp
