#pragma once

// A grid of tiles, each a name that runs its action (the hub's "Account Logo" and "Super
// Admin" panes).

#include <functional>
#include <vector>

#include <QWidget>

class QPushButton;

namespace olp {

class ToolTiles : public QWidget {
    Q_OBJECT
public:
    struct Tool {
        QString name;
        std::function<void(QWidget* from)> open;
    };
    explicit ToolTiles(std::vector<Tool> tools, QWidget* parent = nullptr);
    QStringList names() const;
    QPushButton* tile(const QString& name) const;
};

} // namespace olp
