#include "pages/settings/SettingsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/shell/SettingsPanes.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString settingsEntryStyle(bool chosen)
{
    return ZizidTheme::themed(chosen ? QStringLiteral("QPushButton { border: none; text-align: left; padding: 12px; font-size: 16px; color: $brand; background: $grey100; }")
                                     : QStringLiteral("QPushButton { border: none; text-align: left; padding: 12px; font-size: 16px; color: black; }"));
}

} // namespace

SettingsPage::SettingsPage(QWidget* parent) : ShellPage(parent)
{
    setObjectName(QStringLiteral("settingsPage"));
    auto* title = new QLabel(QStringLiteral("Settings"));
    action_ = new QPushButton();
    action_->setObjectName(QStringLiteral("settingsPaneAction"));
    action_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    action_->hide();
    connect(action_, &QPushButton::clicked, this, [this]() {
        const auto& panes = settingsPanes();
        if (chosen_ >= 0 && chosen_ < static_cast<int>(panes.size()) && panes[static_cast<std::size_t>(chosen_)].action)
            panes[static_cast<std::size_t>(chosen_)].action(this);
    });
    setBar(title, {action_});

    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto* list = new QWidget();
    list->setObjectName(QStringLiteral("settingsEntries"));
    list->setFixedWidth(260);
    auto* col = new QVBoxLayout(list);
    col->setContentsMargins(8, 8, 8, 8);
    const auto& panes = settingsPanes();
    for (int i = 0; i < static_cast<int>(panes.size()); ++i) {
        if (!isSettingsPaneShown(panes[static_cast<std::size_t>(i)]))
            continue;
        auto* b = new QPushButton(panes[static_cast<std::size_t>(i)].title);
        b->setProperty("paneIndex", i);
        b->setStyleSheet(settingsEntryStyle(false));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, i]() { choose(i); });
        entries_ << b;
        col->addWidget(b);
    }
    col->addStretch(1);
    row->addWidget(list);
    panes_ = new QStackedWidget();
    row->addWidget(panes_, 1);
    setBody(content);
}

QStringList SettingsPage::entryTitles() const
{
    QStringList out;
    for (auto* b : entries_)
        out << b->text();
    return out;
}

QPushButton* SettingsPage::entry(const QString& title) const
{
    for (auto* b : entries_)
        if (b->text() == title)
            return b;
    return nullptr;
}

QWidget* SettingsPage::currentPane() const
{
    return panes_->currentWidget();
}

void SettingsPage::choose(int index)
{
    const auto& panes = settingsPanes();
    if (index < 0 || index >= static_cast<int>(panes.size()))
        return;
    const auto& pane = panes[static_cast<std::size_t>(index)];
    if (isMobile(this)) {
        if (Navigator* nav = Navigator::of(this); nav && pane.makePage)
            nav->push(pane.makePage());
        return;
    }
    chosen_ = index;
    for (auto* entry : entries_)
        entry->setStyleSheet(settingsEntryStyle(entry->property("paneIndex").toInt() == index));
    while (panes_->count() > 0) {
        QWidget* old = panes_->widget(0);
        panes_->removeWidget(old);
        old->deleteLater();
    }
    if (pane.makePane)
        panes_->addWidget(pane.makePane());
    action_->setText(pane.actionText);
    action_->setVisible(!pane.actionText.isEmpty() && static_cast<bool>(pane.action));
}

} // namespace olp
