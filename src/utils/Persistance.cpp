/*
 * Keeps named texts as UTF-8 files in one folder under the documents folder. The methods that take
 * a name check it with isValidName first and only then let filePath build the path, so filePath
 * itself checks nothing. Failures do not throw here: they become a log line and a false or empty
 * result. No state is held between calls, so the folder on disk is the only thing that instances
 * share.
 */
#include "utils/Persistance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

QString Persistance::folderPath() const
{
    return QDir(platform().documents().path()).filePath(folderName());
}

// Refusing every dot rules out ".." and also keeps names reversible: getDirectoryFilesList cuts at
// the first dot to get the name back. The null character is refused because file system calls may
// end a path there.
bool Persistance::isValidName(const QString& name)
{
    // A leading ":" names a Qt resource, not a file in the folder.
    if (name.isEmpty() || name.startsWith(QLatin1Char(':')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('.')) || name.contains(QChar(0)))
        return false;
    return true;
}

QString Persistance::filePath(const QString& name) const
{
    // Joined by hand: QDir::filePath passes a name that looks absolute through unchanged.
    return folderPath() + QLatin1Char('/') + name + extension();
}

bool Persistance::saveJson(const QString& name, const QString& json)
{
    if (!isValidName(name)) {
        logger().addToLog(QStringLiteral("_saveJson (") + name + QStringLiteral(") ") + QStringLiteral("invalid file name"));
        return false;
    }
    // The folder is made on the first save, parents included. A failure here is only logged;
    // opening the file below then fails too and gives the false result.
    QDir dir(folderPath());
    if (!dir.exists() && !QDir().mkpath(dir.absolutePath()))
        logger().addToLog(QStringLiteral("_createDirectory (count_operations) ") + QStringLiteral("cannot create ") + dir.absolutePath());

    // QSaveFile writes to a temporary file and replaces the real one in commit(). Leaving early
    // without a commit discards the new text, so the previous file survives a failed save.
    QSaveFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly)) {
        logger().addToLog(QStringLiteral("_saveJson (") + name + QStringLiteral(") ") + file.errorString());
        return false;
    }
    const QByteArray bytes = json.toUtf8();
    // A short write skips the commit, so a truncated text never replaces a complete one. The sizes
    // compared are UTF-8 bytes, not characters.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        logger().addToLog(QStringLiteral("_saveJson (") + name + QStringLiteral(") ") + file.errorString());
        return false;
    }
    return true;
}

QString Persistance::readJson(const QString& name)
{
    if (!isValidName(name)) {
        logger().addToLog(QStringLiteral("_readJson (") + name + QStringLiteral(") ") + QStringLiteral("invalid file name"));
        return {};
    }
    QFile file(filePath(name));
    // Tested before opening, because a name not saved yet is a normal case that must not add a log
    // line.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        logger().addToLog(QStringLiteral("_readJson (") + name + QStringLiteral(") ") + file.errorString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

bool Persistance::removeCacheFile(const QString& name)
{
    if (!isValidName(name)) {
        logger().addToLog(QStringLiteral("_removeCacheFile (") + name + QStringLiteral(") ") + QStringLiteral("invalid file name"));
        return false;
    }
    QFile file(filePath(name));
    if (!file.exists()) {
        logger().addToLog(QStringLiteral("_removeCacheFile (") + name + QStringLiteral(") ") +
                          QStringLiteral("Cannot delete file, path = '") + file.fileName() + QStringLiteral("' (No such file or directory)"));
        return false;
    }
    if (!file.remove()) {
        logger().addToLog(QStringLiteral("_removeCacheFile (") + name + QStringLiteral(") ") + file.errorString());
        return false;
    }
    return true;
}

QStringList Persistance::getDirectoryFilesList()
{
    QDir dir(folderPath());
    if (!dir.exists()) {
        logger().addToLog(QStringLiteral("getDirectoryList (count_operations) ") +
                          QStringLiteral("Directory listing failed, path = '") + dir.absolutePath() +
                          QStringLiteral("' (No such file or directory)"));
        return {};
    }
    QStringList names;
    const auto entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString& entry : entries) {
        QString base = entry.section(QLatin1Char('/'), -1);
        // "orders.olp" gives "orders". The extension is not checked, and an entry without a dot,
        // such as a subfolder, is listed under its full name.
        const auto dot = base.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            base.truncate(dot);
        names.append(base);
    }
    return names;
}

} // namespace olp
