#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace olp {

class UploadIndicator;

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
    QWidget* iconForMultipleActionsMenu = nullptr;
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

    // What the pins button opens (the pins dashboard installs itself here).
    static void setPinsDashboardHandler(std::function<void(ZizidAppBar*)> handler);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateBackButton();

    Options options_;
    QList<QWidget*> actionWidgets_;
    QList<QWidget*> foldedActions_;
    QPointer<QWidget> pinsButton_;
    QPointer<QWidget> menuButton_;
    QPointer<QWidget> backButton_;
    UploadIndicator* uploadIndicator_ = nullptr;
    QPointer<QWidget> menu_;
    QWidget* foldedHolder_ = nullptr;
};

} // namespace olp
