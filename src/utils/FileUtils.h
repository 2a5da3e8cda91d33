#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace olp {

// What became of a save.
struct SaveOutcome {
    enum Kind { Saved, Cancelled, Failed } kind = Cancelled;
    QString path;  // the file written (Saved) or aimed at (Failed)
    QString error; // why it failed (Failed)

    bool saved() const { return kind == Saved; }
    bool cancelled() const { return kind == Cancelled; }
    bool failed() const { return kind == Failed; }
};

// Saves exported documents where the user chooses and opens them with the default
// application. The caller passes the file name without extension. A cancelled dialog
// writes nothing and says nothing; a failed save tells the user and the caller.
class FileUtils {
public:
    static FileUtils& instance();

    SaveOutcome savePdf(const QString& fileName, const QByteArray& bytes);
    SaveOutcome saveXls(const QString& fileName, const QByteArray& bytes);
    SaveOutcome saveFileAsString(const QString& fileName, const QString& text);

    // Every character outside A-Z, a-z and 0-9 becomes "_", one for one.
    static QString cleanFileName(const QString& fileName);

    SaveOutcome saveFile(const QString& fileName, const QString& extension, const QString& filterText, const QByteArray& bytes);
    // The folder the save dialog opens in: the one last saved to (kept in the application's
    // settings) while it exists, else the user's documents folder (made when missing), else
    // the home folder.
    QString saveFolder() const;
    // The target path for a cleaned name: through the save dialog on the desktop, in the
    // documents folder on phones; none when cancelled or impossible.
    std::optional<QString> getApplicationDocumentPath(const QString& cleanedName, const QString& extension,
                                                      const QString& filterText);
};

} // namespace olp
