/*
 * Shows the help of a page in a dialog and lets a super administrator edit it, with the shared
 * state held behind a HelpFeed. The app bar button sets the page key and the on flag and opens
 * HelpDialog, which wraps an EditHelp. What is typed goes to the feed, whose helpText stream fills
 * the Markdown view, and a save asks the feed to upload. Closing from inside runs through
 * closeRequested to the editor handle, and once the editor is gone the flag is turned off.
 */
#include "ui/help/HelpWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/SessionFeed.h"
#include "ui/ShellIcons.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr QRgb kLightBlue = 0xFF03A9F4;

QPushButton* textButton(const QString& label, const QString& name, QWidget* parent, QColor color = QColor(ZizidTheme::kIosBlue))
{
    auto* b = new QPushButton(label, parent);
    b->setObjectName(name);
    b->setFlat(true);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 8px 12px; %1 }")
                         .arg(ZizidTheme::appText(17, color, 500).css()));
    return b;
}

void setButtonColor(QPushButton* b, QColor color)
{
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 12px; %1 }")
                         .arg(ZizidTheme::appText(17, color, 500).css()));
}

} // namespace

bool isOpenableHelpLink(const QUrl& url)
{
    // A relative link such as guide.md is a valid QUrl with an empty scheme, so the list below
    // refuses it.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// ---- HelpMarkdownView ------------------------------------------------------------------

HelpMarkdownView::HelpMarkdownView(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("helpMarkdown"));
    // Keeps QTextBrowser from following a click itself; it then only emits anchorClicked, which
    // goes through openLink().
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setFont(ZizidTheme::font(15, 400));
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openLink(url); });
}

void HelpMarkdownView::setHelpText(const QString& markdown)
{
    setMarkdown(markdown);
}

void HelpMarkdownView::openLink(const QUrl& url)
{
    if (isOpenableHelpLink(url))
        platform().opener().open(url);
}

// QTextBrowser asks here for the images and documents a text names, and its own version would read
// local files; an invalid variant means there is nothing to load.
QVariant HelpMarkdownView::loadResource(int, const QUrl&)
{
    return {};
}

// ---- EditHelp --------------------------------------------------------------------------

EditHelp::EditHelp(std::optional<help::Entry> entry, HelpFeed feed, QWidget* parent)
    : QWidget(parent), entry_(std::move(entry)), feed_(std::move(feed))
{
    setObjectName(QStringLiteral("editHelp"));
    // Without an entry (its load failed) there is nothing to edit: the plain dialog.
    canEdit_ = entry_ && sessionFeed().hasRole(UserRoles::superadmin);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* top = new QWidget(this);
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(8, 4, 8, 4);
    // canEdit_ is fixed by now and decides which widgets exist: an editing dialog has cancel_,
    // save_, previewButton_ and editor_ but a null title_ and ok_, a reading one the reverse.
    if (canEdit_) {
        cancel_ = textButton(QStringLiteral("Cancel"), QStringLiteral("helpCancel"), top, ZizidTheme::brand());
        save_ = textButton(QStringLiteral("Save"), QStringLiteral("helpSave"), top);
        topRow->addWidget(cancel_);
        topRow->addStretch(1);
        topRow->addWidget(save_);
        connect(cancel_, &QPushButton::clicked, this, &EditHelp::leave);
        connect(save_, &QPushButton::clicked, this, &EditHelp::save);
    } else {
        title_ = new QLabel(QStringLiteral("Help"), top);
        title_->setObjectName(QStringLiteral("helpTitle"));
        title_->setAlignment(Qt::AlignCenter);
        ZizidTheme::appText(18, Qt::black, 600).applyTo(title_);
        topRow->addWidget(title_, 1);
    }
    col->addWidget(top);

    body_ = new QStackedWidget(this);
    body_->setMinimumHeight(240);
    empty_ = new QWidget(body_);
    body_->addWidget(empty_);
    view_ = new HelpMarkdownView(body_);
    body_->addWidget(view_);
    if (canEdit_) {
        editorPane_ = new QWidget(body_);
        auto* editorCol = new QVBoxLayout(editorPane_);
        editorCol->setContentsMargins(12, 4, 12, 4);
        auto* label = new QLabel(QStringLiteral("Help information"), editorPane_);
        label->setObjectName(QStringLiteral("helpEditorLabel"));
        ZizidTheme::appText(12, QColor(ZizidTheme::kGrey), 400).applyTo(label);
        editorCol->addWidget(label);
        editor_ = new QPlainTextEdit(editorPane_);
        editor_->setObjectName(QStringLiteral("helpEditor"));
        editor_->setFont(ZizidTheme::font(15, 400));
        editorCol->addWidget(editor_, 1);
        body_->addWidget(editorPane_);
    }
    col->addWidget(body_, 1);

    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    col->addWidget(line);

    if (canEdit_) {
        previewButton_ = textButton(QStringLiteral("Preview"), QStringLiteral("helpPreview"), this, Qt::black);
        connect(previewButton_, &QPushButton::clicked, this, &EditHelp::togglePreview);
        col->addWidget(previewButton_);
    } else {
        ok_ = textButton(QStringLiteral("OK"), QStringLiteral("helpOk"), this, Qt::black);
        connect(ok_, &QPushButton::clicked, this, [this]() { close(true); });
        col->addWidget(ok_);
    }

    // The dialog follows the help text, which starts as the entry's text.
    if (entry_)
        feed_.changeHelpText(QString::fromStdString(entry_->value()));
    // The lambda owns a copy of this flag. The first text alone fills the editor and becomes the
    // baseline for hasChanges(); later ones may be the echo of typing, and setPlainText() would
    // then drop the undo history and move the cursor.
    bool first = true;
    subscriptions_ += feed_.helpText.listen([this, first](const QString& text) mutable {
        if (!entry_)
            return;
        view_->setHelpText(text);
        if (editor_ && first) {
            first = false;
            openedText_ = text;
            editor_->setPlainText(text);
            editor_->moveCursor(QTextCursor::End);
        }
        updateBody();
    });
    if (editor_) {
        // save() passes only a key to the upload, so each edit has to reach the feed here.
        connect(editor_, &QPlainTextEdit::textChanged, this, [this]() { feed_.changeHelpText(editor_->toPlainText()); });
        // Also while the preview hides the editor, and after a failed save.
        setLeaveGuard(this, askIfUnsaved(this, [this]() { return hasChanges(); }));
    }
    // Without an entry the listener returns early, so the body also needs setting here.
    updateBody();
}

bool EditHelp::hasChanges() const
{
    return editor_ && editor_->toPlainText() != openedText_;
}

void EditHelp::leave()
{
    // The answer can come after this widget is gone; the QPointer is null then and nothing is
    // called.
    QPointer<EditHelp> self(this);
    askToLeave(this, [self](bool leave) {
        if (self && leave)
            self->close(true);
    });
}

EditHelp::~EditHelp()
{
    subscriptions_.clear();
}

QWidget* EditHelp::shownBody() const
{
    return body_->currentWidget();
}

void EditHelp::updateBody()
{
    if (!entry_ || !feed_.currentHelpText()) {
        body_->setCurrentWidget(empty_);
        return;
    }
    body_->setCurrentWidget(canEdit_ && !preview_ ? editorPane_ : static_cast<QWidget*>(view_));
}

void EditHelp::togglePreview()
{
    // No text is copied for the preview: the view gets each text the feed sends, even while it is
    // hidden.
    preview_ = !preview_;
    setButtonColor(previewButton_, preview_ ? QColor(ZizidTheme::kIosBlue) : QColor(Qt::black));
    updateBody();
}

void EditHelp::close(bool)
{
    feed_.inHelpButtonIsOn(false);
    Q_EMIT closeRequested();
}

// Reads entry_ unchecked: the Save button exists only when canEdit_ is true, and that needs an
// entry.
void EditHelp::save()
{
    // An entry the backend did not know yet comes without a key: it is saved under the page's.
    QString key = QString::fromStdString(entry_->key());
    if (key.isEmpty())
        key = feed_.currentPageKey().value_or(QString());
    // Blocks a second upload while one runs; either result turns the button on again.
    save_->setEnabled(false);
    QPointer<EditHelp> self(this);
    feed_.uploadHelpData(key).then([self](bool ok) {
        if (!self)
            return;
        self->save_->setEnabled(true);
        if (ok) {
            // Moves the baseline first, so hasChanges() is false by the time of close(). After a
            // failure the baseline stays, and the text still counts as unsaved.
            self->openedText_ = self->editor_->toPlainText();
            self->close(true);
        }
        else
            showErrorDialog(saveFailedText(), self);
    });
}

// ---- HelpDialog ------------------------------------------------------------------------

HelpDialog::HelpDialog(std::optional<help::Entry> entry, HelpFeed feed, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("helpDialog"));
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#helpDialog { background: white; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    content_ = new EditHelp(std::move(entry), std::move(feed), this);
    col->addWidget(content_);
    // editor_ is filled by open() after this constructor, so the lambda reads it when the signal
    // comes.
    connect(content_, &EditHelp::closeRequested, this, [this]() { editor_.close(); });
}

HelpDialog* HelpDialog::open(std::optional<help::Entry> entry, HelpFeed feed, QWidget* from)
{
    // Copied out because the feed is moved into the dialog next, and the continuation below must
    // not depend on the dialog still existing.
    const auto buttonIsOn = feed.inHelpButtonIsOn;
    auto* dialog = new HelpDialog(std::move(entry), std::move(feed));
    EditDialogOptions options;
    options.width = 460;
    options.hasAppBar = false;
    dialog->editor_ = showEditDialog(dialog, from, std::move(options));
    // However the editor goes (OK, Cancel, Escape), the button is off once it has.
    dialog->editor_.removed().then([buttonIsOn](const rx::Unit&) { buttonIsOn(false); });
    return dialog;
}

// ---- AppBarHelpButton ------------------------------------------------------------------

namespace {

std::function<HelpFeed()>& helpFeedSource()
{
    // A function-local static is built at its first use, so it is ready even for a caller running
    // during static initialisation.
    static std::function<HelpFeed()> source;
    return source;
}

} // namespace

HelpFeed helpFeed()
{
    const auto& source = helpFeedSource();
    return source ? source() : HelpFeed();
}

void setHelpFeedSource(std::function<HelpFeed()> source)
{
    // Serves later calls of helpFeed() only; a button already built keeps the feed it was given.
    helpFeedSource() = std::move(source);
}

AppBarHelpButton::AppBarHelpButton(QWidget* parent) : AppBarHelpButton(helpFeed(), parent) {}

AppBarHelpButton::AppBarHelpButton(HelpFeed feed, QWidget* parent) : QToolButton(parent), feed_(std::move(feed))
{
    setObjectName(QStringLiteral("appBarHelpButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(28, 28));
    setToolTip(QStringLiteral("Help"));
    // The flag lives in the feed, so it is reset before the listener starts; setting the page key
    // then lets the entry load ahead of the first press.
    feed_.inHelpButtonIsOn(false);
    feed_.inHelpPath(pageKey());
    subscriptions_ += feed_.helpButtonIsOn.listen([this](bool on) {
        on_ = on;
        setIcon(shellIcons::icon(QStringLiteral("help"), on ? QColor(kLightBlue) : QColor(Qt::black)));
    });
    connect(this, &QToolButton::clicked, this, &AppBarHelpButton::pressed);
}

AppBarHelpButton::~AppBarHelpButton()
{
    subscriptions_.clear();
}

void AppBarHelpButton::pressed()
{
    if (feed_.isHelpButtonOn()) {
        feed_.inHelpButtonIsOn(false);
        return;
    }
    feed_.inHelpButtonIsOn(true);
    // The entry is read once, at the press: without one, say while it still loads, the dialog is
    // the plain one with an empty body and stays so. The flag goes on first, so the off sent at
    // removal comes last.
    dialog_ = HelpDialog::open(feed_.currentEntry(), feed_, this);
}

} // namespace olp
