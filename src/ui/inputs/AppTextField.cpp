/*
 * Wraps one of two Qt editors in a painted box and passes each user edit through the length limit
 * and the formatters before anyone hears of it. The constructor builds either line_ or block_, and
 * the other stays null for the life of the field. User edits go to edited(), which compares them
 * with last_, the last accepted value, writes a corrected text back if needed and then notifies.
 * Texts set by code skip that path: settingText_ marks them, and setText refreshes last_ itself.
 */
#include "ui/inputs/AppTextField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

EditValue lengthLimited(int maxLength, const EditValue& oldValue, const EditValue& newValue)
{
    // A negative maxLength means no limit.
    if (maxLength < 0 || newValue.text.size() <= maxLength)
        return newValue;
    // With the old text already full, the whole edit is refused, so typing in the middle does not
    // push out the last character. With a limit of 3, "abc" edited to "abXc" stays "abc" and does
    // not become "abX".
    if (oldValue.text.size() == maxLength)
        return oldValue;
    EditValue cut;
    // Reached when the old text was not exactly at the limit, as with a paste: "ab" turned into
    // "abcdef" under a limit of 3 gives "abc", and a cursor at 6 moves back to 3.
    cut.text = newValue.text.left(maxLength);
    cut.selectionStart = std::min(newValue.selectionStart, maxLength);
    cut.selectionEnd = std::min(newValue.selectionEnd, maxLength);
    return cut;
}

EditValue applyInputFormatters(int maxLength, const std::vector<AppInputFormatter>& formatters, const EditValue& oldValue,
                               const EditValue& newValue)
{
    EditValue value = lengthLimited(maxLength, oldValue, newValue);
    // Each formatter sees the same old value but the result of the one before it, so their order
    // matters. The limit is not applied again after them. Empty functions are skipped because
    // calling one throws.
    for (const AppInputFormatter& format : formatters)
        if (format)
            value = format(oldValue, value);
    return value;
}

AppKeyboardType effectiveKeyboardType(std::optional<AppKeyboardType> keyboardType, std::optional<int> maxLines)
{
    if (keyboardType)
        return *keyboardType;
    // An unset maxLines compares unequal to 1, so a field without a limit counts as multiline.
    return maxLines == 1 ? AppKeyboardType::text : AppKeyboardType::multiline;
}

namespace {

constexpr QRgb kAppFieldFill = 0xFFF5F5F5;
constexpr QRgb kAppFieldBorder = 0x61000000;
constexpr QRgb kAppFieldError = 0xFFD32F2F;

// The filled, outlined box around the label and the editor.
class AppFieldBox : public QWidget {
public:
    using QWidget::QWidget;
    bool error = false;
    bool focused = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The half-pixel inset centres a line of width 1 on the outermost pixels; on the bare
        // rectangle half of it would be clipped.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.fillPath(path, QColor::fromRgba(kAppFieldFill));
        // An error outranks focus in the colour, and either one doubles the line width.
        const QColor line = error ? QColor::fromRgba(kAppFieldError) : focused ? ZizidTheme::brand() : QColor::fromRgba(kAppFieldBorder);
        p.setPen(QPen(line, focused || error ? 2.0 : 1.0));
        p.drawPath(path);
    }
};

Qt::InputMethodHints hintsFor(AppKeyboardType type)
{
    switch (type) {
    case AppKeyboardType::number:
        return Qt::ImhFormattedNumbersOnly;
    case AppKeyboardType::emailAddress:
        return Qt::ImhEmailCharactersOnly;
    case AppKeyboardType::url:
        return Qt::ImhUrlCharactersOnly;
    case AppKeyboardType::multiline:
        return Qt::ImhMultiLine;
    case AppKeyboardType::text:
        break;
    }
    return Qt::ImhNone;
}

} // namespace

// The parameter is moved from here, so the body must read options_ and not options.
AppTextField::AppTextField(AppTextFieldOptions options, QWidget* parent) : QWidget(parent), options_(std::move(options))
{
    setObjectName(QStringLiteral("appTextField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* box = new AppFieldBox(this);
    // box_ is held as a plain QWidget. The static casts to AppFieldBox elsewhere hold only because
    // this is the object assigned to it.
    box_ = box;
    auto* inside = new QVBoxLayout(box_);
    inside->setContentsMargins(12, 6, 12, 6);
    inside->setSpacing(0);
    label_ = new QLabel(options_.labelText, box_);
    label_->setObjectName(QStringLiteral("appTextFieldLabel"));
    ZizidTheme::textStyle(12, QColor(0xFF757575), 400).applyTo(label_);
    label_->setVisible(!options_.labelText.isEmpty());
    inside->addWidget(label_);
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    if (options_.prefixText) {
        prefix_ = new QLabel(*options_.prefixText, box_);
        prefix_->setObjectName(QStringLiteral("appTextFieldPrefix"));
        ZizidTheme::textStyle(17, QColor(0xFF757575), 400).applyTo(prefix_);
        row->addWidget(prefix_);
    }
    inside->addLayout(row);

    const QString editorStyle = ZizidTheme::textStyle(17, Qt::black, 500).css();
    const Qt::InputMethodHints hints = hintsFor(keyboardType());
    if (!isMultiLine()) {
        line_ = new QLineEdit(box_);
        line_->setObjectName(QStringLiteral("appTextFieldEditor"));
        line_->setFrame(false);
        line_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; %1 }").arg(editorStyle));
        line_->setReadOnly(options_.readOnly);
        line_->setInputMethodHints(hints);
        line_->installEventFilter(this);
        // textEdited fires for user edits and not for setText, so this path needs no settingText_
        // check.
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text, line_->cursorPosition()); });
        connect(line_, &QLineEdit::returnPressed, this, [this]() {
            if (options_.onSubmitted)
                options_.onSubmitted(text());
        });
        row->addWidget(line_, 1);
    } else {
        block_ = new QPlainTextEdit(box_);
        block_->setObjectName(QStringLiteral("appTextFieldEditor"));
        block_->setFrameShape(QFrame::NoFrame);
        block_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; %1 }").arg(editorStyle));
        block_->setReadOnly(options_.readOnly);
        block_->setInputMethodHints(hints);
        // With a line limit the height is fixed and longer text has to scroll; without one the
        // height follows the text.
        block_->setVerticalScrollBarPolicy(options_.maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        block_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Its height is its lines' (fitHeight): the field never takes a form's spare height.
        block_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Mouse presses in a scroll area arrive at its viewport, while focus, font and polish
        // events arrive at the edit itself, so both are watched.
        block_->viewport()->installEventFilter(this);
        block_->installEventFilter(this);
        // Unlike textEdited, this signal also fires when code sets the text, hence the check. The
        // height is fitted in both cases.
        connect(block_, &QPlainTextEdit::textChanged, this, [this]() {
            if (!settingText_)
                edited(block_->toPlainText(), block_->textCursor().position());
            fitHeight();
        });
        row->addWidget(block_, 1);
        fitHeight();
    }
    if (options_.suffixText) {
        suffix_ = new QLabel(*options_.suffixText, box_);
        suffix_->setObjectName(QStringLiteral("appTextFieldSuffix"));
        ZizidTheme::textStyle(17, QColor(0xFF757575), 400).applyTo(suffix_);
        row->addWidget(suffix_);
    }
    column->addWidget(box_);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("appTextFieldError"));
    error_->setWordWrap(true);
    ZizidTheme::textStyle(12, QColor(kAppFieldError), 400).applyTo(error_);
    column->addWidget(error_);
    updateError();

    // A click anywhere on the field (its label, its edge, the suffix) focuses the editor:
    // the field hands its focus to the editor inside.
    setFocusProxy(editor());
    setFocusPolicy(Qt::StrongFocus);
    for (QWidget* part : {static_cast<QWidget*>(box_), static_cast<QWidget*>(label_), static_cast<QWidget*>(error_)})
        part->installEventFilter(this);
    if (suffix_)
        suffix_->installEventFilter(this);
    if (prefix_)
        prefix_->installEventFilter(this);
}

// Child widgets are deleted by the base class destructor, after members such as options_ and last_
// are gone, while the handlers connected above still read them.
AppTextField::~AppTextField()
{
    // The editor loses its focus as it goes with the field (editingFinished, focus-out):
    // nothing connected to it may then reach the field, which is no longer whole.
    if (QWidget* inner = editor())
        inner->blockSignals(true);
}

QWidget* AppTextField::editor() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(block_);
}

QString AppTextField::text() const
{
    return line_ ? line_->text() : block_->toPlainText();
}

void AppTextField::setText(const QString& text)
{
    settingText_ = true;
    if (line_)
        line_->setText(text);
    else
        block_->setPlainText(text);
    settingText_ = false;
    // edited() does not run for this text, so last_ is brought up to date here. Otherwise the next
    // keystroke would be judged against the text before it, and a refused one would bring that
    // text back.
    last_ = EditValue{text, static_cast<int>(text.size()), static_cast<int>(text.size())};
    fitHeight();
}

void AppTextField::setLabelText(const QString& text)
{
    options_.labelText = text;
    label_->setText(text);
    label_->setVisible(!text.isEmpty());
}

void AppTextField::setSuffixText(const QString& text)
{
    // The suffix label exists only if the options had a suffix at construction; a field without
    // one ignores the call.
    if (!suffix_)
        return;
    options_.suffixText = text;
    suffix_->setText(text);
}

void AppTextField::setErrorText(std::optional<QString> errorText)
{
    options_.errorText = std::move(errorText);
    updateError();
}

void AppTextField::updateError()
{
    error_->setText(options_.errorText.value_or(QString()));
    // Presence decides, not content: an empty but present error text still shows the line and
    // colours the outline.
    error_->setVisible(options_.errorText.has_value());
    static_cast<AppFieldBox*>(box_)->error = options_.errorText.has_value();
    box_->update();
}

void AppTextField::edited(const QString& text, int cursor)
{
    // The editor reports only a cursor, so the selection is passed as empty at that position.
    const EditValue proposed{text, cursor, cursor};
    const EditValue value = applyInputFormatters(options_.maxLength, options_.inputFormatters, last_, proposed);
    // The editor is rewritten only when a filter altered the text, since setting the text moves
    // the cursor and drops the undo history. The cursor is therefore put back after the text.
    if (value.text != text) {
        settingText_ = true;
        if (line_) {
            line_->setText(value.text);
            line_->setCursorPosition(value.selectionEnd);
        } else {
            block_->setPlainText(value.text);
            QTextCursor c = block_->textCursor();
            c.setPosition(std::min<int>(value.selectionEnd, static_cast<int>(value.text.size())));
            block_->setTextCursor(c);
        }
        settingText_ = false;
    }
    // A refused keystroke ends here in silence. With "1.25" accepted and "1.253" typed, a
    // formatter that returns the old value gives "1.25" again, which equals last_, so neither the
    // signal nor onChanged runs.
    const bool changed = value.text != last_.text;
    // Stored before the listeners run: one that calls setText writes last_ itself, and storing
    // afterwards would overwrite it with the older value.
    last_ = value;
    if (!changed)
        return;
    Q_EMIT textChanged(value.text);
    if (options_.onChanged)
        options_.onChanged(value.text);
}

void AppTextField::fitHeight()
{
    if (!block_)
        return;
    const int lineHeight = QFontMetrics(block_->font()).lineSpacing();
    int lines = 1;
    if (options_.maxLines) {
        lines = std::max(1, *options_.maxLines);
    } else {
        // No line limit: the field grows with its text.
        lines = 0;
        // A block is a paragraph and may wrap over several layout lines; one not laid out yet
        // counts as one. Three paragraphs with the second wrapped in two make 4 lines, so a line
        // spacing of 20 gives a height of 4 * 20 + 12 = 92.
        for (QTextBlock b = block_->document()->begin(); b.isValid(); b = b.next())
            lines += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
        lines = std::max(1, lines);
    }
    block_->setFixedHeight(lines * lineHeight + 12);
}

bool AppTextField::eventFilter(QObject* watched, QEvent* event)
{
    // The lines are measured in the font the style sheet gives, which arrives with polishing.
    if (block_ && watched == block_ && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
        fitHeight();
    const bool isPart = watched == box_ || watched == label_ || watched == error_ || (suffix_ && watched == suffix_)
        || (prefix_ && watched == prefix_);
    if (isPart && event->type() == QEvent::MouseButtonPress) {
        editor()->setFocus(Qt::MouseFocusReason);
        // A press beside the text puts the cursor at its end. A multi-line editor keeps the cursor
        // where it was.
        if (line_)
            line_->setCursorPosition(static_cast<int>(line_->text().size()));
        if (options_.onTap)
            options_.onTap();
        // The press is consumed here, whereas one on the editor itself calls onTap and travels on,
        // so that the editor can place its cursor.
        return true;
    }
    const bool isEditor = watched == line_ || (block_ && watched == block_->viewport());
    if (isEditor) {
        if (event->type() == QEvent::MouseButtonPress && options_.onTap)
            options_.onTap();
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            static_cast<AppFieldBox*>(box_)->focused = event->type() == QEvent::FocusIn;
            box_->update();
        }
    }
    if (block_ && watched == block_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        static_cast<AppFieldBox*>(box_)->focused = event->type() == QEvent::FocusIn;
        box_->update();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
