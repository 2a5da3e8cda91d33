/*
 * Builds the settings page that lists two document templates as a table made of plain widgets. One
 * helper lays out the heading and the rows alike, which keeps their columns in line. The rows are
 * push buttons, and a click on "Commission check" starts its PDF.
 */
#include "pages/settings/TemplatesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/CommissionCheckTemplatePdf.h"
#include "pages/settings/SettingsFrame.h"

namespace olp {

namespace {

// Name, description and an empty column in 3 : 3 : 1.
QWidget* templateRow(QWidget* row, const QString& name, const QString& description, const QString& last, bool heading)
{
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 12, 16, 12);
    const QString style = heading ? QStringLiteral("color: grey; font-size: 14px; background: transparent;")
                                  : QStringLiteral("color: black; font-size: 15px; background: transparent;");
    for (const auto& [text, stretch] : {std::pair{name, 3}, std::pair{description, 3}, std::pair{last, 1}}) {
        auto* label = new QLabel(text);
        label->setStyleSheet(style);
        // The labels cover the button, so the mouse passes through them and the row itself takes
        // the click.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The stretch also marks the column: only the last one has 1, so only it is set to the
        // right.
        if (stretch == 1)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(label, stretch);
    }
    return row;
}

} // namespace

TemplatesGrid::TemplatesGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("templatesGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    auto* header = new QWidget();
    header->setObjectName(QStringLiteral("templatesHeader"));
    header->setStyleSheet(QStringLiteral("#templatesHeader { background: white; border-top-left-radius: 8px; border-top-right-radius: 8px; border-bottom: 1px solid #E0E0E0; }"));
    col->addWidget(templateRow(header, QStringLiteral("Name"), QStringLiteral("Description"), QString(), true));
    const struct {
        QString name;
        bool last;
    } templates[] = {{QStringLiteral("Commission check"), false}, {QStringLiteral("Empty report"), true}};
    // The last row rounds the table's lower corners, and the row before it draws a separating line
    // instead.
    for (const auto& t : templates) {
        auto* row = new QPushButton();
        row->setObjectName(QStringLiteral("templateRow"));
        row->setCursor(Qt::PointingHandCursor);
        row->setAccessibleName(t.name);
        // The button has no text of its own and its size hint ignores the layout inside it, so
        // this height makes room for the labels.
        row->setMinimumHeight(44);
        row->setStyleSheet(t.last ? QStringLiteral("QPushButton { background: white; border: none; border-bottom-left-radius: 8px; border-bottom-right-radius: 8px; }")
                                  : QStringLiteral("QPushButton { background: white; border: none; border-bottom: 1px solid #E0E0E0; }"));
        templateRow(row, t.name, QString(), QStringLiteral("\u203A"), false);
        // The action hangs on the name, so a new name in the table above must be changed here too.
        if (t.name == QLatin1String("Commission check"))
            connect(row, &QPushButton::clicked, this, []() { createCommossionCeckPdf(); });
        col->addWidget(row);
    }
    col->addStretch(1);
}

QPushButton* TemplatesGrid::row(const QString& name) const
{
    // Rows share one object name, and the accessible name tells them apart. An unknown name gives
    // nullptr.
    for (auto* b : findChildren<QPushButton*>(QStringLiteral("templateRow")))
        if (b->accessibleName() == name)
            return b;
    return nullptr;
}

QWidget* makeTemplatesPage()
{
    return settingsPage(QStringLiteral("Templates"), new TemplatesGrid());
}

} // namespace olp
