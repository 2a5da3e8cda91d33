#pragma once

// The super-admin tools of the settings hub ("Super Admin"): one entry per tool, each
// opening its page ("Merge Tool").

#include <QWidget>

class QPushButton;

namespace olp {

class SuperAdminPane : public QWidget {
    Q_OBJECT
public:
    explicit SuperAdminPane(QWidget* parent = nullptr);
    QPushButton* tool(const QString& title) const;
};

// Whether the signed-in user holds the super-admin role.
bool isSuperAdmin();

} // namespace olp
