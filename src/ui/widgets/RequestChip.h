#pragma once

// A chip of white text on a coloured, rounded background that runs its tap callback. The
// delete and rename callbacks are for the report pages; a chip without a delete callback
// shows no delete mark, and without a rename callback a tap runs the tap callback.

#include <functional>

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
        std::function<void()> onRename;
    };
    explicit RequestChip(Inputs inputs, QWidget* parent = nullptr);
    void setLabel(const QString& label);
    QString label() const;
    bool showsDelete() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Inputs inputs_;
    QLabel* label_ = nullptr;
    QToolButton* delete_ = nullptr;
};

} // namespace olp
