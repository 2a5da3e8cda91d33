#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QString>

#include "core/rx/Future.h"
#include "ui/widgets/WindowTranslucency.h"

class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace olp {

class UIProduct;

// A compact alert: optional title, content, and a row of text actions divided by hairlines
// (one above the other when the row would not fit the alert's widest width).
// While it is up its window takes no input (ui/AlertInputBlock.h); it does not block the
// caller, and deletes itself when closed.
class CupertinoAlert : public QDialog {
    Q_OBJECT
public:
    explicit CupertinoAlert(QWidget* parent, const QString& title = {});

    void setMessage(const QString& message, int pixelSize = 16);
    void addContent(QWidget* content);
    // An action closes the alert first, then runs its function (when given).
    QPushButton* addAction(const QString& label, std::function<void()> onPressed = {}, QColor color = QColor(0xFF007AFF),
                           int pixelSize = 17, bool bold = false);
    // An action that leaves the alert open: its function closes it (close()) when it is done.
    QPushButton* addOpenAction(const QString& label, std::function<void()> onPressed, QColor color = QColor(0xFF007AFF),
                               int pixelSize = 17, bool bold = false);

    // Shows it without blocking; the future completes when it closes.
    rx::Future<rx::Unit> present();

    static constexpr int kCornerRadius = 14;
    // The least room between an action's text and the hairlines beside it.
    static constexpr int kActionPadding = 12;
    // Rounded where the window system can show it (translucent, or cut by a window mask),
    // square where it cannot: never black corners.
    RoundedWindowShape shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* addActionButton(const QString& label, QColor color, int pixelSize, bool bold);
    // Stacks the actions when side by side they would not fit.
    void arrangeActions();

    QVBoxLayout* content_ = nullptr;
    QHBoxLayout* actions_ = nullptr;
    std::vector<QWidget*> actionLines_;
    int actionCount_ = 0;
    RoundedWindowShape shape_ = RoundedWindowShape::square;
};

// An alert with the message and "OK".
// `action` names what failed in the sentence ("The zone could not be renamed") where the
// words before the dump would not.
rx::Future<rx::Unit> showErrorDialog(const QString& message, QWidget* context, const QString& action = {});
// The alert of a document or order that was not made: the text and "OK"; completes when
// it has closed.
rx::Future<rx::Unit> showPdfErrorDialog(QWidget* context, const QString& text);
// An alert with "Cancel" (accent colour) and the caller's label (blue).
rx::Future<rx::Unit> showErrorDialogWithActions(const QString& message, QWidget* context,
                                               std::function<void()> onCancel, std::function<void()> onContinue,
                                               const QString& continueLabel);

// The alert of prekit-zone edits: the text centred; with products, the heading "Product with
// exception" and a scrolling list of them (code and title). "Cancel" and "Complete", or "OK"
// alone with oneButton; "Complete" runs onTap (when given) as it closes the alert, "OK" and
// "Cancel" only close it.
rx::Future<rx::Unit> showKindErrorDialog(QWidget* context, const QString& text, bool oneButton = false,
                                         const std::optional<std::vector<std::shared_ptr<UIProduct>>>& productsWithError = std::nullopt,
                                         std::function<void()> onTap = {});

} // namespace olp
