#pragma once

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "core/rx/Future.h"
#include "ui/theme/ZizidTheme.h"

class QLabel;

namespace olp {

// The floating button that brings a list back to its top: a white circle 45 across with a
// soft grey shadow and an upward arrow in the accent colour.
class ToTopButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToTopButton(std::function<void()> onTap = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(56, 56); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QPixmap up_;
    QPixmap pressed_;
};

// One label of a section bar. With a tap action it is blue and reacts; without one it
// marks the section being shown: black, and it does not react.
class AppTabButton : public QPushButton {
    Q_OBJECT
public:
    explicit AppTabButton(const QString& text, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    static constexpr QRgb kActive = 0xFF5577AA;

private:
    std::function<void()> onTap_;
};

// A tappable text on one line, as narrow as its content. LinkText adds a right chevron in
// the text's colour when it has a tap action; without one it shows no chevron and does not
// react. LinkTextV2 never shows the chevron.
class LinkText : public QWidget {
    Q_OBJECT
public:
    LinkText(const QString& text, const TextStyle& style, std::function<void()> onTap = {}, QWidget* parent = nullptr);

    QString text() const;
    bool hasChevron() const { return chevron_ != nullptr; }
    bool isTappable() const { return static_cast<bool>(onTap_); }
    // Lets the text be cut with an ellipsis when the link is given less than its width; the
    // whole text is then its tooltip. The size hint stays the whole text's.
    void setElided(bool elided);
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    LinkText(const QString& text, const TextStyle& style, std::function<void()> onTap, bool chevron, QWidget* parent);
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString text_;
    bool elided_ = false;
    QLabel* label_ = nullptr;
    QWidget* chevron_ = nullptr;
    std::function<void()> onTap_;
};

class LinkTextV2 : public LinkText {
    Q_OBJECT
public:
    LinkTextV2(const QString& text, const TextStyle& style, std::function<void()> onTap = {}, QWidget* parent = nullptr);
};

// The app-bar action that archives or unarchives a details page's record after the user
// confirms. Its label is `label` when given, else "Unarchive" or "Archive"; the question is
// `question` when given, else "Archive " and the title.
class ArchiveButton : public QPushButton {
    Q_OBJECT
public:
    struct Inputs {
        QString title;
        bool isArchived = false;
        std::optional<QString> label;
        std::optional<QString> question;
        std::function<void()> onConfirm;
    };
    explicit ArchiveButton(Inputs inputs, QWidget* parent = nullptr);

    static QString labelFor(const Inputs& inputs);
    // The text the question follows "Archive " with, when it changes while shown.
    void setTitle(const QString& title) { inputs_.title = title; }
    const Inputs& inputs() const { return inputs_; }
    static QString questionFor(const Inputs& inputs);

    // Opens the confirmation over the window of `context`; "Confirm" closes it and then runs
    // onConfirm, "Cancel" or a tap outside only close it. Completes when it closes.
    rx::Future<rx::Unit> showConfirmDialog(QWidget* context);

private:
    Inputs inputs_;
};

} // namespace olp
