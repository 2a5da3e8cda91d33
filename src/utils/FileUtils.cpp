#include "utils/FileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

FileUtils& FileUtils::instance()
{
    static FileUtils utils;
    return utils;
}

QString FileUtils::cleanFileName(const QString& fileName)
{
    QString out = fileName;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!keep)
            c = QLatin1Char('_');
    }
    return out;
}

SaveOutcome FileUtils::savePdf(const QString& fileName, const QByteArray& bytes)
{
    return saveFile(fileName, QStringLiteral("pdf"), QStringLiteral("PDF File (*.pdf)"), bytes);
}

SaveOutcome FileUtils::saveXls(const QString& fileName, const QByteArray& bytes)
{
    return saveFile(fileName, QStringLiteral("xlsx"), QStringLiteral("Excel Workbook (*.xlsx)"), bytes);
}

SaveOutcome FileUtils::saveFileAsString(const QString& fileName, const QString& text)
{
    return saveFile(fileName, QStringLiteral("csv"), QStringLiteral("csv (*.csv)"), text.toUtf8());
}

namespace {
const QString& lastSaveFolderKey()
{
    static const QString key = QStringLiteral("saving/lastFolder");
    return key;
}
} // namespace

QString FileUtils::saveFolder() const
{
    const QString last = openPreferences()->value(lastSaveFolderKey()).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = platform().documents().path();
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

std::optional<QString> FileUtils::getApplicationDocumentPath(const QString& cleanedName, const QString& extension,
                                                             const QString& filterText)
{
    auto& p = platform();
    const QString fileName = cleanedName + QLatin1Char('.') + extension;
    switch (p.target()) {
    case TargetPlatform::IOS:
    case TargetPlatform::Android:
        return QDir(p.documents().path()).filePath(fileName);
    case TargetPlatform::Windows:
    case TargetPlatform::Linux:
    case TargetPlatform::MacOS:
        return p.saveTargetChooser().chooseSaveTarget(saveFolder(), fileName, filterText, extension);
    case TargetPlatform::Other:
        break;
    }
    return std::nullopt;
}

SaveOutcome FileUtils::saveFile(const QString& fileName, const QString& extension, const QString& filterText,
                                const QByteArray& bytes)
{
    const QString cleaned = cleanFileName(fileName);
    const auto path = getApplicationDocumentPath(cleaned, extension, filterText);
    if (!path || path->isEmpty())
        return SaveOutcome{SaveOutcome::Cancelled, {}, {}};

    consolePrint(QStringLiteral("saving file ") + *path);
    auto fail = [&](const QString& error) {
        consolePrint(QStringLiteral("saveFile error ") + error);
        logger().addToLog(QStringLiteral("saveFile error ") + error);
        platform().alerts().showError(QStringLiteral("Cannot save the file ") + *path + QStringLiteral(": ") + error);
        return SaveOutcome{SaveOutcome::Failed, *path, error};
    };

    const QFileInfo info(*path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder ") + info.absolutePath());
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());

    // The next save dialog opens where this file went.
    if (!platform().isMobile())
        openPreferences()->setValue(lastSaveFolderKey(), info.absolutePath());
    platform().opener().open(QUrl::fromLocalFile(info.absoluteFilePath()));
    return SaveOutcome{SaveOutcome::Saved, *path, {}};
}

} // namespace olp
