#pragma once

#include "utils/platform/FileOpenChooser.h"
#include "utils/platform/Platform.h"

namespace olp {

// The save dialog of the desktop. It asks before replacing an existing file.
class DialogSaveTargetChooser : public SaveTargetChooser {
public:
    std::optional<QString> chooseSaveTarget(const QString& folder, const QString& suggestedFileName, const QString& filterText,
                                            const QString& extension) override;
};

// The open dialog of the desktop, for one existing file.
class DialogFileOpenChooser : public FileOpenChooser {
public:
    std::optional<QString> chooseFile(const QString& title, const QStringList& extensions) override;
};

// Opens files and links with the system's default application.
class DesktopOpener : public ExternalOpener {
public:
    bool open(const QUrl& url) override;
};

class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

// Alerts over the active window.
class WindowAlerts : public UserAlerts {
public:
    void showError(const QString& message) override;
};

// Puts the desktop services in place of the inert defaults.
void installDesktopPlatform();

} // namespace olp
