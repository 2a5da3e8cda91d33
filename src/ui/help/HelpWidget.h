#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>

#include "core/rx/Future.h"
#include "core/rx/Stream.h"
#include "core/rx/Subscription.h"
#include "help.pb.h"
#include "ui/EditDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace olp {

// What the help button and its dialog read and call of the page help (the help bloc's
// members of those names). A default-made feed is unconnected: no entry, no text, the
// button never on, and a save that fails.
struct HelpFeed {
    // The page key; setting it loads the key's entry when it is not held yet.
    std::function<void(const std::optional<QString>&)> inHelpPath = [](const std::optional<QString>&) {};
    std::function<std::optional<QString>()> currentPageKey = []() { return std::optional<QString>(); };
    // The entry of the current page key (none while it loads or after a failed load).
    std::function<std::optional<help::Entry>()> currentEntry = []() { return std::optional<help::Entry>(); };

    rx::Stream<bool> helpButtonIsOn;
    std::function<bool()> isHelpButtonOn = []() { return false; };
    std::function<void(bool)> inHelpButtonIsOn = [](bool) {};

    rx::Stream<QString> helpText;
    std::function<std::optional<QString>()> currentHelpText = []() { return std::optional<QString>(); };
    std::function<void(const QString&)> changeHelpText = [](const QString&) {};
    // Saves the help text under the key; true when the backend took it.
    std::function<rx::Future<bool>(const QString&)> uploadHelpData = [](const QString&) { return rx::Future<bool>::ready(false); };
};

// The application's feed over the registry's help bloc as it is when asked; unconnected
// until the application installs its source.
HelpFeed helpFeed();
void setHelpFeedSource(std::function<HelpFeed()> source);

// Help links open with the default application only for these schemes: http, https and
// mailto. Anything else (files, programs, relative paths) is not opened.
bool isOpenableHelpLink(const QUrl& url);

// The help text rendered as Markdown. Links go to the default application by the rule
// above; nothing is loaded from anywhere to draw the text (no images, no local files).
class HelpMarkdownView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpMarkdownView(QWidget* parent = nullptr);
    void setHelpText(const QString& markdown);
    // Handles a click on a link as the view does.
    static void openLink(const QUrl& url);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The content of the help dialog: for a super administrator an editor with "Cancel",
// "Save" and "Preview", for everyone else the rendered text with "Help" and "OK".
class EditHelp : public QWidget {
    Q_OBJECT
public:
    EditHelp(std::optional<help::Entry> entry, HelpFeed feed, QWidget* parent = nullptr);
    ~EditHelp() override;

    bool canEdit() const { return canEdit_; }
    bool isPreview() const { return preview_; }
    QPlainTextEdit* editor() const { return editor_; }
    HelpMarkdownView* markdownView() const { return view_; }
    // The widget shown in the body (the editor or the rendered text).
    QWidget* shownBody() const;
    QLabel* title() const { return title_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* previewButton() const { return previewButton_; }
    QPushButton* okButton() const { return ok_; }

    static QString saveFailedText() { return QStringLiteral("Something went wrong, please try again"); }

    // Cancel, Escape or closing the dialog: an edited text asks "Discard changes?" first.
    void leave();
    // The editor's text differs from the one it opened with (or last saved).
    bool hasChanges() const;

Q_SIGNALS:
    void closeRequested();

private:
    void togglePreview();
    void save();
    void close(bool);
    void updateBody();

    std::optional<help::Entry> entry_;
    HelpFeed feed_;
    bool canEdit_ = false;
    bool preview_ = false;
    QString openedText_;
    QLabel* title_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* ok_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* editorPane_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    HelpMarkdownView* view_ = nullptr;
    QWidget* empty_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

// The help dialog: an editor 460 wide without a header of its own (the content has its
// buttons), over the window's dimmed barrier. Closing it in any way turns the help button off.
class HelpDialog : public QWidget {
    Q_OBJECT
public:
    HelpDialog(std::optional<help::Entry> entry, HelpFeed feed, QWidget* parent = nullptr);
    // Opens the dialog from `from`; the editor owns it.
    static HelpDialog* open(std::optional<help::Entry> entry, HelpFeed feed, QWidget* from);

    EditHelp* content() const { return content_; }
    // The editor that shows it.
    const EditDialogHandle& editor() const { return editor_; }

private:
    EditHelp* content_ = nullptr;
    EditDialogHandle editor_;
};

// The question-mark button of the app bar that opens the page help ("visits_page").
class AppBarHelpButton : public QToolButton {
    Q_OBJECT
public:
    explicit AppBarHelpButton(QWidget* parent = nullptr);
    explicit AppBarHelpButton(HelpFeed feed, QWidget* parent = nullptr);
    ~AppBarHelpButton() override;

    static QString pageKey() { return QStringLiteral("visits_page"); }
    // The help dialog while it is open.
    HelpDialog* dialog() const { return dialog_ && dialog_->editor().isOpen() ? dialog_.data() : nullptr; }
    bool isOn() const { return on_; }

private:
    void pressed();

    HelpFeed feed_;
    QPointer<HelpDialog> dialog_;
    bool on_ = false;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
