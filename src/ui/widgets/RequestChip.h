#pragma once

// A chip of white text on a coloured, rounded background. With a delete callback it shows
// a white close mark that runs it. With a rename callback a tap opens a small rename
// editor (a text field, and a "Totals" check box when the chip is given a totals value);
// without one a tap runs the tap callback, and with neither a tap does nothing.
//
// The rename editor's Done calls onRename with the typed text when it is not empty, then
// onTotalsChanged with the chip's totals value (a check box change made before a Cancel
// is kept and reported by the next Done). What was typed stays for the next opening.

#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QWidget>

class QLabel;
class QToolButton;

namespace olp {

class RequestChip : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString label;
        QColor background;
        int cornerRadius = 16;
        std::function<void()> onTap;
        std::function<void()> onDelete;
        std::function<void(const QString&)> onRename;
        // The rename field's hint; the label when none.
        std::optional<QString> value;
        // Shows the "Totals" check box in the rename editor, starting from this value.
        std::optional<bool> totals;
        std::function<void(std::optional<bool>)> onTotalsChanged;
    };
    explicit RequestChip(Inputs inputs, QWidget* parent = nullptr);
    void setLabel(const QString& label);
    QString label() const;
    bool showsDelete() const;
    QToolButton* deleteButton() const { return delete_; }
    void tap();
    // The open rename editor's content (tests); null when none is open.
    QWidget* renameEditor() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void openRenameEditor();

    struct State;
    Inputs inputs_;
    std::shared_ptr<State> state_;
    QLabel* label_ = nullptr;
    QToolButton* delete_ = nullptr;
};

} // namespace olp
