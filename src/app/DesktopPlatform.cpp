/*
 * Puts Qt's file dialogs, URL opener and clipboard behind the platform interfaces that pages use.
 * installDesktopPlatform() places one shared object of each kind in its slot, and callers then
 * reach it through that slot. The choosers block until the user answers and give nullopt on
 * cancel, so a caller needs no Qt dialog codes.
 */
#include "app/DesktopPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>

#include "ui/Alerts.h"

namespace olp {

std::optional<QString> DialogSaveTargetChooser::chooseSaveTarget(const QString& folder, const QString& suggestedFileName,
                                                                 const QString& filterText, const QString& extension)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds the suffix only to a name typed without one: with "csv", "report" becomes
    // "report.csv".
    dialog.setDefaultSuffix(extension);
    dialog.setNameFilter(filterText);
    dialog.setDirectory(folder);
    // The folder is set first, so a bare name is preselected inside it.
    dialog.selectFile(suggestedFileName);
    // QFileDialog asks for confirmation before an existing file is replaced.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool DesktopOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void SystemClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void WindowAlerts::showError(const QString& message)
{
    showErrorDialog(message, QApplication::activeWindow());
}

std::optional<QString> DialogFileOpenChooser::chooseFile(const QString& title, const QStringList& extensions)
{
    QStringList patterns;
    // Extensions come without a dot: "png" and "jpg" give "Images (*.png *.jpg)".
    for (const auto& e : extensions)
        patterns << QStringLiteral("*.") + e;
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(),
                                                      QStringLiteral("Images (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")"));
    // Qt reports a cancelled dialog as an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void installDesktopPlatform()
{
    fileOpenChooserSlot() = std::make_shared<DialogFileOpenChooser>();
    auto& p = platform();
    p.setSaveTargetChooser(std::make_shared<DialogSaveTargetChooser>());
    p.setOpener(std::make_shared<DesktopOpener>());
    p.setClipboard(std::make_shared<SystemClipboard>());
    p.setAlerts(std::make_shared<WindowAlerts>());
}

} // namespace olp
