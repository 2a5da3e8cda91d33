/*
 * Builds a column of flat buttons, one per super-admin tool, and finds them again by title. A
 * button runs the open action that pageOpeners() held when the pane was constructed, so an opener
 * set later does not reach an existing pane.
 */
#include "pages/settings/SuperAdminPane.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/SessionFeed.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

bool isSuperAdmin()
{
    return BlocProvider::session().hasRole(UserRoles::superadmin);
}

SuperAdminPane::SuperAdminPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("superAdminPane"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto addTool = [this, column](const QString& title, const PageOpeners::OpenAction& open) {
        auto* b = new QPushButton(title);
        b->setObjectName(QStringLiteral("superAdminTool"));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; text-align: left; padding: 12px; font-size: 16px; color: black; }"
                                                           "QPushButton:disabled { color: $grey; }")));
        // A tool without an opener stays visible but disabled, and the disabled rule above greys
        // it.
        b->setEnabled(static_cast<bool>(open));
        connect(b, &QPushButton::clicked, this, [this, open]() {
            if (open)
                open(this);
        });
        column->addWidget(b);
    };
    addTool(QStringLiteral("Merge Tool"), pageOpeners().openMergeTool);
    column->addStretch(1);
}

QPushButton* SuperAdminPane::tool(const QString& title) const
{
    // The object name limits the search to buttons made by addTool; the title must match exactly,
    // else the result is null.
    for (auto* b : findChildren<QPushButton*>(QStringLiteral("superAdminTool")))
        if (b->text() == title)
            return b;
    return nullptr;
}

} // namespace olp
