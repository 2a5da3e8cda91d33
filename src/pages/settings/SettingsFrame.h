#pragma once

// The frame of a settings page pushed on phones (and of the log page): the older app bar
// without the pins dashboard, titled, with at most one text action, over the body.

#include <functional>

#include <QString>
#include <QWidget>

class QPushButton;

namespace olp {

// A text button styled as an app bar action.
QPushButton* settingsBarAction(const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);

// The page: bar and body (the body gets the light grey background unless `white`).
QWidget* settingsPage(const QString& title, QWidget* body, QPushButton* action = nullptr, bool white = false);

} // namespace olp
