#pragma once

// The seam of the platform's open-file dialog, beside the save dialog: the desktop app puts
// its dialog in place; without one (tests, a platform without dialogs) nothing is chosen.

#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

namespace olp {

class FileOpenChooser {
public:
    virtual ~FileOpenChooser() = default;
    // Asks for one existing file of the extensions ("jpg", "png"); none when cancelled.
    virtual std::optional<QString> chooseFile(const QString& title, const QStringList& extensions) = 0;
};

inline std::shared_ptr<FileOpenChooser>& fileOpenChooserSlot()
{
    static std::shared_ptr<FileOpenChooser> chooser;
    return chooser;
}

// The chosen file, or none (also without a chooser).
inline std::optional<QString> chooseFileToOpen(const QString& title, const QStringList& extensions)
{
    const auto chooser = fileOpenChooserSlot();
    return chooser ? chooser->chooseFile(title, extensions) : std::nullopt;
}

} // namespace olp
