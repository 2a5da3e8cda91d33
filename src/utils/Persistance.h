#pragma once

#include <QString>
#include <QStringList>

namespace olp {

// JSON text files kept between runs, one per name, as "<name>.olp" in the folder
// "count_operations" of the application documents folder. Names must be plain file
// names: one with a path separator, ".." or a ".", or that starts with ":" (a Qt resource
// path) is refused, so nothing is ever read or written outside that folder.
class Persistance {
public:
    static QString folderName() { return QStringLiteral("count_operations"); }
    static QString extension() { return QStringLiteral(".olp"); }

    // The folder (absolute path).
    QString folderPath() const;
    static bool isValidName(const QString& name);

    // True when written; false (and a log line) after a failure.
    bool saveJson(const QString& name, const QString& json);
    // The file's text; "" when the file is missing (no log line), empty or unreadable.
    QString readJson(const QString& name);
    // True when deleted; false (and a log line) after a failure, a missing file included.
    bool removeCacheFile(const QString& name);
    // The stored names (without folder and extension), in the file system's order; an
    // empty list (and a log line) when the folder cannot be listed.
    QStringList getDirectoryFilesList();

private:
    QString filePath(const QString& name) const;
};

} // namespace olp
