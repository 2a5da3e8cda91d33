#pragma once

#include <optional>

#include <QString>

// What the type and meter editors of a visit's own figures keep while the user types:
// small classes without widgets.

namespace olp {

// The type editor's state: the chosen type ("service" or "collect") and whether the bag
// number may be sent.
struct VisitTypeEditorState {
    QString chosen;
    bool bagValid = true;

    static VisitTypeEditorState start(const QString& typeOfWork, const std::optional<QString>& cashBagNumber);
    void chooseService() { chosen = QStringLiteral("service"), bagValid = true; }
    void chooseCollect() { chosen = QStringLiteral("collect"), bagValid = false; }
    void bagTyped(const QString& text);
    bool isCollect() const { return chosen == QLatin1String("collect"); }
};

// The meter editor's state: the reset and flip boxes and whether a value is required.
struct VisitMeterEditorState {
    bool reset = false;
    bool flip = false;
    bool valueRequired = false;

    // A typed text: its whole number (none when it is none); both boxes clear.
    std::optional<int> typed(const QString& text);
    // The flip box toggled with the field's text: the new value, 10,000,000 more or less.
    int flipToggled(const QString& text);
    // The reset box toggled: true when the field is to be emptied.
    bool resetToggled();
};

} // namespace olp
